#pragma once

#include <QObject>
#include <memory>
#include <vector>

// The QtTest classes of one test program. Each registers itself with QUORVEL_QTEST beside its
// definition; the shared main runs the one its first argument names, or all of them.
struct TQtTestClass {
    const char* name;
    std::unique_ptr<QObject> (*make)();
    // The class's initMain(), if it has one: work before the application exists.
    void (*initMain)();
};

std::vector<TQtTestClass>& QtTestClasses();

bool RegisterQtTest(const TQtTestClass& testClass);

template <typename T> void CallInitMain() {
    if constexpr (requires { T::initMain(); })
        T::initMain();
}

// The test programs' CMake helper reads the class names from these lines too: one ctest test
// per class.
#define QUORVEL_QTEST(Class)                                                                       \
    [[maybe_unused]] static const bool Class##Registered = RegisterQtTest(                         \
        {#Class, []() -> std::unique_ptr<QObject> { return std::make_unique<Class>(); },           \
         &CallInitMain<Class>});
