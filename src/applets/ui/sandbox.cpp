/*
 * A non-empty QTWEBENGINE_DISABLE_SANDBOX from the environment is kept, even for root.
 */
#include "applets/ui/sandbox.h"

#include <QCoreApplication>
#include <unistd.h>

void PrepareWebEngineSandbox() {
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
