#pragma once

// The stand-in controller's device: generated from a few settings, deterministic for a seed,
// with running logs that grow with (scaled) time. It produces every answer of the controller's
// HTTP interface and every text export in the controller's line formats.

#include "common/time_model.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>

struct TSimConfig {
    QString serial = QStringLiteral("SIM0001");
    QString name = QStringLiteral("Stand-in controller");
    QString mac = QStringLiteral("02:00:00:00:00:01");
    QString hardwareVersion = QStringLiteral("HW 2.1");
    QString softwareVersion = QStringLiteral("4.12.7");
    QString softwareBuild = QStringLiteral("/build 1307");
    QString freeMemory = QStringLiteral("65536 kB");
    int groups = 1;
    int logsPerGroup = 2;
    bool running = true;         // the newest logs of each group are still recording
    int runningLogs = 1;         // how many of them, when running
    int channels = 4;            // per group, at most six values per samples line
    double period = 1.0;         // seconds between samples
    qint64 samplesPerLog = 2500; // of a finished log; a running one starts with as many
    qint64 partSamples = 1000;   // a new part every so many samples
    qint64 rasterChangeAt = 0;   // sample number from which rasterChangeTo applies (0: none)
    double rasterChangeTo = 0.5;
    int events = 5; // rows of the device event log
    int seed = 1;
    double speed = 1.0; // simulated seconds per real second
    TDateTime firstLogStart = EncodeDateTime(2024, 3, 1, 8, 0, 0);
    int port = 80;                   // what the device reports as its own port
    QMap<int, QString> currentTexts; // channel -> text answered instead of its current value

    // Reads "key = value" lines (the option names without dashes); false with a message for a
    // line that does not read.
    bool ReadFile(const QString& path, QString& error);
    // Sets one option by name; false for an unknown name or a value that does not read.
    bool Set(const QString& name, const QString& value);
};

struct TSimLog {
    int id = 0;
    int group = 0;
    QString name;
    TDateTime start = 0;
    bool running = false;
    qint64 finishedSamples = 0;
};

class TSimDevice {
public:
    explicit TSimDevice(const TSimConfig& config);

    const TSimConfig& Config() const { return FConfig; }
    const QList<TSimLog>& Logs() const { return FLogs; }
    const TSimLog* FindLog(const QString& name) const;

    // The simulated clock: the launch time plus the real time since then, times the speed.
    TDateTime Now() const;
    // Moves the simulated clock on, as if that many seconds had passed.
    void Advance(double seconds) { FAdvancedMs += static_cast<qint64>(seconds * 1000); }
    // Samples a log holds now (1 .. n).
    qint64 SampleCount(const TSimLog& log) const;
    int PartCount(const TSimLog& log) const;
    // Deterministic values and times that tests can recompute.
    double Value(const TSimLog& log, int channel, qint64 id) const;
    TDateTime SampleTime(const TSimLog& log, qint64 id) const;
    double RasterAt(qint64 id) const;

    // Answers of data.cgi; an empty array for an unknown request.
    QByteArray Info() const;
    QByteArray MainLogFile(const QString& file, qint64 idFirst) const;
    QByteArray LogFile(const TSimLog& log, const QString& file) const;
    QByteArray PartFile(const TSimLog& log, int part, const QString& file, qint64 idFirst) const;
    QByteArray Current() const;
    // What the channel answers from now on instead of its current value (empty: its value).
    void SetCurrentText(int channel, const QString& text);
    QByteArray Settings() const;

    // Writes the device as a controller exports it to removable media, text exports in
    // folders per log (the database form is made from them by the conversion library).
    void ExportTo(const QString& folder) const;

private:
    QString ChannelName(int group, int channel) const;

    TSimConfig FConfig;
    QList<TSimLog> FLogs;
    TDateTime FLaunch;
    qint64 FLaunchMs;
    std::atomic<qint64> FAdvancedMs{0};
    mutable std::mutex FCurrentLock; // the current texts change while requests are served
};

// Time text of the exports: "yyyy-mm-dd hh:nn:ss.zzz".
QByteArray SimTime(TDateTime t);
