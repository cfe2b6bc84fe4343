/*
 * Computes a logging device from a TSimConfig without storing samples. The constructor lays out
 * the logs; after that a simulated clock decides how many samples a running log holds, and a
 * sample's time and value follow from its number alone. The answer methods turn these into
 * tab-separated rows, and ExportTo writes the same rows to files. What changes after construction
 * is the clock's extra time, which is atomic, and the replacement texts for current values, which
 * FCurrentLock guards.
 */
#include "sim_device.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cmath>

namespace {

// Times are counted in days, so milliseconds are divided by this before they are added to one.
constexpr double MsPerDay = 86400000.0;

// Fixed notation with a decimal point whatever the system's locale.
QByteArray Num(double v, int decimals) {
    return QByteArray::number(v, 'f', decimals);
}

// Sample numbers stand in the part files as at least eight hex digits: 2500 gives "000009C4". A
// longer number is not cut.
QByteArray Hex8(qint64 id) {
    return QByteArray::number(id, 16).toUpper().rightJustified(8, '0');
}

qint64 WallMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

// Group 0 with a start of 2024-03-01 08:00:00 gives "g0_2024_03_01_08_00_00". The name resolves
// seconds, so logs of one group must start in different seconds for FindLog to tell them apart.
QString LogName(int group, TDateTime start) {
    return QStringLiteral("g%1_").arg(group) +
           FormatDateTime(QStringLiteral("yyyy_mm_dd_hh_nn_ss"), start);
}

} // namespace

QByteArray SimTime(TDateTime t) {
    return TimeText(t).toLatin1();
}

// The converters write the field first and note in ok whether the text was a number. The final
// check then looks at the whole configuration and not just at the field set, so a refused value is
// already stored; ReadFile and main() give up at the first false. "running-logs" is known here but
// is not a command line option, so it comes from a config file.
bool TSimConfig::Set(const QString& name, const QString& value) {
    bool ok = true;
    auto toInt = [&](int& field) { field = value.toInt(&ok); };
    auto toLong = [&](qint64& field) { field = value.toLongLong(&ok); };
    auto toDouble = [&](double& field) { field = value.toDouble(&ok); };
    if (name == QLatin1String("serial"))
        serial = value;
    else if (name == QLatin1String("name"))
        this->name = value;
    else if (name == QLatin1String("mac"))
        mac = value;
    else if (name == QLatin1String("hw-version"))
        hardwareVersion = value;
    else if (name == QLatin1String("sw-version"))
        softwareVersion = value;
    else if (name == QLatin1String("sw-build"))
        softwareBuild = value;
    else if (name == QLatin1String("free-memory"))
        freeMemory = value;
    else if (name == QLatin1String("groups"))
        toInt(groups);
    else if (name == QLatin1String("logs"))
        toInt(logsPerGroup);
    else if (name == QLatin1String("running"))
        running = value != QLatin1String("0") && value != QLatin1String("false");
    else if (name == QLatin1String("running-logs"))
        toInt(runningLogs);
    else if (name == QLatin1String("channels"))
        toInt(channels);
    else if (name == QLatin1String("period"))
        toDouble(period);
    else if (name == QLatin1String("samples"))
        toLong(samplesPerLog);
    else if (name == QLatin1String("part-samples"))
        toLong(partSamples);
    else if (name == QLatin1String("raster-change-at"))
        toLong(rasterChangeAt);
    else if (name == QLatin1String("raster-change-to"))
        toDouble(rasterChangeTo);
    else if (name == QLatin1String("events"))
        toInt(events);
    else if (name == QLatin1String("seed"))
        toInt(seed);
    else if (name == QLatin1String("speed"))
        toDouble(speed);
    else if (name == QLatin1String("current-text")) {
        // The first "=" splits channel from text: "2=n/a" makes channel 2 answer "n/a". Entries
        // for different channels add up, a second one for the same channel replaces the first.
        const int eq = value.indexOf(QLatin1Char('='));
        currentTexts.insert(value.left(eq).toInt(&ok), value.mid(eq + 1));
        ok = ok && eq > 0;
    } else if (name == QLatin1String("first-log-start")) {
        // A result of 0 is taken as a time that could not be read.
        firstLogStart = ParseTimeText(value);
        ok = firstLogStart != 0;
    } else
        return false;
    // Period and partSamples are divisors later on, and ChannelName has names for six channels,
    // hence these limits.
    return ok && channels >= 1 && channels <= 6 && period > 0 && partSamples > 0 && groups >= 1 &&
           logsPerGroup >= 1 && speed > 0 && samplesPerLog >= 1;
}

