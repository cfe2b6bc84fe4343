#pragma once

#include "common/message_sink.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

// One column of the import's details list; columns size themselves between their bounds.
struct TLogColumn {
    QString title = QStringLiteral("Title");
    int minWidth = 0;
    int maxWidth = 256;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// What an import shows and asks while it runs. Everything is called on the importing thread,
// which handles its events during conversions and copies, so a window can show it directly.
// The message boxes of the import are the TMessageSink part: errors (a conversion that failed,
// a copy that stopped), warnings and information ("There is no new data to import").
class TImportSink : public TMessageSink {
public:
    // An entry for the event log (a TEventCategory), already translated.
    virtual void Event(int category, const QString& text) = 0;
    // The question whether to import log folders that the export's logs list does not name;
    // true answers Yes.
    virtual bool ConfirmUnlistedLogs(const QString& question, const QStringList& names) = 0;

    // The preparation went one part further (the please-wait indicator).
    virtual void PreparationStep() {}
    // The task window's caption and the bold description below it.
    virtual void TaskCaption(const QString& caption) { (void)caption; }
    virtual void TaskDescription(const QString& description) { (void)description; }
    // Names of the two progress levels; an empty level 1 name hides that level.
    virtual void LevelNames(const QString& level0, const QString& level1) {
        (void)level0, (void)level1;
    }
    // Task text and position (0-100) of level 0 (all files) or 1 (the current file).
    virtual void LevelProgress(int level, const QString& task, double position) {
        (void)level, (void)task, (void)position;
    }
    virtual void LogColumns(const QList<TLogColumn>& columns) { (void)columns; }
    // A row of the details list, one text per column.
    virtual void LogLine(const QStringList& texts) { (void)texts; }
    // The work ended: the window may be closed and the source folder deleted.
    virtual void TaskFinished() {}
};
