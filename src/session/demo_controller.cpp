/*
 * Runs a simulated controller as a child process and registers it as a device once its output
 * names its port. Start() launches it, ReadOutput() waits for that line and then starts a
 * download, and Fail() drops the process after a failure so that Start() can be tried again. A
 * non-null FProcess means that one is in use, and further calls of Start() then do nothing.
 */
#include "session/demo_controller.h"

#include "platform/system_info.h"
#include "session/device_editing.h"
#include "session/session.h"
#include "session/transfers.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

namespace {

// How long the stand-in may take to listen.
constexpr int ListenTimeMs = 10000;

} // namespace

TDemoController::TDemoController(TSession& session) : FSession(session) {}

TDemoController::~TDemoController() {
    if (FProcess) {
        // Disconnected first, so that ending the process does not call Fail() on an object being
        // destroyed. The process gets two seconds to end by itself before it is killed.
        FProcess->disconnect(this);
        FProcess->terminate();
        if (!FProcess->waitForFinished(2000))
            FProcess->kill();
        FProcess->waitForFinished(1000);
    }
}

QString TDemoController::Program() {
    return QDir(ProgramFolder()).filePath(QStringLiteral("quorvel-devsim"));
}

void TDemoController::Start() {
    if (FProcess)
        return;
    if (!QFileInfo(Program()).isExecutable()) {
        // Emitted directly, because Fail() does nothing while there is no process.
        emit Failed(
            tr("The demo controller %1 is missing.").arg(QDir::toNativeSeparators(Program())));
        return;
    }
    FOutput.clear();
    FListening = false;
    FProcess = new QProcess(this);
    // Merged so that error output also lands in FOutput, which is quoted when the process stops.
    FProcess->setProcessChannelMode(QProcess::MergedChannels);
    connect(FProcess, &QProcess::readyReadStandardOutput, this, &TDemoController::ReadOutput);
    connect(FProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Fail(FProcess->errorString());
    });
    connect(FProcess, &QProcess::finished, this, [this] {
        Fail(tr("The demo controller stopped: %1").arg(QString::fromLocal8Bit(FOutput).trimmed()));
    });
    // The process is the timer's context: once it is deleted, an old timer can no longer fail a
    // newer process.
    QTimer::singleShot(ListenTimeMs, FProcess, [this] {
        if (!FListening)
            Fail(tr("The demo controller did not start listening."));
    });
    FProcess->start(Program(),
                    {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--speed"),
                     QStringLiteral("10"), QStringLiteral("--name"), tr("Demo boiler room")});
}

// "quorvel-devsim SERIAL listening on 127.0.0.1:PORT"
void TDemoController::ReadOutput() {
    // Output arrives in pieces, so it is gathered and searched as a whole.
    FOutput += FProcess->readAllStandardOutput();
    static const QRegularExpression listening(
        QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
    const QRegularExpressionMatch match = listening.match(QString::fromLocal8Bit(FOutput));
    if (FListening || !match.hasMatch())
        return;
    FListening = true;
    const TDeviceAddress address{QStringLiteral("127.0.0.1"), match.captured(1).toInt(), false};
    TDevice& device = FSession.Editing().RegisterDevice(address, tr("Demo boiler room"));
    const QString serial = device.SerialNo();
    FSession.Transfers().Download(serial, TLogChoice::EveryListedLog());
    emit Registered(serial);
}

void TDemoController::Fail(const QString& reason) {
    if (!FProcess)
        return;
    // Without this, the kill would emit finished and call Fail() a second time. Deletion is
    // deferred because Fail() can run inside one of the process's own signals.
    FProcess->disconnect(this);
    FProcess->kill();
    FProcess->waitForFinished(1000);
    FProcess->deleteLater();
    FProcess = nullptr;
    emit Failed(reason);
}