bool TSimConfig::ReadFile(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QTextStream in(&file);
    // The count goes up for blank and comment lines too, so the number in the message is the one
    // an editor shows. Lines before a bad one stay applied.
    for (int number = 1; !in.atEnd(); ++number) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        // Split at the first "=", so that "current-text = 2=n/a" passes "2=n/a" on as the value.
        if (eq < 0 || !Set(line.left(eq).trimmed(), line.mid(eq + 1).trimmed())) {
            error = QStringLiteral("%1:%2: cannot use \"%3\"").arg(path).arg(number).arg(line);
            return false;
        }
    }
    return true;
}

// Logs are appended group by group, oldest first, with ids counting from 1 across the groups;
// Current() relies on this order. Finished logs follow each other by one log's span plus an hour,
// and groups are shifted by a minute.
TSimDevice::TSimDevice(const TSimConfig& config)
    : FConfig(config), FLaunch(TruncToSecond(NowDateTime())), FLaunchMs(WallMs()) {
    // In days: 2500 samples at 1 s are 2500 / 86400, about 0.029.
    const double logSpan = config.samplesPerLog * config.period / 86400.0;
    int id = 1;
    for (int g = 0; g < config.groups; ++g) {
        for (int k = 0; k < config.logsPerGroup; ++k) {
            TSimLog log;
            log.id = id++;
            log.group = g;
            // 0 for the newest log of the group. With three logs and runningLogs = 1, k = 0 and 1
            // give 2 and 1 and are finished, k = 2 gives 0 and is recording.
            const int fromNewest = config.logsPerGroup - 1 - k;
            log.running = config.running && fromNewest < config.runningLogs;
            log.finishedSamples = config.samplesPerLog;
            // Running logs started a log's span ago, a minute apart from each other.
            log.start = log.running ? FLaunch - logSpan - fromNewest / 1440.0
                                    : config.firstLogStart + g / 1440.0 + k * (logSpan + 1 / 24.0);
            // The name below carries whole seconds, so the start is cut to match it before the
            // name is made.
            log.start = TruncToSecond(log.start);
            log.name = LogName(g, log.start);
            FLogs << log;
        }
    }
}

const TSimLog* TSimDevice::FindLog(const QString& name) const {
    for (const TSimLog& log : FLogs)
        if (log.name == name)
            return &log;
    return nullptr;
}

// Speed scales the real time but not the time added by Advance(): at speed 60, two real seconds
// and Advance(30) give 120 + 30 = 150 simulated seconds.
TDateTime TSimDevice::Now() const {
    return FLaunch + ((WallMs() - FLaunchMs) * FConfig.speed + FAdvancedMs.load()) / MsPerDay;
}

double TSimDevice::RasterAt(qint64 id) const {
    return FConfig.rasterChangeAt > 0 && id >= FConfig.rasterChangeAt ? FConfig.rasterChangeTo
                                                                      : FConfig.period;
}

// Whole milliseconds from the log's start, so that times never drift.
TDateTime TSimDevice::SampleTime(const TSimLog& log, qint64 id) const {
    // Sample 1 lies at the log's start. The sample at the change is still reached with the old
    // period, and the new one counts from there: with period 1, change at 11 and 0.5 afterwards,
    // sample 11 is at 10 s and sample 12 at 10.5 s.
    const qint64 change = FConfig.rasterChangeAt;
    double seconds;
    if (change > 0 && id >= change)
        seconds = (change - 1) * FConfig.period + (id - change) * FConfig.rasterChangeTo;
    else
        seconds = (id - 1) * FConfig.period;
    return log.start + std::llround(seconds * 1000) / MsPerDay;
}

