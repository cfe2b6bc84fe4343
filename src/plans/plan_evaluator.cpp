/*
 * Checks a schedule text of seven fields separated by single spaces, turns each field into a table
 * of allowed values, and finds the first matching second after a given time. Validation comes
 * first and is strict, so the parsing and the search can rely on numbers within range and on
 * fields that allow at least one value. The search goes from year to month, day and time of day,
 * trying values upwards at each level, so the first match is the earliest. Only the starting year,
 * month, day, hour and minute are limited by the start time; later ones begin at their lowest
 * value.
 */
#include "plans/plan_evaluator.h"

#include <QCoreApplication>
#include <QDate>

namespace {

// The order is that of the fields in the text and the index into both limit tables. Weekdays run
// from 1 for Monday to 7 for Sunday, as QDate counts them.
enum TField { Second, Minute, Hour, Day, Month, Weekday, Year, FieldCount };
constexpr int Lowest[FieldCount] = {0, 0, 0, 1, 1, 1, 0};
constexpr int Highest[FieldCount] = {59, 59, 23, 31, 12, 7, 3000};

// Accepts ASCII digits only; QChar::isDigit would let in digits of other scripts.
bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// "*", a digit or "?": what may stand at either end of a field.
bool IsValueEnd(QChar c) {
    return c == QLatin1Char('*') || c == QLatin1Char('?') || IsDigit(c);
}

bool OneOf(QChar c, const char* set) {
    for (; *set; ++set)
        if (c == QLatin1Char(*set))
            return true;
    return false;
}

// Whether the character at i keeps its neighbours' rules.
bool CharacterFits(const QString& text, int i) {
    const QChar c = text[i];
    const bool first = i == 0;
    const bool last = i == text.size() - 1;
    const QChar before = first ? QChar() : text[i - 1];
    const QChar after = last ? QChar() : text[i + 1];
    // Besides refusing separators at the ends, this ensures that the separators handled below have
    // a neighbour on both sides.
    if ((first || last) && !IsValueEnd(c))
        return false;
    switch (c.toLatin1()) {
    case ' ':
        return IsValueEnd(before) && IsValueEnd(after);
    case '*':
        return (first || before == QLatin1Char(' ')) &&
               (last || after == QLatin1Char(' ') || after == QLatin1Char('/'));
    case ',':
        return (IsDigit(before) || before == QLatin1Char('?')) &&
               (IsDigit(after) || after == QLatin1Char('?'));
    case '-':
        return IsDigit(before) && IsDigit(after);
    case '/':
        return IsValueEnd(before) && IsDigit(after);
    case '?':
        return (first || OneOf(before, " ,")) && (last || OneOf(after, " ,/"));
    default:
        break;
    }
    if (!IsDigit(c))
        return false;
    return (first || OneOf(before, " ,-/") || IsDigit(before)) &&
           (last || OneOf(after, " ,-/") || IsDigit(after));
}

// One part of a field ("a", "a-b", "a/n", "a-b/n", "*/n", "?/n") as it is read, to refuse a part
// that leaves no value: one "-" and one "/" at most, in that order, no range running backwards and
// no step of 0.
class TPartReader {
public:
    // False when the separator or mark may not stand here.
    bool TakeMark(QChar mark) {
        // A space or comma starts a new part, so the state is reset. "*" and "?" change nothing.
        switch (mark.toLatin1()) {
        case ' ':
        case ',':
            *this = {};
            return true;
        case '-':
            if (FRangeStart >= 0 || FStepped)
                return false;
            FRangeStart = FLast;
            return true;
        case '/':
            if (FStepped)
                return false;
            FStepped = true;
            return true;
        default:
            return true;
        }
    }
    // False when the number just read is outside its field or leaves the part no value.
    bool TakeNumber(int number, int field) {
        if (field >= FieldCount || number > Highest[field] || number < Lowest[field])
            return false;
        FLast = number;
        // Without a range FRangeStart is -1 and any number passes. For "30-10" it is 30, so 10 is
        // refused; for "8-16/2" the 16 passes against 8 and the 2 as a step above 0.
        return FStepped ? number > 0 : number >= FRangeStart;
    }

private:
    int FLast = 0;
    int FRangeStart = -1; // the number before "-", once read
    bool FStepped = false;
};

// The values one field's text allows: "*", "?", "*/n", numbers, ranges "a-b" with an optional
// "/n", and "a/n" (from a on); lists of these joined by ",".
std::vector<bool> FieldValues(const QString& text, int field) {
    // Indexed by the value itself, hence one more than the highest. The text must have passed
    // Validate, which keeps the indexes within the table.
    std::vector<bool> values(Highest[field] + 1, false);
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QString range = part.section(QLatin1Char('/'), 0, 0);
        const int step =
            part.contains(QLatin1Char('/')) ? part.section(QLatin1Char('/'), 1).toInt() : 1;
        int from = Lowest[field], to = Highest[field];
        if (range != QLatin1String("*") && range != QLatin1String("?")) {
            from = range.section(QLatin1Char('-'), 0, 0).toInt();
            to = range.contains(QLatin1Char('-'))
                     ? range.section(QLatin1Char('-'), 1).toInt()
                     : (part.contains(QLatin1Char('/')) ? Highest[field] : from);
        }
        for (int v = from; v <= to && step > 0; v += step)
            values[v] = true;
    }
    return values;
}

} // namespace

