/*
 * Turns a reference into label and value texts, in the order in which they are to be shown. It
 * reads no file, so the origin, the sample count and the channels must have been filled in
 * beforehand. Labels are only marked for translation in the table and are translated in the final
 * loop, while the values are finished texts from the start.
 */
#include "references/ref_info.h"

#include "common/duration_text.h"
#include "common/time_range_text.h"
#include "presentation/sample_texts.h"
#include "store/log_name_converter.h"
#include "store/log_reference.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks; otherwise the lookup fails and
// the English text is returned.
QString Tr(const char* text) {
    return QCoreApplication::translate("TRefLogInfoDialog", text);
}

QString PeriodText(double seconds) {
    const TDurationWords words{QString(), QString(), QStringLiteral("h"), QStringLiteral("m"),
                               QStringLiteral("s")};
    return DurationText(seconds, words, {false, false, false, 1, UserDecimalSeparator()});
}

QString SamplingPeriods(const TRefOriginData& origin) {
    // Periods less than a tenth of a second apart are shown as one: 5 and 5.05 give floor(0.5) =
    // 0, while 5 and 5.25 give floor(2.5) = 2 and show both. A maximum below the minimum also ends
    // here.
    if (std::floor((origin.maxLogPeriod - origin.minLogPeriod) * 10) <= 0)
        return PeriodText(origin.minLogPeriod);
    return Tr(QT_TRANSLATE_NOOP("TRefLogInfoDialog", "Fastest:")) +
           QStringLiteral(" %1  /  ").arg(PeriodText(origin.minLogPeriod)) +
           Tr(QT_TRANSLATE_NOOP("TRefLogInfoDialog", "Slowest:")) +
           QStringLiteral(" %1").arg(PeriodText(origin.maxLogPeriod));
}

} // namespace

QList<std::pair<QString, QString>> ReferenceInfoRows(const TLogReference& r) {
    TTimeRangeOptions range;
    range.between = QStringLiteral(" ... ");
    const TDurationWords words{QStringLiteral("w"), QStringLiteral("d"), QStringLiteral("h"),
                               QStringLiteral("m"), QStringLiteral("s")};
    // Times are counted in days, so a range of 0.25 becomes 21600 seconds. The small addition
    // makes up for floating-point loss: 59.99999 becomes 60.00009 and is not cut to 59.9.
    const QString period =
        DurationTextWeeks((r.endTime - r.startTime) * SecondsPerDay + 0.0001, words,
                          {true, false, false, 1, UserDecimalSeparator()});
    // Without a log name the converter is not called, and the source row ends after the " > ".
    const QString shortName =
        r.origin.logName.isEmpty() ? QString() : TLogNameConverter(r.origin.logName).GetShortName();
    const QList<std::pair<const char*, QString>> rows{
        {QT_TRANSLATE_NOOP("TRefLogInfoDialog", "Reference ID"), QString::number(r.id)},
        {QT_TRANSLATE_NOOP("TRefLogInfoDialog", "Filename"), r.fileName},
        {QT_TRANSLATE_NOOP("TRefLogInfoDialog", "Creation time"),
         FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), r.creationTime)},
        {QT_TRANSLATE_NOOP("TRefLogInfoDialog", "Name"), r.settings.name},
        {QT_TRANSLATE_NOOP("TRefLogInfoDialog", "Description"), r.settings.description},
        {QT_TRANSLATE_NOOP("TRefLogInfoDialog", "Data range"),
         TimeRangeText(r.startTime, r.endTime, range)},
        {QT_TRANSLATE_NOOP("TRefLogInfoDialog", "Data period"), period},
        {QT_TRANSLATE_NOOP("TRefLogInfoDialog", "Number of samples"),
         QString::number(r.sampleCount)},
        {QT_TRANSLATE_NOOP("TRefLogInfoDialog", "Sampling periods"), SamplingPeriods(r.origin)},
        {QT_TRANSLATE_NOOP("TRefLogInfoDialog", "Source of data"),
         QStringLiteral("%1 > %2").arg(r.origin.deviceSerial, shortName)},
        {QT_TRANSLATE_NOOP("TRefLogInfoDialog", "Common scale"),
         r.settings.commonScale ? Tr(QT_TRANSLATE_NOOP("TRefLogInfoDialog", "Yes"))
                                : Tr(QT_TRANSLATE_NOOP("TRefLogInfoDialog", "No"))},
        {QT_TRANSLATE_NOOP("TRefLogInfoDialog", "Number of channels"),
         QString::number(r.settings.channels.Count())},
    };
    QList<std::pair<QString, QString>> texts;
    // The colon is added after translation, so the translated labels must not contain one.
    for (const auto& [label, value] : rows)
        texts << std::pair{Tr(label) + QLatin1Char(':'), value};
    return texts;
}