// The reverse of SampleTime for a running log: the number of the last sample due by now. It reads
// the clock at each call, so the answer can grow between two calls; methods that need one
// consistent count keep it in a variable.
qint64 TSimDevice::SampleCount(const TSimLog& log) const {
    if (!log.running)
        return log.finishedSamples;
    const double elapsed = (Now() - log.start) * 86400.0;
    const qint64 change = FConfig.rasterChangeAt;
    // Past the change, samples are counted from the changing one: with period 1, change at 11 and
    // 0.5 afterwards, 11 s give 11 + (11 - 10) / 0.5 = 13.
    if (change > 0 && elapsed >= (change - 1) * FConfig.period)
        return change +
               static_cast<qint64>(std::floor(
                   (elapsed - (change - 1) * FConfig.period) / FConfig.rasterChangeTo + 1e-9));
    // The 1 is the sample at the start itself: 2.5 s at period 1 give 3 samples, at 0, 1 and 2 s.
    // The 1e-9 keeps a quotient that falls short of a whole number by less than that from losing a
    // sample.
    return 1 + static_cast<qint64>(std::floor(elapsed / FConfig.period + 1e-9));
}

int TSimDevice::PartCount(const TSimLog& log) const {
    // Rounds up, so a part just begun counts: 2500 samples in parts of 1000 give 3.
    return static_cast<int>((SampleCount(log) + FConfig.partSamples - 1) / FConfig.partSamples);
}

double TSimDevice::Value(const TSimLog& log, int channel, qint64 id) const {
    // Channel 3 is the on/off one, as in Settings, LogFile and PartFile. It switches every seven
    // samples: in group 0, samples 1 to 6 give 0 and 7 to 13 give 1. The seed has no effect on it.
    if (channel == 3)
        return static_cast<double>((id / 7 + log.group) % 2);
    // A sine of about 628 samples per turn, 50 either way around ten times the channel number;
    // channel, group and seed shift its phase.
    const double x = 50.0 * std::sin(id * 0.01 + channel * 0.7 + log.group + FConfig.seed * 0.1) +
                     10.0 * channel;
    // Rounded to the three decimals that the samples rows print, so a recomputed value agrees with
    // the text.
    return std::round(x * 1000) / 1000;
}

QString TSimDevice::ChannelName(int group, int channel) const {
    // The index is the channel number, so the channel limit in TSimConfig::Set must not exceed
    // this list.
    static const char* names[] = {"Temperature", "Pressure", "Flow", "Valve", "Level", "Power"};
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(names[channel])).arg(group + 1);
}

// Lines end in CR LF here, unlike the other answers. The build text takes a line of its own with
// no key, continuing the software version above it.
QByteArray TSimDevice::Info() const {
    return "Device name\t" + FConfig.name.toUtf8() + "\r\nMAC address\t" + FConfig.mac.toUtf8() +
           "\r\nSerial number\t" + FConfig.serial.toUtf8() + "\r\nHVersion\t" +
           FConfig.hardwareVersion.toUtf8() + "\r\nSVersion\t" + FConfig.softwareVersion.toUtf8() +
           "\r\n" + FConfig.softwareBuild.toUtf8() + "\r\nFree memory\t" +
           FConfig.freeMemory.toUtf8() + "\r\n";
}

// idFirst matters for event_log alone; the other tables come whole. An unknown name gives an empty
// answer.
QByteArray TSimDevice::MainLogFile(const QString& file, qint64 idFirst) const {
    QByteArray out;
    if (file == QLatin1String("logs")) {
        for (const TSimLog& log : FLogs) {
            const qint64 n = SampleCount(log);
            out += QByteArray::number(log.id) + '\t' + QByteArray::number(log.group) + '\t' +
                   log.name.toLatin1() + '\t' + SimTime(log.start) + '\t' +
                   (log.running ? QByteArray("NULL") : SimTime(SampleTime(log, n))) + '\n';
        }
    } else if (file == QLatin1String("cons_dev_info")) {
        out = "serial_no\t" + FConfig.serial.toUtf8() + "\nmac_address\t" + FConfig.mac.toUtf8() +
              "\nhw_version\t" + FConfig.hardwareVersion.toUtf8() + "\nsw_version\t" +
              FConfig.softwareVersion.toUtf8() + "\n";
    } else if (file == QLatin1String("dev_settings")) {
        out = "device_name\t" + FConfig.name.toUtf8() + "\neth_ip\t127.0.0.1\neth_port\t" +
              QByteArray::number(FConfig.port) + "\neth_domain\tlocalhost\n";
    } else if (file == QLatin1String("event_log")) {
        // Values below 1, such as ExportTo's -1, mean from the start. With five events, idFirst =
        // 4 gives rows 4 and 5.
        for (int id = std::max<qint64>(1, idFirst); id <= FConfig.events; ++id)
            out += QByteArray::number(id) + '\t' + SimTime(FConfig.firstLogStart + id / 86400.0) +
                   '\t' + QByteArray::number(100 + id) + "\tEvent " + QByteArray::number(id) + '\n';
    }
    return out;
}

