/*
 * Drives the device settings page through its own widgets and checks what reaches the session, the
 * stored data, the page's tree, the report's tree and the report itself. An edit goes from a field
 * through Save into the store, after which values are read back by serial number, because saving
 * and deleting rebuild the trees. Downloads and connection tests run against a simulated
 * controller behind a local server, and the test has to keep events running until they end. A
 * click that raises a message box does not return until the box is answered, so the answer is
 * armed before the click.
 */
#include "main_window_fixture.h"
#include "modal_answers.h"
#include "plans/auto_download_list.h"
#include "presentation/ui/report_table_model.h"
#include "protocol/ui/logs_import_form.h"
#include "qtest_registry.h"
#include "session/download_plans.h"
#include "shell/ui/device_settings_page.h"
#include "shell/ui/device_tree.h"
#include "shell/ui/report_page.h"
#include "store/device.h"
#include "store/main_db_manager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

// Qt Test runs the private slots in the order declared here, not in the order of the bodies below:
// planFieldFollowsItsRules runs first although it is defined last.
class DeviceSettingsPageTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void planFieldFollowsItsRules();
    void addingDevicesDerivesTheirAddresses();
    void channelEditsReachTheTreesAndTheReport();
    void deletingAsksAndMovesTheFolderToTheTrash();
    void testAsksTheControllerWithoutFreezing();
    void aNewUserAddsTestsAndDownloadsADevice();
};

// "Add" derives each new address from the last device's; "127.0.0.1" gives way to the first
// address of the settings.
void DeviceSettingsPageTest::addingDevicesDerivesTheirAddresses() {
    FForm->ShowPage(QStringLiteral("btnConf_Devices"));
    TDeviceSettingsPage* page = FForm->DeviceSettingsPage();
    FSession->Settings().TCPFirstIP = QStringLiteral("192.168.5.1");
    TDevice* last = FForm->Devices().Item(FForm->Devices().Count() - 1);
    last->SetNetIP(QStringLiteral("10.0.3.255"));
    TMainDBManager(FSession->Settings().DataFolder).SaveDevice(*last, false);
    page->AddButton()->click();
    QCOMPARE(page->Kind(), TDeviceSettingsPage::DevicePage);
    QCOMPARE(page->AddressEdit()->text(), QStringLiteral("10.0.4.0"));
    QVERIFY(page->NameEdit()->text().startsWith(QStringLiteral("Device ")));
    QVERIFY(!page->EthernetBox()->isChecked());
    QCOMPARE(page->PortEdit()->value(), 80);
    QTest::qWait(2); // the next placeholder serial number is another millisecond's
    page->AddButton()->click();
    QCOMPARE(page->AddressEdit()->text(), QStringLiteral("10.0.4.1"));
    // Two devices were there before, and the two clicks on "Add" made it four.
    QCOMPARE(FForm->Devices().Count(), 4);

    page->EthernetBox()->setChecked(true);
    page->AddressEdit()->clear();
    QTest::keyClicks(page->AddressEdit(), QStringLiteral("127.0.0.1"));
    page->SaveButton()->click();
    QTest::qWait(2);
    page->AddButton()->click();
    QCOMPARE(page->AddressEdit()->text(), QStringLiteral("192.168.5.1"));
    // Stored: a new session reads the same devices and addresses.
    FForm.reset();
    // The window is destroyed before the session it works on is replaced. The new session has to
    // load its devices itself, so the addresses below come from the store and not from objects
    // edited above.
    FSession = OpenSession();
    QVERIFY(FSession->LoadDevices());
    QStringList addresses;
    for (int i = 0; i < FSession->Devices().Count(); ++i)
        addresses << FSession->Devices().Item(i)->NetIP();
    QVERIFY2(addresses.contains(QStringLiteral("10.0.4.0")) &&
                 addresses.contains(QStringLiteral("127.0.0.1")) &&
                 addresses.contains(QStringLiteral("192.168.5.1")),
             qPrintable(addresses.join(u' ')));
}

