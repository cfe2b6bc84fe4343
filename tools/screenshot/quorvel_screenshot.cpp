// Opens the main window on a data folder, optionally downloads every networked device through the
// window as the user would, shows the page and log asked for and saves a picture of the screen.
// Run it under xvfb-run to picture the real window without a desktop.
#include "applets/ui/applets_page.h"
#include "applets/ui/sandbox.h"
#include "graph/ui/custom_note_form.h"
#include "graph/ui/graph_form.h"
#include "graph/ui/note_appear_editor_form.h"
#include "import/ui/import_folder_dialog.h"
#include "import/ui/task_form.h"
#include "platform/translations.h"
#include "presentation/ui/report_table_model.h"
#include "protocol/ui/logs_import_form.h"
#include "references/reference_library.h"
#include "references/ui/edit_reference_form.h"
#include "references/ui/ref_log_info_dialog.h"
#include "session/session.h"
#include "shell/ui/app_settings_page.h"
#include "shell/ui/device_settings_page.h"
#include "shell/ui/device_tree.h"
#include "shell/ui/main_form.h"
#include "shell/ui/report_page.h"
#include "widgets/gui_sinks.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdio>

namespace {

// Runs the event loop while it waits, so timers, downloads and painting go on. The condition is
// tested before each round, and running out of time is not reported: callers that care must test
// again. A condition that is never true makes it a plain delay.
void WaitFor(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Starts every networked device before waiting, so the downloads share one limit of two minutes.
// When it passes, the program goes on with whatever has arrived.
void DownloadAll(TMainForm& form) {
    for (TDevice* device : form.Devices())
        if (device->NetSrvAct())
            form.StartDeviceAction(*device, daDownload, true);
    WaitFor([&form] { return !form.Devices().AnyDownloading(); }, 120000);
}

// "SERIAL/LOGNAME", or the first log of the tree when empty; false when there is no such log.
bool FocusLog(TMainForm& form, const QString& serialAndLog) {
    // Only the first slash separates: "123/a/b" means the log "a/b" of serial "123".
    QTreeWidget* tree = form.ReportPage()->LogsTree();
    const QString serial = serialAndLog.section(u'/', 0, 0);
    const QString logName = serialAndLog.section(u'/', 1);
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const TGroupLog* log = TDeviceTree::ItemLog(*it);
        // Items that stand for no log are passed over, so an empty request lands on the first real
        // log and not on its parent item.
        if (!log)
            continue;
        const QString path = TDeviceTree::ItemPath(*it);
        // The '>' after the serial makes it match whole: "12" must not find the log of a device
        // whose path starts with "123>".
        if (serialAndLog.isEmpty() ||
            (path.startsWith(serial + u'>') && log->LogName() == logName)) {
            tree->setCurrentItem(*it);
            return true;
        }
    }
    // With nothing asked for, a tree without logs is no failure; a folder without data can still
    // be pictured.
    return serialAndLog.isEmpty();
}

// The page of a button ("btnConf_Devices") or its page name ("Devices", "pgDevices").
bool ShowPage(TMainForm& form, const QString& page) {
    // For btnConf_Devices, "btnConf_Devices" matches by the full name, "Devices" and "pgDevices"
    // by the part after the underscore, and "Conf" by the part before it. The first button found
    // that fits any of these wins, so an ambiguous short name depends on the order of the
    // children; the full name avoids that.
    const QString wanted = page.startsWith(QLatin1String("pg")) ? page.mid(2) : page;
    for (QToolButton* button : form.findChildren<QToolButton*>())
        if (button->objectName() == page || button->objectName().section(u'_', 1) == wanted ||
            button->objectName().section(u'_', 0, 0) == QStringLiteral("btn") + wanted) {
            // Clicking runs the same slots as a user's click. The result tells that a button was
            // found, not that the page changed.
            button->click();
            return true;
        }
    return false;
}

// A dialog as the window would open it, shown without waiting for it.
std::unique_ptr<QDialog> OpenDialog(TMainForm& form, const QString& name) {
    // Gives back the dialog unshown, or null for an empty or unknown name; main() then takes the
    // picture without a dialog and reports no error.
    TSession& session = form.Session();
    const TNoteAppearances& types = session.Settings().NoteAppearances;
    // The time and channel are fixed sample texts, so the picture does not change with the clock
    // or the data.
    if (name == QLatin1String("add-note"))
        return std::make_unique<TCustomNoteForm>(types, QStringLiteral("2024-03-01 08:12:30.0"),
                                                 QStringLiteral("Temperature 1 (1)"), false, false,
                                                 &form);
    if (name == QLatin1String("note-types"))
        return std::make_unique<TNoteAppearEditorForm>(types, &form);
    if (name == QLatin1String("create-reference"))
        return std::make_unique<TEditReferenceForm>(true, QStringLiteral("Ref 2026-12-16 15:30:00"),
                                                    QString(), &form);
    // Everything after the first colon is the folder, so a path with colons of its own stays
    // whole.
    if (name.startsWith(QLatin1String("import-folder:")))
        return std::make_unique<TImportFolderDialog>(&form, name.section(u':', 1));
    // The list is checked before front() is used; without references this falls through to null.
    // The info is read before the dialog is built on the reference.
    if (name == QLatin1String("reference-info") && !session.References().List().empty()) {
        TLogReference& reference = *session.References().List().front();
        session.References().ReadInfo(reference);
        return std::make_unique<TRefLogInfoDialog>(reference, &form);
    }
    return nullptr;
}

// Returns the exit code, so that main() can report and leave in one statement.
int Fail(const QString& text) {
    std::fprintf(stderr, "quorvel-screenshot: %s\n", qPrintable(text));
    return 1;
}

} // namespace

