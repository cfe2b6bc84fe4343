#include "app/cli_commands.h"

#include "presentation/csv_export.h"
#include "presentation/sample_texts.h"

#include <cmath>

namespace {

// Plain numbers for scripts: the sample number, the time, then each value with "%g".
QStringList RawRowTexts(const TSampleRow& row) {
    QStringList texts{QString::number(row.id),
                      SampleTimeText(ParseTimeText(row.sampleTime), QLatin1Char('.'))};
    for (double value : row.values)
        texts << (std::isnan(value) ? QString() : GeneralNumberText(value, QLatin1Char('.')));
    return texts;
}

void WriteCsv(const QString& path, const TSelectionResult& result, const TGroupLog& log) {
    QString error;
    if (!WriteCsvFile(path, CsvText(result.buffer, ReportColumnTitles(log), UserDecimalSeparator()),
                      &error))
        throw EError(QStringLiteral("%1: %2").arg(path, error));
}

} // namespace

int RunSelectCommand(TCliContext& context, TCliArguments& arguments) {
    const TCliRange range = TakeRange(context, arguments);
    const std::optional<QString> csv = arguments.TakeValue(QStringLiteral("--csv"));
    const bool raw = arguments.TakeFlag(QStringLiteral("--raw"));
    const QStringList names = arguments.Positionals(2);
    if (csv)
        RequireFolderOf(*csv);
    TGroupLog* log = nullptr;
    const TSelectionResult result = SelectRange(context, names, range, log);
    context.out << PlainText(SelectionSummaryText(result.selection, range.reduction)) << '\n';
    if (csv) {
        WriteCsv(*csv, result, *log);
        context.out << TCli::tr("written %1").arg(*csv) << '\n';
        return 0;
    }
    const QChar separator = UserDecimalSeparator();
    for (const TSampleRow& row : result.buffer.Rows())
        context.out << (raw ? RawRowTexts(row) : SampleRowTexts(row, *log, separator))
                           .join(QLatin1Char('\t'))
                    << '\n';
    return 0;
}
