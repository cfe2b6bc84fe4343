// quorvel-devsim: a stand-in controller on 127.0.0.1 for tests, benchmarks and demos.
#include "sim_server.h"

#include "platform/system_info.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>

namespace {

// Shown by --help. main() reads it as Latin-1, so other characters would come out garbled.
const char Description[] =
    "Serves the controller's HTTP interface (GET /cgi-bin/data.cgi?cmd=info|main_log|log|part|"
    "current|settings, HEAD /) on 127.0.0.1 from a generated device whose running logs keep "
    "growing. Data are deterministic for a seed.\n\n"
    "Device options may also come from --config FILE with \"name = value\" lines using the "
    "option names below (serial, name, groups, logs, channels, period, samples, ...).\n\n"
    "Faults for tests: --refuse K resets the first K connections, --drop K then reads and closes "
    "K connections without an answer, --status PATTERN=CODE answers CODE for requests whose "
    "\"path?query\" matches the regular expression, --pause PATTERN=MS stops halfway through "
    "such bodies for MS milliseconds, --trickle PATTERN=BYTES_PER_SECOND answers such requests "
    "with a body that never ends (for at most ten minutes), --garbage PATTERN answers them with "
    "random bytes, --slow BYTES sends every body at BYTES per second, --blackhole accepts no "
    "connection at all (clients time out while connecting).";

// The signal handler does no more than set this flag, as little else is allowed inside one; main()
// does the actual stopping.
volatile std::sig_atomic_t Stopped = 0;

void OnSignal(int) {
    Stopped = 1;
}

// Databases of an export folder, made with the conversion library when it is there.
bool ConvertExport(const QString& folder, const QString& library) {
    // RTLD_NOW resolves the library's symbols at once, so an unresolved one is reported here and
    // not in the middle of a conversion.
    void* module = dlopen(library.toUtf8().constData(), RTLD_NOW);
    if (!module) {
        std::fprintf(stderr, "quorvel-devsim: %s\n", dlerror());
        return false;
    }
    using Convert = int (*)(const char*, const char*, const char*);
    // Called with the same folder twice and the name of the database; a result of 0 counts as
    // success.
    auto convert = reinterpret_cast<Convert>(dlsym(module, "ConvertToDB"));
    bool ok = convert(folder.toUtf8(), folder.toUtf8(), "main_log.db") == 0;
    // Log folders are found by the leading "g" that the device gives to log names.
    for (const QString& log : QDir(folder).entryList({QStringLiteral("g*")}, QDir::Dirs)) {
        const QString logFolder = QDir(folder).filePath(log);
        // The call stands before "&& ok" so that it runs even after an earlier failure; the other
        // way round, one failed log would keep the rest from being converted.
        ok = convert(logFolder.toUtf8(), logFolder.toUtf8(), "log.db") == 0 && ok;
        // The parts are found by their samples texts. chopped(8) takes off "_samples", so
        // "part0.db_samples" gives the database name "part0.db".
        for (const QString& part : QDir(logFolder).entryList({QStringLiteral("part*.db_samples")}))
            ok = convert(logFolder.toUtf8(), logFolder.toUtf8(), part.chopped(8).toUtf8()) == 0 &&
                 ok;
        // The texts go after the parts are converted, because the loop above finds the parts by
        // them. The pattern needs an underscore after ".db", so "log.db_chan_conf" goes while
        // "log.db" and "part0.db" stay.
        for (const QString& text :
             QDir(logFolder).entryList({QStringLiteral("*.db_*")}, QDir::Files))
            QFile::remove(QDir(logFolder).filePath(text));
    }
    for (const QString& text :
         QDir(folder).entryList({QStringLiteral("main_log.bin_*")}, QDir::Files))
        QFile::remove(QDir(folder).filePath(text));
    return ok;
}

} // namespace

