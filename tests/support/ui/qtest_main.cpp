#include "qtest_registry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>
#include <QtTest>
#include <cstdio>

namespace {

const TQtTestClass* FindClass(const char* name) {
    for (const TQtTestClass& testClass : QtTestClasses())
        if (qstrcmp(testClass.name, name) == 0)
            return &testClass;
    return nullptr;
}

int ListClasses() {
    std::fputs("Test classes of this program:\n", stderr);
    for (const TQtTestClass& testClass : QtTestClasses())
        std::fprintf(stderr, "  %s\n", testClass.name);
    return 1;
}

int ThreadCount() {
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

// The global pool's threads would end only while the program ends, and a thread that has just
// been joined (the pool's, or QtTest's watchdog) may still be freeing its thread data when the
// leak checker looks, which it reports as a leak: end them here and give them a moment.
void EndOtherThreads() {
    QThreadPool::globalInstance()->waitForDone();
    QElapsedTimer waited;
    waited.start();
    while (ThreadCount() > 1 && waited.elapsed() < 1000)
        QThread::msleep(1);
}

// As QTEST_MAIN sets up a widget test, for the chosen classes.
int Run(const std::vector<const TQtTestClass*>& chosen, int argc, char** argv) {
    for (const TQtTestClass* testClass : chosen)
        testClass->initMain();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    int failed = 0;
    for (const TQtTestClass* testClass : chosen) {
        const std::unique_ptr<QObject> test = testClass->make();
        failed += QTest::qExec(test.get(), argc, argv) != 0;
    }
    EndOtherThreads();
    return failed == 0 ? 0 : 1;
}

} // namespace

// "program CLASS [QtTest arguments]" runs one test class, "program [QtTest arguments]" all.
// QtTest ends the program after options such as -functions, so these act on the first class
// only unless the class is named.
int main(int argc, char** argv) {
    if (argc > 1 && argv[1][0] != '-') {
        const TQtTestClass* testClass = FindClass(argv[1]);
        if (!testClass)
            return ListClasses();
        argv[1] = argv[0];
        return Run({testClass}, argc - 1, argv + 1);
    }
    std::vector<const TQtTestClass*> all;
    for (const TQtTestClass& testClass : QtTestClasses())
        all.push_back(&testClass);
    return Run(all, argc, argv);
}
