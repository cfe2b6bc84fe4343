/*
 * Keeps log entries in memory, newest first, and appends each one to a tab-separated text file.
 * Adding an entry stores it in the list before the file is touched, so a failed write costs only
 * the line on disk. The appender opens and closes the file for each entry and looks at its first
 * bytes each time to choose the encoding. The reason for a failure travels back through an
 * optional string pointer.
 */
#include "common/event_log.h"

#include "common/locale_text.h"
#include "platform/system_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char EventLogFileName[] = "EventLogU.txt";
const QByteArray ByteOrderMark("\xEF\xBB\xBF");

// The context must stay the same as in the QT_TRANSLATE_NOOP marks around the literals, or the
// lookup finds no translation.
QString Tr(const char* text) {
    return QCoreApplication::translate("EventLog", text);
}

QString HeaderLine() {
    return Tr(QT_TRANSLATE_NOOP("EventLog", "Time")) + u'\t' +
           Tr(QT_TRANSLATE_NOOP("EventLog", "Category")) + u'\t' +
           Tr(QT_TRANSLATE_NOOP("EventLog", "Description")) + u'\n';
}

QString EntryLine(const TEventLogEntry& entry) {
    return SecondsText(entry.time) + u'\t' + EventCategoryCaption(entry.category) + u'\t' +
           entry.description + u'\n';
}

bool StartsWithMark(QFile& file) {
    // A file shorter than three bytes yields fewer bytes and so counts as having no mark.
    return file.read(3) == ByteOrderMark;
}

} // namespace

QString EventCategoryCaption(int category) {
    switch (category) {
    // Both information categories share one caption, so they cannot be told apart in the file.
    case ecInformation:
    case ecInformationGreen:
        return Tr(QT_TRANSLATE_NOOP("EventLog", "Information"));
    case ecOperation:
        return Tr(QT_TRANSLATE_NOOP("EventLog", "Operation"));
    case ecError:
        return Tr(QT_TRANSLATE_NOOP("EventLog", "Error"));
    case ecCriticalError:
        return Tr(QT_TRANSLATE_NOOP("EventLog", "Critical Error"));
    case ecWarning:
        return Tr(QT_TRANSLATE_NOOP("EventLog", "Warning"));
    default:
        return {};
    }
}

QString EventLogSaveErrorText() {
    return Tr(QT_TRANSLATE_NOOP("EventLog", "Error in saving \"Event log\" to file!"));
}

TEventLogFile::TEventLogFile(QString path) : FPath(std::move(path)) {}

QString TEventLogFile::DefaultPath() {
    return BesideProgramOrDataLocation(QString::fromLatin1(EventLogFileName));
}

bool TEventLogFile::Append(const TEventLogEntry& entry, QString* error) const {
    QFile file(FPath);
    // This must be asked before the file is opened for writing, because that open creates it and
    // the header would then never be written.
    const bool exists = QFileInfo::exists(FPath);
    bool utf8 = true;
    // An existing file is first opened for reading, just to see its mark. An empty one has no
    // mark, so it gets no header and its lines go through EncodeLocale8Bit.
    if (exists) {
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = file.errorString();
            return false;
        }
        utf8 = StartsWithMark(file);
        file.close();
    } else {
        // Opening for append creates a file but not its folders.
        QDir().mkpath(QFileInfo(FPath).absolutePath());
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QByteArray bytes;
    // A new file gets mark, header and first entry in a single write; utf8 is still true here, so
    // the entry is encoded like the header.
    if (!exists)
        bytes = ByteOrderMark + HeaderLine().toUtf8();
    const QString line = EntryLine(entry);
    bytes += utf8 ? line.toUtf8() : EncodeLocale8Bit(line);
    // The flush pushes QFile's buffer out now, so that a write failure shows here and not in
    // close(), which returns nothing.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    if (!written && error)
        *error = file.errorString();
    file.close();
    return written;
}

TEventLog::TEventLog(QString filePath) : FFile(std::move(filePath)) {}

bool TEventLog::Add(TDateTime time, const QString& description, int category) {
    TEventLogEntry entry{time == 0 ? NowDateTime() : time, category, description};
    FEntries.prepend(entry);
    // Append sets the text only when it fails, so an old reason would otherwise outlive a later
    // success.
    FLastError.clear();
    return FFile.Append(entry, &FLastError);
}
