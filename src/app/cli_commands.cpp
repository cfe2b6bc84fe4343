#include "app/cli_commands.h"

#include "app/cli_convert.h"
#include "app/cli_device.h"
#include "app/cli_download.h"
#include "app/cli_select.h"
#include "app/cli_watch.h"
#include "app/cli_settings.h"
#include "app/cli_tree.h"
#include "common/errors.h"
#include "common/system_info.h"
#include "shell/translations.h"

#include <QCoreApplication>

namespace {

void PrintHelp(QTextStream& out) {
    out << "usage: quorvel-cli [--data DIR] COMMAND [ARGS...]\n"
           "       quorvel-cli --help | --version\n\n"
           "Global options:\n"
           "  --data DIR   data folder to use (default: the one the settings give)\n"
           "  --help       show this text\n"
           "  --version    show the program version\n";
    if (CliCommands().isEmpty())
        return;
    out << "\nCommands:\n";
    for (const TCliCommand& c : CliCommands()) {
        const QString call = c.name + QLatin1Char(' ') + c.usage;
        out << "  " << call;
        if (call.size() > 40)
            out << '\n' << QString(43, QLatin1Char(' '));
        else
            out << QString(41 - call.size(), QLatin1Char(' '));
        out << c.summary << '\n';
    }
}

} // namespace

TCliContext::TCliContext(const QStringList& args, QTextStream& o, QTextStream& e)
    : arguments(args), out(o), err(e), sink(e) {}

TAppSettings& TCliContext::Settings() {
    if (!FSettings) {
        FSettings = std::make_unique<TAppSettings>(arguments, &sink, ProgramFolder(), dataFolder);
        FSettings->ReadSettings();
        if (QCoreApplication* app = QCoreApplication::instance())
            InstallTranslation(*app, FSettings->Language);
    }
    return *FSettings;
}

const QList<TCliCommand>& CliCommands() {
    static const QList<TCliCommand> commands{
        {QStringLiteral("tree"), QString(),
         QStringLiteral("print the devices, groups, logs and channels of the data folder"),
         RunTreeCommand},
        {QStringLiteral("settings"), QStringLiteral("[set NAME VALUE]"),
         QStringLiteral("print every setting, or change one"), RunSettingsCommand},
        {QStringLiteral("convert"), QStringLiteral("SOURCE_DIR DEST_DIR DBNAME [--overwrite]"),
         QStringLiteral("convert a database's text exports into the database"), RunConvertCommand},
        {QStringLiteral("last-sample-id"), QStringLiteral("FILE"),
         QStringLiteral("last sample number of a part database's samples export"),
         RunLastSampleIdCommand},
        {QStringLiteral("info"), QStringLiteral("HOST[:PORT]"),
         QStringLiteral("identity of a controller"), RunInfoCommand},
        {QStringLiteral("logs"), QStringLiteral("HOST[:PORT]"),
         QStringLiteral("list of logs of a controller"), RunLogsCommand},
        {QStringLiteral("add-device"), QStringLiteral("HOST PORT [--name NAME] [--domain]"),
         QStringLiteral("register a controller at an address"), RunAddDeviceCommand},
        {QStringLiteral("download"), QStringLiteral("SERIAL [--log NAME]... [--planned]"),
         QStringLiteral("download what is new from a registered controller"), RunDownloadCommand},
        {QStringLiteral("select"),
         QStringLiteral("SERIAL LOG [--from T] [--to T] [--omit MODE|off] [--max N] [--csv FILE]"),
         QStringLiteral("the samples of a time range, whole or reduced, or written as CSV"),
         RunSelectCommand},
        {QStringLiteral("watch"), QStringLiteral("SERIAL [--interval MS] [--count N]"),
         QStringLiteral("poll a device's current readings and print the table after each"), RunWatchCommand},
    };
    return commands;
}

int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    TCliContext context(arguments, out, err);
    int i = 0;
    for (; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            PrintHelp(out);
            return 0;
        }
        if (a == QLatin1String("--version")) {
            out << "quorvel-cli " << ProgramVersionText(0) << '\n';
            return 0;
        }
        if (a == QLatin1String("--data")) {
            if (i + 1 >= arguments.size()) {
                err << "quorvel-cli: --data needs a folder\n";
                return 2;
            }
            context.dataFolder = arguments.at(++i);
            continue;
        }
        if (a.startsWith(QLatin1String("--"))) {
            err << "quorvel-cli: unknown option " << a << '\n';
            return 2;
        }
        break;
    }
    if (i >= arguments.size()) {
        PrintHelp(err);
        return 2;
    }
    const QString name = arguments.at(i);
    for (const TCliCommand& c : CliCommands()) {
        if (c.name != name)
            continue;
        try {
            return c.run(context, arguments.mid(i + 1));
        } catch (const EError& e) {
            err << "quorvel-cli: " << e.Message() << '\n';
        } catch (const std::exception& e) {
            err << "quorvel-cli: " << e.what() << '\n';
        }
        return 1;
    }
    err << "quorvel-cli: unknown command " << name << " (see --help)\n";
    return 2;
}
