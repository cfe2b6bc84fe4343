/*
 * Drives the report page of the real main window: a log is picked in the tree, Generate fills the
 * table, and the result is then scrolled, printed and exported. The channels are set up before
 * Generate, since the grid's titles, labels and marks come from them. Modal dialogs block the
 * click that opens them, so their answers are arranged beforehand. A second test makes an export
 * fail and checks that the earlier file survives.
 */
#include "file_size_limit.h"
#include "main_window_fixture.h"
#include "modal_answers.h"
#include "presentation/ui/report_table_model.h"
#include "qtest_registry.h"
#include "shell/ui/device_tree.h"
#include "shell/ui/report_page.h"
#include "store/device.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPdfWriter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QtTest>

class ReportTableTabTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void generateFillsTheTableAndTheCsvFile();
    void aCsvFileThatCannotBeWrittenIsNamedAndTheOldOneKept();
};

void ReportTableTabTest::generateFillsTheTableAndTheCsvFile() {
    TReportPage* page = FForm->ReportPage();
    FForm->show();
    QTreeWidgetItem* log = DeviceItem(Serial)->child(0)->child(0);
    page->LogsTree()->setCurrentItem(log);
    // There is nothing to export before the first Generate.
    QVERIFY(!page->ExportButton()->isEnabled());
    // Channel 2 as a binary channel, channel 1 with a range: labels and marks in the grid.
    TGroupLog* shown = TDeviceTree::ItemLog(log);
    shown->Channels.Item(0)->SetName(
        QStringLiteral("Temperature of the water leaving the boiler, 1"));
    // The first record's 0.10 lies below the low limit and gets [LO], the eighth's 0.80 lies above
    // the high one and gets [HI], and 0.20 in between stays unmarked.
    shown->Channels.Item(0)->SetHiValue(0.75);
    shown->Channels.Item(0)->SetLoValue(0.15);
    shown->Channels.Item(1)->SetFormat(1);
    shown->Channels.Item(1)->SetLabelON(QStringLiteral("Open"));
    shown->Channels.Item(1)->SetLabelOFF(QStringLiteral("Closed"));
    page->GenerateButton()->click();
    // Each channel column shows its whole title.
    for (int column = 2; column < 4; ++column) {
        // The first two columns hold the record number and the time, so the channels start at
        // column 2.
        const QString title = page->ReportModel()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(page->ReportGrid()->columnWidth(column) >=
                     page->ReportGrid()->horizontalHeader()->fontMetrics().horizontalAdvance(title),
                 qPrintable(title));
    }

    TReportTableModel* model = page->ReportModel();
    QTRY_COMPARE(model->rowCount(), 10); // fetched as the grid shows them
    QCOMPARE(model->columnCount(), 4);
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(),
             QStringLiteral("Temperature of the water leaving the boiler, 1 [V] (2)"));
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("1"));
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("2012-01-03 13:36:23.0"));
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("[LO] 0.10"));
    QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("0.20")); // precision "0.00"
    QCOMPARE(model->index(7, 2).data().toString(), QStringLiteral("[HI] 0.80"));
    QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("Open"));
    QVERIFY(model->index(1, 0).data(Qt::BackgroundRole).isValid()); // every second record
    QVERIFY(!model->index(0, 0).data(Qt::BackgroundRole).isValid());
    QCOMPARE(page->ReportLabel()->text(),
             QStringLiteral("Report:   Hall & yard » Boiler <1> » Log 0120103/133623"));
    QVERIFY(page->ExportButton()->isEnabled());
    QVERIFY(page->PrintButton()->isEnabled());

    // The wheel moves the current row by one record a notch, by ten with Ctrl.
    QWidget* grid = page->ReportGrid()->viewport();
    // Qt counts 120 units a notch, and negative units scroll down, so positive notches move to
    // later records. sendEvent delivers the event before it returns, so the row can be checked at
    // once.
    auto turn = [grid](int notches, Qt::KeyboardModifiers modifiers) {
        QWheelEvent wheel(QPointF(10, 10), grid->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, -120 * notches), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(grid, &wheel);
    };
    // From row 0 two notches lead to row 2. Ten more would be row 12, so the move stops at row 9,
    // the last of the ten.
    turn(2, Qt::NoModifier);
    QCOMPARE(page->ReportGrid()->currentIndex().row(), 2);
    turn(1, Qt::ControlModifier);
    QCOMPARE(page->ReportGrid()->currentIndex().row(), 9); // the last row
    turn(-1, Qt::NoModifier);
    QCOMPARE(page->ReportGrid()->currentIndex().row(), 8);
    const QString pdf = FDir->filePath(QStringLiteral("report.pdf"));
    {
        // The writer lives in a block of its own, so the PDF is finished before its size is read.
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        QCOMPARE(page->PrintOn(writer), 1);
    }
    QVERIFY(FForm->isEnabled()); // enabled again after printing
    QVERIFY(QFileInfo(pdf).size() > 1000);

    QCOMPARE(page->DefaultCsvName(), QStringLiteral("A100 G1 (20120103_133623-133633).csv"));
    const QString csv = FDir->filePath(page->DefaultCsvName());
    QVERIFY(page->ExportCsv(csv));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readLine(),
             QByteArray("No.,Date and time,Temperature of the water leaving the boiler, 1 [V] (2),"
                        "Channel 2 [V] (3)\r\n"));
    // The CSV file keeps plain numbers.
    QCOMPARE(file.readLine(), QByteArray("1,2012-01-03 13:36:23.0,0.1,0.2\r\n"));
    file.close();
    // A name typed without an extension gets ".csv".
    const QString typed = FDir->filePath(QStringLiteral("typed"));
    // Both answers have to be ready before the click: the file dialog and the question that
    // follows it run inside it.
    AnswerNextFileDialog(typed);
    AnswerNextMessageBox(QMessageBox::No, nullptr); // not opened
    page->ExportButton()->click();
    QVERIFY(QFileInfo::exists(typed + QStringLiteral(".csv")));
    QVERIFY(!QFileInfo::exists(typed));

    // "Automatically": new data of the device is generated at once, other devices' is not.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    // Sent while the box is still unchecked, so it must not generate anything; the count of 0
    // below covers this signal and the next.
    emit FSession->DownloadFinished(EmptySerial, true);
    page->AutomaticallyBox()->setChecked(true);
    emit FSession->DownloadFinished(EmptySerial, true);
    QCOMPARE(resets.count(), 0);
    emit FSession->DownloadFinished(Serial, true);
    // Checked directly after the signal: the report is generated while it is being delivered, and
    // with a single reset.
    QCOMPARE(resets.count(), 1);
}

