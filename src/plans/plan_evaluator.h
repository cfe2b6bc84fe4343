#pragma once

// Download plans: seven cron-like fields "s m h D M wD Y" (seconds, minutes, hours, day of the
// month, month, day of the week with Monday = 1, year), each "*", "*/n", a number, a list, a
// range with an optional step, or "?". Debian's cron libraries (croncpp, libcron's parsers)
// know five or six fields, Sunday = 0 and no years or "?", and report no failing position, so
// the notation is evaluated here, small and whole.

#include "common/time_model.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TPlanEvaluator {
public:
    // 0 for a valid plan, else the 1-based position of the first character that breaks a rule.
    // A field that can never match is refused like any other mistake: a step of 0, or a range
    // running backwards ("30-20", no wrapping round), at the last digit of the number that breaks.
    static int Validate(const QString& plan);

    // An unchanged or invalid text changes nothing; a new valid one is taken. False when invalid.
    bool SetPlan(const QString& plan);
    const QString& Plan() const { return FPlan; }
    bool HasPlan() const { return !FFields.empty(); }
    // The earliest matching time strictly after the given one (to the second); none when the
    // plan never fires again (years run to 3000). Found field by field, in a bounded time.
    std::optional<TDateTime> NextAfter(TDateTime after) const;

private:
    bool Matches(int field, int value) const { return FFields[field][value]; }
    // Whether the months and days allow some day of some year (not 30 February, say).
    bool HasPossibleDay() const;
    // The smallest value from `from` on that the field allows; -1 when none is left.
    int NextValue(int field, int from) const;
    // The earliest matching time of the year, not before `from` when it lies in that year.
    std::optional<TDateTime> FirstInYear(int year, const TDateTimeParts& from) const;
    // The earliest matching time of the month, not before `from` unless that is null.
    std::optional<TDateTime> FirstInMonth(int year, int month, const TDateTimeParts* from) const;
    // The earliest matching second of a day at or after the given time; -1 when none is left.
    int FirstSecondOfDay(int fromHour, int fromMinute, int fromSecond) const;

    QString FPlan;
    std::vector<std::vector<bool>> FFields; // per field, indexed by value
};

// "yyyy-mm-dd hh:nn:ss" of the plan's next time from now; empty for an empty or invalid plan
// or one with no future time.
QString NextRunText(const QString& plan, TDateTime now = NowDateTime());

// The ready-made plans of the "Template" box: entry 0 "(custom plan)" has no plan.
struct TPlanTemplate {
    QString caption;
    QString plan;
};
QList<TPlanTemplate> PlanTemplates();
