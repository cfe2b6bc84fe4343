/*
 * Converts between calendar parts, day numbers held as doubles, and text. Encoding and decoding
 * both go through a whole count of days from year 1, shifted by the epoch constant. Formatting and
 * the QDateTime conversions start from the decoded parts, so they see times rounded to the
 * millisecond. Parsing encodes whole seconds first and then adds the fraction, which keeps digits
 * finer than that. The value 0 doubles as the answer for input that is no valid time.
 */
#include "common/time_model.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr std::int64_t MsecPerDay = 86'400'000;

// Days from 0001-01-01 (proleptic Gregorian) of 1899-12-30.
constexpr std::int64_t DelphiEpochDays = 693'593;

// 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table; TryEncodeDateTime tests it before
// calling.
int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// 0001-01-01 is day 0. For 1899-12-30, 1898 full years give 692770 + 474 - 18 + 4 = 693230, the
// months to November 334 and the day 29, together 693593, which is DelphiEpochDays.
std::int64_t DaysFromCivil(int year, int month, int day) {
    std::int64_t y = year - 1;
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
    for (int m = 1; m < month; ++m)
        days += DaysInMonth(year, m);
    return days + day - 1;
}

// The reverse of DaysFromCivil, for day counts from 0 up.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // 400-year cycles have 146097 days.
    std::int64_t cycles = days / 146'097;
    std::int64_t rest = days % 146'097;
    int y = static_cast<int>(cycles * 400) + 1;
    // What remains is less than one 400-year cycle, so this loop takes at most 399 steps.
    while (true) {
        int len = IsLeapYear(y) ? 366 : 365;
        if (rest < len)
            break;
        rest -= len;
        ++y;
    }
    int m = 1;
    while (rest >= DaysInMonth(y, m)) {
        rest -= DaysInMonth(y, m);
        ++m;
    }
    year = y;
    month = m;
    day = static_cast<int>(rest) + 1;
}

// On failure value may hold part of the number, so callers must look at the result first.
bool ReadDigits(const QString& text, int pos, int count, int& value) {
    if (pos + count > text.size())
        return false;
    value = 0;
    for (int i = pos; i < pos + count; ++i) {
        QChar c = text.at(i);
        // isDigit() also accepts digits of other scripts, for which subtracting '0' would give a
        // wrong number.
        if (!c.isDigit() || c.unicode() > '9')
            return false;
        value = value * 10 + (c.unicode() - '0');
    }
    return true;
}

QString Padded(int value, int width) {
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

} // namespace

// A false return leaves result untouched. The month is tested before the day because the day's
// limit depends on it.
bool TryEncodeDateTime(const TDateTimeParts& p, TDateTime& result) {
    if (p.year < 1 || p.year > 9999 || p.month < 1 || p.month > 12 || p.day < 1 ||
        p.day > DaysInMonth(p.year, p.month) || p.hour < 0 || p.hour > 23 || p.minute < 0 ||
        p.minute > 59 || p.second < 0 || p.second > 59 || p.msec < 0 || p.msec > 999)
        return false;
    // 1899-12-29 is day -1, and 06:00 on it gives -1.25; 06:00 on 1899-12-31 gives 1.25.
    double date = static_cast<double>(DaysFromCivil(p.year, p.month, p.day) - DelphiEpochDays);
    double time = (((p.hour * 60.0 + p.minute) * 60.0 + p.second) * 1000.0 + p.msec) / MsecPerDay;
    // Before the epoch the fraction still counts forward from midnight, as in the stored form.
    result = date >= 0 ? date + time : date - time;
    return true;
}

// Parts out of range give 0, the same value as midnight on 1899-12-30.
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec) {
    TDateTime t = 0;
    TryEncodeDateTime({year, month, day, hour, minute, second, msec}, t);
    return t;
}

TDateTimeParts DecodeDateTime(TDateTime t) {
    // Truncation goes toward zero and the fraction is taken without its sign, matching the
    // encoder: -1.25 gives day -1 and 21600000 ms, which is 06:00.
    std::int64_t date = static_cast<std::int64_t>(std::trunc(t));
    std::int64_t ms = std::llround(std::fabs(t - static_cast<double>(date)) * MsecPerDay);
    // Rounding can reach a full day: 45000.9999999999 gives 86400000 ms, which becomes 0 ms of day
    // 45001 instead of hour 24.
    if (ms >= MsecPerDay) {
        ms -= MsecPerDay;
        date += t < 0 ? -1 : 1;
    }
    TDateTimeParts p;
    CivilFromDays(date + DelphiEpochDays, p.year, p.month, p.day);
    p.hour = static_cast<int>(ms / 3'600'000);
    p.minute = static_cast<int>(ms / 60'000 % 60);
    p.second = static_cast<int>(ms / 1000 % 60);
    p.msec = static_cast<int>(ms % 1000);
    return p;
}

// An invalid QDateTime has year 0, which the encoder refuses, so it becomes 0.
TDateTime FromQDateTime(const QDateTime& dt) {
    QDate d = dt.date();
    QTime tm = dt.time();
    return EncodeDateTime(d.year(), d.month(), d.day(), tm.hour(), tm.minute(), tm.second(),
                          tm.msec());
}

QDateTime ToQDateTime(TDateTime t) {
    TDateTimeParts p = DecodeDateTime(t);
    return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second, p.msec));
}

TDateTime NowDateTime() {
    return FromQDateTime(QDateTime::currentDateTime());
}

