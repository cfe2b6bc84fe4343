/*
 * Drives the main window's device trees against a session the fixture has filled, and compares
 * captions, hints and tick marks with exact strings. Changes are made through the window, its tree
 * items or the session's device objects, then read back from the rebuilt tree. Where storing
 * matters, a second device list is loaded from the data folder, so the check doesn't rest on the
 * session's memory. The download and waiting tests run against a simulated controller. Handlers
 * for modal windows are armed before the call that opens the window, because that call doesn't
 * return until the window is closed.
 */
#include "main_window_fixture.h"
#include "modal_answers.h"
#include "plans/auto_download_list.h"
#include "protocol/ui/logs_import_form.h"
#include "qtest_registry.h"
#include "session/device_editing.h"
#include "session/download_plans.h"
#include "shell/ui/device_tree.h"
#include "shell/ui/event_log_panel.h"
#include "shell/ui/report_page.h"
#include "store/device.h"
#include "widgets/please_wait_form.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

// The logs and devices trees: what their items show, and the device actions started from them.
class DeviceTreeTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order they are declared here.
    void treeShowsFourLevelsWithCaptionsAndHints();
    void settingsTreeHasCheckBoxesAndNoHints();
    void namesWithPlaceholdersAreShownAsTyped();
    void untickingADeviceWithLogsIsStoredAndEndsItsPlan();
    void removingADeviceAsksFirst();
    void downloadFromTheTreeReportsInTheEventLog();
    void downloadDataTakesEveryListedLog();
    void deviceActionWaitsForASilentControllerWithoutFreezing();
    // Qt Test pairs this with the slot of the same name without "_data" and runs that slot once
    // for each row.
    void waitingForAControllerCanBeCancelled_data();
    void waitingForAControllerCanBeCancelled();
};

// Walks down one branch, device, group, log and channel, taking each item from the one above it,
// and then looks at the device without logs.
void DeviceTreeTest::treeShowsFourLevelsWithCaptionsAndHints() {
    QCOMPARE(FForm->ReportPage()->LogsTree()->topLevelItemCount(), 2);
    QTreeWidgetItem* device = DeviceItem(Serial);
    QVERIFY(device);
    QCOMPARE(TDeviceTree::Level(device), int(tlDevice));
    // Captions are rich text, so a name must be escaped: "Hall & yard" appears with "&amp;" and
    // "Boiler <1>" below with "&lt;1&gt;". Unescaped, "<1>" could be taken for a tag.
    QCOMPARE(device->text(0), QStringLiteral("<html><b>Hall &amp; yard</b>"));
    const QString deviceHint = device->toolTip(0);
    QVERIFY(deviceHint.startsWith(
        QStringLiteral("<html><u>Name</u>: Hall &amp; yard<br><u>Serial</u>: A100<br>")));
    QVERIFY(deviceHint.contains(QStringLiteral("<u>Add time</u>: ")));
    QVERIFY(!deviceHint.contains(QStringLiteral("Net addr"))); // network service off
    QVERIFY(!deviceHint.contains(QStringLiteral("No measurements")));

    QCOMPARE(device->childCount(), 1);
    QTreeWidgetItem* group = device->child(0);
    QCOMPARE(TDeviceTree::Level(group), int(tlGroup));
    QCOMPARE(group->text(0),
             QStringLiteral("<html><i>Boiler &lt;1&gt;</i> <font color=\"gray\">(2)</font>"));
    QCOMPARE(group->toolTip(0),
             QStringLiteral("<html><u>Name</u>: Boiler &lt;1&gt;<br><u>Description</u>: "
                            "Description<br><u>Number of logs</u>: 2"));

    // The same 2 that the group's caption and hint give as the number of logs.
    QCOMPARE(group->childCount(), 2);
    QTreeWidgetItem* log = group->child(0);
    QCOMPARE(TDeviceTree::Level(log), int(tlLog));
    QCOMPARE(TDeviceTree::ItemLog(log)->LogName(), QStringLiteral("g0_2012_01_03_13_36_23"));
    const QString logCaption = log->text(0);
    // The digits after the slash are the start time, 13:36:23, and those before it end in the
    // date, 12-01-03, both as in the folder name.
    QVERIFY2(logCaption.startsWith(
                 QStringLiteral("<html><font size=\"-1\"><b>Log 0120103/133623</b></font>")),
             qPrintable(logCaption));
    QVERIFY(logCaption.contains(
        QStringLiteral("<font size=\"-1\" color=\"green\">2012-01-03 13:36:23</font>")));
    QVERIFY(logCaption.contains(
        QStringLiteral("<font size=\"-1\" color=\"red\">2012-01-03 13:36:32</font>")));
    const QString logHint = log->toolTip(0);
    QVERIFY2(
        logHint.contains(QStringLiteral("<u>Log folder</u>: g0_2012_01_03_13_36_23<br><u>From</u>: "
                                        "2012-01-03 13:36:23<br><u>To</u>: 2012-01-03 13:36:32")),
        qPrintable(logHint));

    QCOMPARE(log->childCount(), 2);
    QTreeWidgetItem* channel = log->child(1);
    QCOMPARE(TDeviceTree::Level(channel), int(tlChannel));
    // Numbered as the report, the graph's legend and the notes number it: the controller's
    // number + 1.
    QCOMPARE(TDeviceTree::ItemChannel(channel)->Num(), 2);
    // The number in brackets is Num() + 1, here 2 + 1 = 3. "Channel 2" is the channel's name and
    // doesn't follow that number.
    QCOMPARE(channel->text(0), QStringLiteral("<html>Channel 2 <font color=\"gray\">(3)</font>"));
    QCOMPARE(channel->toolTip(0),
             QStringLiteral("<html><u>Channel name</u>: Channel 2<br><u>Channel number</u>: 3"));

    QTreeWidgetItem* empty = DeviceItem(EmptySerial);
    QCOMPARE(empty->text(0), QStringLiteral("<html><b><font color=\"gray\">Spare</font></b>"));
    QVERIFY(empty->toolTip(0).endsWith(
        QStringLiteral("<br><font color=\"gray\"><i>No measurements</i></font>")));
    QCOMPARE(empty->childCount(), 0);
}