// Reads the settings, then either exports the device and ends, or serves it until SIGINT or
// SIGTERM. Exit code 2 stands for settings that cannot be used, 1 for an export or a start that
// failed.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvel-devsim"));
    QCoreApplication::setApplicationVersion(ProgramVersionText(0));
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(Description));
    parser.addHelpOption();
    parser.addVersionOption();
    // The names are passed on to TSimConfig::Set, so an option added here needs a branch there.
    // The defaults in this list serve the help text: isSet() is false for an option that was not
    // given, and the value then in effect is the one in TSimConfig or the config file. A changed
    // default therefore has to be changed in both places.
    const QList<QCommandLineOption> deviceOptions = {
        {"serial", "Serial number.", "text", "SIM0001"},
        {"name", "Device name.", "text"},
        {"mac", "MAC address.", "text"},
        {"hw-version", "Hardware version.", "text"},
        {"sw-version", "Software version.", "text"},
        {"sw-build", "Continuation line of the software version (starts with /).", "text"},
        {"free-memory", "Free memory text.", "text"},
        {"groups", "Logging groups.", "n", "1"},
        {"logs", "Logs per group.", "n", "2"},
        {"running", "1: the newest log of each group is still recording; 0: all finished.", "0|1",
         "1"},
        {"channels", "Channels per group (1..6).", "n", "4"},
        {"period", "Logging period in seconds.", "seconds", "1.0"},
        {"samples", "Samples of a finished log, and of a running log at start.", "n", "2500"},
        {"part-samples", "A new part every so many samples.", "n", "1000"},
        {"raster-change-at", "Sample number from which the raster changes (0: never).", "n", "0"},
        {"raster-change-to", "The raster from there on, in seconds.", "seconds", "0.5"},
        {"events", "Rows of the device event log.", "n", "5"},
        {"seed", "Seed of the generated values.", "n", "1"},
        {"speed", "Simulated seconds per real second.", "factor", "1"},
        {"first-log-start", "Start of the first finished log, yyyy-mm-dd hh:nn:ss.", "time"},
        {"current-text", "Answer TEXT (+inf, -inf, n/a, ...) as channel I's current value.",
         "I=TEXT"},
    };
    parser.addOptions(deviceOptions);
    parser.addOptions({
        {"config", "Device settings file.", "file"},
        {"port", "Port on 127.0.0.1; 0 picks a free one.", "port", "0"},
        {"port-file", "Write the port to this file once listening.", "file"},
        {"request-log", "Append every request to this file.", "file"},
        {"export-to", "Write the device as an exported folder and exit.", "folder"},
        {"as", "Form of --export-to: text or db.", "text|db", "text"},
        {"converter", "Conversion library for --as db.", "path"},
    });
    parser.addOptions(TSimFaults::Options());
    // Ends the program itself for --help, --version and unknown options, so the code below sees a
    // command line that parsed.
    parser.process(app);

    TSimConfig config;
    QString error;
    // The file is read before the single options are applied, so the command line wins: with "logs
    // = 5" in the file and --logs 3, each group gets 3 logs.
    if (parser.isSet("config") && !config.ReadFile(parser.value("config"), error)) {
        std::fprintf(stderr, "quorvel-devsim: %s\n", qPrintable(error));
        return 2;
    }
    for (const QCommandLineOption& option : deviceOptions) {
        const QString name = option.names().first();
        if (parser.isSet(name) && !config.Set(name, parser.value(name))) {
            std::fprintf(stderr, "quorvel-devsim: bad value for --%s\n", qPrintable(name));
            return 2;
        }
    }
    TSimFaults faults;
    if (!faults.Read(parser, error)) {
        std::fprintf(stderr, "quorvel-devsim: %s\n", qPrintable(error));
        return 2;
    }

    // The export needs no server, so it ends before a port is taken. It works on the configured
    // port, 80 unless changed, since --port is stored further down.
    if (parser.isSet("export-to")) {
        TSimDevice device(config);
        device.ExportTo(parser.value("export-to"));
        if (parser.value("as") == QLatin1String("db")) {
            const QString library =
                parser.isSet("converter")
                    ? parser.value("converter")
                    : QDir(QCoreApplication::applicationDirPath()).filePath("libconverter.so");
            if (!ConvertExport(parser.value("export-to"), library))
                return 1;
        }
        std::printf("exported %s to %s\n", qPrintable(config.serial),
                    qPrintable(parser.value("export-to")));
        return 0;
    }

    // Must come before the device is made, because the device keeps its own copy of the settings
    // and reports this port in dev_settings.
    config.port = parser.value("port").toInt();
    TSimDevice device(config);
    TSimServer server(device, faults);
    if (parser.isSet("request-log"))
        server.SetRequestLogFile(parser.value("request-log"));
    // Returns the port in use, which differs from the requested one when that is 0; a negative
    // result means failure.
    const int port = server.Start(parser.value("port").toInt());
    if (port < 0) {
        std::fprintf(stderr, "quorvel-devsim: cannot listen on 127.0.0.1:%s\n",
                     qPrintable(parser.value("port")));
        return 1;
    }
    // Written after Start() so that it holds the real port: with --port 0 a waiting script can
    // learn the number here.
    if (parser.isSet("port-file")) {
        QFile file(parser.value("port-file"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QByteArray::number(port) + '\n');
    }
    std::printf("quorvel-devsim %s listening on 127.0.0.1:%d\n", qPrintable(config.serial), port);
    // Output to a pipe is buffered in blocks, and this thread is about to sleep; without the flush
    // a parent process would not see the line.
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // pause() returns after a handler has run, and the loop then looks at the flag. No Qt event
    // loop runs in this thread.
    while (!Stopped)
        pause();
    server.Stop();
    return 0;
}
