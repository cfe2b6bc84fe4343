#include "app/cli_download.h"

#include "common/event_log.h"
#include "protocol/device_actions.h"
#include "protocol/device_info.h"
#include "protocol/download_job.h"
#include "protocol/plain_logs.h"
#include "store/data_paths.h"
#include "store/device.h"
#include "store/main_db_manager.h"

#include <QCoreApplication>
#include <mutex>

namespace {

// Prints the job's events and a progress line; the job calls it from its own thread.
class TCliDownloadSink : public TDownloadSink {
public:
    explicit TCliDownloadSink(QTextStream& out) : FOut(out) {}
    void Event(TDateTime time, int category, const QString& text) override {
        Print(SecondsText(time) + u'\t' +
              EventCategoryCaption(category) + u'\t' + text);
    }
    void Completed() override { Print(QStringLiteral("Download Completed!")); }
    void Failed() override { Print(QStringLiteral("Download Failed!")); }
    void Progress(int log, int logs, int parts, int part) override {
        const int percent = DownloadPercent(log, logs, parts, part);
        if (percent != FPercent)
            Print(QStringLiteral("progress %1% (log %2/%3)").arg(percent).arg(std::min(log, logs)).arg(logs));
        FPercent = percent;
    }

private:
    void Print(const QString& line) {
        std::lock_guard<std::mutex> lock(FLock);
        FOut << line << '\n';
        FOut.flush();
    }

    QTextStream& FOut;
    std::mutex FLock;
    int FPercent = -1;
};

} // namespace

int RunAddDeviceCommand(TCliContext& context, const QStringList& arguments) {
    QStringList positional = arguments;
    const bool domain = positional.removeAll(QStringLiteral("--domain")) > 0;
    QString name;
    const int nameAt = positional.indexOf(QStringLiteral("--name"));
    if (nameAt >= 0 && nameAt + 1 < positional.size()) {
        name = positional.takeAt(nameAt + 1);
        positional.removeAt(nameAt);
    }
    bool portOk = false;
    const int port = positional.value(1).toInt(&portOk);
    if (positional.size() != 2 || !portOk || port <= 0 || port > 65535) {
        context.err << "usage: quorvel-cli [--data DIR] add-device HOST PORT [--name NAME] [--domain]\n";
        return 2;
    }
    const TDateTime now = NowDateTime();
    const QString stamp = FormatDateTime(QStringLiteral("yymmddhhnnsszzz"), now);
    TDevices devices(context.DataFolder());
    TDevice* device = devices.FindOrAddBySerial(PlaceholderSerial(now));
    device->SetName(name.isEmpty() ? QCoreApplication::translate("Devices", "Device") + u' ' + stamp : name);
    device->SetNetSrvAct(true);
    device->SetNetAskDomain(domain);
    (domain ? device->SetNetDomain(positional[0]) : device->SetNetIP(positional[0]));
    device->SetNetPort(port);
    device->SetChecked(true);
    TMainDBManager(devices.Folder).SaveDevice(*device, false);
    context.out << device->SerialNo() << '\t' << device->Name() << '\n';
    return 0;
}

int RunDownloadCommand(TCliContext& context, const QStringList& arguments) {
    QStringList rest = arguments;
    const bool planned = rest.removeAll(QStringLiteral("--planned")) > 0;
    QStringList chosen;
    for (int i = rest.indexOf(QStringLiteral("--log")); i >= 0; i = rest.indexOf(QStringLiteral("--log"))) {
        if (i + 1 >= rest.size())
            break;
        chosen << rest.takeAt(i + 1);
        rest.removeAt(i);
    }
    if (rest.size() != 1 || (planned && !chosen.isEmpty())) {
        context.err << "usage: quorvel-cli [--data DIR] download SERIAL [--log NAME]... [--planned]\n";
        return 2;
    }
    TAppSettings& settings = context.Settings();
    TDevices devices(settings.DataFolder);
    if (devices.Load(false, &context.sink))
        return 1;
    TDevice* device = devices.FindBySerial(rest[0]);
    if (!device) {
        context.err << "quorvel-cli: no registered device " << rest[0] << '\n';
        return 1;
    }
    const QString userAgent = THttpClient::UserAgent(settings.Language);
    TWebDeviceInfo info(device->GetHost(), device->NetPort(), userAgent);
    switch (CheckDeviceIdentity(devices, device, false, info)) {
    case TIdentityCheck::ConnectionError:
        context.err << ConnectionErrorText() << '\n';
        return 1;
    case TIdentityCheck::Incompatible:
        context.err << IncompatibleDeviceText() << '\n';
        return 1;
    case TIdentityCheck::Ready:
        break;
    }
    std::optional<QStringList> names;
    if (!planned) {
        if (chosen.isEmpty()) {
            TWebDevicePlainLogs logs(device, userAgent);
            if (logs.Read() == 0)
                chosen = logs.ChosenLogNames(false).value_or(QStringList());
        }
        names = chosen;
    }
    const TDownloadOptions options = DownloadOptionsFor(settings);
    TCliDownloadSink sink(context.out);
    TDownloadThr job(*device, names, sink, options);
    job.start(QThread::LowPriority);
    while (!job.wait(50))
        QCoreApplication::processEvents();
    return job.Succeeded() ? 0 : 1;
}
