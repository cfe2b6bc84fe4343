/*
 * Runs the whole program inside the test process through RunProgram and checks its exit code, its
 * message boxes and what it leaves on disk. RunProgram comes back only when the program has ended,
 * so each test first queues its dialog answers and, where the main window will open, a timer that
 * closes it. Two tests start on a main.db that is no database; the other two start while a
 * TSingleInstance of the test already holds the lock file.
 */
#include "main_window_fixture.h"
#include "modal_answers.h"
#include "platform/single_instance.h"
#include "platform/system_info.h"
#include "qtest_registry.h"
#include "shell/ui/program_start.h"
#include "store/data_paths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <QtTest>

class ProgramStartTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void secondInstanceIsRefused();
    void secondInstanceRunsWithSwitchM();
    void damagedMainDatabaseIsNamedAndLeftAlone();
    void anotherDataFolderCanBeChosen();

private:
    // A data folder whose main.db is no database; returns the file's path.
    QString DamagedDataFolder() const;
    void CloseMainWindowWhenShown();
};

QString ProgramStartTest::DamagedDataFolder() const {
    const QString folder = FDir->filePath(QStringLiteral("damaged"));
    QDir().mkpath(folder);
    QFile file(DataPaths::MainDatabase(folder));
    // 8192 bytes of 'x' and not an empty file: SQLite takes a file of zero length for a new
    // database, while these bytes lack its header and are refused.
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(8192, 'x'));
    return file.fileName();
}

void ProgramStartTest::CloseMainWindowWhenShown() {
    // Looks again every 20 ms until a main form is visible, closes that one and then stops. The
    // isVisible test passes over a form that exists but is not shown.
    QTimer::singleShot(20, this, [this] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TMainForm*>(window); form && form->isVisible()) {
                form->close();
                return;
            }
        CloseMainWindowWhenShown();
    });
}

// The user is told which file and why, may quit, and the file stays as it was.
void ProgramStartTest::damagedMainDatabaseIsNamedAndLeftAlone() {
    const QString mainDb = DamagedDataFolder();
    QString message;
    AnswerNextMessageBox(QMessageBox::Close, &message);
    QCOMPARE(RunProgram(*qApp, {QStringLiteral("--data"), QFileInfo(mainDb).path()},
                        FDir->filePath(QStringLiteral("Quorvel.lock"))),
             1);
    QVERIFY2(message.contains(
                 QStringLiteral("\"%1\" cannot be used: file is not a database").arg(mainDb)),
             qPrintable(message));
    QFile file(mainDb);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(8192, 'x'));
}

void ProgramStartTest::anotherDataFolderCanBeChosen() {
    const QString mainDb = DamagedDataFolder();
    const QString other = FDir->filePath(QStringLiteral("other"));
    QDir().mkpath(other);
    // Open, where the test above answers Close, leads on to the folder dialog, so both answers are
    // queued before the run.
    AnswerNextMessageBox(QMessageBox::Open, nullptr);
    OnNextModal<QFileDialog>([other](QFileDialog& dialog) {
        dialog.setDirectory(other);
        QMetaObject::invokeMethod(&dialog, "accept"); // a protected slot
    });
    CloseMainWindowWhenShown();
    QCOMPARE(RunProgram(*qApp, {QStringLiteral("--data"), QFileInfo(mainDb).path()},
                        FDir->filePath(QStringLiteral("Quorvel.lock"))),
             0);
    QVERIFY(QFileInfo(DataPaths::MainDatabase(other)).size() > 0);
    QCOMPARE(QFileInfo(mainDb).size(), 8192);
}

void ProgramStartTest::secondInstanceIsRefused() {
    const QString lockPath = FDir->filePath(QStringLiteral("Quorvel.lock"));
    TSingleInstance first(lockPath);
    QVERIFY(first.TryLock());
    QString message;
    AnswerNextMessageBox(QMessageBox::Ok, &message);
    QCOMPARE(
        RunProgram(*qApp, {QStringLiteral("--data"), FSession->Settings().DataFolder}, lockPath),
        1);
    QCOMPARE(message, QStringLiteral("Can not run more than one instance of application."));
    QVERIFY(first.TryLock()); // the first instance keeps its lock
    // A second object on the same path must fail, which shows that the refused run did not free
    // the lock.
    QVERIFY(!TSingleInstance(lockPath).TryLock());
}

void ProgramStartTest::secondInstanceRunsWithSwitchM() {
    const QString lockPath = FDir->filePath(QStringLiteral("Quorvel.lock"));
    TSingleInstance first(lockPath);
    QVERIFY(first.TryLock());
    QString caption;
    // A std::function and not auto, because the lambda names itself to queue the next look. It
    // captures by reference, so it and the caption have to outlive the run; the caption is read
    // before close(), while the form still exists.
    std::function<void()> closeMainWindow = [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TMainForm*>(window); form && form->isVisible()) {
                caption = form->windowTitle();
                form->close();
                return;
            }
        QTimer::singleShot(20, closeMainWindow);
    };
    // The configuration folder is made at start; "/e" says hello first.
    const QString configFolder = QuorvelDataLocation();
    // rmdir takes away only an empty folder, so one with files in it is left as it is.
    QDir().rmdir(configFolder);
    QString hello;
    AnswerNextMessageBox(QMessageBox::Ok, &hello);
    QTimer::singleShot(20, closeMainWindow);
    QCOMPARE(RunProgram(*qApp,
                        {QStringLiteral("/m"), QStringLiteral("-E"), QStringLiteral("--data"),
                         FSession->Settings().DataFolder},
                        lockPath),
             0);
    QCOMPARE(hello, QStringLiteral(":)"));
    QVERIFY(QFileInfo(configFolder).isDir());
    // The caption gives both switches with a slash and in lower case, though the run was given
    // "-E".
    QVERIFY(caption.endsWith(QStringLiteral(" [/m /e]")));
    QVERIFY(first.TryLock());
}

QUORVEL_QTEST(ProgramStartTest)
#include "program_start_test.moc"
