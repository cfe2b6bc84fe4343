/*
 * Talks to controllers over the network and registers new ones in the session. The two queries
 * turn a HOST:PORT word into an address, send one request through the session's query object and
 * print the answer as tab-separated lines. Registration checks its words first and changes the
 * session last, so a rejected argument leaves no half-configured device behind.
 */
#include "app/cli_commands.h"

#include "plans/plan_evaluator.h"
#include "session/controller_queries.h"
#include "session/device_editing.h"
#include "session/download_plans.h"

int RunInfoCommand(TCliContext& context, TCliArguments& arguments) {
    const auto [host, port] = TCliArguments::ParseAddress(arguments.Positionals(1)[0]);
    TWebDeviceInfo info = context.Session().Queries().IdentityRequest(host, port);
    if (!info.Read())
        throw EError(QStringLiteral("%1:%2: %3").arg(host).arg(port).arg(info.ErrorText));
    // Read and Valid are separate hurdles: the first fails when no answer could be read, the
    // second when an answer came but is no identity. The raw text is shown in the second case
    // because it tells what answered at that address.
    if (!info.Valid)
        throw EError(TCli::tr("the answer of %1:%2 is no device identity:\n%3")
                         .arg(host)
                         .arg(port)
                         .arg(info.RawText));
    const std::pair<QString, QString> rows[] = {
        {TCli::tr("Device name"), info.DeviceName},
        {TCli::tr("MAC address"), info.MacAddress},
        {TCli::tr("Serial number"), info.SerialNumber},
        {TCli::tr("Hardware version"), info.HardwareVersion},
        {TCli::tr("Software version"), info.SoftwareVersion},
        {TCli::tr("Free memory"), info.FreeMemory},
    };
    for (const auto& [caption, value] : rows)
        context.out << caption << '\t' << value << '\n';
    return 0;
}

int RunLogsCommand(TCliContext& context, TCliArguments& arguments) {
    const auto [host, port] = TCliArguments::ParseAddress(arguments.Positionals(1)[0]);
    // The log query wants a device, so a nameless local one carries just the address. It is not
    // registered in the session and ends with this function.
    TDevice device(QString(), nullptr);
    device.SetNetIP(host);
    device.SetNetPort(port);
    TWebDevicePlainLogs logs = context.Session().Queries().LogListRequest(device);
    if (!logs.Read())
        throw EError(TCli::tr("%1:%2: no log list").arg(host).arg(port) +
                     QStringLiteral(" (%1)").arg(logs.ErrorText));
    for (int i = 0; i < logs.Count(); ++i) {
        const TPlainLog& log = logs.Item(i);
        // An end time of 0 marks a log that is still recording, so it must be tested before the
        // value is formatted as a time.
        context.out << log.LogId << '\t' << log.GroupNumber << '\t' << log.LogName << '\t'
                    << log.DisplayName() << '\t' << TimeText(log.StartTime) << '\t'
                    << (log.EndTime == 0 ? TCli::tr("running") : TimeText(log.EndTime)) << '\n';
    }
    return 0;
}

int RunAddDeviceCommand(TCliContext& context, TCliArguments& arguments) {
    TDeviceAddress address;
    address.domain = arguments.TakeFlag(QStringLiteral("--domain"));
    const QString name = arguments.TakeValue(QStringLiteral("--name")).value_or(QString());
    const std::optional<QString> plan = arguments.TakeValue(QStringLiteral("--plan"));
    const QStringList words = arguments.Positionals(2);
    // Validate returns 0 for a correct plan and otherwise the position of the fault, which the
    // message passes on. This has to stay ahead of RegisterDevice, or a mistyped plan would leave
    // the device registered without it.
    if (plan && TPlanEvaluator::Validate(*plan) != 0)
        throw ECliUsage(TCli::tr("the plan \"%1\" is wrong at character %2")
                            .arg(*plan)
                            .arg(TPlanEvaluator::Validate(*plan)));
    address.host = words[0];
    address.port = TCliArguments::ParseInt(TCli::tr("port"), words[1], 1, 65535);
    if (address.host.trimmed().isEmpty())
        throw ECliUsage(TCli::tr("the host \"%1\" is empty").arg(address.host));
    TDevice& device = context.Session().Editing().RegisterDevice(address, name);
    if (plan)
        context.Session().Plans().SetDevicePlan(device, true, *plan);
    context.out << device.SerialNo() << '\t' << device.Name() << '\n';
    return 0;
}
