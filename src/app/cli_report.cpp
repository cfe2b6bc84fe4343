#include "app/cli_commands.h"

#include "presentation/csv_export.h"
#include "presentation/ui/print_banner.h"
#include "presentation/ui/report_print.h"
#include "presentation/ui/report_table_model.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>

namespace {

// The grid's widths on screen: number, time, then each channel.
QList<int> DefaultColumnWidths(int columns) {
    QList<int> widths{50, 125};
    while (widths.size() < columns)
        widths << 100;
    return widths;
}

} // namespace

int RunReportCommand(TCliContext& context, TCliArguments& arguments) {
    const std::optional<TDateTime> from = arguments.TakeTime(QStringLiteral("--from"));
    const std::optional<TDateTime> to = arguments.TakeTime(QStringLiteral("--to"));
    const std::optional<QString> pdf = arguments.TakeValue(QStringLiteral("--pdf"));
    TSession& session = context.Session();
    const TReduction reduction = CliReduction(arguments, session.DefaultReduction());
    const QStringList names = arguments.Positionals(2);
    if (!pdf)
        throw ECliUsage(QStringLiteral("--pdf FILE is needed"));
    if (!QFileInfo(QFileInfo(*pdf).absolutePath()).isDir())
        throw EError(QStringLiteral("%1: the folder %2 does not exist")
                         .arg(*pdf, QFileInfo(*pdf).absolutePath()));
    context.LoadedSession();
    TGroupLog* log = session.FindLog(names[0], names[1]);
    if (!log)
        throw EError(QStringLiteral("no log %1 of device %2").arg(names[1], names[0]));
    TSelectionResult result = session.Select(*log, from.value_or(0), to.value_or(0), reduction);
    const TReportHeading heading = TReportHeading::Of(*log, result.selection);
    QList<TCommonChannel> channels;
    for (const TChannel* channel : log->Channels)
        channels << *channel;
    TReportTableModel model;
    model.SetResult(std::make_shared<TSampleBuffer>(std::move(result.buffer)),
                    ReportColumnTitles(*log), channels);

    QPdfWriter writer(*pdf);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(heading.TaskTitle());
    QString bannerError;
    const QImage banner = LoadPrintBanner(session.Settings().PrintBannerPath, &bannerError);
    if (!bannerError.isEmpty())
        context.err << "quorvel-cli report: " << bannerError << '\n';
    const int pages = PrintReport(writer, model, DefaultColumnWidths(model.columnCount()), heading,
                                  banner, NowDateTime());
    context.out << "written " << *pdf << ": " << model.TotalRows() << " rows on " << pages
                << (pages == 1 ? " page\n" : " pages\n");
    return 0;
}
