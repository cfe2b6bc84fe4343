#include "applets/applet_address.h"

#include "store/device.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString LangField = QStringLiteral("LANG");
const QString DeviceByNumber = QStringLiteral("DEV");
const QString DeviceBySerial = QStringLiteral("SER");

bool IsKeptAsIs(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           QByteArrayView("!()*-.\\_~").contains(c);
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
    // One pass from left to right: every character is looked at a bounded number of times, and
    // a filled-in value is never read again, so any template ends in time linear in its length.
    const QString& text = addressTemplate;
    QString expanded;
    qsizetype done = 0;
    qsizetype close = -1; // the first "}" at or after the current "{"; the end when none is left
    for (qsizetype open = text.indexOf(u'{'); open >= 0; open = text.indexOf(u'{', done)) {
        expanded += QStringView(text).mid(done, open - done);
        const QString kind = text.mid(open + 1, 4).toUpper();
        const bool isLanguage = kind == LangField;
        const bool byNumber = kind.startsWith(DeviceByNumber);
        if (!isLanguage && !byNumber && !kind.startsWith(DeviceBySerial)) {
            expanded += u'{';
            done = open + 1;
            continue;
        }
        if (close < open) {
            close = text.indexOf(u'}', open);
            if (close < 0)
                close = text.size();
        }
        const qsizetype end = std::min(close + 1, text.size());
        QString value = language;
        if (!isLanguage) {
            const QString field = text.mid(open, end - open).toUpper();
            const TDevice* device = byNumber ? DeviceByNumberKey(devices, DeviceKey(field))
                                             : DeviceBySerialKey(devices, DeviceKey(field));
            if (!device)
                return byNumber ? NoDeviceWithNumber : NoDeviceWithSerial;
            value = DeviceValue(*device, ValueName(field));
            if (encode)
                value = UrlEncode(value);
        }
        expanded += value;
        done = end;
    }
    expanded += QStringView(text).mid(done);
    return expanded;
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
