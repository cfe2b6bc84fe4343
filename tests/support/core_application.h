#pragma once

#include <QCoreApplication>

// Makes the program's QCoreApplication unless one exists: timers, sockets and queued signals
// need one. It lives until the program ends.
inline void EnsureCoreApplication() {
    static int argc = 1;
    static char name[] = "quorvel_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}
