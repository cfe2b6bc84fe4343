#pragma once

#include <QString>

struct TDurationWords {
    QString weeks;
    QString days;
    QString hours;
    QString minutes;
    QString seconds;
};

struct TDurationOptions {
    bool blanks = false;          // a blank after the week, day, hour and minute parts
    bool blankBeforeWord = false; // only together with blanks
    bool twoDigits = false;       // "00" instead of "0"
    int decimals = 0;             // at most this many decimals of the seconds
    QChar decimalSeparator;       // the system locale's when null
};

// "1 h 2 m 3.5 s"-like text of a duration; parts that are zero are left out.
QString DurationText(double seconds, const TDurationWords& words, const TDurationOptions& options);
// The same with weeks and days in front.
QString DurationTextWeeks(double seconds, const TDurationWords& words,
                          const TDurationOptions& options);

// Delphi FormatFloat for the patterns "0", "00" and those followed by "." and some "#":
// at least that many integer digits, at most that many decimals, trailing zeros dropped.
QString FormatFloatPattern(double value, int integerDigits, int maxDecimals, QChar separator);
