/*
 * Runs one quorvel-cli command line from its arguments to its exit code. RunCli stores the global
 * options in a TCliContext, looks the command up in the table of CliCommands and calls its
 * function with the arguments that follow the name. The context opens the session on first use and
 * shares it with the helpers below, so the options must be stored before anything asks for the
 * session. Helpers report failure by throwing, and RunCli alone turns exceptions into a message on
 * err and a code.
 */
#include "app/cli_commands.h"

#include "platform/system_info.h"
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Writes to the stream it is given, because the text is the answer to --help on out but a
// complaint on err when no command was named.
void PrintHelp(QTextStream& out) {
    out << "usage: quorvel-cli [--data DIR] [--connect-timeout MS] COMMAND [ARGS...]\n"
           "       quorvel-cli --help | --version\n\n"
           "Global options:\n"
           "  --data DIR             data folder to use (default: the one the settings give)\n"
           "  --connect-timeout MS   how long info, logs, download and schedule wait for a\n"
           "                         controller to take a connection (default 10000); a request\n"
           "                         that cannot reach it gives up after one and a half times\n"
           "                         that, and so does an answer of info or logs that does\n"
           "                         not end\n"
           "  --help                 show this text\n"
           "  --version              show the program version\n";
    out << "\nCommands:\n";
    for (const TCliCommand& c : CliCommands()) {
        // Summaries start in column 43: two blanks, the call, then 41 minus its length in blanks.
        // A call of 40 characters still leaves one blank; a longer one puts its summary on a line
        // of its own, indented by 43.
        const QString call = c.name + QLatin1Char(' ') + c.usage;
        out << "  " << call;
        if (call.size() > 40)
            out << '\n' << QString(43, QLatin1Char(' '));
        else
            out << QString(41 - call.size(), QLatin1Char(' '));
        out << c.summary << '\n';
    }
}

// The value of --connect-timeout: milliseconds from 1 to 600000.
std::optional<int> ConnectTimeout(const QStringList& value, QTextStream& err) {
    // The list holds the one argument after the option, or nothing when the option came last.
    if (value.isEmpty()) {
        err << "quorvel-cli: --connect-timeout needs milliseconds\n";
        return std::nullopt;
    }
    // Caught here because the global options are read outside the try block of RunCli, where a
    // throw would leave RunCli without an exit code.
    try {
        return TCliArguments::ParseInt(QStringLiteral("--connect-timeout"), value[0], 1, 600000);
    } catch (const ECliUsage& e) {
        err << "quorvel-cli: " << e.Message() << '\n';
        return std::nullopt;
    }
}

} // namespace

TCliContext::TCliContext(const QStringList& args, QTextStream& o, QTextStream& e)
    : arguments(args), out(o), err(e), sink(e) {}

// With FOpen set, Session returns the open session before it looks at the options, so dataFolder
// and controllerLimits have no part in opening one here.
TCliContext::TCliContext(TSession& session, QTextStream& o, QTextStream& e)
    : out(o), err(e), sink(e), FOpen(&session) {}

TSession& TCliContext::Session() {
    if (FOpen)
        return *FOpen;
    // The options are read at this moment only; changing them after the first call does not reach
    // the session. If the constructor throws, FSession stays empty and a later call tries again.
    if (!FSession) {
        TSessionOptions options;
        options.arguments = arguments;
        options.dataFolder = dataFolder;
        options.controllerLimits = controllerLimits;
        FSession = std::make_unique<TSession>(options, sink);
        // The language comes from the settings, so the catalogue can be switched only after the
        // session exists.
        if (QCoreApplication* app = QCoreApplication::instance())
            SwitchTranslation(*app, FSession->Settings().Language);
    }
    return *FSession;
}

// Drops everything from a < to the next >, so m<sup>3</sup> becomes m3. Entities such as &amp; are
// left as they are. The parameter is a copy, so the caller's text does not change.
QString PlainText(QString html) {
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return html.remove(tags);
}

