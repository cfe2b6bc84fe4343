/*
 * Holds the state behind a chart and answers questions about it without drawing anything.
 * SetSampleSource and SetGraphSource supply the rows and the channel descriptions; BuildLegend
 * then resets the boxes for a new source, and BuildGraph derives times, gaps and note marks from
 * the rows. The axis, title, legend and export methods read that derived state together with the
 * visible range. Channels count from 0 but series from 1, and grid series 0 stands for the common
 * scale. Several accessors index without a check, so they need a source, samples and a valid
 * index.
 */
#include "graph/chart_man.h"

#include "common/duration_text.h"
#include "common/time_range_text.h"
#include "presentation/csv_export.h"
#include "presentation/sample_selection.h"
#include "presentation/sample_texts.h"
#include "store/graph_log_data.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The lookup uses this one context, so the QT_TRANSLATE_NOOP marks at the calls have to name the
// same.
QString Tr(const char* text) {
    return QCoreApplication::translate("TGraphForm", text);
}

// Delphi's Round: halves to the even neighbour.
int RoundHalfEven(double value) {
    // Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

// Unchecked goes to Grayed, then Checked, then back to Unchecked; where graying is not allowed the
// middle step drops out.
TBoxState NextInCycle(TBoxState state, bool grayedAllowed) {
    switch (state) {
    case TBoxState::Unchecked:
        return grayedAllowed ? TBoxState::Grayed : TBoxState::Checked;
    case TBoxState::Grayed:
        return TBoxState::Checked;
    case TBoxState::Checked:
        break;
    }
    return TBoxState::Unchecked;
}

} // namespace

// Times are in days and the result in seconds. Rounding again after the subtraction removes the
// tiny error of day fractions, which could otherwise push a difference just over the gap
// threshold. The result is negative when time runs backwards.
double PointDistance(TDateTime after, TDateTime before) {
    const double seconds = (RoundToTenth(after) - RoundToTenth(before)) * SecondsPerDay;
    return std::nearbyint(seconds * 10) / 10;
}

// A period of 1 s with 0.5 s of tolerance in groups of 10 gives 15 s; a group size below 1 counts
// as 1.
double BreakThreshold(double logPeriod, double breakTime, qint64 groupSize) {
    return (logPeriod + breakTime) * static_cast<double>(std::max<qint64>(groupSize, 1));
}

QString BreakText(double seconds, QChar decimalSeparator) {
    const TDurationWords words{QString(), QString(), QStringLiteral("h"), QStringLiteral("m"),
                               QStringLiteral("s")};
    return DurationText(seconds, words, {true, false, false, 1, decimalSeparator});
}

// Takes 20% off the width and splits it so that the anchor keeps its relative place. For 0 to 100
// with the anchor at 25, the cut of 20 goes 5 to the left and 15 to the right, giving 5 to 85,
// where 25 is still a quarter of the way. Without an anchor both sides lose the same.
TVisibleRange ZoomIn(TVisibleRange range, std::optional<double> anchor) {
    if (range.to == range.from)
        return range;
    double amount = (range.to - range.from) * 20 / 100.0;
    // A width of 5 or less is not narrowed further, so zooming in cannot collapse the range.
    if (std::ceil(amount) <= 1)
        amount = 0;
    const double a = anchor ? (*anchor - range.from) / (range.to - range.from) : 0.5;
    return {range.from + RoundHalfEven(amount * a), range.to - RoundHalfEven(amount * (1 - a))};
}

// The amount is negative, so the formula of ZoomIn widens here. At least 2 rows are added, which
// lets even a single point grow: 7 to 7 becomes 6 to 8. The result is not held to the data and may
// start below 0. Nor does it undo ZoomIn exactly: 0 to 100 goes to 10 to 90 and comes back as 2 to
// 98.
TVisibleRange ZoomOut(TVisibleRange range, std::optional<double> anchor) {
    const double width = range.to - range.from;
    const double c = width * 20 / 100.0;
    const double amount = std::ceil(c) > 2 ? -c : -2;
    const double a = anchor && width != 0 ? (*anchor - range.from) / width : 0.5;
    return {range.from + RoundHalfEven(amount * a), range.to - RoundHalfEven(amount * (1 - a))};
}

