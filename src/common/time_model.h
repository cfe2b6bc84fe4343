#pragma once

#include <QDateTime>
#include <QString>

// Date-times are day numbers since 1899-12-30 with the time of day as the fraction, in local
// time. Rounding and text rules are defined on this form, so QDateTime is used only at the edges.
using TDateTime = double;

struct TDateTimeParts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
};

// Days from the parts; false when a part is out of range.
bool TryEncodeDateTime(const TDateTimeParts& parts, TDateTime& result);
TDateTime EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int msec = 0);
// Parts of a day number, the time rounded to the nearest millisecond (carrying into the date).
TDateTimeParts DecodeDateTime(TDateTime t);

TDateTime NowDateTime();
TDateTime FromQDateTime(const QDateTime& dt);
QDateTime ToQDateTime(TDateTime t);

// Reads "yyyy-mm-dd hh:nn:ss" with an optional fraction of a second after "."; anything that
// does not read, the text NULL included, gives 0 (no time).
TDateTime ParseTimeText(const QString& text);

// Delphi-style pattern: yyyy yy m mm d dd h hh n nn s ss z zzz am/pm a/p, "quoted" or 'quoted'
// literals. "m"/"mm" right after an hour field means minutes.
QString FormatDateTime(const QString& pattern, TDateTime t);

// The stored time text "yyyy-mm-dd hh:nn:ss.zzz".
QString TimeText(TDateTime t);
// "yyyy-mm-dd hh:nn:ss": how the event log and the trees show a time.
QString SecondsText(TDateTime t);

// Time to the nearest tenth of a second, halves to even.
TDateTime RoundToTenth(TDateTime t);
// Time cut down to its whole second.
TDateTime TruncToSecond(TDateTime t);

constexpr double SecondsPerDay = 86400.0;