QByteArray TSimDevice::Settings() const {
    QByteArray out;
    for (int k = 0; k < FConfig.channels; ++k) {
        const bool binary = k == 3;
        // Channel names are those of group 0. The columns resemble chan_conf in LogFile, but the
        // state texts differ: "@1;Open" here, "Open" there.
        out += QByteArray::number(k) + '\t' + ChannelName(0, k).toUtf8() + "\t1\t" +
               (binary ? QByteArray("") : QByteArray("V")) + '\t' + (binary ? "1" : "0") +
               "\t@1;Open\t@0;Closed\t" + Num(binary ? 1.0 : 100.0, 1) + '\t' +
               Num(binary ? 0.0 : -100.0, 1) + "\t0.000\n";
    }
    return out;
}

QByteArray TSimDevice::LogFile(const TSimLog& log, const QString& file) const {
    const qint64 n = SampleCount(log);
    QByteArray out;
    if (file == QLatin1String("chan_conf")) {
        for (int k = 0; k < FConfig.channels; ++k) {
            const bool binary = k == 3;
            out += QByteArray::number(k) + '\t' + ChannelName(log.group, k).toUtf8() + "\t1\t" +
                   (binary ? "" : "V") + '\t' + (binary ? "1" : "0") + "\tOpen\tClosed\t" +
                   Num(binary ? 1.0 : 100.0, 1) + '\t' + Num(binary ? 0.0 : -100.0, 1) +
                   "\t0.000\n";
        }
    } else if (file == QLatin1String("conf_xml")) {
        out = "<?xml version=\"1.0\"?>\n<log name=\"" + log.name.toLatin1() + "\" channels=\"" +
              QByteArray::number(FConfig.channels) + "\"/>\n";
    } else if (file == QLatin1String("group_settings")) {
        out = QByteArray::number(log.group) + "\tGroup " + QByteArray::number(log.group + 1) +
              '\t' + SimTime(log.start) + '\t' +
              (log.running ? QByteArray("NULL") : SimTime(SampleTime(log, n))) +
              "\tStand-in group " + QByteArray::number(log.group + 1) + '\t' +
              Num(FConfig.period, 3) + "\t0.000\t1\t" + QByteArray::number(FConfig.channels) +
              "\tlog.db_conf_xml\t-1\t-1\n";
    } else if (file == QLatin1String("log_files")) {
        const int parts = PartCount(log);
        for (int p = 0; p < parts; ++p) {
            // Part numbers count from 0, samples from 1: with 2500 samples in parts of 1000, part
            // 2 runs from 2001 to 2500. The last part of a running log has NULL as its end.
            const qint64 first = p * FConfig.partSamples + 1;
            const qint64 last = std::min((p + 1) * FConfig.partSamples, n);
            const bool open = log.running && p == parts - 1;
            out += QByteArray::number(p) + '\t' + SimTime(SampleTime(log, first)) + '\t' +
                   (open ? QByteArray("NULL") : SimTime(SampleTime(log, last))) + '\n';
        }
    } else if (file == QLatin1String("event_log")) {
        out = "1\t" + SimTime(log.start) + "\t1\tLog started\n";
    }
    return out;
}