// Returns 0 for a valid plan, else the position of the fault counted from 1. A bad number is
// reported at its last digit: "0 75" gives 4. A wrong number of fields or an empty text gives the
// length plus 1.
int TPlanEvaluator::Validate(const QString& plan) {
    int field = 0;
    int number = 0;
    TPartReader part;
    for (int i = 0; i < plan.size(); ++i) {
        const QChar c = plan[i];
        if (!CharacterFits(plan, i))
            return i + 1;
        if (!IsDigit(c)) {
            if (!part.TakeMark(c))
                return i + 1;
            if (c == QLatin1Char(' '))
                ++field;
            number = 0;
            continue;
        }
        // The cap keeps a long run of digits from overflowing and still lies above every field's
        // highest value, so such a number is refused.
        number = std::min(number * 10 + c.digitValue(), 100000);
        const bool numberEnds = i + 1 == plan.size() || !IsDigit(plan[i + 1]);
        if (numberEnds) {
            if (!part.TakeNumber(number, field))
                return i + 1;
            number = 0;
        }
    }
    return plan.isEmpty() || field + 1 != FieldCount ? int(plan.size()) + 1 : 0;
}

// An invalid plan returns false and leaves the previous one in force; TAutoDownloadList::SetEvent
// relies on this when it compares the plan before and after.
bool TPlanEvaluator::SetPlan(const QString& plan) {
    if (plan == FPlan && HasPlan())
        return true;
    if (Validate(plan) != 0)
        return false;
    // Validate has ensured single spaces and exactly seven fields, so fields[f] exists for each f.
    const QStringList fields = plan.split(QLatin1Char(' '));
    std::vector<std::vector<bool>> parsed;
    for (int f = 0; f < FieldCount; ++f)
        parsed.push_back(FieldValues(fields[f], f));
    FFields = std::move(parsed);
    FPlan = plan;
    return true;
}

// Every field of a valid plan allows some value, so the loops below over hours and minutes end
// within two rounds; days, months and years are each looked at once at most.
std::optional<TDateTime> TPlanEvaluator::NextAfter(TDateTime after) const {
    if (!HasPlan() || !HasPossibleDay())
        return std::nullopt;
    // The result lies strictly after the given time: the search from 10:00:00.4 starts at
    // 10:00:01, so a run just made is not found again.
    TDateTimeParts from = DecodeDateTime(TruncToSecond(after) + 1 / SecondsPerDay);
    // QDate has no year 0, so the search starts no earlier than 1 January of year 1.
    if (from.year < 1)
        from = {1, 1, 1, 0, 0, 0, 0};
    for (int year = NextValue(Year, from.year); year >= 0; year = NextValue(Year, year + 1))
        if (const std::optional<TDateTime> found = FirstInYear(year, from))
            return found;
    return std::nullopt;
}

// Each possible day of a month falls on every weekday as the years pass, so the year search below
// is short unless the years' field itself runs out.
bool TPlanEvaluator::HasPossibleDay() const {
    // Comparing the lowest allowed day is enough, since higher ones fit no better. Day 31 with
    // months 2 and 4 fails against 29 and 30, which saves a vain search through the years.
    for (int month = NextValue(Month, 1); month >= 0; month = NextValue(Month, month + 1)) {
        const int day = NextValue(Day, 1);
        if (day >= 0 && day <= QDate(2000, month, 1).daysInMonth()) // 2000 has a 29 February
            return true;
    }
    return false;
}

// Returns the first allowed value not below from, or -1. A start above the field's highest value
// also gives -1, so callers can pass value + 1 unchecked.
int TPlanEvaluator::NextValue(int field, int from) const {
    for (int value = std::max(from, Lowest[field]); value <= Highest[field]; ++value)
        if (Matches(field, value))
            return value;
    return -1;
}

// The start time is passed on just for its own month; for other months the null pointer means
// searching from day 1 at midnight.
std::optional<TDateTime> TPlanEvaluator::FirstInYear(int year, const TDateTimeParts& from) const {
    const bool fromYear = year == from.year;
    for (int month = NextValue(Month, fromYear ? from.month : 1); month >= 0;
         month = NextValue(Month, month + 1))
        if (const std::optional<TDateTime> found =
                FirstInMonth(year, month, fromYear && month == from.month ? &from : nullptr))
            return found;
    return std::nullopt;
}

