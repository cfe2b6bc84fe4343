#include "import/ui/import_folder_dialog.h"
#include "import/ui/task_form.h"
#include "main_window_fixture.h"
#include "modal_answers.h"
#include "platform/drive_watcher.h"
#include "qtest_registry.h"

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

class ImportFolderDialogTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void importBringsAnExportedFolderIn();
    void unlistedLogsAreNamedOnce();
};

// A folder the stand-in exported as text: the chooser takes it (and not its parent), the task
// window converts and copies it and ends with the "Updated" lines; a second import finds
// nothing new; "Delete source" moves the folder to the trash.
void ImportFolderDialogTest::importBringsAnExportedFolderIn() {
    const QString stick = FDir->filePath(QStringLiteral("stick"));
    const QString exported = stick + QStringLiteral("/SIM0001");
    TSimDevice(SmallConfig()).ExportTo(exported);
    FForm->show();
    {
        TImportFolderDialog chooser(FForm.get(), exported);
        chooser.show();
        QTRY_VERIFY(chooser.ImportButton() && chooser.ImportButton()->isEnabled());
        QCOMPARE(chooser.ImportButton()->text(), QStringLiteral("Import"));
        TImportFolderDialog parent(FForm.get(), stick);
        parent.show();
        QTRY_VERIFY(parent.ImportButton() && !parent.ImportButton()->isEnabled());
    }

    // A drive added with an export on it opens the chooser there.
    QString offered;
    QTimer::singleShot(100, [&offered] {
        auto* chooser = qobject_cast<TImportFolderDialog*>(QApplication::activeModalWidget());
        QVERIFY(chooser);
        offered = chooser->directory().absolutePath();
        chooser->reject();
    });
    emit FForm->DriveWatcher()->DriveAdded(stick);
    QCOMPARE(offered, exported);

    // While the import runs: "Please wait..." until the task window shows, then the task window,
    // modal, so that its details can be opened and nothing else can be started.
    bool waitShown = false;
    bool taskShownModal = false;
    bool bothShown = false;
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, this, [&] {
        const auto* wait = FForm->findChild<QWidget*>(QStringLiteral("PleaseWaitForm"));
        const auto* task = FForm->findChild<TTaskForm*>();
        const bool waiting = wait && wait->isVisible();
        const bool tasking = task && task->isVisible() && !task->CloseButton()->isEnabled();
        waitShown = waitShown || (waiting && wait->isModal());
        taskShownModal = taskShownModal || (tasking && task->isModal());
        bothShown = bothShown || (waiting && tasking);
    });
    watch.start();
    TTaskForm* window = FForm->ImportFromFolder(exported);
    watch.stop();
    QVERIFY(waitShown);
    QVERIFY(taskShownModal);
    QVERIFY(!bothShown);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal()); // the import ended
    QVERIFY(window->CloseButton()->isEnabled());
    QCOMPARE(window->TaskLabel(0)->text(), QStringLiteral("Finished"));
    QVERIFY(window->LogList()->topLevelItemCount() > 0);
    QCOMPARE(window->LogList()->topLevelItem(0)->text(0), QStringLiteral("Updated"));
    QTreeWidgetItem* device = DeviceItem(QStringLiteral("SIM0001"));
    QVERIFY(device);
    QVERIFY(device->childCount() > 0 && device->child(0)->childCount() > 0);

    QString again;
    AnswerNextMessageBox(QMessageBox::Ok, &again);
    QVERIFY(!FForm->ImportFromFolder(exported));
    QCOMPARE(again, QStringLiteral("There is no new data to import"));

    QString deleted;
    AnswerNextMessageBox(QMessageBox::Ok, &deleted);
    window->ExtraButton()->click();
    QVERIFY(deleted.contains(QStringLiteral("with source data was deleted.")));
    QVERIFY(!QFileInfo::exists(exported));
    QPointer<TTaskForm> closing(window);
    window->CloseButton()->click();
    QTRY_VERIFY(closing.isNull());
}

void ImportFolderDialogTest::unlistedLogsAreNamedOnce() {
    TTaskForm window(*FSession, FForm.get());
    const QString name = QStringLiteral("g2_2014_05_06_07_08_09");
    QString asked;
    AnswerNextMessageBox(QMessageBox::No, &asked);
    QVERIFY(!window.ConfirmUnlistedLogs(QStringLiteral("Import these?\n\n") + name, {name}));
    QCOMPARE(asked, QStringLiteral("Import these?\n\n") + name);
}

QUORVEL_QTEST(ImportFolderDialogTest)
#include "import_folder_dialog_test.moc"