// Takes only its own options out of the arguments, so the caller can still take others before it
// asks for the positionals. It leaves range.end at its default, for the caller to change.
TCliRange TakeRange(TCliContext& context, TCliArguments& arguments) {
    TCliRange range;
    range.from = arguments.TakeTime(QStringLiteral("--from"));
    range.to = arguments.TakeTime(QStringLiteral("--to"));
    TReduction& reduction = range.reduction;
    // Starts from the settings, so an option that is not given keeps the user's value. This must
    // come before --omit and --max are applied.
    reduction = context.Session().DefaultReduction();
    if (const std::optional<QString> omit = arguments.TakeValue(QStringLiteral("--omit"))) {
        // With "off" the mode keeps its value from the settings and only the switch is cleared;
        // with "3" the switch is set and the mode becomes 3. Other words, and numbers outside
        // 0..5, end as a usage mistake.
        reduction.omitSamples = *omit != QLatin1String("off");
        if (reduction.omitSamples)
            reduction.mode = TCliArguments::ParseInt(QStringLiteral("--omit"), *omit, 0, 5);
    }
    if (const std::optional<int> max = arguments.TakeInt(QStringLiteral("--max"), 1, 9999999))
        reduction.maxMeasShow = *max;
    return range;
}

// names must hold at least two entries, the serial and then the log, as Positionals(2) returns
// them. The log handed back belongs to the session's tree, so the caller must not delete it.
TSelectionResult SelectRange(TCliContext& context, const QStringList& names, const TCliRange& range,
                             TGroupLog*& log) {
    TSession& session = context.LoadedSession();
    log = session.FindLog(names[0], names[1]);
    if (!log) {
        // A device whose database cannot be read lists no log: that file is the answer.
        if (const TDevice* device = session.FindDevice(names[0]); device && device->Damage.IsSet())
            device->Damage.Throw();
        // Thrown as EError and not as ECliUsage: the command line was well formed, so the exit
        // code is 1.
        throw EError(TCli::tr("no log %1 of device %2").arg(names[1], names[0]));
    }
    // Calls the overload that takes the log itself. A limit that was not given is passed as 0,
    // which TakeTime never returns for a given one.
    return SelectRange(*log, range.from.value_or(0), range.to.value_or(0), range.reduction,
                       range.end);
}

void PrintEvents(TCliContext& context, QObject& loop) {
    // With loop as the context object the connection ends when the loop is destroyed. The lambda
    // holds context by reference, so the context must live at least as long as the loop.
    QObject::connect(
        &context.Session(), &TSession::EventAdded, &loop, [&context](const TEventLogEntry& entry) {
            context.out << SecondsText(entry.time) << '\t' << EventCategoryCaption(entry.category)
                        << '\t' << entry.description << '\n';
            // Flushed after each entry, so that a reader of a pipe or file sees it at once and not
            // when the buffer fills.
            context.out.flush();
        });
}

void RequireFolderOf(const QString& path) {
    // A relative path is resolved against the current directory, so a bare out.csv checks that
    // directory. Nothing is created here.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        throw EError(TCli::tr("%1: the folder %2 does not exist")
                         .arg(path, QDir::toNativeSeparators(folder)));
}

// Calls LoadDevices every time, so a command that needs the tree more than once should keep the
// reference.
TSession& TCliContext::LoadedSession() {
    TSession& session = Session();
    // The message takes the folder from the settings because dataFolder is empty when --data was
    // not given.
    if (!session.LoadDevices())
        throw EError(
            TCli::tr("the data folder %1 cannot be read").arg(session.Settings().DataFolder));
    return session;
}