// Rounding the tenth upwards moves a narrow range by at least one row: a width of 25 shifts by 3.
// The width stays the same, and the ends may pass those of the data.
TVisibleRange MoveLeft(TVisibleRange range) {
    const int step = static_cast<int>(std::ceil((range.to - range.from) * 10 / 100.0));
    return {range.from - step, range.to - step};
}

TVisibleRange MoveRight(TVisibleRange range) {
    const int step = static_cast<int>(std::ceil((range.to - range.from) * 10 / 100.0));
    return {range.from + step, range.to + step};
}

// Row numbers count from 1 and range positions from 0, hence the extra 1. Row 51 in a range 20
// wide gives 40 to 60, with index 50 in the middle.
TVisibleRange CenteredOn(TVisibleRange range, int rowNumber) {
    const int width = range.to - range.from;
    const int from = rowNumber - width / 2 - 1;
    return {from, from + width};
}

// The times, gaps and cached value ranges still describe the earlier buffer until BuildGraph runs.
void TChartMan::SetSampleSource(std::shared_ptr<const TSampleBuffer> samples, qint64 groupSize) {
    FSamples = std::move(samples);
    FGroupSize = std::max<qint64>(groupSize, 1);
}

// Kept as a plain pointer, so the source has to outlive its use here.
void TChartMan::SetGraphSource(TGraphLogData* source) {
    FSource = source;
}

int TChartMan::ChannelCount() const {
    return FSource ? FSource->Channels.Count() : 0;
}

TChannel* TChartMan::SourceChannel(int channel) const {
    return FSource->Channels.Item(channel);
}

bool TChartMan::CommonScale() const {
    return FSource && FSource->CommonScale;
}

// Recomputes all that depends on the rows; box states survive as long as the number of channels is
// unchanged. Rows and notes both have to be in ascending order of sample id, because they are
// walked together in one pass.
void TChartMan::BuildGraph() {
    FTimes.clear();
    FNoteMarks.clear();
    FBlockRanges.clear();
    FBreaks.clear();
    // The states themselves are BuildLegend's to reset for a new source.
    if (FChannels.size() != ChannelCount())
        FChannels = QVector<TChannelState>(ChannelCount());
    // Under the common scale the grid series is 0, which is no channel, so the first series is
    // selected instead.
    FSelectedSeries = FGridSeries == 0 ? 1 : FGridSeries;
    FHighlighted = false;
    if (!FSamples || FSamples->Rows().isEmpty() || !FSource) {
        FVisible = {};
        return;
    }
    const QList<TSampleRow>& rows = FSamples->Rows();
    FTimes.reserve(rows.size());
    // A reference's gap threshold is its period alone; a log's grows with the group size.
    const double threshold = BreakThreshold(FSource->LogPeriod, FSource->BreakTime,
                                            FSource->CurrentLog ? FGroupSize : 1);
    // A log that logs on triggers has no period (-1): nothing tells a gap from a pause.
    const bool findBreaks = FSource->LogPeriod > 0;
    const QChar separator = UserDecimalSeparator();
    // Starting from the first row makes its own distance 0, so no gap is reported before the data.
    TDateTime previous = RoundToTenth(ParseTimeText(rows.first().sampleTime));
    int note = 0;
    for (int k = 0; k < rows.size(); ++k) {
        // Notes are read in step with the samples: those of this row, then past the skipped.
        for (; note < FNotes.size() && FNotes[note].sampleId <= rows[k].id; ++note) {
            // With rows 10 and 20 and notes at 10, 15 and 20, the first row takes note 10; the
            // second drops 15, whose sample is not among the rows, and takes 20.
            if (FNotes[note].sampleId < rows[k].id)
                continue;
            // A negative chanId is a note tied to no channel and is kept with channel -1. A note
            // for a channel the source lacks is dropped, as it would otherwise look like one of
            // those.
            const int chanId = FNotes[note].chanId;
            const int channel = chanId < 0 ? -1 : FSource->Channels.IndexOfSrcID(chanId);
            if (chanId < 0 || channel >= 0)
                FNoteMarks << TNoteMark{k, channel, FNotes[note]};
        }
        const TDateTime t = RoundToTenth(ParseTimeText(rows[k].sampleTime));
        FTimes << t;
        const double dt = PointDistance(t, previous);
        if (findBreaks && dt > threshold) {
            // The gap is measured by what exceeds the threshold: 10 s between points with a
            // threshold of 1.5 s is recorded as 8.5 s.
            const double excess = dt - threshold;
            FBreaks << TBreakInfo{t, previous, rows[k].id, k, excess, BreakText(excess, separator)};
        }
        previous = t;
    }
    RangesFrozen = false;
    ResetView();
}

