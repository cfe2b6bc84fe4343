#include "store/log_name_converter.h"

#include "common/errors.h"

#include <QCoreApplication>

namespace {

EError InvalidName(const QString& name) {
    return EError(QCoreApplication::translate("Devices", "Invalid log name \"%1\".").arg(name));
}

int Field(const QString& time, int from, int length, const QString& name) {
    bool ok = false;
    const int value = time.mid(from, length).toInt(&ok);
    if (!ok)
        throw InvalidName(name);
    return value;
}

} // namespace

QString TLogNameConverter::GetGroupNumText() const {
    return FName.left(FName.size() - 20).mid(1);
}

QString TLogNameConverter::GetDateText() const {
    return FName.right(19).mid(2, 8).remove(QLatin1Char('_'));
}

QString TLogNameConverter::GetTimeText() const {
    return FName.right(8).remove(QLatin1Char('_'));
}

TDateTime TLogNameConverter::GetStartTime() const {
    if (FName.size() < 19)
        throw InvalidName(FName);
    const QString time = FName.right(19);
    TDateTimeParts p;
    p.year = Field(time, 0, 4, FName);
    p.month = Field(time, 5, 2, FName);
    p.day = Field(time, 8, 2, FName);
    p.hour = Field(time, 11, 2, FName);
    p.minute = Field(time, 14, 2, FName);
    p.second = Field(time, 17, 2, FName);
    TDateTime t = 0;
    if (!TryEncodeDateTime(p, t))
        throw InvalidName(FName);
    return t;
}

int TLogNameConverter::GetGroupNum() const {
    bool ok = false;
    const int num = GetGroupNumText().toInt(&ok);
    if (!ok)
        throw InvalidName(FName);
    return num;
}

QString TLogNameConverter::GetShortName() const {
    return GetGroupNumText() + GetDateText() + QLatin1Char('/') + GetTimeText();
}
