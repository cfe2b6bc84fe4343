/*
 * Reduces samples in memory with the same grouping and modes as the SQL of TQueryBuilder.
 * ReadStretches loads the stretches that time the samples; the caller passes samples to Add by
 * rising id, each with its stretch, and collects the result with TakeRows. One group is open at a
 * time: accumulators hold its extremes and sums, and a "bare row" supplies its id and time. A
 * group is closed when a sample with another key arrives or when the rows are taken.
 */
#include "presentation/sample_reducer.h"

#include "store/sqlite_util.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// NaN stands for an SQL null among the channel values.
const double Null = std::numeric_limits<double>::quiet_NaN();

// Civil date of a day count since 1970-01-01.
void CivilFromUnixDays(long long days, long long& y, unsigned& m, unsigned& d) {
    // Counts from 1 March of year 0, so that a leap day is the last day of its year. Day 0 becomes
    // 719468: era 4, year 369 of the era, day 306, month index 10, which is 1 January 1970.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the year counted from March, so they belong to the next civil
    // year.
    y = static_cast<long long>(yoe) + era * 400 + (m <= 2);
}

// Modes whose columns hold min() or max(): they decide the bare columns.
bool HasExtremes(int mode) {
    return mode >= 2 && mode <= 5;
}

} // namespace

// The arithmetic of samples_view: F = Sec + (id - T) * R; W = M + trunc(F) written as a
// date-time followed by ".", then the last three digits of "00" and trunc(F * 1000.0).
std::string StretchTimeText(long long minute, double stampSeconds, long long id, long long stampId,
                            double raster) {
    // With minute 60, stamp seconds 59.5, a raster of 0.5 and an id 3 after the stamp, seconds is
    // 61 and whole is 121, giving 00:02:01.000.
    const double seconds = stampSeconds + static_cast<double>(id - stampId) * raster;
    const long long whole = minute + static_cast<long long>(seconds);
    long long days = whole / 86400;
    long long rest = whole % 86400;
    // Division rounds toward zero, so a time before 1970 leaves a negative rest: -1 becomes second
    // 86399 of day -1.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    long long year = 0;
    unsigned month = 0, day = 0;
    CivilFromUnixDays(days, year, month, day);
    // The two zeros guarantee three digits to cut: 5 gives "005", and 61250 gives "250".
    const std::string ms = "00" + std::to_string(static_cast<long long>(seconds * 1000.0));
    char text[64];
    const int n = std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02lld:%02lld:%02lld.%s", year,
                                month, day, rest / 3600, rest / 60 % 60, rest % 60,
                                ms.substr(ms.size() - 3).c_str());
    return std::string(text, n);
}

std::vector<TSampleStretch> ReadStretches(SQLite::Database& db, const std::string& segments) {
    std::vector<TSampleStretch> stretches;
    SQLite::Statement q(db,
                        "select from_id,to_id,M,Sec,T,R from " + segments + " order by from_id;");
    while (q.executeStep()) {
        TSampleStretch s;
        s.from = q.getColumn(0).getInt64();
        s.to = q.getColumn(1).getInt64();
        bool known = true;
        for (int i = 2; i < 6; ++i)
            known = known && !q.getColumn(i).isNull();
        s.timed = known;
        // The same test as the bounded insert of BufferInsertFromSegments, which needs only M and
        // R. Nulls read as 0 below, so the numbers mean something only when timed is set.
        s.joinable = !q.getColumn(2).isNull() && !q.getColumn(5).isNull();
        s.minute = q.getColumn(2).getInt64();
        s.stampSeconds = q.getColumn(3).getDouble();
        s.stampId = q.getColumn(4).getInt64();
        s.raster = q.getColumn(5).getDouble();
        stretches.push_back(s);
    }
    return stretches;
}

TSampleReducer::TSampleReducer(int channels, const TReduction& reduction, qint64 groupSize)
    : FChannels(channels), FReduction(reduction), FGroupSize(std::max<qint64>(groupSize, 1)),
      FAcc(channels), FBareValues(channels) {}

// Only unreduced output can be full; a negative maxMeasShow sets no limit, as with SQL's limit.
bool TSampleReducer::Full() const {
    return !FReduction.omitSamples && FReduction.maxMeasShow >= 0 &&
           FRows.size() >= FReduction.maxMeasShow;
}

