/*
 * Shows the state of one download and lets the user pause, abort or hide it. Reports come in
 * through Apply, which switches between two views: a busy ring for steps without measurable
 * progress, and a file line with speed and bar for the rest. Completed or Failed sets FEnded,
 * after which the abort button and the window's close box really close the form; until then
 * closing only hides it.
 */
#include "protocol/ui/download_form.h"

#include "protocol/download_job.h"
#include "session/session.h"
#include "session/transfers.h"
#include "widgets/busy_ring.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TDownloadForm::TDownloadForm(TSession& session, const QString& serialNo, const QString& deviceName,
                             const QString& address, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      FSession(session), FSerialNo(serialNo), FCounter(new QLabel(this)), FTask(new QLabel(this)),
      FFile(new QLabel(this)), FSpeed(new QLabel(this)), FBusy(new TBusyRing(this, 80, 24)),
      FBar(new QProgressBar(this)), FAbort(new QPushButton(tr("Abort"), this)),
      FHide(new QPushButton(tr("Hide"), this)) {
    setObjectName(QStringLiteral("DownloadForm"));
    FFirstCaption = tr("Data downloading from") + QLatin1Char(' ') + deviceName;
    setWindowTitle(FFirstCaption);
    // The html tag makes the label read its text as rich text, so the serial number is escaped, as
    // is the address below; a "<" in them would otherwise be taken for markup.
    auto* device = new QLabel(
        QStringLiteral("<html><u>%1</u>: %2").arg(tr("Serial No"), serialNo.toHtmlEscaped()), this);
    auto* place = new QLabel(
        QStringLiteral("<html><u>%1</u>: %2").arg(tr("Address"), address.toHtmlEscaped()), this);
    FCounter->setObjectName(QStringLiteral("lblCounter"));
    FTask->setObjectName(QStringLiteral("lblTask"));
    FFile->setObjectName(QStringLiteral("lblFile"));
    FSpeed->setObjectName(QStringLiteral("lblSpeed"));
    FBar->setRange(0, 100);
    FBar->setValue(0);
    FAbort->setObjectName(QStringLiteral("btnAbort"));
    FHide->setObjectName(QStringLiteral("btnHide"));
    connect(FAbort, &QPushButton::clicked, this, &TDownloadForm::AbortClicked);
    connect(FHide, &QPushButton::clicked, this, &QWidget::hide);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(FFile, 1);
    fileRow->addWidget(FSpeed);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FAbort);
    buttons->addWidget(FHide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(device);
    layout->addWidget(place);
    layout->addWidget(FCounter);
    auto* taskRow = new QHBoxLayout;
    taskRow->addWidget(FTask, 1);
    taskRow->addWidget(FBusy);
    layout->addLayout(taskRow);
    layout->addLayout(fileRow);
    layout->addWidget(FBar);
    layout->addLayout(buttons);
    ShowTask(tr("Testing"));
    resize(420, 230);
}

// Counterpart of ShowFileTask: each hides what the other shows. Apply relies on this and takes a
// bar that is not hidden as the sign that the file view is active.
void TDownloadForm::ShowTask(const QString& text) {
    FTask->setText(text);
    FBusy->show();
    FFile->hide();
    FSpeed->hide();
    FBar->hide();
}

void TDownloadForm::ShowFileTask(const QString& text, const QString& file) {
    FBusy->hide();
    FTask->setText(text);
    FFile->setText(file);
    FSpeed->clear();
    FFile->show();
    FSpeed->show();
    FBar->show();
    FBar->setRange(0, 100);
    FBar->setValue(0);
}

void TDownloadForm::ShowProgress(int log, int logs, int parts, int part) {
    // Once 100 percent is reached, the title and counter stay as they are, whatever is reported
    // later.
    if (logs == 0 || FPercent == 100)
        return;
    FPercent = DownloadPercent(log, logs, parts, part);
    setWindowTitle(QStringLiteral("%1% %2").arg(FPercent).arg(FFirstCaption));
    QString text = QStringLiteral("<html><b>(%1 %)</b>&nbsp;&nbsp;&nbsp;<u>%2</u>: %3/%4")
                       .arg(FPercent)
                       .arg(tr("Log"))
                       .arg(std::min(log, logs)) // the end is reported as one log past the last
                       .arg(logs);
    // A negative part means that no file is being counted, and the file counter is left out.
    if (part >= 0)
        text += QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<u>%1</u>: %2/%3")
                    .arg(tr("File"))
                    .arg(part)
                    .arg(parts);
    FCounter->setText(text);
}

