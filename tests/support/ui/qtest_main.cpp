#include "qtest_registry.h"

#include <QApplication>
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