// The grid series has to be set before NormaliseBoxes, which reads it. Afterwards every box is
// checked under the common scale; otherwise the first channel is checked and the others take the
// grayed state.
void TChartMan::BuildLegend() {
    FChannels = QVector<TChannelState>(ChannelCount());
    FGridSeries = CommonScale() ? 0 : 1;
    NormaliseBoxes(true);
    FSelectedSeries = 1;
    FHighlighted = false;
}

// Empties the source as well, not just this object's data. The box states and the grid series stay
// until the next build.
void TChartMan::Clear() {
    FSamples.reset();
    FNotes.clear();
    FNoteMarks.clear();
    FTimes.clear();
    FBlockRanges.clear();
    FBreaks.clear();
    FVisible = {};
    if (FSource)
        FSource->Clear();
}

// A row may hold fewer values than there are channels; the absent ones read as NaN, which the
// range search skips.
double TChartMan::Value(int channel, int index) const {
    const QVector<double>& values = FSamples->Rows()[index].values;
    return channel < values.size() ? values[channel] : std::numeric_limits<double>::quiet_NaN();
}

namespace {

// Samples summarised by one stored pair of minimum and maximum. A million points need 1954 pairs
// per channel, so a wide range is answered without reading each sample.
constexpr int BlockSize = 512;

// The first real value replaces whatever low and high held, so callers need not initialise them.
// NaN changes nothing.
void Widen(double value, double& low, double& high, bool& found) {
    if (std::isnan(value))
        return;
    low = found ? std::min(low, value) : value;
    high = found ? std::max(high, value) : value;
    found = true;
}

} // namespace

// Bounds outside the data are cut to it. When no real value lies between them the result is false
// and low and high are left as they were.
bool TChartMan::ValueRange(int channel, int from, int to, double& low, double& high) const {
    from = std::max(from, 0);
    to = std::min(to, Points() - 1);
    if (from > to || !FSamples)
        return false;
    // The summaries are filled on demand although the method is const, so calls from several
    // threads at once would race. BuildGraph and Clear empty them; other changes to the samples
    // have to do likewise.
    if (FBlockRanges.size() != ChannelCount())
        FBlockRanges = QVector<QVector<std::pair<double, double>>>(ChannelCount());
    QVector<std::pair<double, double>>& blocks = FBlockRanges[channel];
    const double none = std::numeric_limits<double>::quiet_NaN();
    if (blocks.isEmpty())
        for (int start = 0; start < Points(); start += BlockSize) {
            // A block with no real value keeps the NaN pair, which Widen later passes over.
            double l = none, h = none;
            bool any = false;
            for (int k = start; k < std::min(start + BlockSize, Points()); ++k)
                Widen(Value(channel, k), l, h, any);
            blocks << std::pair{l, h};
        }
    // Single samples are read up to a block boundary, whole blocks through their pairs, then the
    // rest singly. From 500 to 1600 that is 500 to 511, the two blocks covering 512 to 1535, and
    // 1536 to 1600.
    bool found = false;
    int k = from;
    for (; k <= to && k % BlockSize != 0; ++k)
        Widen(Value(channel, k), low, high, found);
    for (; k + BlockSize - 1 <= to; k += BlockSize) {
        Widen(blocks[k / BlockSize].first, low, high, found);
        Widen(blocks[k / BlockSize].second, low, high, found);
    }
    for (; k <= to; ++k)
        Widen(Value(channel, k), low, high, found);
    return found;
}

