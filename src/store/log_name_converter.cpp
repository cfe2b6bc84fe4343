/*
 * Cuts a log name into group number, date and time by position. The time takes the last 19
 * characters, so positions count from the right and the group number may have any length. The Try
 * methods report failure by their result, and the public getters turn it into an exception.
 */
#include "store/log_name_converter.h"

#include "common/errors.h"

#include <QCoreApplication>

namespace {

EError InvalidName(const QString& name) {
    return EError(QCoreApplication::translate("Devices", "Invalid log name \"%1\".").arg(name));
}

bool Field(const QString& time, int from, int length, int& value) {
    bool ok = false;
    value = time.mid(from, length).toInt(&ok);
    return ok;
}

} // namespace

QString TLogNameConverter::GetGroupNumText() const {
    // Drops the 19 time characters with the underscore before them, then the leading letter:
    // g12_2012_01_03_13_36_23 gives 12.
    return FName.left(FName.size() - 20).mid(1);
}

QString TLogNameConverter::GetDateText() const {
    // Skips the century: 2012_01_03 becomes 12_01_03, then 120103.
    return FName.right(19).mid(2, 8).remove(QLatin1Char('_'));
}

QString TLogNameConverter::GetTimeText() const {
    return FName.right(8).remove(QLatin1Char('_'));
}

bool TLogNameConverter::TryStartTime(TDateTime& time) const {
    if (FName.size() < 19)
        return false;
    // Only the digits are checked, not the separators; the final encoding rejects impossible
    // dates.
    const QString text = FName.right(19);
    TDateTimeParts p;
    return Field(text, 0, 4, p.year) && Field(text, 5, 2, p.month) && Field(text, 8, 2, p.day) &&
           Field(text, 11, 2, p.hour) && Field(text, 14, 2, p.minute) &&
           Field(text, 17, 2, p.second) && TryEncodeDateTime(p, time);
}

bool TLogNameConverter::TryGroupNum(int& num) const {
    bool ok = false;
    num = GetGroupNumText().toInt(&ok);
    return ok;
}

TDateTime TLogNameConverter::GetStartTime() const {
    TDateTime time = 0;
    if (!TryStartTime(time))
        throw InvalidName(FName);
    return time;
}

int TLogNameConverter::GetGroupNum() const {
    int num = 0;
    if (!TryGroupNum(num))
        throw InvalidName(FName);
    return num;
}

bool TLogNameConverter::Reads() const {
    TDateTime time = 0;
    int num = 0;
    return TryStartTime(time) && TryGroupNum(num);
}

QString TLogNameConverter::GetShortName() const {
    return GetGroupNumText() + GetDateText() + QLatin1Char('/') + GetTimeText();
}
