// Opens the main window on a data folder, optionally downloads every networked device through the
// window as the user would, focuses the first log and saves a picture of the screen. Run it under
// xvfb-run to picture the real window without a desktop.
#include "shell/ui/device_tree.h"
#include "shell/ui/main_form.h"
#include "shell/ui/report_page.h"
#include "store/app_settings.h"
#include "store/device.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QScreen>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdio>

namespace {

void WaitFor(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

void DownloadAll(TMainForm& form) {
    for (TDevice* device : form.Devices())
        if (device->NetSrvAct())
            form.StartDeviceAction(*device, daDownload, true);
    WaitFor([&form] { return !form.Devices().AnyDownloading(); }, 120000);
}

void FocusFirstLog(TMainForm& form) {
    QTreeWidget* tree = form.ReportPage()->LogsTree();
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (TDevTreeOperator::Level(*it) == tlLog) {
            tree->setCurrentItem(*it);
            return;
        }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Saves a picture of Quorvel's main window."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("data"), QStringLiteral("Data folder to open."), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("PNG file to write."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("download"), QStringLiteral("Download every networked device first.")});
    parser.process(app);
    if (!parser.isSet(QStringLiteral("out")))
        parser.showHelp(2);

    TAppSettings settings({}, nullptr, ProgramFolder(), parser.value(QStringLiteral("data")));
    settings.ReadSettings();
    TMainForm form(settings);
    form.setGeometry(0, 0, 1280, 800);
    form.show();
    WaitFor([&form] { return form.isVisible(); }, 5000);
    if (parser.isSet(QStringLiteral("download")))
        DownloadAll(form);
    FocusFirstLog(form);
    WaitFor([] { return false; }, 800); // let the window settle and paint

    const QString out = parser.value(QStringLiteral("out"));
    if (!form.screen()->grabWindow(0).save(out)) {
        std::fprintf(stderr, "quorvel-screenshot: cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}