// Channel -1 looks for the mark tied to no channel.
int TChartMan::NoteMarkAt(int index, int channel) const {
    for (int i = 0; i < FNoteMarks.size(); ++i)
        if (FNoteMarks[i].index == index && FNoteMarks[i].channel == channel)
            return i;
    return -1;
}

// Replaces the note of an existing mark, so no second one arises for the same point and channel. A
// new mark goes to the end, which means the list need not be in row order. FNotes is untouched,
// and the next BuildGraph makes the marks from it afresh.
void TChartMan::PutNoteMark(int index, int channel, const TGraphNote& note) {
    const int existing = NoteMarkAt(index, channel);
    if (existing >= 0)
        FNoteMarks[existing].note = note;
    else
        FNoteMarks << TNoteMark{index, channel, note};
}

void TChartMan::RemoveNoteMark(int index, int channel) {
    const int existing = NoteMarkAt(index, channel);
    if (existing >= 0)
        FNoteMarks.removeAt(existing);
}

qint64 TChartMan::SampleId(int index) const {
    return FSamples->Rows()[index].id;
}

// Passes -1 on unchanged, the same sign for "no channel" that the notes use.
int TChartMan::ChannelSourceId(int channel) const {
    return channel < 0 ? -1 : SourceChannel(channel)->SrcID();
}

QStringList TChartMan::BreakTexts() const {
    QStringList texts;
    for (const TBreakInfo& gap : FBreaks)
        texts << gap.text;
    return texts;
}

// The binary search depends on the gaps being in ascending order of point, as BuildGraph appends
// them. A gap is found by the first point after it; other points give -1.
int TChartMan::BreakAt(int index) const {
    const auto it =
        std::lower_bound(FBreaks.begin(), FBreaks.end(), index,
                         [](const TBreakInfo& gap, int point) { return gap.pointIndex < point; });
    return it != FBreaks.end() && it->pointIndex == index ? int(it - FBreaks.begin()) : -1;
}

// Num counts from 0 and is shown from 1: a channel "T1" in "C" with Num 0 reads "T1 [C] (1)".
QString TChartMan::Caption(int channel) const {
    const TChannel* c = SourceChannel(channel);
    QString caption = c->Name();
    if (!c->ValueUnit().isEmpty())
        caption += QStringLiteral(" [%1]").arg(c->ValueUnit());
    return caption + QStringLiteral(" (%1)").arg(c->Num() + 1);
}

TColorRef TChartMan::Colour(int channel) const {
    return SourceChannel(channel)->ChartColor();
}

void TChartMan::SetChannelColour(int channel, TColorRef colour) {
    SourceChannel(channel)->SetChartColor(colour);
}

// The common way to change a box, which keeps its flags in agreement: a hidden channel is never on
// the common axis and stays loaded just when QuickHide is set, while a shown one counts as loaded.
// Where graying is not allowed, Grayed becomes Checked.
void TChartMan::ApplyBox(int channel, TBoxState state) {
    if (!MayBeGrayed() && state == TBoxState::Grayed)
        state = TBoxState::Checked;
    TChannelState& c = FChannels[channel];
    c.box = state;
    if (state == TBoxState::Unchecked) {
        c.common = false;
        c.loaded = QuickHide;
    } else {
        c.loaded = true;
    }
}

void TChartMan::SetBox(int channel, TBoxState state) {
    ApplyBox(channel, state);
}

// Putting a hidden channel on the common axis shows it first. Under the common scale the flag
// stays off, but the channel is still shown.
void TChartMan::SetCommonBox(int channel, bool on) {
    if (on && !Shown(channel))
        ApplyBox(channel, MayBeGrayed() ? TBoxState::Grayed : TBoxState::Checked);
    FChannels[channel].common = on && !CommonScale();
}

