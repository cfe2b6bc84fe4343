#pragma once

#include "presentation/sample_selection.h"

#include <string>
#include <vector>

namespace SQLite {
class Database;
}

// The time text of samples_view for one sample: its stretch's minute base, stamp seconds and
// stamp id, and the raster.
std::string StretchTimeText(long long minute, double stampSeconds, long long id, long long stampId,
                            double raster);

// One row of temp.segs (TQueryBuilder::SegmentsTable): samples from..to share a stamp and raster.
struct TSampleStretch {
    qint64 from = 0;
    qint64 to = 0;
    bool timed = false;    // stamp and raster known: its samples have a time
    bool joinable = false; // minute base and raster known: kept by a bounded insert
    long long minute = 0;
    double stampSeconds = 0;
    long long stampId = 0;
    double raster = 0;
};
// The stretches of temp.segs, or of another table or query in parentheses with its columns.
std::vector<TSampleStretch> ReadStretches(SQLite::Database& db,
                                          const std::string& segments = "temp.segs");

// Turns samples streamed in ascending id order into the rows that TQueryBuilder::ResultQuery
// gives over a buffer holding them, without the buffer: the first maxRows samples, or one row
// per group of ids with the mode's values and the bare id and time that SQLite picks (the
// group's first row, or for modes with min()/max() the last row where the last of them, on the
// last channel, met its first value or a new extreme).
class TSampleReducer {
public:
    TSampleReducer(int channels, const TReduction& reduction, qint64 groupSize);
    // Values hold NaN for NULL. False when the id does not follow the previous one.
    bool Add(qint64 id, const TSampleStretch* stretch, const double* values);
    bool Full() const;
    qint64 LastId() const { return FLastId; }
    QList<TSampleRow> TakeRows();

private:
    struct TChannelAcc {
        qint64 count = 0;
        double sum = 0;
        double max = 0;
        double min = 0;
    };
    void StartGroup(qint64 key);
    void CloseGroup();
    void Accumulate(const double* values);
    bool IsNewBareRow(const double* values) const;
    void KeepBareRow(qint64 id, const TSampleStretch* stretch, const double* values);
    double GroupValue(int channel) const;
    TSampleRow BareRow() const;

    int FChannels;
    TReduction FReduction;
    qint64 FGroupSize;
    qint64 FParity = -1;
    qint64 FLastId = 0;
    qint64 FGroupRows = 0;
    qint64 FKey = 0;
    std::vector<TChannelAcc> FAcc;
    qint64 FBareId = 0;
    TSampleStretch FBareStretch; // a copy: a group may run on into the next part
    std::vector<double> FBareValues;
    QList<TSampleRow> FRows;
};
