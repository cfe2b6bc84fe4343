/*
 * Reads and writes named values in an ini file, with a QSettings object made for each call, so the
 * path is the only state an object keeps.
 */
#include "platform/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <unistd.h>

namespace {

// "Software/Quorvel/Settings" and "BasesDir" give "Software/Quorvel/Settings/BasesDir"; QSettings
// takes the slashes as group levels.
QString FullName(const QString& key, const QString& name) {
    return key + QLatin1Char('/') + name;
}

} // namespace

TRegistry::TRegistry() : FPath(DefaultPath()) {}

TRegistry::TRegistry(const QString& iniPath) : FPath(iniPath) {}

QString TRegistry::DefaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Quorvel/registry.ini"));
}

bool TRegistry::KeyExists(const QString& key) const {
    QSettings ini(FPath, QSettings::IniFormat);
    ini.beginGroup(key);
    // A key exists through what it holds, a value or a subkey; an empty one counts as missing.
    return !ini.childKeys().isEmpty() || !ini.childGroups().isEmpty();
}

QVariant TRegistry::Read(const QString& key, const QString& name) const {
    QSettings ini(FPath, QSettings::IniFormat);
    // A missing value comes back as an invalid QVariant, which ReadString() turns into an empty
    // string.
    return ini.value(FullName(key, name));
}

QString TRegistry::ReadString(const QString& key, const QString& name) const {
    return Read(key, name).toString();
}

bool TRegistry::Write(const QString& key, const QString& name, const QVariant& value) {
    QDir().mkpath(QFileInfo(FPath).absolutePath());
    QSettings ini(FPath, QSettings::IniFormat);
    ini.setValue(FullName(key, name), value);
    // setValue() only changes memory; without sync() the status would not yet tell of a failed
    // write to the file.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool TRegistry::OnlyUserCanWrite() const {
    const auto ownedAndClosed = [](const QFileInfo& info) {
        return info.exists() && info.ownerId() == ::getuid() &&
               !(info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
    };
    const QFileInfo file(FPath);
    // The folder counts too, because whoever can write to it can put another file in place of this
    // one. A missing file gives false.
    return ownedAndClosed(file) && ownedAndClosed(QFileInfo(file.absolutePath()));
}