// A name holding "%1" is a name, not a place for the count or number after it.
void DeviceTreeTest::namesWithPlaceholdersAreShownAsTyped() {
    // These changes go straight to the session's objects, so the signal below has to announce them
    // before the tree is read.
    TDevice* device = FSession->Devices().FindBySerial(Serial);
    TGroup* group = device->Groups.First();
    // If the caption were filled by chained arg() calls, "%1 (%2)" would become "50%1 (%2)", and
    // the count 2 would then land in the name and give "502 (%2)".
    group->SetName(QStringLiteral("50%1"));
    group->Logs.First()->Channels.Item(0)->SetName(QStringLiteral("Tank %1 %2"));
    device->SetNetSrvAct(true);
    device->SetNetDomain(QStringLiteral("host%1"));
    device->SetNetAskDomain(true);
    emit FSession->DevicesChanged();
    // Looked up after the signal, so that the item belongs to the tree as it stands after the
    // change.
    QTreeWidgetItem* deviceItem = DeviceItem(Serial);
    QVERIFY(deviceItem->toolTip(0).contains(QStringLiteral("host%1:")));
    QCOMPARE(deviceItem->child(0)->text(0),
             QStringLiteral("<html><i>50%1</i> <font color=\"gray\">(2)</font>"));
    // The first channel: its Num() is 1, so 2 is shown, and neither marker in the name is replaced
    // by it.
    QCOMPARE(deviceItem->child(0)->child(0)->child(0)->text(0),
             QStringLiteral("<html>Tank %1 %2 <font color=\"gray\">(2)</font>"));
}