std::optional<TDateTime> TPlanEvaluator::FirstInMonth(int year, int month,
                                                      const TDateTimeParts* from) const {
    const QDate first(year, month, 1);
    const int days = first.daysInMonth();
    const int firstWeekday = first.dayOfWeek();
    // The bound on days leaves out dates the month lacks, such as 31 in April.
    for (int day = NextValue(Day, from ? from->day : 1); day >= 0 && day <= days;
         day = NextValue(Day, day + 1)) {
        // Derives the weekday from that of the 1st. In a month starting on Wednesday (3), day 6
        // gives (3 + 6 - 2) % 7 + 1 = 1, a Monday. Day and weekday must both match.
        if (!Matches(Weekday, (firstWeekday + day - 2) % 7 + 1))
            continue;
        const bool fromDay = from && day == from->day;
        const int second = FirstSecondOfDay(fromDay ? from->hour : 0, fromDay ? from->minute : 0,
                                            fromDay ? from->second : 0);
        // With -1 the day has no run left and the next one is tried. Otherwise the seconds are
        // split up: 52200 becomes 14:30:00.
        if (second >= 0)
            return EncodeDateTime(year, month, day, second / 3600, second / 60 % 60, second % 60);
    }
    return std::nullopt;
}

// Returns seconds since midnight, or -1 when nothing is left that day. With runs at 6:30, 14:30
// and 22:30 and a start of 14:30:01, minute 30 of hour 14 has no second left, so hour 22 is
// searched from minute 0 and gives 81000.
int TPlanEvaluator::FirstSecondOfDay(int fromHour, int fromMinute, int fromSecond) const {
    for (int hour = NextValue(Hour, fromHour); hour >= 0; hour = NextValue(Hour, hour + 1)) {
        const bool fromHourItself = hour == fromHour;
        for (int minute = NextValue(Minute, fromHourItself ? fromMinute : 0); minute >= 0;
             minute = NextValue(Minute, minute + 1)) {
            const bool fromMinuteItself = fromHourItself && minute == fromMinute;
            const int second = NextValue(Second, fromMinuteItself ? fromSecond : 0);
            if (second >= 0)
                return (hour * 60 + minute) * 60 + second;
        }
    }
    return -1;
}

// Gives an empty text for an empty or invalid plan and for one without a future run.
QString NextRunText(const QString& plan, TDateTime now) {
    TPlanEvaluator evaluator;
    if (plan.isEmpty() || !evaluator.SetPlan(plan))
        return {};
    const std::optional<TDateTime> next = evaluator.NextAfter(now);
    return next ? FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), *next) : QString();
}

// The names are translated at each call, so a list fetched earlier keeps its old language. The
// plans follow the field order above: "0 15 8 * * 1 *" is second 0, minute 15, hour 8, weekday 1.
// The first entry has an empty plan, which SetPlan would refuse.
QList<TPlanTemplate> PlanTemplates() {
    auto tr = [](const char* text) { return QCoreApplication::translate("PlanTemplates", text); };
    return {
        {tr(QT_TRANSLATE_NOOP("PlanTemplates", "(custom plan)")), QString()},
        {tr(QT_TRANSLATE_NOOP("PlanTemplates", "every hour")), QStringLiteral("0 0 */1 * * * *")},
        {tr(QT_TRANSLATE_NOOP("PlanTemplates", "every hour at work days (Mon-Fri)")),
         QStringLiteral("0 0 */1 * * 1-5 *")},
        {tr(QT_TRANSLATE_NOOP("PlanTemplates", "every day at 9:00")),
         QStringLiteral("0 0 9 * * * *")},
        {tr(QT_TRANSLATE_NOOP("PlanTemplates", "every work day at 9:00")),
         QStringLiteral("0 0 9 * * 1-5 *")},
        {tr(QT_TRANSLATE_NOOP("PlanTemplates", "every day at 6:30, 14:30 and 22:30")),
         QStringLiteral("0 30 6,14,22 * * * *")},
        {tr(QT_TRANSLATE_NOOP("PlanTemplates", "every work day at 6:30, 14:30 and 22:30")),
         QStringLiteral("0 30 6,14,22 * * 1-5 *")},
        {tr(QT_TRANSLATE_NOOP("PlanTemplates", "every work day from 6:00 to 14:00 every 2 hours")),
         QStringLiteral("0 0 6-14/2 * * 1-5 *")},
        {tr(QT_TRANSLATE_NOOP("PlanTemplates", "every work day from 8:00 to 16:00 every 2 hours")),
         QStringLiteral("0 0 8-16/2 * * 1-5 *")},
        {tr(QT_TRANSLATE_NOOP("PlanTemplates", "every Monday at 8:15")),
         QStringLiteral("0 15 8 * * 1 *")},
        {tr(QT_TRANSLATE_NOOP("PlanTemplates", "every Friday at 12:00")),
         QStringLiteral("0 0 12 * * 5 *")},
    };
}
