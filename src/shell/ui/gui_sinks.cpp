/*
 * Shows messages of the core in modal boxes and hands a download job's reports to the main form as
 * queued calls, where they become event log rows and status bar texts.
 */
#include "shell/ui/gui_sinks.h"

#include "shell/ui/main_form.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStatusBar>

void TGuiMessageSink::ShowError(const QString& text) {
    QMessageBox::critical(FOwner, QCoreApplication::applicationName(), text);
}

void TGuiMessageSink::Information(const QString& text) {
    QMessageBox::information(FOwner, QCoreApplication::applicationName(), text);
}

void TGuiDownloadSink::Event(TDateTime time, int category, const QString& text) {
    // The queued call captures the form and copies of the values, not this, so it does not need
    // the sink any more when it runs.
    TMainForm* form = FForm;
    QMetaObject::invokeMethod(
        form, [form, time, category, text] { form->AddEventLogEntry(time, text, category); },
        Qt::QueuedConnection);
}

void TGuiDownloadSink::Completed() {
    Status(QCoreApplication::translate("TMainForm", "%1: Download Completed!").arg(FDeviceName));
}

void TGuiDownloadSink::Failed() {
    Status(QCoreApplication::translate("TMainForm", "%1: Download Failed!").arg(FDeviceName));
}

void TGuiDownloadSink::Progress(int log, int logs, int parts, int part) {
    const int percent = DownloadPercent(log, logs, parts, part);
    // FPercent starts at -1, so a first report of 0% is shown; a repeat of the same percent posts
    // nothing.
    if (percent == FPercent)
        return;
    FPercent = percent;
    Status(QCoreApplication::translate("TMainForm", "%1: downloading %2%").arg(FDeviceName).arg(percent));
}

void TGuiDownloadSink::Status(const QString& text) {
    TMainForm* form = FForm;
    QMetaObject::invokeMethod(
        form, [form, text] { form->statusBar()->showMessage(text); }, Qt::QueuedConnection);
}
