/*
 * Turns a duration in seconds into short text with a word after each part. The weeks variant peels
 * off weeks and days and hands the rest, below one day, to the hours variant. Whole parts and
 * seconds all go through one number formatter, and a part that comes to zero adds neither number
 * nor word. A duration whose parts are all zero therefore gives an empty string.
 */
#include "common/duration_text.h"

#include <QLocale>
#include <cmath>

namespace {

double Frac(double x) {
    return x - std::trunc(x);
}

QChar SeparatorOf(const TDurationOptions& options) {
    if (!options.decimalSeparator.isNull())
        return options.decimalSeparator;
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

QString WholePart(double value, const QString& word, const TDurationOptions& options) {
    if (value == 0)
        return {};
    // No decimals are asked for, so the text has no point and the null separator is never used. A
    // value of 5 becomes "05" with twoDigits and "5" without.
    QString text = FormatFloatPattern(value, options.twoDigits ? 2 : 1, 0, QChar());
    if (options.blanks && options.blankBeforeWord)
        text += QLatin1Char(' ');
    text += word;
    if (options.blanks)
        text += QLatin1Char(' ');
    return text;
}

} // namespace

QString FormatFloatPattern(double value, int integerDigits, int maxDecimals, QChar separator) {
    QString text = QString::asprintf("%.*f", maxDecimals, value);
    // Only digits after a point may be stripped: without this test a plain "10" would shrink to
    // "1". With two decimals 3.5 goes "3.50" to "3.5", and 7 goes "7.00" to "7." to "7".
    if (maxDecimals > 0) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A small negative value can round to nothing: -0.04 with one decimal goes "-0.0", "-0.", "-0"
    // and ends as "0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    // The sign is set aside so that the zeros are padded behind it: -5 with two digits gives
    // "-05".
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    int point = text.indexOf(QLatin1Char('.'));
    int intLength = point < 0 ? text.size() : point;
    if (intLength < integerDigits)
        text.prepend(QString(integerDigits - intLength, QLatin1Char('0')));
    // The point is searched again because the padding above may have moved it.
    if (point >= 0)
        text.replace(text.indexOf(QLatin1Char('.')), 1, separator);
    return negative ? QLatin1Char('-') + text : text;
}

QString DurationText(double x, const TDurationWords& words, const TDurationOptions& options) {
    // For 3723.5 the quotient is about 1.034, so 1 hour; its fraction times 60 is about 2.058, so
    // 2 minutes; that fraction times 60 leaves 3.5 seconds.
    const double hours = std::trunc(x / 3600);
    const double minutes = std::trunc(Frac(x / 3600) * 60);
    const double seconds = Frac(Frac(x / 3600) * 60) * 60;
    const QChar separator = SeparatorOf(options);

    QString text =
        WholePart(hours, words.hours, options) + WholePart(minutes, words.minutes, options);
    const QString secondsText =
        FormatFloatPattern(seconds, options.twoDigits ? 2 : 1, options.decimals, separator);
    QString readable = secondsText;
    readable.replace(separator, QLatin1Char('.'));
    if (std::nearbyint(readable.toDouble() * 1000) != 0) {
        text += secondsText;
        if (options.blanks && options.blankBeforeWord)
            text += QLatin1Char(' ');
        text += words.seconds;
    }
    // Whole parts end in a blank when blanks are on, which would be left over when the seconds are
    // dropped.
    return text.trimmed();
}

QString DurationTextWeeks(double x, const TDurationWords& words, const TDurationOptions& options) {
    // 694861 s is one week of 604800 s plus 90061 s, which is one day and 3661 s for DurationText.
    const double weeks = std::trunc(x / 604800);
    const double days = std::trunc(Frac(x / 604800) * 7);
    const double rest = Frac(Frac(x / 604800) * 7) * 86400;
    QString text = WholePart(weeks, words.weeks, options) + WholePart(days, words.days, options) +
                   DurationText(rest, words, options);
    return text.trimmed();
}
