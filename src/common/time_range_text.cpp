/*
 * Writes a time range as two points in time joined by a separator text. The start is written in
 * full, while the end's form follows from comparing the decoded parts of both. Both points pass
 * through the same writer, so separators, tenths and the 12-hour clock apply to them alike.
 */
#include "common/time_range_text.h"

#include <QLocale>

namespace {

enum class EndForm { Full, MonthDay, TimeOnly };

QString Two(int v) {
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

QString UserSeparator(bool date) {
    const QLocale locale = QLocale::system();
    const QString format =
        date ? locale.dateFormat(QLocale::ShortFormat) : locale.timeFormat(QLocale::ShortFormat);
    // The first character of the short format that is neither a letter nor a quote serves as the
    // separator: "dd.MM.yyyy" gives ".".
    for (QChar c : format)
        if (!c.isLetter() && c != u'\'')
            return QString(c);
    return date ? QStringLiteral("-") : QStringLiteral(":");
}

QString Resolve(const QString& separator, bool date) {
    return separator == QLatin1String("lok") ? UserSeparator(date) : separator;
}

QString PointText(TDateTime t, EndForm form, const TTimeRangeOptions& o) {
    // Rounding comes before the split into parts so that it carries: 12:00:59.96 shows as
    // 12:01:00.0, not with 60 seconds.
    const TDateTime shown = o.tenths ? RoundToTenth(t) : t;
    const TDateTimeParts p = DecodeDateTime(shown);
    const QString ds = Resolve(o.dateSeparator, true);
    const QString ts = Resolve(o.timeSeparator, false);
    const int hour = o.twelveHour ? (p.hour % 12 == 0 ? 12 : p.hour % 12) : p.hour;

    QString text;
    if (form == EndForm::Full)
        text += QString::number(p.year).rightJustified(4, QLatin1Char('0')) + ds;
    if (form != EndForm::TimeOnly)
        text += Two(p.month) + ds + Two(p.day) + o.dateTimeText;
    text += Two(hour) + ts + Two(p.minute) + ts + Two(p.second);
    if (o.tenths) {
        QChar point = o.decimalSeparator;
        if (point.isNull()) {
            const QString sys = QLocale::system().decimalPoint();
            point = sys.isEmpty() ? QLatin1Char('.') : sys.at(0);
        }
        // The time is already rounded to tenths, so the division yields the digit without cutting
        // anything off.
        text += point + QString::number(p.msec / 100);
    }
    // The mark is chosen from the 24-hour value, since the reduced hour no longer tells morning
    // from afternoon.
    if (o.twelveHour)
        text += o.dateTimeText + (p.hour < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
    return text;
}

// From 10:00:00 to 11:00:00 on one day the end is just "11:00:00"; if it falls on the 6th of March
// of the same year it is "03-06 11:00:00".
EndForm EndFormOf(TDateTime start, TDateTime end) {
    const TDateTimeParts s = DecodeDateTime(start);
    const TDateTimeParts e = DecodeDateTime(end);
    // The year has to be compared first: month and day alone would make the same date in two years
    // look like one day.
    if (s.year != e.year || TruncToSecond(start) == TruncToSecond(end))
        return EndForm::Full;
    if (s.month != e.month || s.day != e.day)
        return EndForm::MonthDay;
    return EndForm::TimeOnly;
}

} // namespace

QString TimeRangeText(TDateTime start, TDateTime end, const TTimeRangeOptions& options) {
    return PointText(start, EndForm::Full, options) + options.between +
           PointText(end, EndFormOf(start, end), options);
}
