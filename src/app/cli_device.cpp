#include "app/cli_device.h"

#include "protocol/device_info.h"
#include "protocol/http_client.h"
#include "protocol/plain_logs.h"
#include "store/device.h"

namespace {

bool ReadAddress(const QString& text, QString& host, int& port) {
    const int colon = text.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    port = colon > 0 ? text.mid(colon + 1).toInt(&ok) : 80;
    host = colon > 0 ? text.left(colon) : text;
    return !host.isEmpty() && (colon < 0 || (ok && port > 0 && port < 65536));
}

} // namespace

int RunInfoCommand(TCliContext& context, const QStringList& arguments) {
    QString host;
    int port = 0;
    if (arguments.size() != 1 || !ReadAddress(arguments[0], host, port)) {
        context.err << "usage: quorvel-cli info HOST[:PORT]\n";
        return 2;
    }
    TWebDeviceInfo info(host, port, THttpClient::UserAgent(context.Settings().Language));
    if (info.Read() != 0) {
        context.err << "quorvel-cli: " << host << ':' << port << ": " << info.RawText << '\n';
        return 1;
    }
    if (!info.Valid) {
        context.err << "quorvel-cli: the answer is no device identity:\n" << info.RawText << '\n';
        return 1;
    }
    context.out << "Device name\t" << info.DeviceName << "\nMAC address\t" << info.MacAddress
                << "\nSerial number\t" << info.SerialNumber << "\nHardware version\t"
                << info.HardwareVersion << "\nSoftware version\t" << info.SoftwareVersion
                << "\nFree memory\t" << info.FreeMemory << '\n';
    return 0;
}

int RunLogsCommand(TCliContext& context, const QStringList& arguments) {
    TDevice device(QString(), nullptr);
    QString host;
    int port = 0;
    if (arguments.size() != 1 || !ReadAddress(arguments[0], host, port)) {
        context.err << "usage: quorvel-cli logs HOST[:PORT]\n";
        return 2;
    }
    device.SetNetIP(host);
    device.SetNetPort(port);
    TWebDevicePlainLogs logs(&device, THttpClient::UserAgent(context.Settings().Language));
    if (logs.Read() != 0) {
        context.err << "quorvel-cli: no log list from " << host << ':' << port << '\n';
        return 1;
    }
    for (int i = 0; i < logs.Count(); ++i) {
        const TPlainLog& log = logs.Item(i);
        context.out << log.LogId << '\t' << log.GroupNumber << '\t' << log.LogName << '\t'
                    << log.DisplayName() << '\t' << TimeText(log.StartTime) << '\t'
                    << (log.EndTime == 0 ? QStringLiteral("running") : TimeText(log.EndTime))
                    << '\n';
    }
    return 0;
}
