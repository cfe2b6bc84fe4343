#include "applets/ui/sandbox.h"
#include "platform/single_instance.h"
#include "shell/ui/program_start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    PrepareWebEngineSandbox();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    return RunProgram(app, arguments, TSingleInstance::DefaultPath());
}
