#pragma once

#include "import/import_sink.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class TSimDevice;

// Keeps everything an import shows, answers its question as told and can act on progress.
class TRecordingImportSink : public TImportSink {
public:
    struct TEvent {
        int category;
        QString text;
    };

    void ShowError(const QString& text) override { errors << text; }
    void Warning(const QString& text) override { warnings << text; }
    void Information(const QString& text) override { information << text; }
    void Event(int category, const QString& text) override { events << TEvent{category, text}; }
    bool ConfirmUnlistedLogs(const QString& question, const QStringList& names) override {
        questions << question;
        askedLogs << names;
        return answer;
    }
    void LevelProgress(int level, const QString& task, double position) override {
        positions[level] << position;
        tasks[level] << task;
        if (onProgress)
            onProgress(level, position);
    }
    void TaskFinished() override { finished = true; }

    QStringList EventTexts() const;

    bool answer = false;
    std::function<void(int level, double position)> onProgress;
    QStringList errors;
    QStringList warnings;
    QStringList information;
    QList<TEvent> events;
    QStringList questions;
    QStringList askedLogs;
    QList<double> positions[2];
    QStringList tasks[2];
    bool finished = false;
};

enum class TExportForm { Text, Databases };

// Writes the device as the controller exports it; the database form is converted in place from
// the text form and keeps no text exports, as on the controller's media.
void ExportDevice(const TSimDevice& device, const QString& folder, TExportForm form);

// Every table's rows and every table's and view's definition of a database file, rows sorted so
// that the order of inserting does not matter; the rows of tables named in leftOut, and columns
// named there as "table.column", are left out.
QMap<QString, QStringList> DatabaseContents(const QString& path, const QStringList& leftOut = {});
// The database files below a folder, as paths relative to it, sorted.
QStringList DatabaseFiles(const QString& folder);
// "Updated" rows of a details list: their file texts, sorted.
QStringList UpdatedFiles(const QList<QStringList>& details);