void DeviceTreeTest::settingsTreeHasCheckBoxesAndNoHints() {
    FForm->show();
    FForm->ShowPage(QStringLiteral("btnConf_Devices"));
    QTreeWidget* tree = FForm->DeviceSettingsTree();
    QCOMPARE(tree->topLevelItemCount(), 2);
    // The search compares the full item text, markup included. value(0) gives null when nothing
    // matches, so the check below fails instead of reading from an empty list.
    QTreeWidgetItem* device =
        tree->findItems(QStringLiteral("<html><b>Hall &amp; yard</b>"), Qt::MatchExactly).value(0);
    QVERIFY(device);
    QTreeWidgetItem* log = device->child(0)->child(0);
    QVERIFY(log->toolTip(0).isEmpty());
    QCOMPARE(log->checkState(0), Qt::Checked);
    // Kept as a string because the log is looked up again by name after the refresh and in the
    // reloaded list.
    const QString logName = TDeviceTree::ItemLog(log)->LogName();
    // Setting the state from code emits itemChanged just as a click does, so the window's own
    // handling of a tick is what runs.
    log->setCheckState(0, Qt::Unchecked);
    QVERIFY(!TDeviceTree::ItemLog(log)->Checked());
    // The device's own tick is not its logs' summary.
    QCOMPARE(device->checkState(0), Qt::Checked);
    QVERIFY(FSession->Devices().FindBySerial(Serial)->Checked());
    // An item without a check state returns a null value for this role, which means the logs tree
    // draws no box.
    QVERIFY(FForm->ReportPage()->LogsTree()->topLevelItem(0)->data(0, Qt::CheckStateRole).isNull());
    // The tick is stored at once: a reload keeps it.
    FForm->RefreshDeviceLists();
    QVERIFY(!FSession->FindLog(Serial, logName)->Checked());
    // A separate list that shares no objects with the session: what it holds can only have come
    // from the data folder.
    TDevices reloaded(FSession->Settings().DataFolder);
    QVERIFY(reloaded.Load(TStoredSettings::Apply, nullptr));
    QVERIFY(!reloaded.FindBySerial(Serial)->Groups.First()->Logs.FindByName(logName)->Checked());
}

void DeviceTreeTest::untickingADeviceWithLogsIsStoredAndEndsItsPlan() {
    TDevice* device = FSession->Devices().FindBySerial(Serial);
    device->SetNetSrvAct(true);
    device->SetNetAutoLDL(true);
    FSession->Plans().Start();
    // Asks for the list anew on each call, so the same check serves before the untick, after it
    // and after the tick is set again.
    auto planned = [this] { return FSession->Plans().List()->Names().contains(Serial); };
    QVERIFY(planned());
    QTreeWidgetItem* item = FocusSettingsItem(Serial);
    QVERIFY(item->childCount() > 0);
    QCOMPARE(item->checkState(0), Qt::Checked);
    item->setCheckState(0, Qt::Unchecked);
    QVERIFY(!device->Checked());
    QVERIFY(!planned());
    QCOMPARE(item->child(0)->child(0)->checkState(0), Qt::Checked); // the logs keep theirs
    TDevices reloaded(FSession->Settings().DataFolder);
    QVERIFY(reloaded.Load(TStoredSettings::Apply, nullptr));
    QVERIFY(!reloaded.FindBySerial(Serial)->Checked());
    FForm->RefreshDeviceLists();
    // Fetched again because the refresh may have replaced the items; the old pointer must not be
    // used past it.
    item = FocusSettingsItem(Serial);
    QCOMPARE(item->checkState(0), Qt::Unchecked);

    item->setCheckState(0, Qt::Checked);
    QVERIFY(FSession->Devices().FindBySerial(Serial)->Checked());
    // The plan comes back with the tick alone, without a second Start().
    QVERIFY(planned());
}

void DeviceTreeTest::removingADeviceAsksFirst() {
    FForm->show();
    FForm->ShowPage(QStringLiteral("btnConf_Devices"));
    QCOMPARE(FForm->DeviceSettingsTree()->topLevelItemCount(), 2);
    TDevice* device = FForm->Devices().FindBySerial(EmptySerial);
    QString question;
    // Armed first, since RemoveDevice waits for the answer. After No the device must still be in
    // the tree.
    AnswerNextMessageBox(QMessageBox::No, &question);
    FForm->RemoveDevice(*device);
    QCOMPARE(question, QStringLiteral("Are you sure you want to delete the selected device?"));
    QVERIFY(DeviceItem(EmptySerial));

    AnswerNextMessageBox(QMessageBox::Yes, nullptr);
    // The device is looked up again rather than reusing the earlier pointer.
    FForm->RemoveDevice(*FForm->Devices().FindBySerial(EmptySerial));
    QVERIFY(!DeviceItem(EmptySerial));
    QVERIFY(DeviceItem(Serial));
    QCOMPARE(FForm->DeviceSettingsTree()->topLevelItemCount(), 1);
    TDevices reloaded(FSession->Settings().DataFolder);
    QVERIFY(reloaded.Load(TStoredSettings::Apply, nullptr));
    QVERIFY(!reloaded.FindBySerial(EmptySerial));
    QVERIFY(reloaded.FindBySerial(Serial));
}

