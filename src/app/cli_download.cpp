/*
 * Starts one download job in the session and waits in a local event loop until the session reports
 * its end. Progress and the final result arrive as signals; the finishing one stores the outcome
 * and quits the loop, and that outcome becomes the exit code.
 */
#include "app/cli_commands.h"
#include "session/transfers.h"

#include <QCoreApplication>
#include <QEventLoop>

int RunDownloadCommand(TCliContext& context, TCliArguments& arguments) {
    const bool planned = arguments.TakeFlag(QStringLiteral("--planned"));
    const QStringList chosen = arguments.TakeValues(QStringLiteral("--log"));
    const QString serial = arguments.Positionals(1)[0];
    if (planned && !chosen.isEmpty())
        throw ECliUsage(TCli::tr("--planned takes no --log"));
    TSession& session = context.LoadedSession();
    if (!session.FindDevice(serial))
        throw EError(TCli::tr("no registered device %1").arg(serial));
    // --planned excludes --log, checked above, so three cases remain: the planned logs, the named
    // logs, or, with neither option, every listed log.
    const TLogChoice choice = planned            ? TLogChoice::PlannedLogs()
                              : chosen.isEmpty() ? TLogChoice::EveryListedLog()
                                                 : TLogChoice::NamedLogs(chosen);

    QEventLoop loop;
    bool succeeded = false;
    PrintEvents(context, loop);
    // Connected before the job starts so that no progress is missed. The handlers capture locals
    // by reference; with the loop as context object they are disconnected when it is destroyed.
    QObject::connect(&session, &TSession::DownloadProgress, &loop,
                     [&](const QString&, int percent) {
                         context.out << TCli::tr("progress %1%").arg(percent) << '\n';
                         context.out.flush();
                     });
    QObject::connect(&session, &TSession::DownloadFinished, &loop, [&](const QString&, bool ok) {
        succeeded = ok;
        context.out << (ok ? TCli::tr("Download Completed!") : TCli::tr("Download Failed!"))
                    << '\n';
        loop.quit();
    });
    const TDeviceActionResult started = session.Transfers().Download(serial, choice);
    // A job that did not start must end the command here, because the loop below is left through
    // the finishing signal.
    if (!started.Succeeded())
        throw EError(started.Text().replace(QStringLiteral("\n\n"), QStringLiteral(" ")));
    loop.exec();
    return succeeded ? 0 : 1;
}
