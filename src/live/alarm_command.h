#pragma once

#include "live/limit_alarms.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <functional>

// The user's alarm command, started for each change of a limit alarm: without a shell (the
// command line is split into the program and its arguments), with the alarm in its environment,
// and killed when it runs longer than its time. It runs beside the poller and never holds it up;
// a command that cannot start, fails or hangs is told to OnFailure.
class TAlarmCommand : public QObject {
    Q_OBJECT
public:
    explicit TAlarmCommand(int timeLimitMs = 30000, QObject* parent = nullptr);
    ~TAlarmCommand() override;

    // QUORVEL_SERIAL, _DEVICE, _CHANNEL (numbered as shown), _CHANNEL_NAME, _VALUE, _LIMIT,
    // _STATE (above, below or back) and _TIME over the environment given.
    static QProcessEnvironment AlarmEnvironment(QProcessEnvironment environment,
                                                const QString& serialNo, const QString& deviceName,
                                                const TLimitAlarm& alarm);
    // Starts the command for the alarm; an empty command line does nothing.
    void Run(const QString& commandLine, const QString& serialNo, const QString& deviceName,
             const TLimitAlarm& alarm);
    // Commands started and not yet ended.
    int Running() const;

    std::function<void(const QString& text)> OnFailure;

private:
    void Fail(const QString& commandLine, const QString& reason);

    int FTimeLimitMs;
};
