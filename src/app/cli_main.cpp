#include "app/cli_commands.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Only the report and the graph draw (with the desktop's fonts and the graph window's chart,
// but never on a display); the other commands start no graphics at all.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "report") == 0 || std::strcmp(argv[i], "graph") == 0) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            return std::make_unique<QApplication>(argc, argv);
        }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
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
