#pragma once

#include "common/time_model.h"

#include <QString>

// Reads the parts of a log name such as g1_2012_01_03_13_36_23.
class TLogNameConverter {
public:
    explicit TLogNameConverter(const QString& logName) : FName(logName) {}

    QString GetGroupNumText() const; // "1"
    QString GetDateText() const;     // "120103"
    QString GetTimeText() const;     // "133623"
    // The start time; throws EError for a name that does not hold a valid time.
    TDateTime GetStartTime() const;
    // The group number; throws EError when it is not a number.
    int GetGroupNum() const;
    // Whether the group number and the start time read (not 30 February, not month 13).
    bool Reads() const;
    QString GetShortName() const; // "1120103/133623"

private:
    bool TryStartTime(TDateTime& time) const;
    bool TryGroupNum(int& num) const;

    QString FName;
};
