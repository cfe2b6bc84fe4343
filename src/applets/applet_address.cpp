#include "applets/applet_address.h"

#include "store/device.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString LangField = QStringLiteral("LANG");
const QString DeviceByNumber = QStringLiteral("DEV");
const QString DeviceBySerial = QStringLiteral("SER");

bool IsKeptAsIs(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           QByteArrayView("!()*-.\\_~").contains(c);
}

// The field from its "{" to its "}" (or to the end of the text), upper-cased.
QString FieldAt(const QString& text, qsizetype open) {
    const qsizetype close = text.indexOf(u'}', open);
    return text.mid(open, close < 0 ? -1 : close - open + 1).toUpper();
}

// The device key of "{DEVkey_NAME}" or "{SERkey_NAME}": from the fifth letter to the first "_".
QString DeviceKey(const QString& field) {
    const qsizetype underscore = field.indexOf(u'_', 4);
    const QString key = field.mid(4, underscore < 0 ? -1 : underscore - 4);
    return key.endsWith(u'}') ? key.chopped(1) : key;
}

// The value name after the key: NAME, SERIAL, IP or PORT.
QString ValueName(const QString& field) {
    const qsizetype underscore = field.indexOf(u'_', 4);
    if (underscore < 0)
        return QString();
    const QString name = field.mid(underscore + 1);
    return name.endsWith(u'}') ? name.chopped(1) : name;
}

QString DeviceValue(const TDevice& device, const QString& name) {
    if (name == QLatin1String("NAME"))
        return device.Name();
    if (name == QLatin1String("SERIAL"))
        return device.SerialNo();
    if (name == QLatin1String("IP"))
        return device.GetHost();
    if (name == QLatin1String("PORT"))
        return QString::number(device.NetPort());
    return QString();
}

const TDevice* DeviceByNumberKey(const TDevices& devices, const QString& key) {
    const int number = key.toInt();
    return number >= 1 && number <= devices.Count() ? devices.Item(number - 1) : nullptr;
}

const TDevice* DeviceBySerialKey(const TDevices& devices, const QString& key) {
    for (int i = 0; i < devices.Count(); ++i)
        if (devices.Item(i)->SerialNo().compare(key, Qt::CaseInsensitive) == 0)
            return devices.Item(i);
    return nullptr;
}

} // namespace

QString UrlEncode(const QString& text) {
    QString out;
    for (const char c : text.toUtf8()) {
        if (IsKeptAsIs(c))
            out += QLatin1Char(c);
        else if (c == ' ')
            out += u'+';
        else
            out +=
                QStringLiteral("%%1").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0'));
    }
    return out;
}

QString ExpandAppletAddress(const QString& addressTemplate, bool encode, const TDevices& devices,
                            const QString& language) {
    QString text = addressTemplate;
    qsizetype position = text.indexOf(u'{');
    while (position >= 0) {
        const QString field = FieldAt(text, position);
        const QString kind = field.mid(1, 3);
        QString value;
        if (field.mid(1, 4) == LangField) {
            value = language;
        } else if (kind == DeviceByNumber || kind == DeviceBySerial) {
            const bool byNumber = kind == DeviceByNumber;
            const TDevice* device = byNumber ? DeviceByNumberKey(devices, DeviceKey(field))
                                             : DeviceBySerialKey(devices, DeviceKey(field));
            if (!device)
                return byNumber ? NoDeviceWithNumber : NoDeviceWithSerial;
            value = DeviceValue(*device, ValueName(field));
            if (encode)
                value = UrlEncode(value);
        } else {
            position = text.indexOf(u'{', position + 1);
            continue;
        }
        text.replace(field, value, Qt::CaseInsensitive);
        // A value is not expanded again: a name that holds its own field cannot loop.
        const qsizetype next = value.contains(u'{') ? position + value.size() : position;
        position = text.indexOf(u'{', next);
    }
    return text;
}

QUrl ResolveAppletAddress(const QString& address, const QString& programFolder) {
    const qsizetype question = address.indexOf(u'?');
    // Templates written on Windows separate folders with "\".
    QString path = address.left(question).replace(u'\\', u'/');
    if (QDir::isRelativePath(path))
        path = QDir(programFolder).filePath(path);
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
        if (question >= 0)
            url.setQuery(address.mid(question + 1), QUrl::TolerantMode);
        return url;
    }
    // Addresses with a scheme are kept as written, so fields left in them stay visible.
    const QUrl url(address, QUrl::TolerantMode);
    return url.isValid() && !url.scheme().isEmpty() ? url : QUrl::fromUserInput(address);
}
