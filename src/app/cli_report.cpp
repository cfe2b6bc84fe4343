/*
 * Writes the report of one log's time range as an A4 PDF. The selection gives the heading and
 * fills a table model, PrintReport lays that model out page by page into a memory buffer, and the
 * finished bytes are saved in one step.
 */
#include "app/cli_commands.h"

#include "common/save_file.h"
#include "presentation/csv_export.h"
#include "presentation/ui/print_banner.h"
#include "presentation/ui/report_print.h"
#include "presentation/ui/report_table_model.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

namespace {

// The grid's widths on screen: number, time, then each channel.
QList<int> DefaultColumnWidths(int columns) {
    // Four columns give 50, 125, 100, 100. The list never has fewer than two entries, even for
    // fewer columns.
    QList<int> widths{50, 125};
    while (widths.size() < columns)
        widths << 100;
    return widths;
}

} // namespace

int RunReportCommand(TCliContext& context, TCliArguments& arguments) {
    const TCliRange range = TakeRange(context, arguments);
    const std::optional<QString> pdf = arguments.TakeValue(QStringLiteral("--pdf"));
    const QStringList names = arguments.Positionals(2);
    if (!pdf)
        throw ECliUsage(TCli::tr("--pdf FILE is needed"));
    // Checked before the selection, so a missing folder does not cost a whole run.
    RequireFolderOf(*pdf);
    TGroupLog* log = nullptr;
    TSelectionResult result = SelectRange(context, names, range, log);
    const TReportHeading heading = TReportHeading::Of(*log, result.selection);
    QList<TCommonChannel> channels;
    // The model gets copies of the channels, not pointers into the log.
    for (const TChannel* channel : log->Channels)
        channels << *channel;
    TReportTableModel model;
    model.SetResult(std::make_shared<TSampleBuffer>(std::move(result.buffer)),
                    ReportColumnTitles(*log), channels);

    // A banner problem is only reported; the report is printed all the same with the image that
    // came back.
    QString bannerError;
    const QImage banner =
        LoadPrintBanner(context.Session().Settings().PrintBannerPath, &bannerError);
    if (!bannerError.isEmpty())
        context.err << "quorvel-cli report: " << bannerError << '\n';
    // Made in memory first: the PDF writer does not tell a failed write.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    int pages = 0;
    {
        // The block destroys the writer before the bytes are saved, so nothing of the document is
        // still to come. Its margins are zero, which leaves PrintReport the whole page to place
        // things on.
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(heading.TaskTitle());
        pages = PrintReport(writer, model, DefaultColumnWidths(model.columnCount()), heading,
                            banner, NowDateTime());
    }
    SaveWholeFile(*pdf, bytes);
    const QString rows = QString::number(model.TotalRows());
    // The page count picks between two whole sentences, so that each can be translated on its own.
    context.out << (pages == 1 ? TCli::tr("written %1: %2 rows on 1 page").arg(*pdf, rows)
                               : TCli::tr("written %1: %2 rows on %3 pages")
                                     .arg(*pdf, rows, QString::number(pages)))
                << '\n';
    return 0;
}
