#include "plans/plan_evaluator.h"

#include <QCoreApplication>
#include <QDate>

namespace {

constexpr int FieldCount = 7;
constexpr int Lowest[FieldCount] = {0, 0, 0, 1, 1, 1, 0};
constexpr int Highest[FieldCount] = {59, 59, 23, 31, 12, 7, 3000};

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

// The values one field's text allows: "*", "?", "*/n", numbers, ranges "a-b" with an optional
// "/n", and "a/n" (from a on); lists of these joined by ",".
std::vector<bool> FieldValues(const QString& text, int field) {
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

int TPlanEvaluator::Validate(const QString& plan) {
    int field = 0;
    int number = 0;
    for (int i = 0; i < plan.size(); ++i) {
        if (!CharacterFits(plan, i))
            return i + 1;
        const QChar c = plan[i];
        if (c == QLatin1Char(' ')) {
            ++field;
            continue;
        }
        if (!IsDigit(c)) {
            number = 0;
            continue;
        }
        number = std::min(number * 10 + c.digitValue(), 100000);
        const bool numberEnds = i + 1 == plan.size() || !IsDigit(plan[i + 1]);
        if (numberEnds) {
            if (field >= FieldCount || number > Highest[field] || number < Lowest[field])
                return i + 1;
            number = 0;
        }
    }
    return plan.isEmpty() || field + 1 != FieldCount ? int(plan.size()) + 1 : 0;
}

bool TPlanEvaluator::SetPlan(const QString& plan) {
    if (plan == FPlan && HasPlan())
        return true;
    if (Validate(plan) != 0)
        return false;
    const QStringList fields = plan.split(QLatin1Char(' '));
    std::vector<std::vector<bool>> parsed;
    for (int f = 0; f < FieldCount; ++f)
        parsed.push_back(FieldValues(fields[f], f));
    FFields = std::move(parsed);
    FPlan = plan;
    return true;
}

// Walks the calendar field by field, skipping a whole year, month, day, hour or minute as soon
// as it cannot match.
std::optional<TDateTime> TPlanEvaluator::NextAfter(TDateTime after) const {
    if (!HasPlan())
        return std::nullopt;
    TDateTimeParts t = DecodeDateTime(TruncToSecond(after) + 1 / SecondsPerDay);
    t.msec = 0;
    auto nextDay = [&t] {
        ++t.day;
        t.hour = t.minute = t.second = 0;
    };
    while (t.year <= Highest[6]) {
        if (!Matches(6, t.year)) {
            t = {t.year + 1, 1, 1, 0, 0, 0, 0};
            continue;
        }
        if (t.month > 12) {
            t = {t.year + 1, 1, 1, 0, 0, 0, 0};
            continue;
        }
        if (!Matches(4, t.month) || t.day > QDate(t.year, t.month, 1).daysInMonth()) {
            t = {t.year, t.month + 1, 1, 0, 0, 0, 0};
            continue;
        }
        if (!Matches(3, t.day) || !Matches(5, QDate(t.year, t.month, t.day).dayOfWeek())) {
            nextDay();
            continue;
        }
        if (t.hour > 23) {
            nextDay();
            continue;
        }
        if (!Matches(2, t.hour)) {
            ++t.hour;
            t.minute = t.second = 0;
            continue;
        }
        if (t.minute > 59) {
            ++t.hour;
            t.minute = t.second = 0;
            continue;
        }
        if (!Matches(1, t.minute)) {
            ++t.minute;
            t.second = 0;
            continue;
        }
        if (t.second > 59) {
            ++t.minute;
            t.second = 0;
            continue;
        }
        if (!Matches(0, t.second)) {
            ++t.second;
            continue;
        }
        return EncodeDateTime(t.year, t.month, t.day, t.hour, t.minute, t.second);
    }
    return std::nullopt;
}

QString NextRunText(const QString& plan, TDateTime now) {
    TPlanEvaluator evaluator;
    if (plan.isEmpty() || !evaluator.SetPlan(plan))
        return {};
    const std::optional<TDateTime> next = evaluator.NextAfter(now);
    return next ? FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), *next) : QString();
}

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
