/*
 * Shows a running import in a window and lets a worker thread drive that window. ShowPreparing may
 * open a waiting window first; the first TaskCaption replaces it with the task window, progress
 * and log rows follow, and TaskFinished unlocks closing. LogColumns has to come before LogLine,
 * which takes alignment and width bounds from FColumns. The enabled state of FClose doubles as the
 * lock that closeEvent reads. TMainThreadImportSink passes each sink call to its target on the
 * context's thread and returns when it is done.
 */
#include "import/ui/task_form.h"

#include "session/session.h"
#include "widgets/busy_ring.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

TTaskForm::TTaskForm(TSession& session, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      FSession(session), FDescription(new QLabel(this)), FLevel1(new QWidget(this)),
      FDetailsTitle(new QLabel(this)), FLog(new QTreeWidget(this)),
      FClose(new QPushButton(tr("Close"), this)), FExtra(new QPushButton(this)) {
    setObjectName(QStringLiteral("TaskForm"));
    // The form deletes itself once a close is accepted, so it must live on the heap, and plain
    // pointers to it end with that close.
    setAttribute(Qt::WA_DeleteOnClose);
    QFont bold = FDescription->font();
    bold.setBold(true);
    FDescription->setFont(bold);
    FDescription->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FDescription);
    for (int level = 0; level < 2; ++level) {
        // Level 1 gets a holder that is kept in a member, so ShowLevel1 can hide its name, task
        // text and bar together; level 0 stays visible and needs none.
        QWidget* holder = level == 0 ? new QWidget(this) : FLevel1;
        auto* grid = new QGridLayout(holder);
        grid->setContentsMargins(0, 0, 0, 0);
        FNames[level] = new QLabel(holder);
        FTasks[level] = new QLabel(holder);
        FTasks[level]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FBars[level] = new QProgressBar(holder);
        // One step is a tenth of a percent; LevelProgress scales its 0-100 position to match.
        FBars[level]->setRange(0, 1000);
        FBars[level]->setTextVisible(false);
        grid->addWidget(FNames[level], 0, 0);
        grid->addWidget(FTasks[level], 0, 1);
        grid->addWidget(FBars[level], 1, 0, 1, 2);
        layout->addWidget(holder);
    }
    FDetailsTitle->setText(QStringLiteral("<u>%1</u>").arg(tr("Details")));
    FDetailsTitle->setToolTip(tr("Double click to show or hide the details"));
    // QLabel has no double-click signal, so the click is caught in eventFilter.
    FDetailsTitle->installEventFilter(this);
    layout->addWidget(FDetailsTitle);
    FLog->setObjectName(QStringLiteral("lvTaskLog"));
    FLog->setRootIsDecorated(false);
    FLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    FLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FLog->header()->setSectionsClickable(false);
    FLog->hide();
    layout->addWidget(FLog, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FExtra);
    buttons->addStretch();
    buttons->addWidget(FClose);
    layout->addLayout(buttons);
    FClose->setDefault(true);
    // Disabled from the start, which also makes closeEvent refuse until SetCloseEnabled(true).
    FClose->setEnabled(false);
    FExtra->hide();
    connect(FClose, &QPushButton::clicked, this, &QWidget::close);
    resize(520, 240);
}

void TTaskForm::SetLevelName(int level, const QString& name) {
    FNames[level]->setText(name);
}

void TTaskForm::ShowLevel1(bool show) {
    FLevel1->setVisible(show);
}

// Bars without a known end run to and fro while busy.
void TTaskForm::SetBusy(bool busy) {
    setCursor(busy ? Qt::BusyCursor : Qt::ArrowCursor);
}

void TTaskForm::SetCloseEnabled(bool enabled) {
    FClose->setEnabled(enabled);
}

// A second call while the waiting window exists does nothing. FPreparing is a QPointer and turns
// null when that window is deleted, so the null tests here and in the two methods below stay
// valid.
void TTaskForm::ShowPreparing() {
    if (FPreparing)
        return;
    FPreparing = new TPleaseWaitForm(parentWidget());
    // Modality has to be set before show(), because Qt does not apply a change to a window already
    // visible.
    FPreparing->setWindowModality(windowModality());
    FPreparing->show();
}

void TTaskForm::EndPreparing() {
    if (FPreparing)
        FPreparing->close();
}

void TTaskForm::PreparationStep() {
    if (FPreparing)
        FPreparing->Ring().Advance();
}

// Only the rows go; the headings and FColumns stay, so LogLine can go on at once.
void TTaskForm::ClearLog() {
    FLog->clear();
}

void TTaskForm::ShowError(const QString& text) {
    QMessageBox::critical(this, windowTitle(), text);
}

void TTaskForm::Warning(const QString& text) {
    QMessageBox::warning(this, QCoreApplication::applicationName(), text);
}

void TTaskForm::Information(const QString& text) {
    QMessageBox::information(this, QCoreApplication::applicationName(), text);
}

void TTaskForm::Event(int category, const QString& text) {
    FSession.AddEvent(0, text, category);
}

