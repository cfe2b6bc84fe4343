/*
 * Draws the graph of one log's time range into a picture file. The options, the file type and the
 * target folder are all checked before SelectRange runs, so a mistyped command fails before any
 * samples are selected. The selected buffer then goes into a chart widget that is never shown, and
 * the rendered bitmap is saved.
 */
#include "app/cli_commands.h"

#include "graph/ui/chart_plot.h"
#include "graph/ui/graph_pictures.h"

#include <QRegularExpression>

namespace {

// The pattern lets through two to five digits, so the lower bound of 10 comes from it and the
// upper one from the check below. "800x600" passes, "9x600" does not match, and "12000x600"
// matches but is too wide. Without a match the size stays the default QSize, which is invalid and
// so ends in the same error.
QSize PictureSize(TCliArguments& arguments) {
    const std::optional<QString> text = arguments.TakeValue(QStringLiteral("--size"));
    if (!text)
        return {1200, 700};
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$")).match(*text);
    const QSize size = m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    if (!size.isValid() || size.width() > 10000 || size.height() > 10000)
        throw ECliUsage(TCli::tr("--size takes WIDTHxHEIGHT, 10 to 10000 pixels each"));
    return size;
}

} // namespace

// The graph of a time range drawn off screen by the graph window's chart, without the window,
// into a picture.
int RunGraphCommand(TCliContext& context, TCliArguments& arguments) {
    const TCliRange range = TakeRange(context, arguments);
    const std::optional<QString> image = arguments.TakeValue(QStringLiteral("--image"));
    const QSize size = PictureSize(arguments);
    const QStringList names = arguments.Positionals(2);
    if (!image)
        throw ECliUsage(TCli::tr("--image FILE is needed"));
    const int type = PictureTypeOfPath(*image);
    if (type < 0)
        throw ECliUsage(TCli::tr("%1: the picture is written as .png, .bmp or .jpg").arg(*image));
    RequireFolderOf(*image);
    TGroupLog* log = nullptr;
    TSelectionResult result = SelectRange(context, names, range, log);
    const TReduction& reduction = range.reduction;
    log->SetLogMinPeriodFromData(result.minPeriodFromData);
    log->SetLogMaxPeriodFromData(result.maxPeriodFromData);
    TChartPlot plot;
    plot.resize(size);
    // Only the buffer is moved out of result, so its selection can still be read here. Without
    // omitted samples the group size is 1.
    plot.SetLog(*log, std::make_shared<TSampleBuffer>(std::move(result.buffer)),
                reduction.omitSamples ? result.selection.groupSize : 1);
    plot.Rebuild();
    // Unreadable notes are only reported: the picture is still written and the exit code stays 0.
    if (const QString& problem = plot.Notes().Problem(); !problem.isEmpty())
        context.err << "quorvel-cli graph: "
                    << QCoreApplication::translate("TGraphForm", "The notes cannot be shown.")
                    << ' ' << problem << '\n';
    SaveBitmapAs(TGraphPictures(plot, nullptr).Bitmap(size), type, *image);
    const TChartMan& chart = plot.Chart();
    context.out << TCli::tr("written %1: %2 points of %3 channels, %4 gaps, %5x%6")
                       .arg(*image, QString::number(chart.Points()),
                            QString::number(chart.ChannelCount()),
                            QString::number(chart.Breaks().size()), QString::number(size.width()),
                            QString::number(size.height()))
                << '\n';
    return 0;
}
