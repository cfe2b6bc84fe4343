#pragma once

#include "common/colour.h"
#include "common/time_model.h"
#include "graph/notes_db_manager.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <optional>
#include <utility>

class TChannel;
class TGraphLogData;
class TSampleBuffer;

// A gap in the logging, found between two consecutive points.
struct TBreakInfo {
    TDateTime timeAfter = 0;  // first sample after the gap, rounded to 0.1 s
    TDateTime timeBefore = 0; // last sample before it
    qint64 sampleId = 0;
    int pointIndex = 0;
    double excess = 0; // seconds beyond the threshold
    QString text;
};

// A note drawn at a point: on a channel's series (its place in the source) or, with -1, on
// the time series for all channels.
struct TNoteMark {
    int index = 0;
    int channel = -1;
    TGraphNote note;
};

// Seconds between two points, each rounded to a tenth, rounded to one decimal (halves to even).
double PointDistance(TDateTime after, TDateTime before);
// The gap threshold of a source: its period and break time, times the group size of a
// reduced log selection.
double BreakThreshold(double logPeriod, double breakTime, qint64 groupSize);
// "1m 2.5s": the excess of a gap as the graph writes it.
QString BreakText(double seconds, QChar decimalSeparator);

// The visible range in point indexes and the steps of zoom and pan.
struct TVisibleRange {
    int from = 0;
    int to = 0;
    bool operator==(const TVisibleRange&) const = default;
};
// Zooms by a fifth of the width around anchor (a point index), or the middle without one.
TVisibleRange ZoomIn(TVisibleRange range, std::optional<double> anchor = std::nullopt);
TVisibleRange ZoomOut(TVisibleRange range, std::optional<double> anchor = std::nullopt);
// Moves by a tenth of the width (at least one point).
TVisibleRange MoveLeft(TVisibleRange range);
TVisibleRange MoveRight(TVisibleRange range);
// The range of the same width around a row of the table (counted from 1).
TVisibleRange CenteredOn(TVisibleRange range, int rowNumber);

// The legend's three-state box of a channel.
enum class TBoxState { Unchecked, Checked, Grayed };
enum class TAxisSide { Left, Right, Both };
enum class TAutoRange { Own, Common, Manual };

// What the chart shows of one channel's Y axis.
struct TAxisLook {
    bool visible = false;
    // A binary channel: drawn as steps; with its own automatic range in a band of its own.
    bool binary = false;
    int band = -1; // from 0, the lowest; -1 for none
    TAxisSide side = TAxisSide::Left;
    TAutoRange range = TAutoRange::Own;
    double min = 0; // manual range
    double max = 0;
    TColorRef tickColour = 0;
    TColorRef labelColour = 0;
};

// Binary channels with an automatic range of their own each take a band at the bottom of the
// chart, as a logic analyser draws its lines, so that a valve switching every few seconds does
// not paint over the other series. The fraction of the chart's height the bands take together:
double BinaryBandsHeight(int bands);
// The axis range that puts a binary channel's 0 and 1 inside its band.
std::pair<double, double> BinaryBandRange(int band, int bands);
// A numeric channel's automatic range widened downwards so that its values stay above the bands.
std::pair<double, double> AboveBinaryBands(double low, double high, int bands);

// The graph's model: turns a generated result set (or a reference's samples) into the points,
// gaps, legend state, axes, visible range and texts that the chart draws. No widgets here: the
// graph window maps it onto the chart, and quorvel-cli draws it without a display.
class TChartMan {
public:
    // The notes of the source, ordered by sample and channel; drawn by the next BuildGraph.
    void SetNotes(QList<TGraphNote> notes) { FNotes = std::move(notes); }
    const QList<TNoteMark>& NoteMarks() const { return FNoteMarks; }
    // The note drawn at a point on a channel (-1: for all channels); -1 for none.
    int NoteMarkAt(int index, int channel) const;
    // After a note was saved or deleted in the notes file.
    void PutNoteMark(int index, int channel, const TGraphNote& note);
    void RemoveNoteMark(int index, int channel);
    qint64 SampleId(int index) const;
    // The note's channel id: the source id of the channel at that place, -1 for all.
    int ChannelSourceId(int channel) const;

    // Binds the samples of a source; groupSize is that of a reduced log selection, else 1.
    void SetSampleSource(std::shared_ptr<const TSampleBuffer> samples, qint64 groupSize);
    // The channels, names, periods and scale of what is drawn; kept by the caller.
    void SetGraphSource(TGraphLogData* source);
    // Whether a log (not a reference) is drawn: its channels have settings pages.
    bool ShowsLog() const;
    const TSampleBuffer* Samples() const { return FSamples.get(); }
    qint64 GroupSize() const { return FGroupSize; }

