/*
 * Runs a download from the main window against a throttled simulated device and follows it through
 * the log choice, the progress window, the tree's progress bar and the abort. Modal dialogs block
 * the call that opens them, so each answer is set up before the step that brings the dialog up.
 */
#include "main_window_fixture.h"
#include "modal_answers.h"
#include "protocol/ui/download_form.h"
#include "protocol/ui/logs_import_form.h"
#include "qtest_registry.h"
#include "shell/ui/event_log_panel.h"
#include "store/device.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

class DownloadFormTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void downloadWindowFollowsTheJobAndAborts();
};

// The user's download shows its window: device, counters, task; the tree's bar shows or hides
// it; "Abort" asks first, the job stops and the databases stay as they were.
void DownloadFormTest::downloadWindowFollowsTheJobAndAborts() {
    FForm->show();
    TSimFaults slow;
    // The throttled transfer keeps the job running long enough for the window checks and the abort
    // to happen in the middle of it.
    slow.bytesPerSecond = 20000;
    const QString placeholder = RegisterSimDevice(slow, SmallConfig());
    // The spy is connected before the start so that it can't miss the signal.
    QSignalSpy finished(FSession.get(), &TSession::DownloadFinished);
    // The log choice first: every log of a new device is new and ticked.
    int listed = 0;
    OnNextModal<TLogsImportForm>([&listed](TLogsImportForm& chooser) {
        listed = chooser.SelectedCount();
        QVERIFY(listed > 0);
        QCOMPARE(chooser.SelectedLabel()->text(),
                 QStringLiteral("<html>Selected logs: %1").arg(listed));
        chooser.UncheckAllButton()->click();
        QCOMPARE(chooser.SelectedLabel()->text(), QStringLiteral("<html>Selected logs: 0"));
        // After everything was unticked, the suggestion must bring back the same count as at the
        // opening, since each log of this device is new.
        chooser.SuggestButton()->click();
        QCOMPARE(chooser.SelectedCount(), listed);
        chooser.OkButton()->click();
    });
    FForm->StartDeviceAction(*FForm->Devices().FindBySerial(placeholder), daDownload, false);
    QVERIFY(listed > 0);
    // The window and the bar are looked up by the serial in the simulator's configuration, not by
    // the placeholder under which the device was registered.
    const QString serial = FSimDevice->Config().serial;
    TDownloadForm* window = FForm->DownloadWindow(serial);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle().endsWith(QStringLiteral("Data downloading from Stand-in")),
             true);
    QTRY_VERIFY(window->CounterLabel()->text().contains(QStringLiteral("<u>Log</u>: 1/")));
    QTRY_VERIFY(FForm->TreeProgressBar(serial));
    QProgressBar* bar = FForm->TreeProgressBar(serial);
    QTest::mouseClick(bar, Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QTest::mouseClick(bar, Qt::LeftButton);
    QVERIFY(window->isVisible());

    QString question;
    AnswerNextMessageBox(QMessageBox::Yes, &question);
    window->AbortButton()->click();
    QCOMPARE(question, QStringLiteral("Are you sure you want to abort this operation?"));
    QVERIFY(finished.wait(20000));
    // The second argument of the signal is false for a download that did not succeed, as here
    // after the abort.
    QCOMPARE(finished.first().at(1).toBool(), false);
    QVERIFY(window->TaskLabel()->text().contains(QStringLiteral("Download Failed!")));
    QCOMPARE(window->AbortButton()->text(), QStringLiteral("Close"));
    QVERIFY(!FForm->TreeProgressBar(serial));
    QTreeWidget* list = FForm->EventLogPanel()->List();
    // The message may stand in any row of the event list, so one match is enough.
    bool unchanged = false;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        unchanged = unchanged || list->topLevelItem(i)->text(2).contains(
                                     QStringLiteral("Databases have not been modified."));
    QVERIFY(unchanged);
    // QPointer becomes null when the window is destroyed, which may happen only once the event
    // loop runs, hence the retrying check.
    QPointer<TDownloadForm> closing(window);
    window->AbortButton()->click(); // "Close" frees the ended job's window
    QTRY_VERIFY(closing.isNull());
}

QUORVEL_QTEST(DownloadFormTest)
#include "download_form_test.moc"