// A channel's name, unit, precision and colour go to main.db and show in both trees and in the
// report's column titles.
void DeviceSettingsPageTest::channelEditsReachTheTreesAndTheReport() {
    FForm->show();
    FForm->ShowPage(QStringLiteral("btnConf_Devices"));
    TDeviceSettingsPage* page = FForm->DeviceSettingsPage();
    // The levels below a device are group, log and channel, so this is the first channel of the
    // first log, the one read back below as Groups.Item(0), Logs.Item(0), Channels.Item(0).
    page->Tree()->setCurrentItem(FocusSettingsItem(Serial)->child(0)->child(0)->child(0));
    QCOMPARE(page->Kind(), TDeviceSettingsPage::ChannelPage);
    QVERIFY(!page->SaveButton()->isEnabled());
    page->ChannelNameEdit()->clear();
    QTest::keyClicks(page->ChannelNameEdit(), QStringLiteral("Boiler flow"));
    QVERIFY(page->SaveButton()->isEnabled() && page->UndoButton()->isEnabled());
    page->UnitEdit()->clear();
    QTest::keyClicks(page->UnitEdit(), QStringLiteral("m3/h"));
    page->PrecisionBox()->setCurrentText(QStringLiteral("0.0"));
    page->ColourBox()->setCurrentIndex(5);
    // The box index runs one ahead of the palette index: entry 5 has to store ChartPalette()[4].
    const TColorRef colour = ChartPalette()[4];
    page->SaveButton()->click();
    QVERIFY(!page->SaveButton()->isEnabled());
    QCOMPARE(page->Kind(), TDeviceSettingsPage::ChannelPage); // the rebuilt tree keeps it
    QCOMPARE(page->ChannelNameEdit()->text(), QStringLiteral("Boiler flow"));
    QVERIFY(page->Tree()->currentItem()->text(0).contains(QStringLiteral("Boiler flow")));

    // The devices are reloaded before the lookup, so the comparisons see what was stored, and the
    // pointer is taken from the list as it stands after the reload.
    const TDevice* stored = [&] {
        FSession->LoadDevices();
        return FForm->Devices().FindBySerial(Serial);
    }();
    const TChannel* channel = stored->Groups.Item(0)->Logs.Item(0)->Channels.Item(0);
    QCOMPARE(channel->Name(), QStringLiteral("Boiler flow"));
    QCOMPARE(channel->ValueUnit(), QStringLiteral("m3/h"));
    QCOMPARE(channel->Precision(), QStringLiteral("0.0"));
    QCOMPARE(channel->ChartColor(), colour);
    // DeviceItem finds the device in the report's tree, while FocusSettingsItem finds it in the
    // page's own.
    QVERIFY(DeviceItem(Serial)->child(0)->child(0)->child(0)->text(0).contains(
        QStringLiteral("Boiler flow")));

    TReportPage* report = FForm->ReportPage();
    FForm->ShowPage(QStringLiteral("btnRepTable_Report"));
    report->LogsTree()->setCurrentItem(DeviceItem(Serial)->child(0)->child(0));
    report->GenerateButton()->click();
    QTRY_COMPARE(report->ReportModel()->rowCount(), 10);
    QCOMPARE(report->ReportModel()->headerData(2, Qt::Horizontal).toString(),
             QStringLiteral("Boiler flow [m3/h] (2)"));
    // The precision "0.0" chosen above shows here as one decimal.
    QCOMPARE(report->ReportModel()->index(1, 2).data().toString(), QStringLiteral("0.2"));

    // "Undo" brings back the stored values; a value that does not read saves nothing.
    FForm->ShowPage(QStringLiteral("btnConf_Devices"));
    page->Tree()->setCurrentItem(FocusSettingsItem(Serial)->child(0)->child(0)->child(0));
    QTest::keyClicks(page->ChannelNameEdit(), QStringLiteral(" X"));
    page->UndoButton()->click();
    QCOMPARE(page->ChannelNameEdit()->text(), QStringLiteral("Boiler flow"));
    // The "!" is a valid change next to an invalid number. The refusal has to hold back both, so
    // the name stays without the "!".
    QTest::keyClicks(page->ChannelNameEdit(), QStringLiteral("!"));
    page->LowValueEdit()->setText(QStringLiteral("abc"));
    QString refused;
    AnswerNextMessageBox(QMessageBox::Ok, &refused);
    page->SaveButton()->click();
    QCOMPARE(refused, QStringLiteral("\"abc\" is not a valid number."));
    QCOMPARE(FSession->FindDevice(Serial)->Groups.Item(0)->Logs.Item(0)->Channels.Item(0)->Name(),
             QStringLiteral("Boiler flow"));
}

