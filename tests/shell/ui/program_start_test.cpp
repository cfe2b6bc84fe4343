#include "main_window_fixture.h"
#include "modal_answers.h"
#include "platform/single_instance.h"
#include "platform/system_info.h"
#include "qtest_registry.h"
#include "shell/ui/program_start.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QtTest>

class ProgramStartTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void secondInstanceIsRefused();
    void secondInstanceRunsWithSwitchM();
};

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
    QVERIFY(!TSingleInstance(lockPath).TryLock());
}

void ProgramStartTest::secondInstanceRunsWithSwitchM() {
    const QString lockPath = FDir->filePath(QStringLiteral("Quorvel.lock"));
    TSingleInstance first(lockPath);
    QVERIFY(first.TryLock());
    QString caption;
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
    QVERIFY(caption.endsWith(QStringLiteral(" [/m /e]")));
    QVERIFY(first.TryLock());
}

QUORVEL_QTEST(ProgramStartTest)
#include "program_start_test.moc"
