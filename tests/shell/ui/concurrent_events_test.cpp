#include "common/errors.h"
#include "graph/notes_db_manager.h"
#include "graph/ui/graph_form.h"
#include "import/ui/import_folder_dialog.h"
#include "main_window_fixture.h"
#include "modal_answers.h"
#include "platform/drive_watcher.h"
#include "presentation/ui/report_table_model.h"
#include "qtest_registry.h"
#include "references/reference_library.h"
#include "references/ui/edit_reference_form.h"
#include "session/device_editing.h"
#include "shell/ui/report_page.h"
#include "store/data_paths.h"
#include "store/group_log.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

// The window while other things happen at once: a drive added during an import, a download
// ending under an open dialog, a device or log removed while its graphs show.
class ConcurrentEventsTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void driveAddedDuringAnImportIsOfferedAfterIt();
    void regenerationWaitsUntilTheDialogCloses_data();
    void regenerationWaitsUntilTheDialogCloses();
    void removalClosesTheGraphsOfItsDataFirst_data();
    void removalClosesTheGraphsOfItsDataFirst();
};

// The import asks about a log folder its export does not list; a drive added meanwhile is not
// offered then (its "Import" would start a second import at once) but once the import ended.
void ConcurrentEventsTest::driveAddedDuringAnImportIsOfferedAfterIt() {
    const QString stick = FDir->filePath(QStringLiteral("stick"));
    const QString exported = stick + QStringLiteral("/SIM0001");
    const TSimDevice device(SmallConfig());
    device.ExportTo(exported);
    const QDir listed(QDir(exported).filePath(device.Logs().first().name));
    const QString unlisted = QDir(exported).filePath(QStringLiteral("g2_2014_05_06_07_08_09"));
    QVERIFY(QDir().mkpath(unlisted));
    for (const QString& name : listed.entryList(QDir::Files))
        QVERIFY(QFile::copy(listed.filePath(name), QDir(unlisted).filePath(name)));
    FForm->show();

    bool importing = true;
    QString offeredWhileImporting;
    QString offeredAfter;
    OnNextModal<QMessageBox>([&](QMessageBox& question) {
        OnNextModal<TImportFolderDialog>([&](TImportFolderDialog& chooser) {
            (importing ? offeredWhileImporting : offeredAfter) = chooser.directory().absolutePath();
            chooser.reject();
        });
        emit FForm->DriveWatcher()->DriveAdded(stick);
        QTest::qWait(300); // a chooser offered now would show meanwhile
        question.button(QMessageBox::No)->click();
    });
    QVERIFY(FForm->ImportFromFolder(exported));
    importing = false;
    QTRY_COMPARE(offeredAfter, exported);
    QCOMPARE(offeredWhileImporting, QString());
}

void ConcurrentEventsTest::regenerationWaitsUntilTheDialogCloses_data() {
    QTest::addColumn<int>("opener");
    QTest::newRow("note dialog") << 0;
    QTest::newRow("create reference") << 1;
    QTest::newRow("message box") << 2;
}

// With "Automatically" on, a download ending while a dialog is open on the result leaves the
// result alone (the dialog reads it); the regeneration follows once the dialog closed.
void ConcurrentEventsTest::regenerationWaitsUntilTheDialogCloses() {
    QFETCH(int, opener);
    TReportPage* page = FForm->ReportPage();
    TGraphForm* graph = GenerateOnGraphTab();
    QVERIFY(graph);
    page->AutomaticallyBox()->setChecked(true);
    const TSampleBuffer* before = page->ReportModel()->Buffer();
    QVERIFY(before);
    const TSampleBuffer* during = nullptr;
    bool opened = false;
    OnNextModal<QDialog>([&](QDialog& dialog) {
        opened = true;
        emit FSession->DownloadFinished(Serial, true);
        QTest::qWait(500);
        during = page->ReportModel()->Buffer();
        dialog.reject();
    });
    switch (opener) {
    case 0:
        graph->OpenNoteDialog(3, 0, -1);
        break;
    case 1:
        page->CreateReference();
        break;
    default:
        QMessageBox::information(FForm.get(), QStringLiteral("Quorvel"), QStringLiteral("Wait"));
    }
    QVERIFY(opened);
    QCOMPARE(during, before);
    QTRY_VERIFY(page->ReportModel()->Buffer() != before);
    QCOMPARE(graph->Chart().Points(), 10);
}

void ConcurrentEventsTest::removalClosesTheGraphsOfItsDataFirst_data() {
    QTest::addColumn<int>("removal");
    QTest::newRow("delete log") << 0;
    QTest::newRow("remove device") << 1;
    QTest::newRow("delete device") << 2;
}

// The main graph (floating on its own) and the graph of a reference taken from the log close
// before the log or device goes; nothing writes a note into a deleted log's folder again.
void ConcurrentEventsTest::removalClosesTheGraphsOfItsDataFirst() {
    QFETCH(int, removal);
    TReportPage* page = FForm->ReportPage();
    TGraphForm* graph = GenerateOnGraphTab();
    QVERIFY(graph);
    const QString logName = page->CurrentLog()->LogName();
    const QString logFolder = page->CurrentLog()->DevLogConfDir();
    QTimer::singleShot(50, [] {
        auto* dialog = qobject_cast<TEditReferenceForm*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->ShowAfterCreationBox()->setChecked(true);
        dialog->OkButton()->click();
    });
    graph->Action(QStringLiteral("actCreateReference"))->trigger();
    QCOMPARE(FSession->References().List().size(), size_t(1));
    const QString reference = FSession->References().List().front()->fileName;
    QVERIFY(page->ReferenceGraph(reference));
    graph->SetFloating(true);
    QVERIFY(graph->IsFloating());

    // The graphs are closed by the time the tree is rebuilt without the data.
    bool closedFirst = false;
    const QObject watch;
    connect(FSession.get(), &TSession::DevicesChanged, &watch,
            [&] { closedFirst = graph->Chart().IsEmpty() && !page->ReferenceGraph(reference); });
    QString error;
    switch (removal) {
    case 0:
        QVERIFY(FSession->Editing().DeleteLog(Serial, logName, &error));
        break;
    case 1:
        FSession->Editing().RemoveDevice(Serial);
        break;
    default:
        QVERIFY(FSession->Editing().DeleteDevice(Serial, true, &error));
    }
    QVERIFY(closedFirst);
    QVERIFY(!graph->IsFloating());
    QCOMPARE(page->Tabs()->count(), 2);
    if (removal == 1)
        return; // the device's folder stays
    QVERIFY(!QFileInfo::exists(logFolder));
    QVERIFY_THROWS_EXCEPTION(EError, TNotesDBManager{DataPaths::NotesDatabase(logFolder)});
    QVERIFY(!QFileInfo::exists(logFolder));
}

QUORVEL_QTEST(ConcurrentEventsTest)
#include "concurrent_events_test.moc"
