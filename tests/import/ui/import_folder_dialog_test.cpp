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

    TTaskForm* window = FForm->ImportFromFolder(exported);
    QVERIFY(window);
    QVERIFY(window->isVisible());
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

QUORVEL_QTEST(ImportFolderDialogTest)
#include "import_folder_dialog_test.moc"