// "Export" whose write fails midway (as on a full disk) says which file and keeps what it held.
void ReportTableTabTest::aCsvFileThatCannotBeWrittenIsNamedAndTheOldOneKept() {
    TReportPage* page = FForm->ReportPage();
    FForm->show();
    page->LogsTree()->setCurrentItem(DeviceItem(Serial)->child(0)->child(0));
    page->GenerateButton()->click();
    // Export is available only once the report is there.
    QTRY_VERIFY(page->ExportButton()->isEnabled());
    const QString csv = FDir->filePath(QStringLiteral("kept.csv"));
    {
        // The block closes the file, so its eight bytes are on disk before the export meets it.
        QFile previous(csv);
        QVERIFY(previous.open(QIODevice::WriteOnly));
        previous.write("previous");
    }
    QString warning;
    AnswerNextFileDialog(csv);
    // The dialog asks before replacing the file; then the failed write is told.
    OnNextModal<QMessageBox>([&warning](QMessageBox& replace) {
        // The answer to the warning is set up inside the handler of the first question and before
        // Yes is clicked, so it meets the warning and not the question itself.
        AnswerNextMessageBox(QMessageBox::Ok, &warning);
        replace.button(QMessageBox::Yes)->click();
    });
    {
        // The title line alone is longer than 16 bytes, so the write breaks off partway. The limit
        // lasts only for this block and does not touch what follows.
        const TFileSizeLimit limit(16);
        page->ExportButton()->click();
    }
    QVERIFY2(warning.contains(QStringLiteral("\"%1\"").arg(csv)), qPrintable(warning));
    QFile kept(csv);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("previous"));
    // The pattern would also find a partly written file left beside the old one under a longer
    // name.
    QCOMPARE(QDir(FDir->path()).entryList({QStringLiteral("kept.csv*")}), QStringList{"kept.csv"});
}

QUORVEL_QTEST(ReportTableTabTest)
#include "report_table_tab_test.moc"
