#include "main_window_fixture.h"
#include "presentation/ui/report_table_model.h"
#include "qtest_registry.h"
#include "shell/ui/report_page.h"
#include "shell/ui/time_filter.h"
#include "shell/ui/time_line.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

class TimeLineTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void timeLineDragsTheSelectionAndMarksTheLastRow();
};

void TimeLineTest::timeLineDragsTheSelectionAndMarksTheLastRow() {
    FForm->show();
    TReportPage* page = FForm->ReportPage();
    TTimeFilter* filter = page->TimeFilter();
    page->LogsTree()->setCurrentItem(DeviceItem(Serial)->child(0)->child(0));
    TTimeLine* line = filter->TimeLine();
    QTRY_VERIFY(line->width() > 300);
    // Nine seconds of data: the scale of a quarter of an hour, ending at the selection's end.
    QCOMPARE(line->Scale(), 12);
    QCOMPARE(line->Visible().end, filter->Range().end);

    // Dragging the selection's end to the left shortens the range; the pickers follow.
    const TTimeRange before = filter->Range();
    const int end = line->XOf(before.end);
    QTest::mousePress(line, Qt::LeftButton, Qt::NoModifier, QPoint(end, 25));
    QTest::mouseMove(line, QPoint(end - 3, 25));
    QTest::mouseRelease(line, Qt::LeftButton, Qt::NoModifier, QPoint(end - 3, 25));
    QVERIFY(filter->Range().end < before.end);
    QCOMPARE(filter->Range().start, before.start);
    QCOMPARE(filter->EndPicker()->dateTime(), ToQDateTime(filter->Range().end));
    QVERIFY(!filter->SummaryLabel()->text().contains(QStringLiteral("<b>10</b>")));

    // The menus: "All measurements" selects the whole log again; "View" sets the window.
    const auto item = [](QMenu* menu, const QString& text) -> QAction* {
        for (QAction* action : menu->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    };
    std::unique_ptr<QMenu> menu(line->CreateContextMenu(line->XOf(filter->Range().start)));
    QMenu* select = item(menu.get(), QStringLiteral("Select range"))->menu();
    item(select, QStringLiteral("All measurements"))->trigger();
    QVERIFY(filter->SummaryLabel()->text().contains(QStringLiteral("<b>10</b>")));
    QMenu* view = item(menu.get(), QStringLiteral("View"))->menu();
    QMenu* sinceLast = item(view, QStringLiteral("Since last"))->menu();
    item(sinceLast, QStringLiteral("1 hour"))->trigger();
    QCOMPARE(line->Scale(), 11);
    QCOMPARE(qRound((line->Visible().end - line->Visible().start) * 24), 1);

    // A result cut at MaxMeasShow marks its last row on the time line; a whole one does not.
    page->GenerateButton()->click();
    QTRY_VERIFY(page->ReportModel()->rowCount() > 0);
    QVERIFY(!line->Marker());
    filter->SetLog(Serial, QStringLiteral("g0_2012_01_03_13_36_23"), false);
    FSession->Settings().MaxMeasShow = 4;
    page->GenerateButton()->click();
    QTRY_COMPARE(page->ReportModel()->rowCount(), 4);
    QVERIFY(line->Marker());
    QCOMPARE(TimeText(*line->Marker()), QStringLiteral("2012-01-03 13:36:26.000"));
}

QUORVEL_QTEST(TimeLineTest)
#include "time_line_test.moc"