TDateTime ParseTimeText(const QString& text) {
    const QString s = text.trimmed();
    TDateTimeParts p;
    // The length is tested first, so the fixed positions after it can be read.
    if (s.size() < 19 || s.at(4) != u'-' || s.at(7) != u'-' || s.at(10) != u' ' ||
        s.at(13) != u':' || s.at(16) != u':')
        return 0;
    if (!ReadDigits(s, 0, 4, p.year) || !ReadDigits(s, 5, 2, p.month) ||
        !ReadDigits(s, 8, 2, p.day) || !ReadDigits(s, 11, 2, p.hour) ||
        !ReadDigits(s, 14, 2, p.minute) || !ReadDigits(s, 17, 2, p.second))
        return 0;
    double fraction = 0;
    if (s.size() > 19) {
        // A point without a digit after it is refused.
        if (s.at(19) != u'.' || s.size() == 20)
            return 0;
        double scale = 0.1;
        for (int i = 20; i < s.size(); ++i) {
            QChar c = s.at(i);
            if (!c.isDigit() || c.unicode() > '9')
                return 0;
            // Each digit weighs a tenth of the one before: ".25" gives 2 * 0.1 + 5 * 0.01.
            fraction += (c.unicode() - '0') * scale;
            scale /= 10;
        }
    }
    TDateTime t = 0;
    if (!TryEncodeDateTime(p, t))
        return 0;
    // The fraction is added apart from p.msec, which holds whole milliseconds only. Before the
    // epoch it is subtracted, since the time of day grows away from zero there.
    double extra = fraction / SecondsPerDay;
    return t >= 0 ? t + extra : t - extra;
}

// Walks the pattern once. Quoted text and the am/pm marks are tried before single letters,
// otherwise the "m" in "am/pm" would be read as a month.
QString FormatDateTime(const QString& pattern, TDateTime t) {
    const TDateTimeParts p = DecodeDateTime(t);
    const bool twelveHour = pattern.contains(QLatin1String("am/pm"), Qt::CaseInsensitive) ||
                            pattern.contains(QLatin1String("a/p"), Qt::CaseInsensitive);
    // On the 12-hour clock 0 and 12 both show as 12, and 13 shows as 1.
    const int hour = twelveHour ? (p.hour % 12 == 0 ? 12 : p.hour % 12) : p.hour;
    QString out;
    // Set by an hour field and kept across literals, so "hh:mm" reads minutes behind the colon.
    // Another field clears it, and so does the "m" that used it: in "hh:mm mm" the second one is
    // the month.
    bool afterHour = false;
    int i = 0;
    // Length of the run of one letter from i on, ignoring case; c must be lower case.
    auto run = [&](QChar c) {
        int n = 0;
        while (i + n < pattern.size() && pattern.at(i + n).toLower() == c)
            ++n;
        return n;
    };
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        const QChar lc = c.toLower();
        if (c == u'"' || c == u'\'') {
            int end = pattern.indexOf(c, i + 1);
            // A quote that is never closed takes the rest of the pattern as its text.
            if (end < 0)
                end = pattern.size();
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (pattern.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            QString mark = p.hour < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            // The case of the first letter in the pattern decides the case of the mark.
            out += pattern.at(i).isUpper() ? mark.toUpper() : mark;
            i += 5;
            continue;
        }
        if (pattern.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
            QString mark = p.hour < 12 ? QStringLiteral("a") : QStringLiteral("p");
            out += pattern.at(i).isUpper() ? mark.toUpper() : mark;
            i += 3;
            continue;
        }
        const int n = run(lc);
        switch (lc.unicode()) {
        case 'y':
            out += n <= 2 ? Padded(p.year % 100, 2) : Padded(p.year, 4);
            break;
        case 'm':
            out += Padded(afterHour ? p.minute : p.month, n >= 2 ? 2 : 1);
            afterHour = false;
            break;
        case 'd':
            out += Padded(p.day, n >= 2 ? 2 : 1);
            break;
        case 'h':
            out += Padded(hour, n >= 2 ? 2 : 1);
            break;
        case 'n':
            out += Padded(p.minute, n >= 2 ? 2 : 1);
            break;
        case 's':
            out += Padded(p.second, n >= 2 ? 2 : 1);
            break;
        case 'z':
            // 7 ms is "007" with "zzz" but "7" with a shorter run.
            out += Padded(p.msec, n >= 3 ? 3 : 1);
            break;
        default:
            out += c;
            ++i;
            // Literals are copied one at a time and skip the code below, so afterHour survives
            // them.
            continue;
        }
        if (lc == u'h')
            afterHour = true;
        else if (lc != u'm')
            afterHour = false;
        i += n;
    }
    return out;
}

QString TimeText(TDateTime t) {
    return FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss.zzz"), t);
}

// Milliseconds are cut off, but only after rounding to them: 59.9996 s already shows as the next
// minute.
QString SecondsText(TDateTime t) {
    return FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), t);
}

// The whole day is taken with a small allowance so that a time a hair below midnight keeps
// its day; the fraction is then measured from that day, so it may be a hair negative and must
// not wrap round to a whole extra day.
TDateTime RoundToTenth(TDateTime t) {
    const double day = std::trunc(t + 1e-10);
    // A day has 864000 tenths of a second; 0.26 s after midnight is 2.6 tenths and becomes 3.
    return day + std::nearbyint((t - day) * 864000.0) / 864000.0;
}

TDateTime TruncToSecond(TDateTime t) {
    const double day = std::trunc(t + 1e-10);
    // Near day 45000 neighbouring doubles lie about 0.6 microseconds apart, so a whole second may
    // be stored slightly low. The allowance of a microsecond keeps 43204.9999997 at 43205.
    return day + std::trunc((t - day) * SecondsPerDay + 1e-6) / SecondsPerDay;
}
