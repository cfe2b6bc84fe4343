#include "app/cli_commands.h"
#include "damage_campaign.h"
#include "recording_sink.h"
#include "session_options.h"
#include "shell/ui/device_tree.h"
#include "shell/ui/main_form.h"
#include "shell/ui/report_page.h"
#include "shell/ui/time_filter.h"
#include "store/data_paths.h"
#include "store/device.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

namespace DamageCampaign {
namespace {

void Refused(const QString& text) {
    std::printf("REFUSED\t%s\n", qPrintable(QString(text).replace(u'\n', u' ')));
    std::fflush(stdout);
}

// A command as a script runs it; its refusal is what quorvel-cli wrote last to its error
// stream.
void RunCommand(const QStringList& arguments) {
    QString out;
    QString err;
    QTextStream o(&out);
    QTextStream e(&err);
    const int code = RunCli(arguments, o, e);
    e.flush();
    if (code == 0)
        return;
    // The refusal is the last message, which may hold line breaks of its own.
    Refused(QStringLiteral("exit %1: %2").arg(code).arg(err.mid(err.lastIndexOf(u"quorvel-cli "))));
}

// The commands a script runs: tree, then select, report and graph of each log ("SERIAL LOG").
void ReadWithCommands(const QString& caseFolder, const QList<QStringList>& logs) {
    const QStringList data{QStringLiteral("--data"), caseFolder + QStringLiteral("/data")};
    RunCommand(data + QStringList{QStringLiteral("tree")});
    for (const QStringList& log : logs) {
        RunCommand(data + QStringList{QStringLiteral("select")} + log);
        RunCommand(data + QStringList{QStringLiteral("report")} + log +
                   QStringList{QStringLiteral("--pdf"), caseFolder + QStringLiteral("/r.pdf")});
        RunCommand(data + QStringList{QStringLiteral("graph")} + log +
                   QStringList{QStringLiteral("--image"), caseFolder + QStringLiteral("/g.png"),
                               QStringLiteral("--size"), QStringLiteral("320x200")});
    }
}

// Message boxes that a step shows are kept as refusals and closed.
class TMessageBoxCatcher {
public:
    TMessageBoxCatcher() {
        FTimer.setInterval(20);
        QObject::connect(&FTimer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Refused(box->text());
                box->done(QMessageBox::Ok);
            }
        });
        FTimer.start();
    }

private:
    QTimer FTimer;
};

void CollectLogItems(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& logs) {
    if (TDeviceTree::ItemLog(item))
        logs << item;
    for (int i = 0; i < item->childCount(); ++i)
        CollectLogItems(item->child(i), logs);
}

// The window: the trees loaded, each log focused and generated. Returns the logs of the tree.
QList<QStringList> ReadInTheWindow(const QString& caseFolder) {
    TRecordingSink messages;
    std::unique_ptr<TSession> session;
    try {
        session = std::make_unique<TSession>(
            SessionOptionsIn(caseFolder, caseFolder + QStringLiteral("/data")), messages);
    } catch (const std::exception& e) {
        Refused(QString::fromUtf8(e.what()));
        return {};
    }
    const TMessageBoxCatcher catcher;
    TMainForm form(*session);
    try {
        form.RefreshDeviceLists();
    } catch (const std::exception& e) {
        Refused(QString::fromUtf8(e.what()));
        return {};
    }
    TReportPage* page = form.ReportPage();
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < page->LogsTree()->topLevelItemCount(); ++i)
        CollectLogItems(page->LogsTree()->topLevelItem(i), items);
    QList<QStringList> logs;
    for (QTreeWidgetItem* item : items) {
        const TGroupLog* log = TDeviceTree::ItemLog(item);
        logs << QStringList{log->ParentGroup->ParentDevice->SerialNo(), log->LogName()};
        // What escapes a step here would reach the program's last guard, which shows it.
        try {
            page->LogsTree()->setCurrentItem(item);
            const QString summary = page->TimeFilter()->SummaryLabel()->text();
            if (summary.contains(QLatin1String("color=\"red\"")))
                Refused(summary);
            page->Generate();
        } catch (const std::exception& e) {
            Refused(QStringLiteral("escaped: ") + QString::fromUtf8(e.what()));
        }
    }
    return logs;
}

} // namespace

int ReadDamagedFolder(const QString& caseFolder) {
    ReadWithCommands(caseFolder, ReadInTheWindow(caseFolder));
    std::printf("DONE\n");
    std::fflush(stdout);
    return 0;
}

} // namespace DamageCampaign
