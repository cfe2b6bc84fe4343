/*
 * Imports a folder into the loaded session without asking anyone. The sink defined here receives
 * what the import reports while it runs: messages go to the context's message sink, events into
 * the session's event log, and detail lines straight to the output. The import's outcome then
 * decides between an error, exit code 0 and exit code 1.
 */
#include "app/cli_commands.h"
#include "session/transfers.h"

#include "import/folder_import.h"

#include <QObject>

namespace {

// Prints the import's details and events as they come, its messages on the error stream, and
// answers its question as --yes says.
class TCliImportSink : public TImportSink {
public:
    TCliImportSink(TCliContext& context, bool yes) : FContext(context), FYes(yes) {}

    void ShowError(const QString& text) override { FContext.sink.ShowError(text); }
    void Warning(const QString& text) override { FContext.sink.Warning(text); }
    void Information(const QString& text) override { FContext.sink.Information(text); }
    void Event(int category, const QString& text) override {
        FContext.Session().AddEvent(0, text, category);
    }
    // The question is printed together with the answer given for the user, so the output records
    // what was decided. The list of logs is not printed.
    bool ConfirmUnlistedLogs(const QString& question, const QStringList&) override {
        FContext.out << question << '\n' << (FYes ? TCli::tr("Yes") : TCli::tr("No")) << '\n';
        FContext.out.flush();
        return FYes;
    }
    void LogLine(const QStringList& texts) override {
        FContext.out << texts.join(QLatin1Char('\t')) << '\n';
        FContext.out.flush();
    }

private:
    // Held by reference, so the context must outlive the sink.
    TCliContext& FContext;
    bool FYes;
};

} // namespace

int RunImportCommand(TCliContext& context, TCliArguments& arguments) {
    const bool yes = arguments.TakeFlag(QStringLiteral("--yes"));
    const QStringList logs = arguments.TakeValues(QStringLiteral("--log"));
    const QString folder = arguments.Positionals(1)[0];
    TSession& session = context.LoadedSession();
    // Serves as the receiver for the event printing, which therefore lasts until this function
    // returns. It is set up before the import so that the import's own events are printed.
    QObject events;
    PrintEvents(context, events);
    TCliImportSink sink(context, yes);
    const TImportOutcome outcome = session.Transfers().ImportFolder(folder, sink, logs).outcome;
    // The devices are reloaded whatever the outcome, and before the error below can leave the
    // function.
    session.LoadDevices();
    // The desktop program ends such an import without a word.
    if (outcome == TImportOutcome::Incomplete)
        throw EError(
            TCli::tr("%1 lacks a device or log database: nothing was imported").arg(folder));
    return outcome == TImportOutcome::Imported ? 0 : 1;
}
