#include "app/cli_watch.h"

#include "live/current_table.h"
#include "live/poller.h"
#include "protocol/http_client.h"
#include "store/device.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

QString PlainText(QString html) {
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return html.remove(tags);
}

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
    out.flush();
}

} // namespace

int RunWatchCommand(TCliContext& context, const QStringList& arguments) {
    QStringList args = arguments;
    int interval = -1;
    int count = 0;
    bool ok = true;
    for (const auto& [name, target] : {std::pair{QStringLiteral("--interval"), &interval},
                                       std::pair{QStringLiteral("--count"), &count}}) {
        const int at = args.indexOf(name);
        if (at >= 0 && at + 1 < args.size()) {
            *target = args.takeAt(at + 1).toInt(&ok);
            args.removeAt(at);
        }
    }
    if (args.size() != 1 || !ok || count < 0 || !QCoreApplication::instance()) {
        context.err << "usage: quorvel-cli [--data DIR] watch SERIAL [--interval MS] [--count N]\n";
        return 2;
    }
    TAppSettings& settings = context.Settings();
    TDevices devices(settings.DataFolder);
    if (devices.Load(true, &context.sink))
        return 1;
    TDevice* device = devices.FindBySerial(args[0]);
    if (!device) {
        context.err << "quorvel-cli: no registered device " << args[0] << '\n';
        return 1;
    }
    // Watched on request, whatever the device's own options say.
    device->SetChecked(true);
    device->SetNetSrvAct(true);
    device->SetNetCMAct(true);
    TCurrMeasDevices polled;
    TCMAskDevicesThr poller(polled, interval >= 0 ? interval : settings.CMAskIntervalMS,
                            THttpClient::UserAgent(settings.Language));
    int shown = 0;
    poller.OnDeviceUpdated = [&](TCurrMeasDevice& updated) {
        PrintTable(context.out, updated, settings.CMAVGCalcMethod, settings.SwitchHsp);
        ++shown;
        if (interval == 0)
            poller.MeasureNow();
    };
    poller.SyncDevices(devices);
    polled.CurrentDevice = polled.FindBySerial(args[0]);
    while (count == 0 || shown < count)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    return 0;
}
