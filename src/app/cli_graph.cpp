#include "app/cli_commands.h"

#include "graph/ui/graph_form.h"

#include <QFileInfo>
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
        throw ECliUsage(QStringLiteral("--size takes WIDTHxHEIGHT, 10 to 10000 pixels each"));
    return size;
}

} // namespace

// The graph of a time range drawn by the graph window's own chart, off screen, into a picture.
int RunGraphCommand(TCliContext& context, TCliArguments& arguments) {
    const std::optional<TDateTime> from = arguments.TakeTime(QStringLiteral("--from"));
    const std::optional<TDateTime> to = arguments.TakeTime(QStringLiteral("--to"));
    const std::optional<QString> image = arguments.TakeValue(QStringLiteral("--image"));
    const QSize size = PictureSize(arguments);
    TSession& session = context.Session();
    const TReduction reduction = CliReduction(arguments, session.DefaultReduction());
    const QStringList names = arguments.Positionals(2);
    if (!image)
        throw ECliUsage(QStringLiteral("--image FILE is needed"));
    const int type = PictureTypeOfPath(*image);
    if (type < 0)
        throw ECliUsage(
            QStringLiteral("%1: the picture is written as .png, .bmp or .jpg").arg(*image));
    if (!QFileInfo(QFileInfo(*image).absolutePath()).isDir())
        throw EError(QStringLiteral("%1: the folder %2 does not exist")
                         .arg(*image, QFileInfo(*image).absolutePath()));
    context.LoadedSession();
    TGroupLog* log = session.FindLog(names[0], names[1]);
    if (!log)
        throw EError(QStringLiteral("no log %1 of device %2").arg(names[1], names[0]));
    TSelectionResult result = session.Select(*log, from.value_or(0), to.value_or(0), reduction);
    log->SetLogMinPeriodFromData(result.minPeriodFromData);
    log->SetLogMaxPeriodFromData(result.maxPeriodFromData);
    TGraphForm form(session.Settings().SwitchTest);
    form.resize(size);
    form.ShowLog(*log, std::make_shared<TSampleBuffer>(std::move(result.buffer)),
                 reduction.omitSamples ? result.selection.groupSize : 1);
    QString error;
    if (!SaveBitmapAs(form.GraphToBitmap(size), type, *image, &error))
        throw EError(QStringLiteral("%1: %2").arg(*image, error));
    context.out << "written " << *image << ": " << form.Chart().Points() << " points of "
                << form.Chart().ChannelCount() << " channels, " << form.Chart().Breaks().size()
                << " gaps, " << size.width() << 'x' << size.height() << '\n';
    return 0;
}
