#include "qtest_registry.h"

std::vector<TQtTestClass>& QtTestClasses() {
    // Made on first use: the classes register while static objects are initialised.
    static std::vector<TQtTestClass> classes;
    return classes;
}

bool RegisterQtTest(const TQtTestClass& testClass) {
    QtTestClasses().push_back(testClass);
    return true;
}
