#pragma once

#include "app/cli_arguments.h"
#include "app/cli_message_sink.h"
#include "presentation/log_selection.h"
#include "session/session.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <memory>

// What every subcommand gets: the global options, the output streams and the session.
class TCliContext {
public:
    TCliContext(const QStringList& arguments, QTextStream& out, QTextStream& err);
    // Commands on a session that is already open (the window's), which must outlive this.
    TCliContext(TSession& session, QTextStream& out, QTextStream& err);

    QString dataFolder;                 // from --data; empty means the folder the settings give
    TControllerLimits controllerLimits; // from --connect-timeout
    QStringList arguments;
    QTextStream& out;
    QTextStream& err;
    TCliMessageSink sink;

    // Made on first use, with the data folder of --data when given; installs the chosen
    // language's catalogue when an application object exists.
    TSession& Session();
    // The session with its device tree loaded.
    TSession& LoadedSession();

private:
    std::unique_ptr<TSession> FSession;
    TSession* FOpen = nullptr;
};

struct TCliCommand {
    QString name;
    QString usage;   // arguments after the name
    QString summary; // one line for --help
    std::function<int(TCliContext&, TCliArguments&)> run;
};

// Every subcommand of quorvel-cli, in the order --help lists them.
const QList<TCliCommand>& CliCommands();

// Parses the global options, then runs the named subcommand; returns the exit code: 0 done,
// 1 failed, 2 a mistake in the command line.
int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err);

int RunTreeCommand(TCliContext& context, TCliArguments& arguments);
int RunSettingsCommand(TCliContext& context, TCliArguments& arguments);
int RunConvertCommand(TCliContext& context, TCliArguments& arguments);
int RunLastSampleIdCommand(TCliContext& context, TCliArguments& arguments);
int RunInfoCommand(TCliContext& context, TCliArguments& arguments);
int RunLogsCommand(TCliContext& context, TCliArguments& arguments);
int RunAddDeviceCommand(TCliContext& context, TCliArguments& arguments);
int RunDownloadCommand(TCliContext& context, TCliArguments& arguments);
int RunImportCommand(TCliContext& context, TCliArguments& arguments);
int RunSelectCommand(TCliContext& context, TCliArguments& arguments);
int RunReportCommand(TCliContext& context, TCliArguments& arguments);
int RunGraphCommand(TCliContext& context, TCliArguments& arguments);
int RunWatchCommand(TCliContext& context, TCliArguments& arguments);
int RunPlanCommand(TCliContext& context, TCliArguments& arguments);
int RunScheduleCommand(TCliContext& context, TCliArguments& arguments);
int RunReferencesCommand(TCliContext& context, TCliArguments& arguments);
int RunReferenceCommand(TCliContext& context, TCliArguments& arguments);
int RunNotesCommand(TCliContext& context, TCliArguments& arguments);
int RunNoteCommand(TCliContext& context, TCliArguments& arguments);

// A rich-text label as plain console text.
QString PlainText(QString html);

// The time range of select, report and graph: --from T, --to T, and --omit MODE|off and --max N
// over the reduction of the settings.
struct TCliRange {
    std::optional<TDateTime> from;
    std::optional<TDateTime> to;
    TReduction reduction;
    // select ends with the --to second; report, graph and reference widen as "Generate" does.
    TRangeEnd end = TRangeEnd::Generate;
};
TCliRange TakeRange(TCliContext& context, TCliArguments& arguments);
// The range of the log named SERIAL LOG, selected as "Generate" does; throws when there is no
// such log. The log stays in the loaded session.
TSelectionResult SelectRange(TCliContext& context, const QStringList& names, const TCliRange& range,
                             TGroupLog*& log);
// The session's event log entries, printed as they come while the loop runs.
void PrintEvents(TCliContext& context, QObject& loop);
// Throws when the folder that is to hold an output file does not exist.
void RequireFolderOf(const QString& path);