void DeviceTreeTest::downloadFromTheTreeReportsInTheEventLog() {
    // The returned serial number stands for the device until the controller has answered; from
    // then on it is found under the controller's own number.
    const QString placeholder = RegisterSimDevice({});
    FForm->StartDeviceAction(*FForm->Devices().FindBySerial(placeholder), daDownload, true);
    const QString serial = FSimDevice->Config().serial;
    QVERIFY(FForm->Devices().FindBySerial(serial)); // took the controller's serial number
    // The action returns while the download is still running, so the tree is checked after this
    // wait.
    WaitForDownloads();
    QTreeWidgetItem* device = DeviceItem(serial);
    QVERIFY(device);
    QCOMPARE(device->childCount(), 1);
    QCOMPARE(device->child(0)->childCount(), 1);
    QTreeWidget* list = FForm->EventLogPanel()->List();
    // The row may arrive a little after the download ends, so this polls instead of checking once.
    QTRY_VERIFY(list->topLevelItemCount() > 0);
    QVERIFY2(list->topLevelItem(0)->text(2).contains(QStringLiteral("completed")),
             qPrintable(list->topLevelItem(0)->text(2)));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("Operation"));

    // A second device registered at the same address goes on as the first one: the user's
    // download selects that device's item before offering its logs.
    const TDevice& known = *FForm->Devices().FindBySerial(serial);
    const QString second =
        FSession->Editing()
            .RegisterDevice({known.NetIP(), known.NetPort()}, QStringLiteral("Again"))
            .SerialNo();
    FForm->RefreshDeviceLists();
    // Selects another device first, so that the final check on the current item can't pass by
    // chance.
    FForm->ReportPage()->LogsTree()->setCurrentItem(DeviceItem(Serial));
    QString offered;
    // Rejecting the choice leaves nothing to download, which the last check relies on.
    OnNextModal<TLogsImportForm>([&offered](TLogsImportForm& chooser) {
        offered = chooser.windowTitle();
        chooser.reject();
    });
    // With false as the last argument the logs are offered for choice; with true, as above, the
    // download went ahead without asking.
    FForm->StartDeviceAction(*FForm->Devices().FindBySerial(second), daDownload, false);
    QCOMPARE(offered, QStringLiteral("Choice of logs to import"));
    QCOMPARE(FForm->ReportPage()->LogsTree()->currentItem(), DeviceItem(serial));
    QVERIFY(!FForm->Devices().AnyDownloading());
}

void DeviceTreeTest::downloadDataTakesEveryListedLog() {
    TSimConfig config = SmallConfig();
    // Two logs per group, both running, so a download that took just one of them would leave a
    // single child below.
    config.logsPerGroup = 2;
    config.running = true;
    config.runningLogs = 2;
    const QString placeholder = RegisterSimDevice({}, config);
    // No chooser is answered here: true takes the logs as they are listed.
    FForm->StartDeviceAction(*FForm->Devices().FindBySerial(placeholder), daDownload, true);
    WaitForDownloads();
    QTreeWidgetItem* device = DeviceItem(FSimDevice->Config().serial);
    QVERIFY(device);
    QCOMPARE(device->child(0)->childCount(), 2); // both running logs of the group
}