void TChartMan::CycleBoxes() {
    if (FChannels.isEmpty())
        return;
    const TBoxState first = FChannels.first().box;
    const bool same = std::all_of(FChannels.begin(), FChannels.end(),
                                  [first](const TChannelState& c) { return c.box == first; });
    auto any = [this](TBoxState state) {
        return std::any_of(FChannels.begin(), FChannels.end(),
                           [state](const TChannelState& c) { return c.box == state; });
    };
    // Equal boxes all take the next state. Mixed ones are first made equal: to Checked if one of
    // them is checked, otherwise, with just hidden and grayed ones, to Grayed.
    const TBoxState next = same                      ? NextInCycle(first, MayBeGrayed())
                           : any(TBoxState::Checked) ? TBoxState::Checked
                                                     : TBoxState::Grayed;
    for (int i = 0; i < FChannels.size(); ++i)
        ApplyBox(i, next);
}

// A mixed set is switched on as a whole, and the next call switches it off. Switching on also
// reveals the hidden channels, through SetCommonBox.
void TChartMan::CycleCommonBoxes() {
    if (FChannels.isEmpty() || CommonScale())
        return;
    const bool first = FChannels.first().common;
    const bool same = std::all_of(FChannels.begin(), FChannels.end(),
                                  [first](const TChannelState& c) { return c.common == first; });
    const bool next = same ? !first : true;
    for (int i = 0; i < FChannels.size(); ++i)
        SetCommonBox(i, next);
}

// The inner max keeps the bounds of clamp in order when there are no channels; clamp is undefined
// with its upper bound below the lower.
void TChartMan::SetGridSeries(int series) {
    FGridSeries = CommonScale() ? 0 : std::clamp(series, 1, std::max(ChannelCount(), 1));
}

// After a new source every channel is shown, only the grid series with its own axis.
void TChartMan::NormaliseBoxes(bool reset) {
    for (int i = 0; i < FChannels.size(); ++i) {
        if (reset && FChannels[i].common)
            FChannels[i].common = false;
        const bool hidden = FChannels[i].box == TBoxState::Unchecked;
        TBoxState state = FChannels[i].box;
        // Without a reset a hidden channel stays hidden, with one exception: the grid series is
        // always shown when the channels have their own axes. Under the common scale the shown
        // ones become Checked.
        if (CommonScale()) {
            if (!hidden || reset)
                state = TBoxState::Checked;
        } else if (i + 1 == FGridSeries) {
            state = TBoxState::Checked;
        } else if (!hidden || reset) {
            state = TBoxState::Grayed;
        }
        ApplyBox(i, state);
    }
}

// Holds the number to the existing series, with 1 as the result when there are none.
void TChartMan::SelectSeries(int series, bool highlight) {
    FSelectedSeries = std::clamp(series, 1, std::max(ChannelCount(), 1));
    FHighlighted = highlight;
}

// Each band takes a tenth of the chart's height up to four; more of them share 0.4, so eight get
// 0.05 each.
double BinaryBandsHeight(int bands) {
    return bands <= 0 ? 0 : std::min(0.1 * bands, 0.4);
}

// Returns the axis limits that place the values 0 and 1 inside the band, with bands counted from
// the bottom. A single band is 0.1 high, so 0 lies at 0.02 and 1 at 0.08 of the chart, and the
// axis runs from about -0.33 to 16.33.
std::pair<double, double> BinaryBandRange(int band, int bands) {
    const double height = BinaryBandsHeight(bands) / std::max(bands, 1);
    // 0 and 1 at a fifth and four fifths of the band.
    const double zero = (band + 0.2) * height;
    const double one = (band + 0.8) * height;
    const double unit = one - zero;
    return {-zero / unit, (1 - zero) / unit};
}

// Lowers the minimum so that the data fill just the part above the bands. For 0 to 90 and one band
// the axis becomes -10 to 90, whose lowest tenth is free.
std::pair<double, double> AboveBinaryBands(double low, double high, int bands) {
    const double reserved = BinaryBandsHeight(bands);
    if (reserved <= 0)
        return {low, high};
    return {low - (high - low) * reserved / (1 - reserved), high};
}