QByteArray TSimDevice::PartFile(const TSimLog& log, int part, const QString& file,
                                qint64 idFirst) const {
    const qint64 n = SampleCount(log);
    // idFirst lets a caller fetch just the rows it lacks: part 1 of 1000 samples with idFirst =
    // 1500 gives 1500 to 2000 once these exist.
    const qint64 first =
        std::max<qint64>(part * FConfig.partSamples + 1, std::max<qint64>(idFirst, 1));
    const qint64 last = std::min((part + 1) * FConfig.partSamples, n);
    // Kept apart from first because the raster and stamp rows belong to the part's real beginning,
    // even when the caller asks for later rows.
    const qint64 partFirst = part * FConfig.partSamples + 1;
    QByteArray out;
    // A part that has not begun yet has no rows.
    if (part < 0 || partFirst > n)
        return out;
    // Raster and stamp rows stand at the part's first sample and where the raster changes.
    QList<qint64> marks{partFirst};
    // A change exactly at the part's first sample needs no second mark, since that row already
    // shows the new raster.
    if (FConfig.rasterChangeAt > partFirst && FConfig.rasterChangeAt <= last)
        marks << FConfig.rasterChangeAt;
    if (file == QLatin1String("samples")) {
        // An estimate to spare repeated growing; the array still grows if rows turn out longer.
        out.reserve(static_cast<int>((last - first + 1) * (10 + 9 * FConfig.channels)));
        for (qint64 id = first; id <= last; ++id) {
            out += Hex8(id);
            for (int k = 0; k < FConfig.channels; ++k) {
                out += '\t';
                out += Num(Value(log, k, id), k == 3 ? 0 : 3);
            }
            out += '\n';
        }
    } else if (file == QLatin1String("raster")) {
        for (qint64 id : marks)
            if (id >= first)
                out += Hex8(id) + '\t' + Num(RasterAt(id), 1) + '\n';
    } else if (file == QLatin1String("timestamp")) {
        for (qint64 id : marks)
            if (id >= first)
                out += Hex8(id) + '\t' + SimTime(SampleTime(log, id)) + '\n';
    }
    return out;
}

// Values come from the latest sample of group 0's newest log, which is the last one of that group
// in the list.
QByteArray TSimDevice::Current() const {
    const TSimLog* newest = nullptr;
    for (const TSimLog& log : FLogs)
        if (log.group == 0)
            newest = &log;
    QByteArray out;
    const qint64 id = newest ? SampleCount(*newest) : 1;
    // SetCurrentText may change the map while a request is answered, so the lock is held until the
    // rows are built.
    std::lock_guard<std::mutex> lock(FCurrentLock);
    for (int k = 0; k < FConfig.channels; ++k)
        out += QByteArray::number(k) + '\t' +
               (FConfig.currentTexts.contains(k) ? FConfig.currentTexts[k].toUtf8()
                                                 : Num(newest ? Value(*newest, k, id) : 0, 3)) +
               '\n';
    return out;
}

void TSimDevice::SetCurrentText(int channel, const QString& text) {
    std::lock_guard<std::mutex> lock(FCurrentLock);
    if (text.isEmpty())
        FConfig.currentTexts.remove(channel);
    else
        FConfig.currentTexts.insert(channel, text);
}

// Uses the same methods as the HTTP answers, with -1 for idFirst to get whole tables.
// ConvertExport in the devsim program finds files by these names, so the "main_log.bin_",
// "log.db_" and "part0.db_" forms must change in both places.
void TSimDevice::ExportTo(const QString& folder) const {
    auto write = [](const QString& path, const QByteArray& content) {
        // Creates the log's folder along with its first file.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(content);
    };
    const QDir root(folder);
    for (const char* name : {"logs", "cons_dev_info", "dev_settings", "event_log"})
        write(root.filePath(QStringLiteral("main_log.bin_") + QLatin1String(name)),
              MainLogFile(QLatin1String(name), -1));
    for (const TSimLog& log : FLogs) {
        const QDir dir(root.filePath(log.name));
        for (const char* name :
             {"chan_conf", "conf_xml", "group_settings", "log_files", "event_log"})
            write(dir.filePath(QStringLiteral("log.db_") + QLatin1String(name)),
                  LogFile(log, QLatin1String(name)));
        for (int p = 0; p < PartCount(log); ++p)
            for (const char* name : {"samples", "raster", "timestamp"})
                write(dir.filePath(QStringLiteral("part%1.db_%2").arg(p).arg(QLatin1String(name))),
                      PartFile(log, p, QLatin1String(name), -1));
    }
}
