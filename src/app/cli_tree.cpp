/*
 * Prints the devices of the loaded session as an indented tree. PrintTree walks from devices
 * through groups to logs and hands each log to PrintLog, which adds the channel lines; DamageText
 * supplies the mark for devices and logs alike.
 */
#include "app/cli_commands.h"

namespace {

// "  [damaged]  The file ... cannot be used: ..." after an item whose file cannot be read.
QString DamageText(const TFileDamage& damage) {
    // Empty for an undamaged item, so callers can append it without asking first.
    return damage.IsSet() ? QStringLiteral("  %1  %2").arg(TFileDamage::Mark(), damage.Text())
                          : QString();
}

void PrintLog(const TGroupLog& log, QTextStream& out) {
    // A damaged log gets its name and the damage only: its times, sample count and channels are
    // not asked for.
    if (log.Damage.IsSet()) {
        out << "    " << TCli::tr("Log %1").arg(log.GetShortName()) << "  " << log.LogName()
            << DamageText(log.Damage) << '\n';
        return;
    }
    out << "    " << TCli::tr("Log %1").arg(log.GetShortName()) << "  " << log.LogName() << "  "
        << TimeText(log.StartLogTimeMeas()) << " .. " << TimeText(log.EndLogTimeMeas()) << "  "
        << TCli::tr("%1 samples").arg(log.MeasCount())
        << (log.LogFinished() ? QString() : QStringLiteral("  ") + TCli::tr("(running)")) << '\n';
    // Num() counts from 0 and is shown plus one, the same numbering that ChannelPlaces in the
    // select command matches against.
    for (const TChannel* channel : log.Channels)
        out << "      ch" << channel->Num() + 1 << "  " << channel->Name() << "  "
            << channel->GetModeText() << '\n';
}

// The tree as text: one line per device, group, log and channel, indented by level.
void PrintTree(const TDevices& devices, QTextStream& out) {
    for (const TDevice* device : devices) {
        out << device->SerialNo() << "  " << device->Name() << DamageText(device->Damage) << '\n';
        for (const TGroup* group : device->Groups) {
            out << "  " << TCli::tr("Group %1").arg(group->Num() + 1) << "  " << group->Name()
                << '\n';
            for (const TGroupLog* log : group->Logs)
                PrintLog(*log, out);
        }
    }
}

} // namespace

int RunTreeCommand(TCliContext& context, TCliArguments& arguments) {
    arguments.Positionals(0);
    PrintTree(context.LoadedSession().Devices(), context.out);
    return 0;
}