// A shown binary channel on an axis of its own without a manual range.
bool TChartMan::HasBinaryBand(int channel) const {
    const TChannel* source = SourceChannel(channel);
    return Shown(channel) && source->Format() == 1 && !CommonScale() &&
           !FChannels[channel].common && !source->ChartManualRange();
}

int TChartMan::BinaryBandCount() const {
    int bands = 0;
    for (int channel = 0; channel < FChannels.size(); ++channel)
        if (HasBinaryBand(channel))
            ++bands;
    return bands;
}

bool TChartMan::ShowsLog() const {
    return FSource && FSource->CurrentLog;
}

// The answer depends on the other channels too, because the bands are numbered among those shown;
// a change to one box can alter the look of another channel's axis.
TAxisLook TChartMan::AxisOf(int channel) const {
    const TChannelState& c = FChannels[channel];
    const TChannel* source = SourceChannel(channel);
    TAxisLook look;
    // A checked channel has its own axis on the left, and with the common flag also the right one.
    // A grayed channel has no axis of its own and shows just the common one, if it is on it.
    switch (c.box) {
    case TBoxState::Unchecked:
        break;
    case TBoxState::Checked:
        look.visible = !CommonScale();
        look.side = c.common ? TAxisSide::Both : TAxisSide::Left;
        break;
    case TBoxState::Grayed:
        look.visible = c.common;
        look.side = c.common ? TAxisSide::Right : TAxisSide::Left;
        break;
    }
    look.binary = source->Format() == 1;
    // The common range takes precedence over a channel's manual limits.
    if (CommonScale() || c.common) {
        look.range = TAutoRange::Common;
    } else if (source->ChartManualRange()) {
        look.range = TAutoRange::Manual;
        look.min = source->ChartMin();
        look.max = source->ChartMax();
    }
    // The band number is the count of banded channels before this one. With channels 1 and 4 they
    // are bands 0 and 1; once channel 1 is hidden, channel 4 moves down to band 0.
    if (HasBinaryBand(channel)) {
        look.band = 0;
        for (int other = 0; other < channel; ++other)
            if (HasBinaryBand(other))
                ++look.band;
    }
    if (c.common) {
        look.tickColour = look.labelColour = RGBColor(0, 0, 0);
    } else {
        look.tickColour = source->ChartColor();
        look.labelColour = ChangeLuminance(source->ChartColor(), -40);
    }
    return look;
}

// Zooming and moving can carry the range past the data, so each end is cut to the nearest existing
// point. With no points both times are 0.
std::pair<TDateTime, TDateTime> TChartMan::VisibleTimes() const {
    if (FTimes.isEmpty())
        return {0, 0};
    const int last = Points() - 1;
    return {FTimes[std::clamp(FVisible.from, 0, last)], FTimes[std::clamp(FVisible.to, 0, last)]};
}

QString TChartMan::Title() const {
    if (!FSource)
        return {};
    if (FTimes.isEmpty())
        return FSource->GroupName;
    const auto [first, last] = VisibleTimes();
    TTimeRangeOptions options;
    options.tenths = true;
    options.between = QStringLiteral(" ... ");
    options.decimalSeparator = UserDecimalSeparator();
    // Both texts go into one arg call, so a percent sign with a digit in the group name is not
    // taken for a placeholder.
    return QStringLiteral("%1 ( %2 )").arg(FSource->GroupName, TimeRangeText(first, last, options));
}

QString TChartMan::CursorText(int index) const {
    QString time;
    if (index >= 0 && index < Points())
        time = SampleTimeText(FTimes[index], UserDecimalSeparator());
    else
        time = (index < 0 ? QStringLiteral("%1 &gt;") : QStringLiteral("&lt; %1"))
                   .arg(QLatin1Char('(') + Tr(QT_TRANSLATE_NOOP("TGraphForm", "no data")) +
                        QLatin1Char(')'));
    return QStringLiteral("<html><u>%1</u>: <b>%2")
        .arg(Tr(QT_TRANSLATE_NOOP("TGraphForm", "Time at cursor")), time);
}