// "Delete" refuses a downloading device; otherwise it asks twice and the folder goes to the
// trash, never deleted outright. A log asks once.
void DeviceSettingsPageTest::deletingAsksAndMovesTheFolderToTheTrash() {
    // The pause keeps the download running while "Delete" is clicked; without it the download
    // could be over by then and the refusal would not appear.
    TSimFaults slow;
    slow.pause << TSimFaults::TRule{QRegularExpression(QStringLiteral("cmd=part")), 3000};
    const QString placeholder = RegisterSimDevice(slow);
    FForm->ShowPage(QStringLiteral("btnConf_Devices"));
    TDeviceSettingsPage* page = FForm->DeviceSettingsPage();
    FForm->StartDeviceAction(*FForm->Devices().FindBySerial(placeholder), daDownload, true);
    // Once the download has started, the device is found under the controller's own serial number
    // and no longer under the placeholder it was registered with.
    const QString simSerial = FSimDevice->Config().serial;
    QVERIFY(FForm->Devices().AnyDownloading());
    FocusSettingsItem(simSerial);
    QString refused;
    AnswerNextMessageBox(QMessageBox::Ok, &refused);
    page->DeleteButton()->click();
    QCOMPARE(refused, QStringLiteral("You can not delete this device during data downloading!"));
    QVERIFY(FSession->FindDevice(simSerial));
    WaitForDownloads();

    // Both paths are read now because the device and log objects that know them are gone after the
    // deletion.
    const QString folder = FSession->FindDevice(Serial)->Folder();
    const QString logFolder =
        FSession->FindDevice(Serial)->Groups.Item(0)->Logs.Item(1)->DevLogConfDir();
    // The second log of the first group, the same one whose folder was read as Logs.Item(1); one
    // log remains after it.
    page->Tree()->setCurrentItem(FocusSettingsItem(Serial)->child(0)->child(1));
    QCOMPARE(page->Kind(), TDeviceSettingsPage::LogPage);
    QString question;
    AnswerNextMessageBox(QMessageBox::Yes, &question);
    page->DeleteButton()->click();
    QCOMPARE(
        question,
        QStringLiteral("Are you sure you want to delete the selected Data Log from hard drive?"));
    QVERIFY(!QFileInfo::exists(logFolder));
    QCOMPARE(FSession->FindDevice(Serial)->Groups.Item(0)->Logs.Count(), 1);
    QCOMPARE(page->Kind(), TDeviceSettingsPage::Blank);

    // Deleting the log left the page blank, so the device has to be selected before "Delete" can
    // apply to it.
    FocusSettingsItem(Serial);
    AnswerNextMessageBox(QMessageBox::No, nullptr);
    page->DeleteButton()->click();
    QVERIFY(FSession->FindDevice(Serial)); // "No" keeps it
    QStringList questions(2);
    AnswerNextMessageBox(QMessageBox::Yes, &questions[0]);
    // One click raises both questions and returns only after the second answer, so that answer
    // cannot be armed after the click. The timer arms it from within the message box's event loop,
    // late enough to leave the first box to the first answer. The list has its two entries from
    // the start, so the pointers into it stay valid.
    QTimer::singleShot(200, [&] { AnswerNextMessageBox(QMessageBox::Yes, &questions[1]); });
    page->DeleteButton()->click();
    QCOMPARE(questions,
             (QStringList{QStringLiteral("Are you sure you want to delete the selected device "
                                         "from list?"),
                          QStringLiteral("Do you want to delete it from your hard drive also?")}));
    QVERIFY(!FSession->FindDevice(Serial));
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!DeviceItem(Serial));

    // A device that never answered goes without questions and leaves no folder behind.
    page->AddButton()->click();
    // "Add" leaves the new device selected, so its placeholder serial number is read from the
    // current item; without a selection the next check fails instead of a null item being used.
    const QString added = page->Tree()->currentItem()
                              ? TDeviceTree::ItemDevice(page->Tree()->currentItem())->SerialNo()
                              : QString();
    QVERIFY(added.startsWith(QStringLiteral("Net")));
    // No answer is armed here: a question would keep this click from returning.
    page->DeleteButton()->click();
    QVERIFY(!FSession->FindDevice(added));
}