const QList<TCliCommand>& CliCommands() {
    // Built once, on the first call, and kept until the program ends, so references to its entries
    // stay valid. The usage texts are only shown, in the help and in the errors of Positionals; a
    // new option must also be taken by the command's own function.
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
        {QStringLiteral("add-device"),
         QStringLiteral("HOST PORT [--name NAME] [--domain] [--plan PLAN]"),
         QStringLiteral("register a controller at an address"), RunAddDeviceCommand},
        {QStringLiteral("download"), QStringLiteral("SERIAL [--log NAME]... [--planned]"),
         QStringLiteral("download what is new from a registered controller"), RunDownloadCommand},
        {QStringLiteral("import"), QStringLiteral("FOLDER [--yes] [--log NAME]..."),
         QStringLiteral("import what is new from a folder that a controller exported"),
         RunImportCommand},
        {QStringLiteral("select"),
         QStringLiteral("SERIAL LOG [--from T] [--to T] [--omit MODE|off] [--max N] [--raw] "
                        "[--channels N,N...] [--csv FILE]"),
         QStringLiteral("the samples of a time range, whole or reduced, or written as CSV; "
                        "--channels keeps the channels of these numbers"),
         RunSelectCommand},
        {QStringLiteral("report"),
         QStringLiteral("SERIAL LOG [--from T] [--to T] [--omit MODE|off] [--max N] --pdf FILE"),
         QStringLiteral("the printed report of a time range, as a PDF file"), RunReportCommand},
        {QStringLiteral("graph"),
         QStringLiteral("SERIAL LOG [--from T] [--to T] [--omit MODE|off] [--max N] --image FILE "
                        "[--size WxH]"),
         QStringLiteral("the graph of a time range, as a PNG, BMP or JPEG picture"),
         RunGraphCommand},
        {QStringLiteral("references"), QString(),
         QStringLiteral("list the references of the references folder"), RunReferencesCommand},
        {QStringLiteral("reference"),
         QStringLiteral("create SERIAL LOG --from T --to T --name NAME [--description TEXT] "
                        "[--omit MODE|off] [--max N] | info NAME|FILE | delete NAME|FILE"),
         QStringLiteral("save a time range as a reference, show one or delete one"),
         RunReferenceCommand},
        {QStringLiteral("notes"), QStringLiteral("SERIAL LOG"),
         QStringLiteral("list the notes of a log"), RunNotesCommand},
        {QStringLiteral("note"),
         QStringLiteral("add SERIAL LOG SAMPLE_ID TEXT [--channel N] [--type ID] | "
                        "delete SERIAL LOG SAMPLE_ID [--channel N]"),
         QStringLiteral("add a note on a sample of a log (on every channel without --channel), "
                        "or delete one"),
         RunNoteCommand},
        {QStringLiteral("plan"),
         QStringLiteral("validate PLAN | next PLAN [--after TIME] [--count N]"),
         QStringLiteral("check a download plan (0 or the failing position), or its next times"),
         RunPlanCommand},
        {QStringLiteral("schedule"), QStringLiteral("[--for SECONDS] [--watch]"),
         QStringLiteral("run the devices' planned downloads as they fall due, until stopped; "
                        "--watch also polls the current readings and raises the limit alarms"),
         RunScheduleCommand},
        {QStringLiteral("watch"), QStringLiteral("SERIAL [--interval MS] [--count N]"),
         QStringLiteral("poll a device's current readings and print the table after each"),
         RunWatchCommand},
    };
    return commands;
}

int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    TCliContext context(arguments, out, err);
    int i = 0;
    // Stops at the first argument that is not a global option, so --data after the command name is
    // left to the command. --help and --version return at once, and nothing after them is checked.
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
            // Steps onto the value; the loop's own increment then passes it.
            context.dataFolder = arguments.at(++i);
            continue;
        }
        if (a == QLatin1String("--connect-timeout")) {
            // mid gives an empty list when nothing follows, so no check of the index is needed
            // here.
            const std::optional<int> ms = ConnectTimeout(arguments.mid(i + 1, 1), err);
            if (!ms)
                return 2;
            context.controllerLimits = TControllerLimits::WithConnectTimeout(*ms);
            ++i;
            continue;
        }
        // Only two dashes mark an option; an argument such as -x falls through and is looked up as
        // a command name.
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
        // Trimmed because a command without arguments, such as tree, would otherwise end in a
        // blank.
        TCliArguments commandArguments(
            arguments.mid(i + 1),
            QStringLiteral("quorvel-cli %1 %2").arg(c.name, c.usage).trimmed());
        try {
            // Opened before the command runs, so that a session that cannot be opened is reported
            // under the command's name and the command's messages come out in the chosen language.
            context.Session();
            return c.run(context, commandArguments);
        } catch (const ECliUsage& e) {
            err << "quorvel-cli " << name << ": " << e.Message() << '\n';
            return 2;
        } catch (const EError& e) {
            err << "quorvel-cli " << name << ": " << e.Message() << '\n';
        } catch (const std::exception& e) {
            err << "quorvel-cli " << name << ": " << e.what() << '\n';
        }
        // Reached only from the last two handlers, as a command that returns gives its own code.
        return 1;
    }
    err << "quorvel-cli: unknown command " << name << " (see --help)\n";
    return 2;
}
