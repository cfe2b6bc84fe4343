#pragma once

#include <QString>
#include <QVariant>

// The user's registry: an ini file at $XDG_CONFIG_HOME/Quorvel/registry.ini with the key paths
// and value names the program uses ("Software/Quorvel/Settings", "BasesDir", ...). Failures are
// reported as false and never thrown.
class TRegistry {
public:
    TRegistry();
    explicit TRegistry(const QString& iniPath);

    static QString DefaultPath();

    bool KeyExists(const QString& key) const;
    QVariant Read(const QString& key, const QString& name) const;
    QString ReadString(const QString& key, const QString& name) const;
    bool Write(const QString& key, const QString& name, const QVariant& value);

private:
    QString FPath;
};
