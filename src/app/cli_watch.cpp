/*
 * Watches one device: an event loop runs while the session's signals print a table for each update
 * of the readings and a line for each warning between them. Both handlers have the local loop as
 * their context object, so the connections end with it and cannot outlive the locals they capture
 * by reference.
 */
#include "app/cli_commands.h"
#include "session/live_readings.h"

#include "live/current_table.h"

#include <QEventLoop>

namespace {

void PrintTable(QTextStream& out, TCurrMeasDevice& device, int averageMethod, bool milliseconds) {
    for (const TCurrentRow& row : CurrentTableRows(device, averageMethod, false)) {
        if (!row.visible)
            continue;
        QStringList cells;
        for (const TCurrentCell& cell : row.cells)
            cells << cell.text.trimmed();
        out << cells.join(QLatin1Char('\t')) << '\n';
    }
    out << PlainText(LastUpdateText(device, milliseconds)) << '\n';
    // Flushed after each table, so a reader at the other end of a pipe gets it while the loop goes
    // on.
    out.flush();
}

} // namespace

int RunWatchCommand(TCliContext& context, TCliArguments& arguments) {
    const std::optional<int> interval =
        arguments.TakeInt(QStringLiteral("--interval"), 0, 86400000);
    // Without the option the count is 0, which means no limit.
    const int count = arguments.TakeInt(QStringLiteral("--count"), 0, 1000000000).value_or(0);
    const QString serial = arguments.Positionals(1)[0];
    TSession& session = context.LoadedSession();
    const std::shared_ptr<TCurrMeasDevice> device = session.Live().Watch(serial);
    if (!device)
        throw EError(TCli::tr("no registered device %1").arg(serial));
    TCMAskDevicesThr& poller = session.Live().Poller();
    if (interval)
        poller.SetInterval(*interval);
    const TAppSettings& settings = session.Settings();
    QEventLoop loop;
    // Readings leaving their range or coming back, as the program's event log tells them.
    QObject::connect(&session, &TSession::EventAdded, &loop, [&](const TEventLogEntry& entry) {
        if (entry.category == ecWarning)
            context.out << EventCategoryCaption(entry.category) << '\t' << entry.description
                        << '\n';
    });
    int shown = 0;
    QObject::connect(&session, &TSession::CurrentReadingsUpdated, &loop, [&] {
        PrintTable(context.out, *device, settings.CMAVGCalcMethod, settings.SwitchHsp);
        // With a count of 3 the third table quits the loop. An interval of 0 asks for the next
        // measurement as soon as a table is printed; a missing interval does not equal 0, so the
        // poller then keeps its own pace.
        if (count > 0 && ++shown >= count)
            loop.quit();
        else if (interval == 0)
            poller.MeasureNow();
    });
    loop.exec();
    return 0;
}