// A device action asks for the identity on a worker thread: the window keeps running its events
// while a silent controller is waited for, then says why it gave up.
void DeviceTreeTest::deviceActionWaitsForASilentControllerWithoutFreezing() {
    TSimFaults silent;
    silent.blackhole = true;
    const QString placeholder = RegisterSimDevice(silent);
    FForm->show();
    int ticks = 0;
    QTimer ticker;
    // The timer fires in this thread, so the count grows only while events are being processed. A
    // blocked window would leave it at 0.
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(50);
    // Stays at -1 if no message box is answered, which fails the check for 10 ticks.
    int ticksWhenAnswered = -1;
    QString message;
    // A std::function so that it can schedule itself again by name. It is captured by reference
    // and has to live until the action has returned.
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No message box yet, or another modal window is in front: look again in 20 ms.
        if (!box)
            return QTimer::singleShot(20, answer);
        ticksWhenAnswered = ticks;
        message = box->text();
        box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(20, answer);
    FForm->StartDeviceAction(*FForm->Devices().FindBySerial(placeholder), daDeviceInfo, false);
    // Ten ticks of 50 ms mean that events ran for about half a second before the message came.
    QVERIFY2(ticksWhenAnswered >= 10, qPrintable(QString::number(ticksWhenAnswered)));
    QVERIFY2(message.startsWith(QStringLiteral("Connection error!")), qPrintable(message));
    QVERIFY(FForm->Devices().FindBySerial(placeholder)); // still waiting for its first answer
}

// The please-wait window of a device action offers Cancel: the wait for a controller that
// trickles its answer ends within about a second, with no message and nothing started.
void DeviceTreeTest::waitingForAControllerCanBeCancelled_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("stalled");
    // This row stalls the first question, the identity. The next one lets the identity through and
    // stalls the log list, so cancelling is tried at both stages.
    QTest::newRow("Device Info, identity") << int(daDeviceInfo) << QStringLiteral("cmd=info");
    QTest::newRow("Download data, log list")
        << int(daDownload) << QStringLiteral("cmd=main_log&file=logs");
}

void DeviceTreeTest::waitingForAControllerCanBeCancelled() {
    QFETCH(int, action);
    QFETCH(QString, stalled);
    TSimFaults faults;
    // Escaped because the rule takes a pattern while the row gives plain text to be found
    // literally.
    faults.trickle << TSimFaults::TRule{QRegularExpression(QRegularExpression::escape(stalled)), 1};
    const QString placeholder = RegisterSimDevice(faults);
    FForm->show();
    // Invalid until started, so it also records whether Cancel has been clicked.
    QElapsedTimer sinceCancel;
    // The please-wait window is no QObject of its own kind: it is found by its name.
    const auto isWaitWindow = [](QWidget* window) {
        return window && window->objectName() == QLatin1String("PleaseWaitForm");
    };
    QTimer canceller;
    connect(&canceller, &QTimer::timeout, [&] {
        auto* wait = dynamic_cast<TPleaseWaitForm*>(QApplication::activeModalWidget());
        // Goes on polling until the window is there with its button, and stops after the first
        // click so that the measured time isn't restarted.
        if (!wait || !wait->CancelButton() || sinceCancel.isValid())
            return;
        sinceCancel.start();
        wait->CancelButton()->click();
    });
    // Polling begins after half a second, leaving the action time to get as far as waiting. With
    // canceller as the context, the shot is dropped if the timer is gone.
    QTimer::singleShot(500, &canceller, [&canceller] { canceller.start(20); });
    bool otherWindow = false;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, [&otherWindow, isWaitWindow] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !isWaitWindow(modal)) {
            // The window is noted and then closed; left open, it would keep the action below from
            // returning and the test would hang instead of failing.
            otherWindow = true;
            modal->close();
        }
    });
    watcher.start(20);
    FForm->StartDeviceAction(*FForm->Devices().FindBySerial(placeholder), TDeviceAction(action),
                             false);
    QVERIFY(sinceCancel.isValid());
    // Measured from the click to the action's return. The limit of 3 seconds leaves room for a
    // slow machine.
    QVERIFY2(sinceCancel.elapsed() < 3000, qPrintable(QString::number(sinceCancel.elapsed())));
    QVERIFY(!otherWindow); // neither a message nor the log choice
    QVERIFY(!FForm->Devices().AnyDownloading());
}

// The class is declared in this source file with Q_OBJECT, so its moc output has to be included
// after it.
QUORVEL_QTEST(DeviceTreeTest)
#include "device_tree_test.moc"
