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
    const QString& Path() const { return FPath; }

    bool KeyExists(const QString& key) const;
    QVariant Read(const QString& key, const QString& name) const;
    QString ReadString(const QString& key, const QString& name) const;
    bool Write(const QString& key, const QString& name, const QVariant& value);
    // Whether the file is the user's own and no one else may write it or replace it (its
    // folder): what it holds may start a command.
    bool OnlyUserCanWrite() const;

private:
    QString FPath;
};