// Shows the average over the elapsed time, not the momentary speed: 2097152 bytes in 4000 ms give
// 2048 KB / 4 s = 512.0 KB/s. The label changes only when more than a second has passed since the
// last shown value; the initial -1000 lets the first report through even at 1 ms, as 1 + 1000 >
// 1000.
void TDownloadForm::ShowSpeed(qint64 bytes, qint64 elapsedMs) {
    if (elapsedMs <= 0 || elapsedMs - FLastSpeedMs <= 1000)
        return;
    FLastSpeedMs = elapsedMs;
    FSpeed->setText(QString::asprintf("%.1f KB/s", bytes / 1024.0 / (elapsedMs / 1000.0)));
}

void TDownloadForm::Apply(const TDownloadReport& r) {
    switch (r.kind) {
    case TDownloadReport::Progress:
        ShowProgress(r.log, r.logs, r.parts, r.part);
        break;
    // The test is isHidden and not isVisible, because the bar also counts as invisible while the
    // whole form is hidden, and reports go on arriving then.
    case TDownloadReport::Task:
        // A file alone keeps the task it belongs to.
        ShowFileTask(r.text.isEmpty() && !FBar->isHidden() ? FTask->text() : r.text, r.file);
        break;
    case TDownloadReport::BusyTask:
        ShowTask(r.text);
        break;
    case TDownloadReport::TransferStarted:
        // The bar counts in int, so 3000000000 bytes are cut to INT_MAX. The lower limit of 1
        // matters for an empty or unknown length: a range of 0 to 0 would turn the bar into an
        // endless busy indicator.
        FBar->setRange(0, int(std::min<qint64>(std::max<qint64>(r.bytes, 1), INT_MAX)));
        FBar->setValue(0);
        FSpeed->clear();
        break;
    case TDownloadReport::TransferProgress:
        // More bytes than the maximum leave the bar full; setValue would ignore a value outside
        // the range.
        FBar->setValue(int(std::min<qint64>(r.bytes, FBar->maximum())));
        ShowSpeed(r.bytes, r.elapsedMs);
        break;
    case TDownloadReport::TransferEnded:
        FBar->setValue(int(std::min<qint64>(r.bytes, FBar->maximum())));
        FSpeed->clear();
        break;
    case TDownloadReport::Conversion:
        // Back from bytes to percent, as the last transfer may have left its length as the
        // maximum.
        FBar->setRange(0, 100);
        FBar->setValue(int(r.percent));
        FFile->setText(r.file);
        break;
    case TDownloadReport::Completed:
        Finish(true);
        break;
    case TDownloadReport::Failed:
        Finish(false);
        break;
    }
}

// The bar is filled for a failure too; only the text and its colour tell the outcome.
void TDownloadForm::Finish(bool succeeded) {
    FEnded = true;
    ShowFileTask(succeeded
                     ? QStringLiteral("<html><font color=\"green\"><b>") + tr("Download Completed!")
                     : QStringLiteral("<html><font color=\"red\"><b>") + tr("Download Failed!"),
                 QString());
    FBar->setValue(FBar->maximum());
    FAbort->setText(tr("Close"));
}

// The job waits at its next hand-over while the question is open.
void TDownloadForm::AbortClicked() {
    // After the end the same button reads "Close", and closeEvent then deletes the form.
    if (FEnded) {
        close();
        return;
    }
    // The pause has to come before the question, which holds up this method until it is answered.
    FSession.Transfers().PauseDownload(FSerialNo, true);
    FBusy->setEnabled(false);
    const auto answer = QMessageBox::question(this, FFirstCaption,
                                              tr("Are you sure you want to abort this operation?"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    FBusy->setEnabled(true);
    // Any answer but Yes resumes the download. AbortDownload is called while the pause is still
    // on.
    if (answer == QMessageBox::Yes)
        FSession.Transfers().AbortDownload(FSerialNo);
    else
        FSession.Transfers().PauseDownload(FSerialNo, false);
}

// A running download keeps its form, so that reports still have a target and the window can be
// shown again. An ended one deletes itself, later and not at once because this handler is still
// running on it; pointers to the form are invalid after that.
void TDownloadForm::closeEvent(QCloseEvent* event) {
    if (FEnded) {
        deleteLater();
        event->accept();
        return;
    }
    event->ignore();
    hide();
}

void TDownloadForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !FEnded) {
        // Clearing the minimised state first lets a later show bring up a normal window. The state
        // change this causes does not come back here, as isMinimized is then false.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        hide();
    }
    QWidget::changeEvent(event);
}
