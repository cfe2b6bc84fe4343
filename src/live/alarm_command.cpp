/*
 * Runs an external program for an alarm and reports at most one failure for each run. Each command
 * is a QProcess child of TAlarmCommand, and these children are the only record of what is running:
 * Running counts them and the destructor kills them. Three handlers compete for the end of a
 * process: time limit, failed start and finish. Whichever comes first disconnects the process from
 * this object before it reports through Fail.
 */
#include "live/alarm_command.h"

#include "presentation/csv_export.h"

#include <QProcess>
#include <QTimer>

namespace {

// These words are what the command reads, so they are not translated. Back, like a value outside
// the enum, ends at the last return.
const char* StateName(TLimitAlarm::TKind kind) {
    switch (kind) {
    case TLimitAlarm::Above:
        return "above";
    case TLimitAlarm::Below:
        return "below";
    case TLimitAlarm::Back:
        break;
    }
    return "back";
}

} // namespace

TAlarmCommand::TAlarmCommand(int timeLimitMs, QObject* parent)
    : QObject(parent), FTimeLimitMs(timeLimitMs) {}

// Commands still running when the program ends are killed, not waited for.
TAlarmCommand::~TAlarmCommand() {
    for (QProcess* process : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        // Disconnecting first keeps the kill from being reported as a failure while this object is
        // being destroyed.
        process->disconnect(this);
        process->kill();
        process->waitForFinished(1000);
    }
}

QProcessEnvironment TAlarmCommand::AlarmEnvironment(QProcessEnvironment environment,
                                                    const QString& serialNo,
                                                    const QString& deviceName,
                                                    const TLimitAlarm& alarm) {
    const QChar point = QLatin1Char('.');
    environment.insert(QStringLiteral("QUORVEL_SERIAL"), serialNo);
    environment.insert(QStringLiteral("QUORVEL_DEVICE"), deviceName);
    // Channels count from 0 inside the program, so channel 0 is passed as "1".
    environment.insert(QStringLiteral("QUORVEL_CHANNEL"), QString::number(alarm.channel + 1));
    environment.insert(QStringLiteral("QUORVEL_CHANNEL_NAME"), alarm.channelName);
    environment.insert(QStringLiteral("QUORVEL_VALUE"), GeneralNumberText(alarm.value, point));
    environment.insert(QStringLiteral("QUORVEL_LIMIT"), GeneralNumberText(alarm.limit, point));
    environment.insert(QStringLiteral("QUORVEL_STATE"), QString::fromLatin1(StateName(alarm.kind)));
    // An alarm without a positive time gets the present one.
    environment.insert(QStringLiteral("QUORVEL_TIME"),
                       FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"),
                                      alarm.time > 0 ? alarm.time : NowDateTime()));
    return environment;
}

void TAlarmCommand::Run(const QString& commandLine, const QString& serialNo,
                        const QString& deviceName, const TLimitAlarm& alarm) {
    // Double quotes keep words together: notify "too hot" 5 gives the program notify and the
    // arguments too hot and 5. Pipes and variables are passed on as plain text.
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        return;
    auto* process = new QProcess(this);
    process->setProgram(words.takeFirst());
    process->setArguments(words);
    process->setProcessEnvironment(
        AlarmEnvironment(QProcessEnvironment::systemEnvironment(), serialNo, deviceName, alarm));
    // The command finds its input at an end and its normal output is dropped; its error output
    // goes to this program's own.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    auto* limit = new QTimer(process);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, this, [this, process, commandLine] {
        // The kill will raise finished as a crash, so that handler is removed first. The one
        // connected below only deletes the process, which Running counts until then.
        process->disconnect(this);
        Fail(commandLine, tr("it did not end within %1 s and was killed")
                              .arg(QString::number(FTimeLimitMs / 1000.0)));
        process->kill();
        connect(process, &QProcess::finished, process, &QObject::deleteLater);
    });
    connect(process, &QProcess::errorOccurred, this,
            [this, process, commandLine](QProcess::ProcessError error) {
                // Other errors, such as a crash, are left to the finished handler. A failed start
                // never raises finished, so it has to clean up here.
                if (error != QProcess::FailedToStart)
                    return;
                process->disconnect(this);
                Fail(commandLine, process->errorString());
                process->deleteLater();
            });
    connect(process, &QProcess::finished, this,
            [this, process, commandLine](int exitCode, QProcess::ExitStatus status) {
                process->disconnect(this);
                // Tested first, because the exit code means nothing after a crash.
                if (status == QProcess::CrashExit)
                    Fail(commandLine, tr("it ended abnormally"));
                else if (exitCode != 0)
                    Fail(commandLine, tr("it ended with exit code %1").arg(exitCode));
                process->deleteLater();
            });
    // All handlers are connected by now, since a failed start can be reported from within start().
    limit->start(FTimeLimitMs);
    process->start();
}

// An ended process still counts until its deferred deletion has run.
int TAlarmCommand::Running() const {
    return int(findChildren<QProcess*>(Qt::FindDirectChildrenOnly).size());
}

void TAlarmCommand::Fail(const QString& commandLine, const QString& reason) {
    // Without a handler the failure is dropped. Both texts go into one arg() call, so a "%2" in
    // the command line is not replaced by the reason.
    if (OnFailure)
        OnFailure(tr("The alarm command \"%1\" failed: %2").arg(commandLine, reason));
}
