#pragma once

#include "import/import_sink.h"
#include "widgets/please_wait_form.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class TSession;

// The window of a long task with two progress levels (all files, the current file), a
// collapsible details list, "Close" (enabled when the work ends; the window cannot be closed
// before) and one extra button of its owner. As an import's sink it shows what the import
// reports, asks its questions and hands its events to the session's event log.
class TTaskForm : public QWidget, public TImportSink {
    Q_OBJECT
public:
    TTaskForm(TSession& session, QWidget* parent = nullptr);

    void SetLevelName(int level, const QString& name);
    void ShowLevel1(bool show);
    void SetBusy(bool busy);
    void SetCloseEnabled(bool enabled);
    // The "Please wait..." window over the owner while the task prepares, modal like the task
    // window; it goes when the task window shows or the task ends.
    void ShowPreparing();
    void EndPreparing();
    TPleaseWaitForm* PreparingWindow() const { return FPreparing; }
    void ClearLog();
    QPushButton* ExtraButton() const { return FExtra; }
    QPushButton* CloseButton() const { return FClose; }
    QTreeWidget* LogList() const { return FLog; }
    QLabel* DescriptionLabel() const { return FDescription; }
    QProgressBar* Bar(int level) const { return FBars[level]; }
    QLabel* TaskLabel(int level) const { return FTasks[level]; }

    // The import's sink.
    void ShowError(const QString& text) override;
    void Warning(const QString& text) override;
    void Information(const QString& text) override;
    void Event(int category, const QString& text) override;
    bool ConfirmUnlistedLogs(const QString& question, const QStringList& names) override;
    void PreparationStep() override;
    void TaskCaption(const QString& caption) override;
    void TaskDescription(const QString& description) override;
    void LevelNames(const QString& level0, const QString& level1) override;
    void LevelProgress(int level, const QString& task, double position) override;
    void LogColumns(const QList<TLogColumn>& columns) override;
    void LogLine(const QStringList& texts) override;
    void TaskFinished() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TSession& FSession;
    QLabel* FDescription;
    QLabel* FNames[2];
    QLabel* FTasks[2];
    QProgressBar* FBars[2];
    QWidget* FLevel1;
    QLabel* FDetailsTitle;
    QTreeWidget* FLog;
    QPushButton* FClose;
    QPushButton* FExtra;
    QList<TLogColumn> FColumns;
    QPointer<TPleaseWaitForm> FPreparing;
};

// An import's sink for an import that runs on a worker thread: each call is carried out by the
// target on the thread of context (the window's), and the worker waits for it.
class TMainThreadImportSink : public TImportSink {
public:
    TMainThreadImportSink(TImportSink& target, QObject* context)
        : FTarget(target), FContext(context) {}

    void ShowError(const QString& text) override;
    void Warning(const QString& text) override;
    void Information(const QString& text) override;
    void Event(int category, const QString& text) override;
    bool ConfirmUnlistedLogs(const QString& question, const QStringList& names) override;
    void PreparationStep() override;
    void TaskCaption(const QString& caption) override;
    void TaskDescription(const QString& description) override;
    void LevelNames(const QString& level0, const QString& level1) override;
    void LevelProgress(int level, const QString& task, double position) override;
    void LogColumns(const QList<TLogColumn>& columns) override;
    void LogLine(const QStringList& texts) override;
    void TaskFinished() override;

private:
    void OnContextThread(const std::function<void()>& call);

    TImportSink& FTarget;
    QObject* FContext;
};