// The question names the logs already.
bool TTaskForm::ConfirmUnlistedLogs(const QString& question, const QStringList&) {
    // No is the default button, and any answer other than Yes counts as a refusal.
    return QMessageBox::question(this, QCoreApplication::applicationName(), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void TTaskForm::TaskCaption(const QString& caption) {
    setWindowTitle(caption);
    EndPreparing();
    // Only a caption that finds the window hidden shows and centres it; later ones change the
    // title and leave the window where the user moved it. With the owner's centre at (800, 500)
    // and a size of 520 x 240, whose centre is (259, 119), it goes to (541, 381).
    if (!isVisible()) {
        show();
        if (QWidget* owner = parentWidget())
            move(owner->mapToGlobal(owner->rect().center()) - rect().center());
    }
}

void TTaskForm::TaskDescription(const QString& description) {
    FDescription->setText(description);
}

void TTaskForm::LevelNames(const QString& level0, const QString& level1) {
    SetLevelName(0, level0);
    SetLevelName(1, level1);
    ShowLevel1(!level1.isEmpty());
}

void TTaskForm::LevelProgress(int level, const QString& task, double position) {
    FTasks[level]->setText(task);
    // The cast cuts off decimals, so 0.5 is added to round: 33.37 becomes 333.7, then 334.2, and
    // the bar gets 334. The level indexes two-element arrays and must be 0 or 1.
    FBars[level]->setValue(static_cast<int>(position * 10 + 0.5));
}

void TTaskForm::LogColumns(const QList<TLogColumn>& columns) {
    // An empty list keeps the present columns and rows; any other list discards the rows.
    if (columns.isEmpty())
        return;
    FColumns = columns;
    FLog->clear();
    FLog->setColumnCount(columns.size());
    QStringList titles;
    for (const TLogColumn& column : columns)
        titles << column.title;
    FLog->setHeaderLabels(titles);
}

void TTaskForm::LogLine(const QStringList& texts) {
    auto* item = new QTreeWidgetItem(FLog, texts);
    // Stops at the shorter of the two lists, so a row may have fewer texts than there are columns.
    for (int column = 0; column < FColumns.size() && column < texts.size(); ++column) {
        item->setTextAlignment(column, FColumns[column].alignment | Qt::AlignVCenter);
        FLog->resizeColumnToContents(column);
        // The column was just fitted to its contents, and that width is now brought within the
        // bounds. std::clamp needs a lower bound not above the upper one, hence the max: a minimum
        // of 300 with the default maximum of 256 gives a width of 300.
        FLog->setColumnWidth(
            column, std::clamp(FLog->columnWidth(column), FColumns[column].minWidth,
                               std::max(FColumns[column].minWidth, FColumns[column].maxWidth)));
    }
}

void TTaskForm::TaskFinished() {
    // Needed here as well for a task that ends without ever setting a caption.
    EndPreparing();
    const QString finished = tr("Finished");
    FTasks[0]->setText(finished);
    FTasks[1]->setText(finished);
    SetBusy(false);
    SetCloseEnabled(true);
    FExtra->setEnabled(true);
}

void TTaskForm::closeEvent(QCloseEvent* event) {
    // Close requests from the title bar arrive here too, so disabling the button alone would not
    // hold the window open.
    if (!FClose->isEnabled()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool TTaskForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FDetailsTitle && event->type() == QEvent::MouseButtonDblClick) {
        FLog->setVisible(!FLog->isVisible());
        adjustSize();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A blocking queued call to the caller's own thread would deadlock, so that case runs directly.
// Otherwise the worker sleeps until the call has run, which is why callers may capture their
// arguments by reference. The context's thread must be handling events and must not itself be
// waiting for the worker, or neither goes on.
void TMainThreadImportSink::OnContextThread(const std::function<void()>& call) {
    if (QThread::currentThread() == FContext->thread())
        call(); // "Delete source" after the import
    else
        QMetaObject::invokeMethod(FContext, call, Qt::BlockingQueuedConnection);
}

void TMainThreadImportSink::ShowError(const QString& text) {
    OnContextThread([&] { FTarget.ShowError(text); });
}
void TMainThreadImportSink::Warning(const QString& text) {
    OnContextThread([&] { FTarget.Warning(text); });
}
void TMainThreadImportSink::Information(const QString& text) {
    OnContextThread([&] { FTarget.Information(text); });
}
void TMainThreadImportSink::Event(int category, const QString& text) {
    OnContextThread([&] { FTarget.Event(category, text); });
}
bool TMainThreadImportSink::ConfirmUnlistedLogs(const QString& question, const QStringList& names) {
    // Written on the context's thread and read only after the blocking call returns, so no lock is
    // needed.
    bool yes = false;
    OnContextThread([&] { yes = FTarget.ConfirmUnlistedLogs(question, names); });
    return yes;
}
void TMainThreadImportSink::PreparationStep() {
    OnContextThread([&] { FTarget.PreparationStep(); });
}
void TMainThreadImportSink::TaskCaption(const QString& caption) {
    OnContextThread([&] { FTarget.TaskCaption(caption); });
}
void TMainThreadImportSink::TaskDescription(const QString& description) {
    OnContextThread([&] { FTarget.TaskDescription(description); });
}
void TMainThreadImportSink::LevelNames(const QString& level0, const QString& level1) {
    OnContextThread([&] { FTarget.LevelNames(level0, level1); });
}
void TMainThreadImportSink::LevelProgress(int level, const QString& task, double position) {
    OnContextThread([&] { FTarget.LevelProgress(level, task, position); });
}
void TMainThreadImportSink::LogColumns(const QList<TLogColumn>& columns) {
    OnContextThread([&] { FTarget.LogColumns(columns); });
}
void TMainThreadImportSink::LogLine(const QStringList& texts) {
    OnContextThread([&] { FTarget.LogLine(texts); });
}
// With a TTaskForm as the target, the user can close and thereby delete the window once this has
// run.
void TMainThreadImportSink::TaskFinished() {
    OnContextThread([&] { FTarget.TaskFinished(); });
}
