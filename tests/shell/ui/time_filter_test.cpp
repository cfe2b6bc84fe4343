/*
 * Checks which time range the report page's filter takes from a chosen log, how the pickers, the
 * period buttons and the lock change it, and that the generated report follows it. A log is chosen
 * by making its tree item current; the filter then fills its pickers and labels, and the Generate
 * button fills the report model from the range. The expected times rest on two logs of the fixture
 * with ten samples one second apart.
 */
#include "main_window_fixture.h"
#include "presentation/ui/report_table_model.h"
#include "qtest_registry.h"
#include "shell/ui/device_tree.h"
#include "shell/ui/report_page.h"
#include "shell/ui/time_filter.h"
#include "store/group_log.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

class TimeFilterTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void timeFilterChoosesTheRangeThatIsGenerated();
    void withoutALogThePickersShowNoTime();
    void aLongLogStartsWithItsLast3000Periods();
};

void TimeFilterTest::withoutALogThePickersShowNoTime() {
    TTimeFilter* filter = FForm->ReportPage()->TimeFilter();
    QVERIFY(!filter->isEnabled());
    // The text is read and not the value, since a QDateTimeEdit holds some date and time even when
    // it shows none. Blanks count as no time.
    for (const QDateTimeEdit* picker : {filter->StartPicker(), filter->EndPicker()})
        QVERIFY2(picker->text().trimmed().isEmpty(), qPrintable(picker->text()));
}

// 3,000 periods of 2 ms are 6 s of the 9 s log; the period reads as a duration.
void TimeFilterTest::aLongLogStartsWithItsLast3000Periods() {
    TReportPage* page = FForm->ReportPage();
    TTimeFilter* filter = page->TimeFilter();
    QTreeWidgetItem* group = DeviceItem(Serial)->child(0);
    page->LogsTree()->setCurrentItem(group->child(0));
    QVERIFY2(
        filter->LogInfoLabel()->text().contains(QStringLiteral("Logging period: <b>1 seconds</b>")),
        qPrintable(filter->LogInfoLabel()->text()));
    TGroupLog* log = TDeviceTree::ItemLog(group->child(1));
    // Set before the log is made current, because the filter works out its start from the period
    // at that moment: 08:00:09 less 6 s is 08:00:03.
    log->GroupSettings.Last()->SetLogPeriod(0.002);
    page->LogsTree()->setCurrentItem(group->child(1));
    QCOMPARE(filter->StartPicker()->dateTime().toString(QStringLiteral("HH:mm:ss.zzz")),
             QStringLiteral("08:00:03.000"));
    QCOMPARE(filter->EndPicker()->dateTime().toString(QStringLiteral("HH:mm:ss.zzz")),
             QStringLiteral("08:00:09.000"));
}

void TimeFilterTest::timeFilterChoosesTheRangeThatIsGenerated() {
    TReportPage* page = FForm->ReportPage();
    TTimeFilter* filter = page->TimeFilter();
    QTreeWidgetItem* group = DeviceItem(Serial)->child(0);
    // At one sample a second 3,000 periods are 50 minutes, far more than this log, so no part of
    // it is cut off.
    page->LogsTree()->setCurrentItem(group->child(0));
    // The whole log: 10 samples from 13:36:23 to 13:36:32.
    QCOMPARE(filter->StartPicker()->dateTime().toString(QStringLiteral("HH:mm:ss.zzz")),
             QStringLiteral("13:36:23.000"));
    QCOMPARE(filter->EndPicker()->dateTime().toString(QStringLiteral("HH:mm:ss.zzz")),
             QStringLiteral("13:36:32.000"));
    QVERIFY2(
        filter->SummaryLabel()->text().contains(QStringLiteral("Selected samples</u>: <b>10</b>")),
        qPrintable(filter->SummaryLabel()->text()));
    QVERIFY(filter->TimeRangeLabel()->text().contains(QStringLiteral("9 seconds")));
    QVERIFY(
        filter->LogInfoLabel()->text().contains(QStringLiteral("Total logged samples: <b>10</b>")));

    // A later start narrows the selection; "Later period" stops at the log's end.
    filter->StartPicker()->setDateTime(filter->StartPicker()->dateTime().addSecs(7));
    // setDateTime does not send editingFinished, which Qt sends when the user presses Enter or
    // leaves the field, so the test sends it. The start is now 13:36:30, which leaves the samples
    // at :30, :31 and :32.
    emit filter->StartPicker()->editingFinished();
    QVERIFY(filter->SummaryLabel()->text().contains(QStringLiteral("<b>3</b>")));
    filter->LaterButton()->click();
    QVERIFY(filter->SummaryLabel()->text().contains(QStringLiteral("<b>3</b>")));
    // The range is two seconds long and moves back by its own length, so its start goes from :30
    // to :28.
    filter->EarlierButton()->click(); // 13:36:28 .. 13:36:30
    QCOMPARE(filter->StartPicker()->dateTime().toString(QStringLiteral("HH:mm:ss")),
             QStringLiteral("13:36:28"));
    QVERIFY2(filter->SummaryLabel()->text().contains(QStringLiteral("<b>4</b>")),
             qPrintable(filter->SummaryLabel()->text()));

    // Omitting samples is the reduction of the settings, and the summary says so.
    filter->OmitButton()->click();
    QVERIFY(FSession->Settings().OmitSamplesMode);
    QVERIFY(filter->SummaryLabel()->text().contains(QStringLiteral("<b>averaged</b> every")));
    filter->OmitButton()->click();
    QVERIFY(!FSession->Settings().OmitSamplesMode);
    // Its menu's last item leads to the display settings.
    QAction* displaySettings = filter->OmitButton()->menu()->actions().last();
    QCOMPARE(displaySettings->text(), QStringLiteral("Display Settings..."));
    // This leaves the report page, so ShowPage goes back to it before the report is generated.
    displaySettings->trigger();
    QCOMPARE(FForm->CurrentPageName(), QStringLiteral("pgSettings"));
    FForm->ShowPage(QStringLiteral("btnRepLogs_Report"));

    // "Generate" takes the chosen range, its end widened to the end of the next second.
    FForm->show();
    page->GenerateButton()->click();
    // Waits with the event loop running, since the rows may come after click() has returned.
    QTRY_COMPARE(page->ReportModel()->rowCount(), 5);
    QCOMPARE(page->ReportModel()->index(4, 1).data().toString(),
             QStringLiteral("2012-01-03 13:36:32.0"));

    // With the range locked another log keeps it; unlocked it shows the whole log.
    filter->LockButton()->setChecked(true);
    const TTimeRange locked = filter->Range();
    group = DeviceItem(Serial)->child(0); // showing the window rebuilt the tree
    page->LogsTree()->setCurrentItem(group->child(1));
    // The other log begins on 2012-01-04, so a start still on 2012-01-03 can only come from the
    // lock.
    QCOMPARE(filter->Range().start, locked.start);
    filter->LockButton()->setChecked(false);
    page->LogsTree()->setCurrentItem(group->child(0));
    QVERIFY(filter->SummaryLabel()->text().contains(QStringLiteral("<b>10</b>")));
}

QUORVEL_QTEST(TimeFilterTest)
#include "time_filter_test.moc"
