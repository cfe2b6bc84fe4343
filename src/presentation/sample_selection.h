#pragma once

#include "common/time_model.h"

#include <QList>
#include <QString>
#include <QVector>

class TGroupLog;

// The reduction settings of a selection.
struct TReduction {
    bool omitSamples = false; // OmitSamplesMode
    int mode = 0;             // DataDisplayStyle
    int maxMeasShow = 40000;  // MaxMeasShow
};

// The translated name of a reduction mode ("Averaged", "Real logged", ...).
QString ReductionModeName(int mode);

struct TIdRange {
    bool found = false;
    int firstPart = -1;
    int lastPart = -1;
    qint64 firstId = 1;
    qint64 lastId = 0;
};

// First and last sample id of a time range, from the log's parts (all parts must be loaded).
TIdRange QueryIdRange(const TGroupLog& log, TDateTime start, TDateTime end);

struct SelectionInfo {
    const TGroupLog* log = nullptr;
    qint64 firstId = 1;
    qint64 lastId = 0;
    TDateTime start = 0;
    TDateTime end = 0;
    qint64 groupSize = 1;
    qint64 shown = 0;
    qint64 count = 0;
};

// The selection of the range: the end widened to the end of its second.
// Reads the log's whole part list first when only its end parts are known.
SelectionInfo ComputeSelectionInfo(TGroupLog& log, TDateTime start, TDateTime end,
                                   const TReduction& reduction);
// The selection of the samples from start to end, both included, as they are.
SelectionInfo SelectionBetween(TGroupLog& log, TDateTime start, TDateTime end,
                               const TReduction& reduction);
// Throws EFileError naming a file of the log that cannot be read; the log keeps it as its Damage.
void EnsureAllParts(TGroupLog& log);
// "<html><u>Selected samples</u>: <b>3</b> (<b>averaged</b> every 3 samples)".
QString SelectionSummaryText(const SelectionInfo& selection, const TReduction& reduction);
// "<html>Time range:  <b>1 hours 2 minutes ...": the length of the range.
QString SelectionTimeRangeText(TDateTime start, TDateTime end);
// The log's logging period as the time filter shows it, in hours, minutes and seconds.
QString LoggingPeriodText(double seconds);

namespace SQLite {
class Database;
}
// qv_sample_time(M, Sec, id, T, R): the time text that samples_view gives a sample, from its
// stretch's minute base M, stamp seconds Sec, stamp id T and raster R; NULL when one is NULL.
void RegisterSampleTimeFunction(SQLite::Database& db);

struct TSampleRow {
    qint64 id = 0;
    QString sampleTime;     // as stored: "yyyy-mm-dd hh:nn:ss.zzz"
    QVector<double> values; // NaN for NULL
};

// The in-memory result set of one "Generate": the range's samples, whole (at most MaxMeasShow)
// or reduced, which the table, the graph and the exports all read.
class TSampleBuffer {
public:
    // OnePass streams the parts once and reduces as it goes; Queries fills the buffer table and
    // runs the grouped select. Both give the same rows; OnePass falls back to Queries when the
    // parts' ids overlap.
    enum class TMethod { OnePass, Queries };

    // Loads the range (0 for the log's own start or end) and sets the log's periods from data;
    // returns the time of the last row, 0 without rows.
    TDateTime Load(TGroupLog& log, TDateTime start, TDateTime end, const TReduction& reduction,
                   TMethod method = TMethod::OnePass);

    // Rows from elsewhere (a reference's samples).
    void SetRows(QList<TSampleRow> rows, int channels);

    const QList<TSampleRow>& Rows() const { return FRows; }
    int ChannelCount() const { return FChannels; }
    const TGroupLog* Log() const { return FLog; }

private:
    QList<TSampleRow> FRows;
    int FChannels = 0;
    const TGroupLog* FLog = nullptr;
};

// The range chosen on the time filter and what its controls make of it.
struct TTimeRange {
    TDateTime start = 0;
    TDateTime end = 0;
};
// A start typed by the user: both bounds whole seconds; an end before the start follows it.
TTimeRange WithStart(TTimeRange range, TDateTime start);
// The selection of a newly focused log: its last 3,000 logging periods, or the whole log when it
// is shorter or its period is unknown (0 or less); whole seconds.
TTimeRange InitialSelection(TDateTime logStart, TDateTime logEnd, double periodSeconds);
constexpr double InitialSelectionPeriods = 3000;
// An end typed by the user: a start after the end follows it.
TTimeRange WithEnd(TTimeRange range, TDateTime end);
// "Earlier period": the same width just before, while the start lies after the log's start.
TTimeRange EarlierPeriod(TTimeRange range, TDateTime logStart);
// "Later period": the same width just after, while the end lies before the log's end.
TTimeRange LaterPeriod(TTimeRange range, TDateTime logEnd);

// "Select range" of the time line over a log spanning logRange: "Since selected" takes the
// scale's period from the reference time on; "Since last" the period up to the log's end, and
// scale 0 ("All measurements") the whole log. The result goes through the end picker's rule.
TTimeRange SelectSinceSelected(TDateTime reference, int scale, TTimeRange logRange);
TTimeRange SelectSinceLast(int scale, TTimeRange logRange);
// "View" of the time line: the visible window of a scale from a start on, or up to the log's
// end; scale 0 takes the scale that fits the whole log. Returns the window and its scale.
std::pair<TTimeRange, int> ViewSinceSelected(TDateTime visibleStart, int scale,
                                             TTimeRange logRange);
std::pair<TTimeRange, int> ViewSinceLast(int scale, TTimeRange logRange);

// Calendar arithmetic of the time line's twelve scales.
namespace TTimeOper {
// How the time line of a scale is divided: major divisions over its window, minor ones between
// them, and the date-time patterns of their labels.
struct TDivisions {
    int divisions;
    int subdivisions;
    QString divisionLabel;
    QString subdivisionLabel;
};
TDivisions Divisions(int scale);
int ChooseScale(double spanDays);
TDateTime ScaleBefore(int scale, TDateTime t);
TDateTime ScaleAfter(int scale, TDateTime t);
} // namespace TTimeOper