    // Times and gaps in one walk over the samples; the view reset to all points. With the same
    // source as before the legend keeps its state, otherwise BuildLegend resets it.
    void BuildGraph();
    void BuildLegend();
    void Clear();
    bool IsEmpty() const { return Points() == 0; }

    int Points() const { return FTimes.size(); }
    int ChannelCount() const;
    TDateTime PointTime(int index) const { return FTimes[index]; }
    // A channel's value at a point; NaN for none.
    double Value(int channel, int index) const;
    // Smallest and largest value of a channel over the points from..to (clamped to the points);
    // false when they hold none. Fast on long series: whole blocks are summed up once.
    bool ValueRange(int channel, int from, int to, double& low, double& high) const;
    const QList<TBreakInfo>& Breaks() const { return FBreaks; }
    QStringList BreakTexts() const;
    // The gap whose first point after it is this index, if any.
    int BreakAt(int index) const;

    // Legend.
    QString Caption(int channel) const;
    TColorRef Colour(int channel) const;
    // On the graph's copy of the channels; the window hands it on to the source's own channel.
    void SetChannelColour(int channel, TColorRef colour);
    bool CommonScale() const;
    bool MayBeGrayed() const { return !CommonScale(); }
    TBoxState Box(int channel) const { return FChannels[channel].box; }
    bool CommonBox(int channel) const { return FChannels[channel].common; }
    bool Shown(int channel) const { return Box(channel) != TBoxState::Unchecked; }
    void SetBox(int channel, TBoxState state);
    void SetCommonBox(int channel, bool on);
    // "Y" and "Yc": all boxes to the next state of the cycle, or to one state when they differ.
    void CycleBoxes();
    void CycleCommonBoxes();
    // The series (1 = first channel; 0 = the time series of a common-scale source) whose axis
    // the Y grid follows.
    int GridSeries() const { return FGridSeries; }
    void SetGridSeries(int series);
    void NormaliseBoxes(bool reset);
    int SelectedSeries() const { return FSelectedSeries; }
    bool Highlighted() const { return FHighlighted; }
    void SelectSeries(int series, bool highlight);
    TAxisLook AxisOf(int channel) const;
    // How many shown binary channels have a band of their own.
    int BinaryBandCount() const;
    // "Quick hide channels": a hidden channel keeps its points.
    bool QuickHide = false;
    // Whether the chart holds the channel's points (a hidden channel's are freed).
    bool PointsLoaded(int channel) const { return FChannels[channel].loaded; }

    // The visible range.
    TVisibleRange Visible() const { return FVisible; }
    void SetVisible(TVisibleRange range) { FVisible = range; }
    void ResetView() { FVisible = {0, Points()}; }
    // Whether a rectangle zoom froze the channels' ranges (until "Reset view").
    bool RangesFrozen = false;

    // Texts.
    QString Title() const;
    // The "Time at cursor" label for the point under the mouse.
    QString CursorText(int index) const;
    // The chart's title on paper and in pictures, with the device and the description.
    QString PrintTitle() const;
    // The legend on paper and in pictures: shown channels, " / Yc" for a common-scale box.
    QStringList PrintLegendTexts() const;
    // "Save As..." name: the device's serial and group, or the reference's file, and the visible
    // time range.
    QString DefaultPictureName() const;
    // "Export visible range...": the CSV of the visible points and the shown channels, and the
    // name offered for it.
    QString VisibleCsvText(QChar decimalSeparator) const;
    QString DefaultCsvName() const;
    // The "Breaks" window's text.
    QString BreaksReport() const;

private:
    struct TChannelState {
        TBoxState box = TBoxState::Checked;
        bool common = false;
        bool loaded = true;
    };
    TChannel* SourceChannel(int channel) const;
    bool HasBinaryBand(int channel) const;
    void ApplyBox(int channel, TBoxState state);
    std::pair<TDateTime, TDateTime> VisibleTimes() const;

    std::shared_ptr<const TSampleBuffer> FSamples;
    qint64 FGroupSize = 1;
    TGraphLogData* FSource = nullptr;
    QVector<TDateTime> FTimes;
    // Per channel, the range of each block of points; made on first use.
    mutable QVector<QVector<std::pair<double, double>>> FBlockRanges;
    QList<TBreakInfo> FBreaks;
    QList<TGraphNote> FNotes;
    QList<TNoteMark> FNoteMarks;
    QVector<TChannelState> FChannels;
    int FGridSeries = 1;
    int FSelectedSeries = 1;
    bool FHighlighted = false;
    TVisibleRange FVisible;
};
