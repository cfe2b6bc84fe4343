#include "app/cli_commands.h"

#include "presentation/csv_export.h"
#include "presentation/sample_texts.h"

#include <QDir>
#include <QFileInfo>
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
    const std::optional<TDateTime> from = arguments.TakeTime(QStringLiteral("--from"));
    const std::optional<TDateTime> to = arguments.TakeTime(QStringLiteral("--to"));
    const std::optional<QString> csv = arguments.TakeValue(QStringLiteral("--csv"));
    const bool raw = arguments.TakeFlag(QStringLiteral("--raw"));
    TSession& session = context.Session();
    const TReduction reduction = CliReduction(arguments, session.DefaultReduction());
    const QStringList names = arguments.Positionals(2);
    if (csv && !QFileInfo(QFileInfo(*csv).absolutePath()).isDir())
        throw EError(QStringLiteral("%1: the folder %2 does not exist")
                         .arg(*csv, QDir::toNativeSeparators(QFileInfo(*csv).absolutePath())));
    context.LoadedSession();
    TGroupLog* log = session.FindLog(names[0], names[1]);
    if (!log)
        throw EError(QStringLiteral("no log %1 of device %2").arg(names[1], names[0]));
    const TSelectionResult result =
        session.Select(*log, from.value_or(0), to.value_or(0), reduction);
    context.out << PlainText(SelectionSummaryText(result.selection, reduction)) << '\n';
    if (csv) {
        WriteCsv(*csv, result, *log);
        context.out << "written " << *csv << '\n';
        return 0;
    }
    const QChar separator = UserDecimalSeparator();
    for (const TSampleRow& row : result.buffer.Rows())
        context.out << (raw ? RawRowTexts(row) : SampleRowTexts(row, *log, separator))
                           .join(QLatin1Char('\t'))
                    << '\n';
    return 0;
}
