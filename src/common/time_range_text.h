#pragma once

#include "common/time_model.h"

#include <QString>

struct TTimeRangeOptions {
    bool tenths = false;
    bool twelveHour = false;
    QString between = QStringLiteral(" - ");
    // "lok" stands for the user's own separator.
    QString dateSeparator = QStringLiteral("-");
    QString timeSeparator = QStringLiteral(":");
    QString dateTimeText = QStringLiteral(" ");
    QChar decimalSeparator; // the system locale's when null
};

// Start and end of a range; the end leaves out what it shares with the start (the year, or the
// whole date), except when both fall in the same second.
QString TimeRangeText(TDateTime start, TDateTime end, const TTimeRangeOptions& options);
