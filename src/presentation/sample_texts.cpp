/*
 * Turns sample numbers, times and values into display strings. A row's texts combine the time text
 * with one text per value, and a numeric value goes on through the picture formatter. No state is
 * kept between calls: the decimal separator is handed down as an argument, so one choice holds for
 * a whole row.
 */
#include "presentation/sample_texts.h"

#include "presentation/sample_selection.h"
#include "store/group_log.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

QChar UserDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

QString FormatFloat(const QString& picture, double value, QChar decimalSeparator) {
    const QChar thousandsSeparator = decimalSeparator == u',' ? QLatin1Char(' ') : QLatin1Char(',');
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const int point = picture.indexOf(QLatin1Char('.'));
    const QString integerPart = point < 0 ? picture : picture.left(point);
    const QString fraction = point < 0 ? QString() : picture.mid(point + 1);
    const int minInteger = static_cast<int>(integerPart.count(QLatin1Char('0')));
    const int maxDecimals =
        static_cast<int>(fraction.count(QLatin1Char('0')) + fraction.count(QLatin1Char('#')));
    // Only zeros directly after the point are mandatory: "0.0#" gives minDecimals 1 and
    // maxDecimals 2, so 2 becomes "2.0" and 1.25 stays "1.25".
    int minDecimals = 0;
    for (QChar c : fraction) {
        if (c != u'0')
            break;
        ++minDecimals;
    }
    const bool grouping = integerPart.contains(QLatin1Char(','));
    QString text = QString::number(std::fabs(value), 'f', maxDecimals);
    QString whole = text.section(QLatin1Char('.'), 0, 0);
    QString decimals = text.section(QLatin1Char('.'), 1);
    while (decimals.size() > minDecimals && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    if (whole == QLatin1String("0") && minInteger == 0 && !decimals.isEmpty())
        whole.clear();
    while (whole.size() < minInteger)
        whole.prepend(QLatin1Char('0'));
    // Working from the right keeps the remaining positions valid: "1234567" gets separators at 4,
    // then at 1.
    if (grouping)
        for (int i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, thousandsSeparator);
    // The sign depends on the rounded digits, so -0.004 under "0.00" reads "0.00", not "-0.00".
    const bool negative =
        value < 0 && (whole.contains(QRegularExpression(QStringLiteral("[1-9]"))) ||
                      decimals.contains(QRegularExpression(QStringLiteral("[1-9]"))));
    QString result = whole;
    if (!decimals.isEmpty())
        result += decimalSeparator + decimals;
    if (result.isEmpty())
        result = QStringLiteral("0");
    return negative ? QLatin1Char('-') + result : result;
}

QString SampleTimeText(TDateTime t, QChar decimalSeparator) {
    if (t <= 0)
        return {};
    const QString text = FormatDateTime(
        QStringLiteral("yyyy-mm-dd hh:nn:ss\"%1\"zzz").arg(decimalSeparator), RoundToTenth(t));
    // Drops the last two of the three "zzz" digits, so ".300" ends as ".3".
    return text.left(text.size() - 2);
}

QStringList SampleRowTexts(const TSampleRow& row, const TGroupLog& log, QChar decimalSeparator) {
    QStringList texts{QString::number(row.id),
                      SampleTimeText(ParseTimeText(row.sampleTime), decimalSeparator)};
    for (int k = 0; k < row.values.size(); ++k) {
        const double value = row.values[k];
        // A missing channel or a NaN still adds an empty text, which keeps later values in their
        // own columns.
        texts << (k < log.Channels.Count() && !std::isnan(value)
                      ? SampleValueText(*log.Channels.Item(k), value, decimalSeparator)
                      : QString());
    }
    return texts;
}

QString SampleValueText(const TCommonChannel& channel, std::optional<double> value,
                        QChar decimalSeparator) {
    if (!value)
        return {};
    // Everything above zero is on: 0.2 is raised to 1, while 0 and -0.5 give LabelOFF.
    if (channel.Format() == 1)
        return std::ceil(*value) >= 1 ? channel.LabelON() : channel.LabelOFF();
    const QString text = FormatFloat(channel.Precision(), *value, decimalSeparator);
    // The unrounded value is compared: with a limit of 10 and picture "0.0", 10.04 reads "[HI]
    // 10.0". A value equal to a limit gets no mark.
    if (channel.HiValue() < *value)
        return QStringLiteral("[HI] %1").arg(text);
    if (*value < channel.LoValue())
        return QStringLiteral("[LO] %1").arg(text);
    return text;
}