// The options act in the fixed order below, whatever their order on the command line, because
// later steps build on earlier ones: a log is focused before it is generated, and a channel is
// hidden before a reference is saved. A later step can also replace what an earlier one showed, as
// --reference does with the page from --page. Failures of the steps return 1.
int main(int argc, char* argv[]) {
    PrepareWebEngineSandbox();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Saves a picture of Quorvel's main window."));
    parser.addHelpOption();
    parser.addOption(
        {QStringLiteral("data"), QStringLiteral("Data folder to open."), QStringLiteral("dir")});
    parser.addOption(
        {QStringLiteral("out"), QStringLiteral("PNG file to write."), QStringLiteral("file")});
    parser.addOption(
        {QStringLiteral("download"), QStringLiteral("Download every networked device first.")});
    parser.addOption(
        {QStringLiteral("item"),
         QStringLiteral("Focuses the item of the path in the devices tree of the device settings "
                        "page (\"SERIAL\", \"SERIAL>GROUP>LOG>CHANNEL\")."),
         QStringLiteral("path")});
    parser.addOption(
        {QStringLiteral("page"),
         QStringLiteral("Page to show: a page button's name (btnConf_Devices), its page "
                        "(Devices, RepGraph, CurrTable, ...)."),
         QStringLiteral("name")});
    parser.addOption({QStringLiteral("log"),
                      QStringLiteral("Log to focus (default: the first one)."),
                      QStringLiteral("serial/logname")});
    parser.addOption(
        {QStringLiteral("generate"), QStringLiteral("Click \"Generate\" for the focused log.")});
    parser.addOption(
        {QStringLiteral("tab"),
         QStringLiteral("Report tab to show (table or graph), or the settings page's tab by its "
                        "number from 0."),
         QStringLiteral("tab")});
    parser.addOption({QStringLiteral("show-download"),
                      QStringLiteral("Start the first networked device's download with its window "
                                     "and take the picture while it runs.")});
    parser.addOption({QStringLiteral("choice-out"),
                      QStringLiteral("With --show-download: also picture the log choice window."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("hide-channel"),
                      QStringLiteral("After --generate, hide this channel (from 0) of the graph."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("reference"),
                      QStringLiteral("After --generate, save the whole result as a reference of "
                                     "this name and show it in its graph tab."),
                      QStringLiteral("name")});
    parser.addOption({QStringLiteral("print-graph"),
                      QStringLiteral("Also print the graph (after --generate) into a PDF file."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("dialog"),
                      QStringLiteral("Open a dialog over the window for the picture: add-note, "
                                     "note-types, create-reference, reference-info (the last "
                                     "with --reference) or import-folder:FOLDER."),
                      QStringLiteral("name")});
    parser.addOption({QStringLiteral("lang"),
                      QStringLiteral("Interface language (en, pl, de, ...), as the settings page "
                                     "switches it."),
                      QStringLiteral("code")});
    parser.addOption({QStringLiteral("applet"),
                      QStringLiteral("Open the applet of this row (0: the demo applet) and wait "
                                     "for its page."),
                      QStringLiteral("row")});
    parser.addOption({QStringLiteral("import"),
                      QStringLiteral("Import the folder and picture its task window."),
                      QStringLiteral("folder")});
    parser.process(app);
    // showHelp() ends the process with code 2, so the code below can count on --out being set.
    if (!parser.isSet(QStringLiteral("out")))
        parser.showHelp(2);

    // Declared ahead of the session and the form, so it is destroyed after both and can take
    // messages while they shut down.
    TGuiMessageSink messages(
        [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
    TSessionOptions options;
    options.dataFolder = parser.value(QStringLiteral("data"));
    TSession session(options, messages);
    // The language is switched before the window is constructed, so its texts are built in that
    // language from the start. An unknown language ends the run instead of picturing the wrong
    // one.
    if (parser.isSet(QStringLiteral("lang")) &&
        !SwitchTranslation(app, parser.value(QStringLiteral("lang"))))
        return Fail(
            QStringLiteral("no catalogue for %1").arg(parser.value(QStringLiteral("lang"))));
    TMainForm form(session);
    // A fixed place and size keep pictures comparable. The saved picture covers the whole screen,
    // so its dimensions come from the screen and not from these numbers.
    form.setGeometry(0, 0, 1280, 800);
    form.show();
    WaitFor([&form] { return form.isVisible(); }, 5000);
    if (parser.isSet(QStringLiteral("download")))
        DownloadAll(form);
    if (parser.isSet(QStringLiteral("show-download"))) {
        // The log choice comes first: pictured when asked, then confirmed as it stands.
        const QString choiceOut = parser.value(QStringLiteral("choice-out"));
        std::function<void()> confirmChoice;
        confirmChoice = [&form, choiceOut, &confirmChoice] {
            // The cast gives null both when no modal window is open and when another kind is; in
            // either case the check repeats after 100 ms.
            auto* chooser = qobject_cast<TLogsImportForm*>(QApplication::activeModalWidget());
            if (!chooser)
                return QTimer::singleShot(100, confirmChoice);
            // The half second lets the choice window paint before it is pictured. The picture has
            // to come before the click, which closes the window.
            QTimer::singleShot(500, [&form, chooser, choiceOut] {
                if (!choiceOut.isEmpty())
                    form.screen()->grabWindow(0).save(choiceOut);
                chooser->OkButton()->click();
            });
        };
        // Armed before the download starts: should that call run the choice window modally, it
        // would not return until the choice is confirmed, and only a timer set earlier could do
        // that.
        QTimer::singleShot(100, confirmChoice);
        for (TDevice* device : form.Devices())
            if (device->NetSrvAct()) {
                // Passes false where DownloadAll() passes true, as here the download's windows are
                // wanted. The loop stops after the first networked device.
                form.StartDeviceAction(*device, daDownload, false);
                break;
            }
        // A plain delay of 2.5 seconds, in which the timers above confirm the choice and the
        // download gets going. Nothing waits for its end, as the picture is to show it running.
        WaitFor([] { return false; }, 2500);
    }
    // Runs without --log too: the empty value focuses the first log, which --generate then works
    // on.
    if (!FocusLog(form, parser.value(QStringLiteral("log"))))
        return Fail(QStringLiteral("no log %1").arg(parser.value(QStringLiteral("log"))));
    if (parser.isSet(QStringLiteral("page")) &&
        !ShowPage(form, parser.value(QStringLiteral("page"))))
        return Fail(QStringLiteral("no page %1").arg(parser.value(QStringLiteral("page"))));
    if (parser.isSet(QStringLiteral("item")))
        form.DeviceSettingsPage()->ShowItem(parser.value(QStringLiteral("item")));
    if (parser.isSet(QStringLiteral("generate")))
        form.ReportPage()->GenerateButton()->click();
    if (parser.isSet(QStringLiteral("hide-channel"))) {
        // Clicked as a user would until the box is clear.
        TGraphForm* graph = form.ReportPage()->GraphForm();
        const int channel = parser.value(QStringLiteral("hide-channel")).toInt();
        // One click may only move the box to another state that is not clear yet, so the state is
        // read again after each. Three clicks are the limit, in case it never clears; a channel
        // without a box ends the loop at once and nothing is hidden.
        for (int clicks = 0; graph->ChannelBox(channel) && clicks < 3 &&
                             graph->Chart().Box(channel) != TBoxState::Unchecked;
             ++clicks)
            graph->ChannelBox(channel)->click();
    }
    if (parser.isSet(QStringLiteral("reference"))) {
        TReportPage* page = form.ReportPage();
        TReferenceRequest request;
        request.name = parser.value(QStringLiteral("reference"));
        // An index, not a count: a result of 500 points gives 499.
        request.last = page->GraphForm()->Chart().Points() - 1;
        const TChartMan& chart = page->GraphForm()->Chart();
        // Only channels shown in the chart go into the reference, so one hidden by --hide-channel
        // is left out. The chart's index is also used for the source's channels, so both must keep
        // the same order.
        for (int i = 0; i < chart.ChannelCount(); ++i)
            if (chart.Shown(i))
                request.channelIds << page->GraphForm()->Source().Channels.Item(i)->ID();
        TGroupLog* log = page->CurrentLog();
        // Both pointers are dereferenced in the call below; without a focused log or a generated
        // result there is nothing to save.
        if (!log || !page->ReportModel()->Buffer())
            return Fail(QStringLiteral("--reference needs --generate"));
        const auto created =
            session.References().Create(*log, *page->ReportModel()->Buffer(), request);
        // The page is switched first, then the new reference is picked by the file name it was
        // given on creation, not by the name from the command line.
        ShowPage(form, QStringLiteral("btnRepRefs_Report"));
        page->ShowReference(created->fileName);
    }
    const QString tab = parser.value(QStringLiteral("tab"));
    // "table" and "graph" choose a report tab, while a number such as "2" sets the settings page's
    // tab index. The conversion's flag decides, not its value, so "0" counts as a number. An empty
    // text leaves the tabs alone, and anything else ends the run.
    if (tab == QLatin1String("table"))
        form.ReportPage()->ShowTableTab();
    else if (tab == QLatin1String("graph"))
        form.ReportPage()->ShowGraphTab();
    else if (bool number = false; tab.toInt(&number), number)
        form.AppSettingsPage()->Tabs()->setCurrentIndex(tab.toInt());
    else if (!tab.isEmpty())
        return Fail(QStringLiteral("no tab %1 (table, graph or a number)").arg(tab));
    WaitFor([] { return false; }, 800); // let the window settle and paint

    if (parser.isSet(QStringLiteral("print-graph"))) {
        QPdfWriter writer(parser.value(QStringLiteral("print-graph")));
        TGraphForm* graph = form.ReportPage()->GraphForm();
        graph->PrintGraph(writer, graph->PrintBanner());
    }
    if (parser.isSet(QStringLiteral("applet"))) {
        // The wait is a fixed five seconds and does not check that the page has loaded, so a
        // slower page is pictured as far as it got.
        form.AppletsPage()->OpenApplet(parser.value(QStringLiteral("applet")).toInt(), true);
        WaitFor([] { return false; }, 5000); // the page loads and fetches its readings
    }
    if (parser.isSet(QStringLiteral("import"))) {
        // A null window means that nothing was imported; the run then ends without a picture.
        TTaskForm* window = form.ImportFromFolder(parser.value(QStringLiteral("import")));
        if (!window)
            return Fail(QStringLiteral("nothing imported"));
        window->LogList()->show(); // the details, expanded
        window->resize(620, 420);
        // Gives the expanded list and the new size time to be laid out and painted.
        WaitFor([] { return false; }, 500);
    }
    // The dialog has the form as its parent but is owned here. Being declared after the form, it
    // is destroyed first and leaves its parent's children, so it is not deleted twice.
    std::unique_ptr<QDialog> dialog = OpenDialog(form, parser.value(QStringLiteral("dialog")));
    if (dialog) {
        // show() returns at once, whereas exec() would hold the program here until somebody closed
        // the dialog, and the picture would never be taken.
        dialog->show();
        WaitFor([] { return false; }, 500);
    }
    const QString out = parser.value(QStringLiteral("out"));
    // Window 0 stands for the whole screen, so dialogs and task windows, which are windows of
    // their own, are in the picture too; grabbing the form alone would miss them. The image format
    // follows the file's suffix, and a suffix that Qt cannot write fails here like an unwritable
    // path.
    if (!form.screen()->grabWindow(0).save(out))
        return Fail(QStringLiteral("cannot write %1").arg(out));
    // The path goes to standard output only after a successful save, while messages go to standard
    // error, so a script can read it from there.
    std::printf("%s\n", qPrintable(out));
    return 0;
}
