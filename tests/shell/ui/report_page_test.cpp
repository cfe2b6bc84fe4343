/*
 * Checks how the log focused in the report page's tree drives the rest of the page, and what
 * happens when one part file of a log is damaged. setCurrentItem on a log item makes that log
 * current, and the tests then read the buttons, captions, hints and messages that follow from it.
 * RefreshDeviceLists builds the tree anew, so items taken before it must be fetched again.
 */
#include "main_window_fixture.h"
#include "modal_answers.h"
#include "qtest_registry.h"
#include "shell/ui/device_tree.h"
#include "shell/ui/report_page.h"
#include "shell/ui/time_filter.h"
#include "store/data_paths.h"
#include "store/device.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

class ReportPageTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void focusingALogEnablesGenerate();
    void aDamagedPartIsMarkedAndNamed();
};

void ReportPageTest::focusingALogEnablesGenerate() {
    TReportPage* page = FForm->ReportPage();
    // The group's children are its logs by start time: child 0 begins on 2012-01-03 and child 1 on
    // 2012-01-04.
    QTreeWidgetItem* group = DeviceItem(Serial)->child(0);
    QVERIFY(!page->GenerateButton()->isEnabled());
    QVERIFY(!page->SelectionPanel()->isEnabled());
    page->LogsTree()->setCurrentItem(group->child(1));
    QVERIFY(page->GenerateButton()->isEnabled());
    QVERIFY(page->SelectionPanel()->isEnabled());
    QCOMPARE(FForm->ReportPage()->CurrentLog(), TDeviceTree::ItemLog(group->child(1)));
    QCOMPARE(
        page->SelectionPanel()->title(),
        QStringLiteral("Measurements selection:   Hall & yard » Boiler <1> » Log 0120104/080000"));
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("lblChosenLog"))->text(),
             QStringLiteral("Logged from 2012-01-04 08:00:00 to 2012-01-04 08:00:09, 10 samples"));
    page->LogsTree()->setCurrentItem(group);
    QVERIFY(page->GenerateButton()->isEnabled()); // the current log stays
    page->LogsTree()->setCurrentItem(group->child(0));
    // The group focused in between is no log, so the previous one is still child 1.
    QCOMPARE(FForm->ReportPage()->PreviousLogPath(), TDeviceTree::ItemPath(group->child(1)));
    // A rebuilt tree still knows the current log.
    FForm->RefreshDeviceLists();
    QCOMPARE(FForm->ReportPage()->CurrentLog()->LogName(),
             QStringLiteral("g0_2012_01_03_13_36_23"));
}

// The log stays in the tree, marked, with the file in its hint; focusing it and "Generate" name
// the file, and the other log of the group generates as before.
void ReportPageTest::aDamagedPartIsMarkedAndNamed() {
    const QString part = DataPaths::PartDatabase(
        DataPaths::LogFolder(FDir->filePath(QStringLiteral("data/")) + Serial,
                             QStringLiteral("g0_2012_01_03_13_36_23")),
        0);
    QFile file(part);
    // ReadWrite keeps the old bytes, so size() still gives the old length and the file is filled
    // exactly; WriteOnly would cut it to zero first. The close() after it puts the bytes on disk
    // before the lists are read again.
    QVERIFY(file.open(QIODevice::ReadWrite));
    file.write(QByteArray(static_cast<int>(file.size()), 'x'));
    file.close();
    FForm->RefreshDeviceLists();
    TReportPage* page = FForm->ReportPage();
    QTreeWidgetItem* damaged = DeviceItem(Serial)->child(0)->child(0);
    QVERIFY(damaged->text(0).contains(QStringLiteral("[damaged]")));
    QVERIFY(damaged->toolTip(0).contains(part));
    page->LogsTree()->setCurrentItem(damaged);
    QVERIFY(page->TimeFilter()->SummaryLabel()->text().contains(part));
    QString message;
    // Generate() shows a modal box before it returns false, so the answer must be waiting.
    AnswerNextMessageBox(QMessageBox::Ok, &message);
    QVERIFY(!page->Generate());
    QCOMPARE(message,
             QStringLiteral("The file \"%1\" cannot be used: file is not a database").arg(part));
    page->LogsTree()->setCurrentItem(DeviceItem(Serial)->child(0)->child(1));
    QVERIFY(page->Generate());
}

QUORVEL_QTEST(ReportPageTest)
#include "report_page_test.moc"
