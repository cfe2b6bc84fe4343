#include "app/cli_commands.h"

#include "graph/ui/graph_form.h"

#include <QRegularExpression>

namespace {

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

// The graph of a time range drawn by the graph window's own chart, off screen, into a picture.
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
    TGraphForm form(context.Session().Settings().SwitchTest);
    form.resize(size);
    form.ShowLog(*log, std::make_shared<TSampleBuffer>(std::move(result.buffer)),
                 reduction.omitSamples ? result.selection.groupSize : 1);
    QString error;
    if (!SaveBitmapAs(form.GraphToBitmap(size), type, *image, &error))
        throw EError(QStringLiteral("%1: %2").arg(*image, error));
    context.out << TCli::tr("written %1: %2 points of %3 channels, %4 gaps, %5x%6")
                       .arg(*image, QString::number(form.Chart().Points()),
                            QString::number(form.Chart().ChannelCount()),
                            QString::number(form.Chart().Breaks().size()),
                            QString::number(size.width()), QString::number(size.height()))
                << '\n';
    return 0;
}