QString TChartMan::PrintTitle() const {
    if (!FSource)
        return {};
    QString title =
        FSource->CurrentLog ? QStringLiteral("%1 » %2").arg(FSource->DeviceName, Title()) : Title();
    // Trimming serves just to tell a blank description from a real one; the text is printed with
    // its spaces. The device name is put in front for a log only.
    const QString description = FSource->LogDesc.trimmed();
    if (!description.isEmpty())
        title += QStringLiteral(" \"%1\"").arg(FSource->LogDesc);
    return title;
}

QStringList TChartMan::PrintLegendTexts() const {
    QStringList texts;
    for (int i = 0; i < FChannels.size(); ++i) {
        if (!Shown(i))
            continue;
        QString text = Caption(i);
        // The suffix marks channels drawn against the common axis; under the common scale it would
        // apply to all, so it is left out.
        if (FChannels[i].common && !CommonScale())
            text += QStringLiteral(" / ") + Tr(QT_TRANSLATE_NOOP("TGraphForm", "Yc"));
        texts << text;
    }
    return texts;
}

// A log is named by serial and group number. A reference uses the base name of its file instead,
// with -1 in place of the group.
QString TChartMan::DefaultPictureName() const {
    const auto [first, last] = VisibleTimes();
    if (FSource && FSource->CurrentLog)
        return DefaultPictureFileName(FSource->SerialNo, FSource->GroupNum, first, last);
    return DefaultPictureFileName(FSource ? QFileInfo(FSource->ReferenceFile).completeBaseName()
                                          : QString(),
                                  -1, first, last);
}

QString TChartMan::BreaksReport() const {
    const QChar separator = UserDecimalSeparator();
    const TDurationWords words{QString(), QString(), QStringLiteral("godzin"),
                               QStringLiteral("minut"), QStringLiteral("sekund")};
    const TDurationOptions options{true, true, false, 3, separator};
    QStringList lines;
    // Totals and extremes are of the excess over the threshold, not of the full time between
    // points.
    double sum = 0, largest = 0, smallest = 0;
    for (const TBreakInfo& gap : FBreaks) {
        lines << QStringLiteral("%1   [dt = %2]")
                     .arg(SampleTimeText(gap.timeAfter, separator), gap.text);
        sum += gap.excess;
        // The first gap sets both extremes, and it is recognised by the list holding exactly one
        // line. A heading added before the loop would break that test and leave the smallest at 0.
        largest = lines.size() == 1 ? gap.excess : std::max(largest, gap.excess);
        smallest = lines.size() == 1 ? gap.excess : std::min(smallest, gap.excess);
    }
    lines << QString(56, QLatin1Char('-'));
    lines << QStringLiteral("Liczba dziur:  %1").arg(FBreaks.size());
    if (!FBreaks.isEmpty()) {
        lines << QStringLiteral("Czas dziur:  %1").arg(DurationText(sum, words, options));
        lines << QStringLiteral("Maksymalna:  %1").arg(DurationText(largest, words, options));
        lines << QStringLiteral("Minimalna:  %1").arg(DurationText(smallest, words, options));
    }
    return lines.join(QLatin1Char('\n'));
}

QString TChartMan::VisibleCsvText(QChar decimalSeparator) const {
    if (!FSamples || !FSource)
        return {};
    // Covers the visible rows and shown channels. Titles are gathered for every channel, hidden
    // ones too, while part.channels lists the indexes of those shown.
    TCsvPart part{FVisible.from, FVisible.to, {}};
    QStringList titles{QCoreApplication::translate("Report", "No."),
                       QCoreApplication::translate("Report", "Date and time")};
    for (int channel = 0; channel < ChannelCount(); ++channel) {
        titles << Caption(channel);
        if (Shown(channel))
            part.channels << channel;
    }
    return CsvText(*FSamples, titles, decimalSeparator, part);
}

QString TChartMan::DefaultCsvName() const {
    const QString picture = DefaultPictureName();
    // Cuts the last four characters, which relies on the picture name ending in a dot and a
    // three-letter extension.
    return picture.left(picture.size() - 4) + QStringLiteral(".csv");
}
