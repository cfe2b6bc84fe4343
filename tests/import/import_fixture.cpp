/*
 * Prepares exported device folders for import tests and turns what an import left behind into text
 * that can be compared. ExportDevice writes a simulated device's text export and, for the database
 * form, runs the converter over the main log and then over each log folder, deleting text files as
 * it goes. The functions that return database contents and file lists sort them, so that
 * expectations do not depend on the order of rows or directory entries.
 */
#include "import_fixture.h"

#include "binding/db_converter.h"
#include "store/sqlite_util.h"

#include "sim_device.h"

#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>

namespace {

void RemoveFiles(const QString& folder, const QString& mask) {
    for (const QString& name : QDir(folder).entryList({mask}, QDir::Files))
        QFile::remove(QDir(folder).filePath(name));
}

// ASSERT_EQ returns from this helper only, so after a failed conversion ExportDevice still goes on
// with the next database.
void Convert(TDBConverter& converter, const QString& folder, const QString& database) {
    ASSERT_EQ(converter.Convert(folder, folder, true, database), 0)
        << database.toStdString() << ": " << converter.GetErrorText().toStdString();
}

} // namespace

QStringList TRecordingImportSink::EventTexts() const {
    QStringList texts;
    for (const TEvent& event : events)
        texts << event.text;
    return texts;
}

void ExportDevice(const TSimDevice& device, const QString& folder, TExportForm form) {
    device.ExportTo(folder);
    if (form == TExportForm::Text)
        return;
    TDBConverter converter;
    Convert(converter, folder, QStringLiteral("main_log.db"));
    for (const QString& log : QDir(folder).entryList({QStringLiteral("g*")}, QDir::Dirs)) {
        const QString logFolder = QDir(folder).filePath(log);
        Convert(converter, logFolder, QStringLiteral("log.db"));
        // The samples file gives the part its database name: "part1.db_samples" without "_samples"
        // is "part1.db".
        for (const QString& samples :
             QDir(logFolder).entryList({QStringLiteral("part*.db_samples")}, QDir::Files))
            Convert(converter, logFolder, samples.chopped(QStringLiteral("_samples").size()));
        // This has to follow the loop above, which finds the parts by these files. The mask asks
        // for an underscore after ".db", so the databases themselves stay.
        RemoveFiles(logFolder, QStringLiteral("*.db_*"));
    }
    RemoveFiles(folder, QStringLiteral("main_log.bin_*"));
}

QMap<QString, QStringList> DatabaseContents(const QString& path, const QStringList& leftOut) {
    QMap<QString, QStringList> contents;
    auto db = OpenExisting(path);
    QStringList tables;
    SQLite::Statement schema(*db, "select type, name, sql from sqlite_master order by name");
    while (schema.executeStep()) {
        const QString type = ColumnText(schema.getColumn(0));
        const QString name = ColumnText(schema.getColumn(1));
        // Definitions are recorded before leftOut is looked at, so a table left out below still
        // shows its schema.
        contents[QStringLiteral("schema")] << type + QLatin1Char(' ') + name +
                                                  QStringLiteral(": ") +
                                                  ColumnText(schema.getColumn(2));
        if (type == QLatin1String("table"))
            tables << name;
    }
    for (const QString& table : tables) {
        if (leftOut.contains(table))
            continue;
        QStringList columns;
        SQLite::Statement info(*db, Utf8(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)));
        while (info.executeStep()) {
            const QString column = ColumnText(info.getColumn(1));
            if (!leftOut.contains(table + QLatin1Char('.') + column))
                columns << QLatin1Char('"') + column + QLatin1Char('"');
        }
        SQLite::Statement rows(*db, Utf8(QStringLiteral("select %1 from \"%2\"")
                                             .arg(columns.join(QLatin1Char(',')), table)));
        // Taking the reference creates the key even when no row follows, so an empty table differs
        // from a missing one.
        QStringList& texts = contents[table];
        while (rows.executeStep()) {
            QStringList values;
            // NULL gets its own text, otherwise it would compare equal to an empty string.
            for (int i = 0; i < rows.getColumnCount(); ++i)
                values << (rows.getColumn(i).isNull() ? QStringLiteral("<null>")
                                                      : ColumnText(rows.getColumn(i)));
            texts << values.join(QLatin1Char('|'));
        }
        // Duplicates survive the sorting, so a row imported twice still shows up as a difference.
        texts.sort();
    }
    return contents;
}

QStringList DatabaseFiles(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.db")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QStringList UpdatedFiles(const QList<QStringList>& details) {
    QStringList files;
    // value() gives an empty string for a row that is too short, so such a row is passed over.
    for (const QStringList& row : details)
        if (row.value(0) == QLatin1String("Updated"))
            files << row.value(1);
    files.sort();
    return files;
}