// "Test" asks on a worker thread: the window keeps running its events while it waits, and a
// controller that never accepts the connection gives the connection error.
void DeviceSettingsPageTest::testAsksTheControllerWithoutFreezing() {
    const QString placeholder = RegisterSimDevice({});
    FForm->show();
    FForm->ShowPage(QStringLiteral("btnConf_Devices"));
    TDeviceSettingsPage* page = FForm->DeviceSettingsPage();
    FocusSettingsItem(placeholder);
    page->TestButton()->click();
    // The click has already returned while the connection is still being tried, which a request
    // made on the window's own thread would not allow.
    QVERIFY(page->TestResult()->text().contains(QStringLiteral("Connecting...")));
    QTRY_VERIFY_WITH_TIMEOUT(page->TestResult()->text().contains(QStringLiteral(">OK<")), 10000);
    QVERIFY(page->TestResult()->toolTip().contains(FSimDevice->Config().serial));
    page->AddressEdit()->setText(QStringLiteral("127.0.0.2"));
    // setText does not emit textEdited, which Qt keeps for input by the user, so the signal is
    // sent by hand.
    emit page->AddressEdit()->textEdited(QStringLiteral("127.0.0.2"));
    QVERIFY(page->TestResult()->text().isEmpty()); // a changed address hides the result

    TSimFaults silent;
    silent.blackhole = true;
    TSimServer blackhole(*FSimDevice, silent);
    // Port 0 lets the system pick a free port; the one returned goes into the page.
    const int port = blackhole.Start(0);
    page->AddressEdit()->setText(QStringLiteral("127.0.0.1"));
    page->PortEdit()->setValue(port);
    // Nothing was saved since the address and port changed, so the test has to use the values in
    // the fields.
    page->TestButton()->click();
    QVERIFY(page->TestResult()->text().contains(QStringLiteral("Connecting...")));
    QTRY_VERIFY_WITH_TIMEOUT(
        page->TestResult()->text().contains(QStringLiteral("Connection error!")), 15000);
    QCOMPARE(page->TestResult()->toolTip(), QStringLiteral("Connect timed out."));
}

// In the program alone: add a device, point it at the controller, test it, download it and see
// its logs.
void DeviceSettingsPageTest::aNewUserAddsTestsAndDownloadsADevice() {
    // The controller is only started, not registered with the session as in the other tests: the
    // device has to come into being through the page.
    FSimDevice = std::make_unique<TSimDevice>(SmallConfig());
    FSimServer = std::make_unique<TSimServer>(*FSimDevice, TSimFaults{});
    const int port = FSimServer->Start(0);
    FForm->show();
    FForm->findChild<QToolButton*>(QStringLiteral("btnConf_Devices"))->click();
    TDeviceSettingsPage* page = FForm->DeviceSettingsPage();
    page->AddButton()->click();
    page->NameEdit()->clear();
    QTest::keyClicks(page->NameEdit(), QStringLiteral("Boiler house"));
    page->EthernetBox()->setChecked(true);
    page->AddressEdit()->clear();
    QTest::keyClicks(page->AddressEdit(), QStringLiteral("127.0.0.1"));
    page->PortEdit()->setValue(port);
    page->SaveButton()->click();
    page->TestButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(page->TestResult()->text().contains(QStringLiteral(">OK<")), 10000);

    const QString placeholder = TDeviceTree::ItemDevice(page->Tree()->currentItem())->SerialNo();
    // The log chooser is modal, so its answer has to be waiting before the download starts.
    OnNextModal<TLogsImportForm>([](TLogsImportForm& chooser) { chooser.OkButton()->click(); });
    FForm->StartDeviceAction(*FForm->Devices().FindBySerial(placeholder), daDownload, false);
    WaitForDownloads();
    const QString serial = FSimDevice->Config().serial;
    // The download has replaced the placeholder by the controller's serial number, but the name
    // typed by the user has to survive that.
    QTreeWidgetItem* device = DeviceItem(serial);
    QVERIFY(device);
    QVERIFY(device->text(0).contains(QStringLiteral("Boiler house")));
    QVERIFY(device->childCount() > 0 && device->child(0)->childCount() > 0);
}

