/*
 * Prints the samples of a log's time range as tab-separated lines, or writes them to a CSV file
 * with --csv. Both ways share one selection and one list of channel places, which decides the
 * value columns and their order. A summary of the selection is printed first in either case.
 */
#include "app/cli_commands.h"

#include "presentation/csv_export.h"
#include "presentation/sample_texts.h"

#include <cmath>

namespace {

// Plain numbers for scripts: the sample number, the time, then each value with "%g".
QStringList RawRowTexts(const TSampleRow& row) {
    // The layout must match SampleRowTexts, with number and time ahead of the values, because
    // PickColumns counts on it. A NaN value becomes an empty text, which keeps the later columns
    // in place.
    QStringList texts{QString::number(row.id),
                      SampleTimeText(ParseTimeText(row.sampleTime), QLatin1Char('.'))};
    for (double value : row.values)
        texts << (std::isnan(value) ? QString() : GeneralNumberText(value, QLatin1Char('.')));
    return texts;
}

// The places in the log's channel list of the channels numbered as the tree and the graph's
// legend show them ("1,3"); every channel without the option.
QList<int> ChannelPlaces(const std::optional<QString>& numbers, const TGroupLog& log) {
    QList<int> places;
    if (!numbers) {
        for (int place = 0; place < log.Channels.Count(); ++place)
            places << place;
        return places;
    }
    // The places follow the order typed and repeats are kept: "3,1,3" gives three columns. Spaces
    // around a number are dropped.
    for (const QString& word : numbers->split(QLatin1Char(','))) {
        const int number =
            TCliArguments::ParseInt(QStringLiteral("--channels"), word.trimmed(), 1, 1000000);
        int place = 0;
        // Num() counts from 0 and the typed number from 1, so 3 finds the channel whose Num() is
        // 2. The search is needed because a channel's place in the list need not equal its number.
        while (place < log.Channels.Count() && log.Channels.Item(place)->Num() + 1 != number)
            ++place;
        if (place == log.Channels.Count())
            throw EError(TCli::tr("the log has no channel %1").arg(number));
        places << place;
    }
    return places;
}

// The id and time columns, then the chosen channels' columns.
QStringList PickColumns(const QStringList& texts, const QList<int>& places) {
    // Place 0 is the third text, after number and time. A row with too few values gives an empty
    // text instead of reading past its end.
    QStringList picked = texts.mid(0, 2);
    for (int place : places)
        picked << texts.value(place + 2);
    return picked;
}

void WriteCsv(const QString& path, const TSelectionResult& result, const TGroupLog& log,
              const QList<int>& places) {
    // The part is given by its first and last row: 500 rows make 0 to 499, and an empty buffer
    // gives -1 as the last.
    const TCsvPart part{0, int(result.buffer.Rows().size()) - 1, places};
    WriteCsvFile(path,
                 CsvText(result.buffer, ReportColumnTitles(log), UserDecimalSeparator(), part));
}

} // namespace

int RunSelectCommand(TCliContext& context, TCliArguments& arguments) {
    TCliRange range = TakeRange(context, arguments);
    // Has to be set before SelectRange, which gets the range with this end.
    range.end = TRangeEnd::EndOfSecond;
    const std::optional<QString> csv = arguments.TakeValue(QStringLiteral("--csv"));
    const bool raw = arguments.TakeFlag(QStringLiteral("--raw"));
    const std::optional<QString> channels = arguments.TakeValue(QStringLiteral("--channels"));
    const QStringList names = arguments.Positionals(2);
    if (csv)
        RequireFolderOf(*csv);
    TGroupLog* log = nullptr;
    const TSelectionResult result = SelectRange(context, names, range, log);
    // The channel numbers can only be resolved once the log is known, so an unknown channel is
    // reported after the selection has run.
    const QList<int> places = ChannelPlaces(channels, *log);
    context.out << PlainText(SelectionSummaryText(result.selection, range.reduction)) << '\n';
    // With --csv no rows are printed, and --raw has no effect on the file.
    if (csv) {
        WriteCsv(*csv, result, *log, places);
        context.out << TCli::tr("written %1").arg(*csv) << '\n';
        return 0;
    }
    const QChar separator = UserDecimalSeparator();
    for (const TSampleRow& row : result.buffer.Rows())
        context.out << PickColumns(raw ? RawRowTexts(row) : SampleRowTexts(row, *log, separator),
                                   places)
                           .join(QLatin1Char('\t'))
                    << '\n';
    return 0;
}
