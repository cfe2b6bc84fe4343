#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <stdexcept>

// A failure inside a subsystem, with a message fit to show the user.
class EError : public std::runtime_error {
public:
    explicit EError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromStdString(what()); }
};

// A file that cannot be read or written (damaged, unreadable, locked, a full disk): the message
// names the file, so that the user knows which one to repair or replace.
class EFileError : public EError {
public:
    EFileError(const QString& path, const QString& reason)
        : EError(QCoreApplication::translate("Errors", "The file \"%1\" cannot be used: %2")
                     .arg(QDir::toNativeSeparators(path), reason)),
          FPath(path), FReason(reason) {}
    const QString& Path() const { return FPath; }
    const QString& Reason() const { return FReason; }

private:
    QString FPath;
    QString FReason;
};

// A file of an item (a device, a log) that cannot be read, and why; empty while it reads. The
// item stays in the tree with this mark instead of disappearing.
struct TFileDamage {
    QString file;
    QString reason;

    bool IsSet() const { return !file.isEmpty(); }
    // The mark of such an item wherever the tree is shown.
    static QString Mark() { return QCoreApplication::translate("Errors", "[damaged]"); }
    // The file and the reason, as the error says them.
    QString Text() const { return EFileError(file, reason).Message(); }
    static TFileDamage Of(const EFileError& e) { return {e.Path(), e.Reason()}; }
    [[noreturn]] void Throw() const { throw EFileError(file, reason); }
};