bool TSampleReducer::Add(qint64 id, const TSampleStretch* stretch, const double* values) {
    // A repeated or lower id is refused and changes nothing, so the first sample of an id stays,
    // as with "insert or ignore".
    if (FParity >= 0 && id <= FLastId)
        return false;
    if (FParity < 0)
        FParity = id % 2;
    FLastId = id;
    if (!FReduction.omitSamples) {
        // Past the limit a sample is dropped, yet the answer is still true; Full() tells the
        // caller that it can stop.
        if (!Full()) {
            KeepBareRow(id, stretch, values);
            FRows << BareRow();
        }
        return true;
    }
    // The group expression of ResultQuery: with parity 1 and size 4, ids 5 to 8 all get key 5.
    const qint64 key = id - (id - FParity) % FGroupSize;
    if (FGroupRows == 0 || key != FKey)
        StartGroup(key);
    // Must come before Accumulate, which updates the very extremes and row count that this test
    // compares with.
    if (IsNewBareRow(values))
        KeepBareRow(id, stretch, values);
    Accumulate(values);
    return true;
}

void TSampleReducer::StartGroup(qint64 key) {
    // The finished group has to be written out before its accumulators are cleared.
    if (FGroupRows > 0)
        CloseGroup();
    FKey = key;
    FGroupRows = 0;
    std::fill(FAcc.begin(), FAcc.end(), TChannelAcc());
}

// The first row of a group is taken at once. In modes with extremes the last channel then decides:
// its maximum in mode 2, its minimum in the others, the earliest row on a tie. For 3, 7, 7 in mode
// 2 the second row is kept. Until that channel has a value, each new row replaces the one before.
bool TSampleReducer::IsNewBareRow(const double* values) const {
    if (FGroupRows == 0)
        return true;
    if (!HasExtremes(FReduction.mode) || FChannels == 0)
        return false;
    const TChannelAcc& last = FAcc.back();
    if (last.count == 0)
        return true;
    const double v = values[FChannels - 1];
    if (std::isnan(v))
        return false;
    return FReduction.mode == 2 ? v > last.max : v < last.min;
}

void TSampleReducer::KeepBareRow(qint64 id, const TSampleStretch* stretch, const double* values) {
    FBareId = id;
    // The stretch is copied, because the group may be closed long after the caller's pointer has
    // moved on.
    FBareStretch = stretch != nullptr ? *stretch : TSampleStretch();
    std::copy(values, values + FChannels, FBareValues.begin());
}

void TSampleReducer::Accumulate(const double* values) {
    ++FGroupRows;
    for (int k = 0; k < FChannels; ++k) {
        const double v = values[k];
        // Nulls do not count in the average, as in SQL, but their row still counts as one of the
        // group.
        if (std::isnan(v))
            continue;
        TChannelAcc& acc = FAcc[k];
        if (acc.count == 0 || v > acc.max)
            acc.max = v;
        if (acc.count == 0 || v < acc.min)
            acc.min = v;
        acc.sum += v;
        ++acc.count;
    }
}

double TSampleReducer::GroupValue(int channel) const {
    const TChannelAcc& acc = FAcc[channel];
    if (FReduction.mode == 1)
        return FBareValues[channel];
    // A channel with nothing but nulls in the group stays null, which also avoids a division by
    // zero.
    if (acc.count == 0)
        return Null;
    const double average = acc.sum / static_cast<double>(acc.count);
    switch (FReduction.mode) {
    case 2:
        return acc.max;
    case 3:
        return acc.min;
    case 4:
        return acc.max - acc.min;
    case 5:
        return acc.max - average >= average - acc.min ? acc.max : acc.min;
    default:
        return average;
    }
}

void TSampleReducer::CloseGroup() {
    // Id and time come from the kept row, while the values are those of the whole group.
    TSampleRow row = BareRow();
    for (int k = 0; k < FChannels; ++k)
        row.values[k] = GroupValue(k);
    FRows << row;
}

TSampleRow TSampleReducer::BareRow() const {
    TSampleRow row;
    row.id = FBareId;
    if (FBareStretch.timed)
        row.sampleTime = QString::fromStdString(
            StretchTimeText(FBareStretch.minute, FBareStretch.stampSeconds, FBareId,
                            FBareStretch.stampId, FBareStretch.raster));
    row.values = QVector<double>(FBareValues.begin(), FBareValues.end());
    return row;
}

QList<TSampleRow> TSampleReducer::TakeRows() {
    // The last group has no successor to close it. Parity and last id are kept, so a new selection
    // needs a new reducer.
    if (FGroupRows > 0)
        CloseGroup();
    FGroupRows = 0;
    return std::move(FRows);
}
