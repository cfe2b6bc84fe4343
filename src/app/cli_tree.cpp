#include "app/cli_tree.h"

#include "store/device.h"

namespace {

void PrintLog(const TGroupLog& log, QTextStream& out) {
    out << "    Log " << log.GetShortName() << "  " << log.LogName() << "  "
        << TimeText(log.StartLogTimeMeas()) << " .. " << TimeText(log.EndLogTimeMeas()) << "  "
        << log.MeasCount() << " samples" << (log.LogFinished() ? "" : "  (running)") << '\n';
    for (const TChannel* channel : log.Channels)
        out << "      ch" << channel->Num() << "  " << channel->Name() << "  "
            << channel->GetModeText() << '\n';
}

} // namespace

void PrintTree(const TDevices& devices, QTextStream& out) {
    for (const TDevice* device : devices) {
        out << device->SerialNo() << "  " << device->Name() << '\n';
        for (const TGroup* group : device->Groups) {
            out << "  Group " << group->Num() + 1 << "  " << group->Name() << '\n';
            for (const TGroupLog* log : group->Logs)
                PrintLog(*log, out);
        }
    }
}

int RunTreeCommand(TCliContext& context, const QStringList& arguments) {
    if (!arguments.isEmpty()) {
        context.err << "usage: quorvel-cli [--data DIR] tree\n";
        return 2;
    }
    TDevices devices(context.DataFolder());
    if (devices.Load(false, &context.sink))
        return 1;
    PrintTree(devices, context.out);
    return 0;
}
