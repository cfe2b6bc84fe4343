/*
 * Checks what becomes of exceptions that escape event handlers and thread work under
 * TGuardedApplication. One thrown by a button click has to appear in a message box, while one from
 * a timer or a worker thread has to reach the handler set with SetBackgroundEscapeReport. init()
 * points that handler at FReported before each test, so the tests judge by two things: a visible
 * box and the collected texts.
 */
#include "common/errors.h"
#include "platform/escape_guard.h"
#include "widgets/guarded_application.h"

#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>

// The guard sits in the application object, so this program makes its own instead of the
// shared test main's.
class GuardedApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    // The handler set in init() captures this, so it is taken away before the test object can go.
    void cleanup() { SetBackgroundEscapeReport(nullptr); }
    void failureOfAClickIsShownAndTheProgramGoesOn();
    void failureOfBackgroundWorkIsReported();

private:
    static QMessageBox* ShownBox();
    QStringList FReported;
};

void GuardedApplicationTest::init() {
    FReported.clear();
    SetBackgroundEscapeReport([this](const QString& text) { FReported << text; });
}

// The box is made out of the test's reach, so it is looked up among the top-level windows; null
// while none is visible, which lets QTRY_VERIFY poll for it.
QMessageBox* GuardedApplicationTest::ShownBox() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            return box;
    return nullptr;
}

void GuardedApplicationTest::failureOfAClickIsShownAndTheProgramGoesOn() {
    QPushButton button(QStringLiteral("Save"));
    int clicks = 0;
    // Just the first click throws; the second, after the box is closed, shows that clicks still
    // arrive.
    connect(&button, &QPushButton::clicked, [&clicks] {
        if (++clicks == 1)
            throw EFileError(QStringLiteral("/data/main.db"), QStringLiteral("disk I/O error"));
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    QTRY_VERIFY(ShownBox());
    QMessageBox* box = ShownBox();
    QCOMPARE(box->windowTitle(), QStringLiteral("Quorvel"));
    QVERIFY(
        box->text().contains(QStringLiteral("\"/data/main.db\" cannot be used: disk I/O error")));
    QVERIFY(FReported.isEmpty());
    box->close();
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
}

void GuardedApplicationTest::failureOfBackgroundWorkIsReported() {
    QTimer::singleShot(0, [] { throw std::runtime_error("timer failed"); });
    QTRY_COMPARE(FReported.size(), 1);
    QVERIFY(FReported[0].contains(QStringLiteral("timer failed")));

    // An exception that leaves a thread's function would end the program, hence RunGuarded inside
    // the thread. The count is compared without retrying, so the report must have been made by the
    // time wait() returns.
    const std::unique_ptr<QThread> worker(
        QThread::create([] { RunGuarded([] { throw std::runtime_error("worker failed"); }); }));
    worker->start();
    QVERIFY(worker->wait(5000));
    QCOMPARE(FReported.size(), 2);
    QVERIFY(FReported[1].contains(QStringLiteral("worker failed")));
    QVERIFY(!ShownBox());
}

int main(int argc, char** argv) {
    TGuardedApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    GuardedApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "guarded_application_test.moc"
