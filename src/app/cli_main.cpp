#include "app/cli_commands.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    // The report is drawn with the desktop's fonts but never needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const int code = RunCli(arguments, out, err);
    out.flush();
    err.flush();
    return code;
}
