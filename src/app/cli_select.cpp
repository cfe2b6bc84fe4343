#include "app/cli_select.h"

#include "presentation/csv_export.h"
#include "presentation/sample_selection.h"
#include "presentation/sample_texts.h"
#include "store/device.h"

#include <QRegularExpression>
#include <cmath>

namespace {

QString Option(QStringList& args, const QString& name) {
    const int at = args.indexOf(name);
    if (at < 0 || at + 1 >= args.size())
        return {};
    const QString value = args.takeAt(at + 1);
    args.removeAt(at);
    return value;
}

QString PlainText(QString html) {
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return html.remove(tags);
}

} // namespace

int RunSelectCommand(TCliContext& context, const QStringList& arguments) {
    QStringList args = arguments;
    const QString from = Option(args, QStringLiteral("--from"));
    const QString to = Option(args, QStringLiteral("--to"));
    const QString omit = Option(args, QStringLiteral("--omit"));
    const QString max = Option(args, QStringLiteral("--max"));
    const QString csv = Option(args, QStringLiteral("--csv"));
    auto usage = [&] {
        context.err << "usage: quorvel-cli [--data DIR] select SERIAL LOG [--from T] [--to T] "
                       "[--omit 0..5|off] [--max N] [--csv FILE]\n";
        return 2;
    };
    if (args.size() != 2)
        return usage();
    TAppSettings& settings = context.Settings();
    TReduction reduction{settings.OmitSamplesMode, settings.DataDisplayStyle, settings.MaxMeasShow};
    bool ok = true;
    if (omit == QLatin1String("off"))
        reduction.omitSamples = false;
    else if (!omit.isEmpty()) {
        reduction.mode = omit.toInt(&ok);
        reduction.omitSamples = true;
        if (!ok || reduction.mode < 0 || reduction.mode > 5)
            return usage();
    }
    if (!max.isEmpty() && ((reduction.maxMeasShow = max.toInt(&ok)) <= 0 || !ok))
        return usage();
    const TDateTime start = from.isEmpty() ? 0 : ParseTimeText(from);
    const TDateTime end = to.isEmpty() ? 0 : ParseTimeText(to);
    if ((!from.isEmpty() && start == 0) || (!to.isEmpty() && end == 0)) {
        context.err << "quorvel-cli: times are written yyyy-mm-dd hh:nn:ss[.zzz]\n";
        return 2;
    }

    TDevices devices(settings.DataFolder);
    if (devices.Load(false, &context.sink))
        return 1;
    TDevice* device = devices.FindBySerial(args[0]);
    TGroupLog* log = nullptr;
    if (device)
        for (TGroup* group : device->Groups)
            if (TGroupLog* found = group->Logs.FindByName(args[1]))
                log = found;
    if (!log) {
        context.err << "quorvel-cli: no log " << args[1] << " of device " << args[0] << '\n';
        return 1;
    }
    EnsureAllParts(*log);
    const TDateTime first = start == 0 ? log->StartLogTimeMeas() : start;
    const TDateTime last = end == 0 ? log->EndLogTimeMeas() : end;
    const SelectionInfo selection = ComputeSelectionInfo(*log, first, last, reduction);
    context.out << PlainText(SelectionSummaryText(selection, reduction)) << '\n';
    TSampleBuffer buffer;
    buffer.Load(*log, selection.start, selection.end + 1.0 / SecondsPerDay, reduction);
    if (!csv.isEmpty()) {
        QString error;
        if (!WriteCsvFile(csv, CsvText(buffer, ReportColumnTitles(*log), UserDecimalSeparator()),
                          &error)) {
            context.err << "quorvel-cli: " << error << '\n';
            return 1;
        }
        context.out << "written " << csv << '\n';
        return 0;
    }
    for (const TSampleRow& row : buffer.Rows()) {
        context.out << row.id << '\t'
                    << SampleTimeText(ParseTimeText(row.sampleTime), QLatin1Char('.'));
        for (double value : row.values)
            context.out << '\t'
                        << (std::isnan(value) ? QString()
                                              : GeneralNumberText(value, QLatin1Char('.')));
        context.out << '\n';
    }
    return 0;
}
