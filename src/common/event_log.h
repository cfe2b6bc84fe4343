#pragma once

#include "common/time_model.h"

#include <QList>
#include <QString>

enum TEventCategory {
    ecNone = 0,
    ecInformation = 1,
    ecInformationGreen = 2,
    ecOperation = 3,
    ecError = 4,
    ecCriticalError = 5,
    ecWarning = 6, // a current reading left its channel's range, or came back
};

struct TEventLogEntry {
    TDateTime time = 0; // 0 means now
    int category = ecNone;
    QString description; // already translated
};

// Translated caption of a category; empty for 0 and for values outside 0..6.
QString EventCategoryCaption(int category);
// The message shown when an entry could not be written to the file.
QString EventLogSaveErrorText();

// Appends entries to "EventLogU.txt": a new file gets a byte order mark and a header line and is
// UTF-8; an existing file without the mark gets its lines in the locale's 8-bit encoding.
class TEventLogFile {
public:
    explicit TEventLogFile(QString path);

    // Beside the program when that folder is writable, else in the user's data location.
    static QString DefaultPath();

    const QString& Path() const { return FPath; }
    // False (with the reason in error) when the line could not be written.
    bool Append(const TEventLogEntry& entry, QString* error = nullptr) const;

private:
    QString FPath;
};

// The program's event log: entries newest first, each also appended to the file. A file error
// never loses an entry.
class TEventLog {
public:
    explicit TEventLog(QString filePath = TEventLogFile::DefaultPath());

    // Stores the entry (a time of 0 becomes now) and appends it to the file; false when the file
    // write failed, in which case LastError() says why.
    bool Add(TDateTime time, const QString& description, int category);

    const QList<TEventLogEntry>& Entries() const { return FEntries; }
    const QString& LastError() const { return FLastError; }
    const TEventLogFile& File() const { return FFile; }

private:
    TEventLogFile FFile;
    QList<TEventLogEntry> FEntries;
    QString FLastError;
};