// The plan field takes only the notation's characters, tells where a plan breaks, shows the
// next time of a valid one, and the stored plan selects its template.
void DeviceSettingsPageTest::planFieldFollowsItsRules() {
    FForm->show();
    FForm->ShowPage(QStringLiteral("btnConf_Devices"));
    TDeviceSettingsPage* page = FForm->DeviceSettingsPage();
    FocusSettingsItem(Serial);
    QCOMPARE(page->TemplateBox()->currentIndex(), 10); // "0 0 12 * * 5 *": every Friday
    QVERIFY(!page->PlanEdit()->isEnabled());
    page->EthernetBox()->setChecked(true);
    page->AutoDownloadBox()->setChecked(true);
    QVERIFY(!page->PlanEdit()->isEnabled()); // a template is chosen
    page->TemplateBox()->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which stands for a choice by the user, so it is
    // sent by hand; entry 0 is the one that opens the field for a plan of one's own.
    emit page->TemplateBox()->activated(0);
    QVERIFY(page->PlanEdit()->isEnabled());

    page->PlanEdit()->setFocus();
    page->PlanEdit()->end(false);
    QTest::keyClicks(page->PlanEdit(), QStringLiteral("ab"));
    QCOMPARE(page->PlanEdit()->text(), QStringLiteral("0 0 12 * * 5 *"));
    // The third field is the hour, and 25 is out of range. Positions count from 1 and include the
    // spaces, so the 5 of "25" is character 6.
    page->PlanEdit()->setText(QStringLiteral("0 0 25 * * * *"));
    QCOMPARE(page->PlanStatus()->text(),
             QStringLiteral("<html><font color=\"red\">Error!</font><br>Char: 6"));
    QCOMPARE(page->NextTimeLabel()->text(),
             QStringLiteral("<html><u>Next download time</u>: none")); // nothing stored yet

    page->PlanEdit()->setText(QStringLiteral("0 0 9 * * * *"));
    QVERIFY(page->PlanStatus()->text().isEmpty());
    QCOMPARE(page->NextTimeLabel()->text(), QStringLiteral("<html><u>Next download time</u>: ") +
                                                NextRunText(QStringLiteral("0 0 9 * * * *")));
    QVERIFY(page->SaveButton()->isEnabled());
    page->SaveButton()->click();
    const TDevice* device = FSession->FindDevice(Serial);
    QCOMPARE(device->NetDLPlan(), QStringLiteral("0 0 9 * * * *"));
    QVERIFY(device->NetAutoLDL() && device->NetSrvAct());
    QCOMPARE(page->TemplateBox()->currentIndex(), 3); // "every day at 9:00"
    // Saving with automatic downloading on also has to enter the device in the download list, not
    // just store its plan.
    QVERIFY(FSession->Plans().List()->Has(Serial));

    // An invalid plan is never stored: saving keeps the stored one and shows it again.
    page->TemplateBox()->setCurrentIndex(0);
    emit page->TemplateBox()->activated(0);
    // The sixth field is the weekday, and 8 is out of range; it is the eleventh character.
    page->PlanEdit()->setText(QStringLiteral("0 0 9 * * 8 *"));
    QVERIFY(page->PlanStatus()->text().endsWith(QStringLiteral("Char: 11")));
    // This change is saved together with the bad plan. Unlike a bad number on the channel page,
    // the plan does not stop the save: only the plan is dropped, and the device still leaves the
    // download list.
    page->AutoDownloadBox()->setChecked(false);
    page->SaveButton()->click();
    QCOMPARE(FSession->FindDevice(Serial)->NetDLPlan(), QStringLiteral("0 0 9 * * * *"));
    QCOMPARE(page->PlanEdit()->text(), QStringLiteral("0 0 9 * * * *"));
    QVERIFY(!FSession->Plans().List()->Has(Serial)); // automatic downloading is off
}

// The class is declared in a source file, so the meta-object code that moc generates for it is
// included at the end, where the class is already known.
QUORVEL_QTEST(DeviceSettingsPageTest)
#include "device_settings_page_test.moc"
