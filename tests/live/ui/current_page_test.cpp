/*
 * Takes the current measurements page of the main window through one long scenario against a
 * simulated device. Texts set on the device reach the table after a click on the measure button;
 * the cells, the tab colour and the event log are then compared. The steps build on each other:
 * the maximum, minimum and average checked near the end come from the earlier readings, and the
 * device settings change last because that removes the tab.
 */
#include "live/ui/current_page.h"
#include "main_window_fixture.h"
#include "qtest_registry.h"
#include "shell/ui/device_settings_page.h"
#include "shell/ui/event_log_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

// An empty search text is contained in every string, so passing one counts all the warnings.
int WarningEntries(TEventLogPanel& panel, const QString& containing) {
    int count = 0;
    QTreeWidget* list = panel.List();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(1) == QStringLiteral("Warning") &&
            list->topLevelItem(i)->text(2).contains(containing))
            ++count;
    return count;
}

} // namespace

class CurrentPageTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void currentPageShowsReadingsAndAlarms();
};

// The polled device has its tab and its rows; a reading that leaves its range and comes back
// gives one warning each way; the resets and "Show inactive channels" act on the rows; a device
// whose current measurements are switched off leaves the page.
void CurrentPageTest::currentPageShowsReadingsAndAlarms() {
    TSimConfig config = SmallConfig();
    config.currentTexts = {{0, QStringLiteral("50")}, {3, QStringLiteral("1")}};
    const QString serial = RegisterSimDevice({}, config);
    FSession->Settings().CMAskIntervalMS = 0; // polled when asked only
    FForm->show();
    FForm->ShowPage(QStringLiteral("btnCM_CurrTable"));
    TCurrentPage* page = FForm->CurrentPage();
    QCOMPARE(page->Tabs()->count(), 1);
    QCOMPARE(page->Tabs()->tabText(0), QStringLiteral("Stand-in"));
    QTreeWidget* table = page->Table();
    // The first reading comes in through the event loop. The checks below read the table at once
    // and rely on this wait.
    QTRY_COMPARE_WITH_TIMEOUT(table->topLevelItem(0)->text(4), QStringLiteral("50.000"), 10000);
    QCOMPARE(table->topLevelItem(0)->text(3), QStringLiteral("V"));
    QVERIFY(table->topLevelItem(0)->font(1).bold());
    QCOMPARE(table->topLevelItem(3)->text(4), QStringLiteral(" Open "));
    QCOMPARE(table->topLevelItem(3)->background(4).color(), QColor(0, 255, 0)); // lime
    QVERIFY(table->topLevelItem(10)->isHidden()); // a channel without settings
    QVERIFY(
        page->LastUpdateLabel()->text().startsWith(QStringLiteral("<html><u>Last update</u>: 20")));
    const int writes = page->CellWrites();
    page->ShowDevice();
    QCOMPARE(page->CellWrites(), writes); // nothing changed, nothing written

    // "Measure" while a request is still on its way starts no other: ask until the new
    // reading shows.
    const auto measure = [&](const QString& text) {
        FSimDevice->SetCurrentText(0, text);
        const QString shown = text + QStringLiteral(".000");
        // At most 40 clicks with up to 500 ms each, about 20 s. Running out of tries fails nothing
        // here, so each call needs a comparison of the cell after it.
        for (int asked = 0; asked < 40 && table->topLevelItem(0)->text(4) != shown; ++asked) {
            page->MeasureButton()->click();
            (void)QTest::qWaitFor([&] { return table->topLevelItem(0)->text(4) == shown; }, 500);
        }
    };
    measure(QStringLiteral("150"));
    QCOMPARE(table->topLevelItem(0)->text(4), QStringLiteral("150.000"));
    QCOMPARE(table->topLevelItem(0)->foreground(4).color(), QColor(Qt::red));
    QVERIFY(table->topLevelItem(0)->font(4).bold());
    QCOMPARE(page->Tabs()->tabTextColor(0), QColor(Qt::red));
    measure(QStringLiteral("160")); // still out: no second warning
    QCOMPARE(table->topLevelItem(0)->text(4), QStringLiteral("160.000"));
    QCOMPARE(WarningEntries(*FForm->EventLogPanel(), QStringLiteral("above the high value")), 1);
    measure(QStringLiteral("20"));
    QCOMPARE(table->topLevelItem(0)->text(4), QStringLiteral("20.000"));
    QCOMPARE(WarningEntries(*FForm->EventLogPanel(), QStringLiteral("back in range")), 1);
    // One warning for leaving the range at 150 and one for coming back at 20; the reading of 160
    // added none.
    QCOMPARE(WarningEntries(*FForm->EventLogPanel(), QString()), 2);
    QVERIFY(page->Tabs()->tabTextColor(0) != QColor(Qt::red));

    // The readings were 50, 150, 160 and 20, so the maximum is still 160 while the current value
    // is 20. After the reset both limits start again from the latest reading.
    QCOMPARE(table->topLevelItem(0)->text(7), QStringLiteral("160.000"));
    page->ResetMinMaxButton()->click();
    QCOMPARE(table->topLevelItem(0)->text(7), QStringLiteral("20.000"));
    QCOMPARE(table->topLevelItem(0)->text(6), QStringLiteral("20.000"));
    QVERIFY(table->topLevelItem(0)->text(5) != QStringLiteral("20.000")); // the average stays
    page->ResetBufferButton()->click();
    // With the earlier readings dropped, only the 20 is left to average.
    QCOMPARE(table->topLevelItem(0)->text(5), QStringLiteral("20.000"));
    page->ShowInactiveBox()->setChecked(true);
    QVERIFY(!table->topLevelItem(10)->isHidden());

    FForm->ShowPage(QStringLiteral("btnConf_Devices"));
    TDeviceSettingsPage* settings = FForm->DeviceSettingsPage();
    FocusSettingsItem(serial);
    settings->CurrentMeasurementsBox()->setChecked(false);
    settings->SaveButton()->click();
    // Saving takes the tab away at once, while the settings page is still the one shown.
    QCOMPARE(page->Tabs()->count(), 0);
    FForm->ShowPage(QStringLiteral("btnCM_CurrTable"));
    // isVisible() is true only when the parents are shown too, hence the return to the page first.
    QVERIFY(page->EmptyLabel()->isVisible());
}

QUORVEL_QTEST(CurrentPageTest)
#include "current_page_test.moc"
