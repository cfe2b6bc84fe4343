#include "graph/chart_man.h"
#include "presentation/sample_selection.h"
#include "store/graph_log_data.h"
#include "store/group_log.h"

#include "qt_print.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const TDateTime Noon = EncodeDateTime(2012, 1, 3, 12, 0, 0);

// A graph of a log (or, without one, a reference) with two channels over points at the given
// seconds after noon.
class ChartTest : public ::testing::Test {
protected:
    ChartTest() : Log(Dir.path(), nullptr) {
        for (int k = 0; k < 2; ++k) {
            TChannel* channel = Source.Channels.FindOrAddByNum(k);
            channel->SetID(k);
            channel->SetName(k == 0 ? QStringLiteral("Temp") : QStringLiteral("Valve"));
            channel->SetValueUnit(k == 0 ? QStringLiteral("°C") : QString());
        }
        Source.GroupName = QStringLiteral("Boiler");
        Source.DeviceName = QStringLiteral("Plant 1");
        Source.LogPeriod = 10;
        Source.BreakTime = 2;
        Source.CurrentLog = &Log;
        Chart.SetGraphSource(&Source);
    }
    void Build(const QList<double>& seconds, qint64 groupSize = 1) {
        QList<TSampleRow> rows;
        for (int i = 0; i < seconds.size(); ++i)
            rows << TSampleRow{i + 1, TimeText(Noon + seconds[i] / SecondsPerDay), {1.0 * i, 2.0}};
        auto samples = std::make_shared<TSampleBuffer>();
        samples->SetRows(rows, 2);
        Chart.SetSampleSource(samples, groupSize);
        Chart.BuildGraph();
        Chart.BuildLegend();
    }
    QList<TBoxState> Boxes() const { return {Chart.Box(0), Chart.Box(1)}; }

    QTemporaryDir Dir;
    TGroupLog Log;
    TGraphLogData Source;
    TChartMan Chart;
};

TEST_F(ChartTest, GapsBeyondThePeriodAndBreakTime) {
    Build({0, 12.0, 24.1, 24.2});
    ASSERT_EQ(Chart.Breaks().size(), 1); // the first row never makes one; 12.0 s is no gap
    EXPECT_EQ(Chart.Breaks()[0].pointIndex, 2);
    EXPECT_EQ(Chart.Breaks()[0].sampleId, 3);
    EXPECT_EQ(Chart.Breaks()[0].text, QStringLiteral("0.1s"));
    EXPECT_EQ(Chart.BreakAt(2), 0);
    EXPECT_EQ(Chart.BreakAt(1), -1);

    // A reduced selection spaces its points by the group size: 3 x 12 s.
    Build({0, 36, 72.1}, 3);
    ASSERT_EQ(Chart.Breaks().size(), 1);
    EXPECT_EQ(Chart.Breaks()[0].pointIndex, 2);

    // A reference's threshold is its largest period twice, whatever the group size.
    Source.CurrentLog = nullptr;
    Source.LogPeriod = Source.BreakTime = 5;
    Build({0, 10, 20.1, 95.6}, 3);
    ASSERT_EQ(Chart.Breaks().size(), 2);
    EXPECT_EQ(Chart.BreakTexts(), (QStringList{QStringLiteral("0.1s"), QStringLiteral("1m 5.5s")}));
    const QString report = Chart.BreaksReport();
    // Without a logging period (triggered logging) nothing counts as a gap.
    Source.LogPeriod = -1;
    Build({0, 10, 20.1, 95.6});
    EXPECT_TRUE(Chart.Breaks().isEmpty());
    EXPECT_TRUE(
        report.endsWith(QStringLiteral("Liczba dziur:  2\nCzas dziur:  1 minut 5.6 sekund\n"
                                       "Maksymalna:  1 minut 5.5 sekund\nMinimalna:  0.1 sekund")));
}

// Ranges over blocks of points equal a plain scan, at block edges and with NULLs.
TEST_F(ChartTest, ValueRangesOverBlocks) {
    QList<TSampleRow> rows;
    for (int k = 0; k < 2000; ++k)
        rows << TSampleRow{k + 1,
                           TimeText(Noon + k / SecondsPerDay),
                           {k % 97 == 0 ? std::nan("") : std::sin(k * 0.37) * k, 1.0}};
    auto samples = std::make_shared<TSampleBuffer>();
    samples->SetRows(rows, 2);
    Chart.SetSampleSource(samples, 1);
    Chart.BuildGraph();
    for (auto [from, to] : {std::pair{0, 1999}, std::pair{511, 1024}, std::pair{3, 700},
                            std::pair{-50, 20}, std::pair{1500, 5000}, std::pair{512, 1023}}) {
        double low = 0, high = 0, scanLow = 1e300, scanHigh = -1e300;
        ASSERT_TRUE(Chart.ValueRange(0, from, to, low, high));
        for (int k = std::max(from, 0); k <= std::min(to, 1999); ++k)
            if (!std::isnan(rows[k].values[0])) {
                scanLow = std::min(scanLow, rows[k].values[0]);
                scanHigh = std::max(scanHigh, rows[k].values[0]);
            }
        EXPECT_EQ(low, scanLow) << from << ".." << to;
        EXPECT_EQ(high, scanHigh) << from << ".." << to;
    }
    double low = 0, high = 0;
    EXPECT_FALSE(Chart.ValueRange(0, 97, 97, low, high)); // only a NULL
    EXPECT_FALSE(Chart.ValueRange(0, 3000, 4000, low, high));
}

TEST(VisibleRange, ZoomAndPan) {
    const TVisibleRange four{0, 4};
    EXPECT_EQ(ZoomIn(four), four); // Ceil(0.8) = 1: nothing to take
    EXPECT_EQ(ZoomOut(four), (TVisibleRange{-1, 5}));
    EXPECT_EQ(MoveLeft(four), (TVisibleRange{-1, 3}));
    EXPECT_EQ(MoveRight(four), (TVisibleRange{1, 5}));
    const TVisibleRange hundred{0, 100};
    EXPECT_EQ(ZoomIn(hundred), (TVisibleRange{10, 90}));
    EXPECT_EQ(ZoomIn(hundred, 0.0), (TVisibleRange{0, 80})); // the wheel keeps the anchor
    EXPECT_EQ(ZoomIn(hundred, 100.0), (TVisibleRange{20, 100}));
    EXPECT_EQ(ZoomOut(hundred), (TVisibleRange{-10, 110}));
    EXPECT_EQ(MoveRight(hundred), (TVisibleRange{10, 110}));
    EXPECT_EQ(CenteredOn(hundred, 300), (TVisibleRange{249, 349}));
}

TEST_F(ChartTest, BoxCyclesAndAxes) {
    Build({0, 1, 2});
    // A new source shows every channel, only the grid series with its own axis.
    EXPECT_EQ(Boxes(), (QList<TBoxState>{TBoxState::Checked, TBoxState::Grayed}));
    EXPECT_TRUE(Chart.AxisOf(0).visible);
    EXPECT_FALSE(Chart.AxisOf(1).visible);
    Chart.CycleBoxes(); // they differ, one is checked
    EXPECT_EQ(Boxes(), (QList<TBoxState>{TBoxState::Checked, TBoxState::Checked}));
    Chart.CycleBoxes();
    EXPECT_EQ(Boxes(), (QList<TBoxState>{TBoxState::Unchecked, TBoxState::Unchecked}));
    EXPECT_FALSE(Chart.PointsLoaded(0));
    Chart.CycleBoxes();
    EXPECT_EQ(Boxes(), (QList<TBoxState>{TBoxState::Grayed, TBoxState::Grayed}));
    EXPECT_TRUE(Chart.PointsLoaded(0));

    Chart.CycleCommonBoxes(); // all off: all on, on the right side of grayed channels
    EXPECT_TRUE(Chart.CommonBox(0) && Chart.CommonBox(1));
    EXPECT_EQ(Chart.AxisOf(1).side, TAxisSide::Right);
    EXPECT_EQ(Chart.AxisOf(1).range, TAutoRange::Common);
    EXPECT_EQ(Chart.AxisOf(1).labelColour, RGBColor(0, 0, 0));
    Chart.SetBox(0, TBoxState::Checked);
    EXPECT_EQ(Chart.AxisOf(0).side, TAxisSide::Both);
    Chart.SetBox(1, TBoxState::Unchecked); // hiding clears the common-scale box
    EXPECT_FALSE(Chart.CommonBox(1));
    Chart.CycleCommonBoxes(); // they differ: all on, the hidden one shown again
    EXPECT_EQ(Chart.Box(1), TBoxState::Grayed);

    // A common-scale source cycles checked <-> unchecked and has no own axes.
    Source.CommonScale = true;
    Build({0, 1});
    EXPECT_EQ(Boxes(), (QList<TBoxState>{TBoxState::Checked, TBoxState::Checked}));
    EXPECT_FALSE(Chart.AxisOf(0).visible);
    EXPECT_EQ(Chart.AxisOf(0).range, TAutoRange::Common);
    Chart.CycleBoxes();
    EXPECT_EQ(Boxes(), (QList<TBoxState>{TBoxState::Unchecked, TBoxState::Unchecked}));
    Chart.CycleBoxes();
    EXPECT_EQ(Boxes(), (QList<TBoxState>{TBoxState::Checked, TBoxState::Checked}));
}

// Binary channels with an automatic range of their own each get a band at the bottom; the
// others stay above all bands.
TEST_F(ChartTest, BinaryChannelsTakeBandsAtTheBottom) {
    Source.Channels.Item(1)->SetFormat(1);
    Build({0, 1, 2});
    EXPECT_FALSE(Chart.AxisOf(0).binary);
    EXPECT_EQ(Chart.AxisOf(0).band, -1);
    EXPECT_TRUE(Chart.AxisOf(1).binary);
    EXPECT_EQ(Chart.AxisOf(1).band, 0);
    EXPECT_EQ(Chart.BinaryBandCount(), 1);

    // Where 0 and 1 fall on the chart's height (0 bottom, 1 top) for band of bands.
    auto place = [](double value, std::pair<double, double> range) {
        return (value - range.first) / (range.second - range.first);
    };
    for (int bands : {1, 2, 3, 6}) {
        SCOPED_TRACE(bands);
        const double top = BinaryBandsHeight(bands);
        EXPECT_LE(top, 0.4);
        for (int band = 0; band < bands; ++band) {
            const auto range = BinaryBandRange(band, bands);
            EXPECT_NEAR(place(0, range), (band + 0.2) * top / bands, 1e-9);
            EXPECT_NEAR(place(1, range), (band + 0.8) * top / bands, 1e-9);
        }
        // A numeric channel's lowest value sits at the top of the bands.
        const auto above = AboveBinaryBands(-5, 15, bands);
        EXPECT_NEAR(place(-5, above), top, 1e-9);
        EXPECT_NEAR(place(15, above), 1, 1e-9);
    }
    EXPECT_EQ(AboveBinaryBands(-5, 15, 0), std::make_pair(-5.0, 15.0));

    // A manual range, a common-scale box or a hidden channel take no band.
    Source.Channels.Item(1)->SetChartManualRange(true);
    EXPECT_EQ(Chart.AxisOf(1).band, -1);
    EXPECT_EQ(Chart.BinaryBandCount(), 0);
    Source.Channels.Item(1)->SetChartManualRange(false);
    Chart.SetCommonBox(1, true);
    EXPECT_EQ(Chart.AxisOf(1).band, -1);
    Chart.SetCommonBox(1, false);
    Chart.SetBox(1, TBoxState::Unchecked);
    EXPECT_EQ(Chart.BinaryBandCount(), 0);
}

// Notes are drawn on the channel of their source id or for all channels; a note of a channel
// the graph lacks, or of a sample it does not show, is not.
TEST_F(ChartTest, NotesFollowTheirSamplesAndChannels) {
    Source.Channels.Item(1)->SetSrcID(7);
    auto note = [](qint64 sample, int chanId) {
        TGraphNote n;
        n.sampleId = sample;
        n.chanId = chanId;
        return n;
    };
    Chart.SetNotes({note(1, -1), note(2, 7), note(2, 5), note(3, 0), note(9, 0)});
    Build({0, 1, 2, 3});
    ASSERT_EQ(Chart.NoteMarks().size(), 3);
    EXPECT_EQ(Chart.NoteMarkAt(0, -1), 0);
    EXPECT_EQ(Chart.NoteMarkAt(1, 1), 1); // source id 7 is the second channel
    EXPECT_EQ(Chart.NoteMarkAt(2, 0), 2);
    EXPECT_EQ(Chart.NoteMarkAt(2, 1), -1);
    EXPECT_EQ(Chart.ChannelSourceId(1), 7);
    Chart.RemoveNoteMark(1, 1);
    EXPECT_EQ(Chart.NoteMarkAt(1, 1), -1);
}

TEST_F(ChartTest, Texts) {
    Build({0, 1.25, 60});
    EXPECT_EQ(Chart.Caption(0), QStringLiteral("Temp [°C] (1)"));
    EXPECT_EQ(Chart.Caption(1), QStringLiteral("Valve (2)"));
    EXPECT_EQ(Chart.CursorText(1),
              QStringLiteral("<html><u>Time at cursor</u>: <b>2012-01-03 12:00:01.3"));
    EXPECT_EQ(Chart.CursorText(-1),
              QStringLiteral("<html><u>Time at cursor</u>: <b>(no data) &gt;"));
    EXPECT_EQ(Chart.CursorText(3),
              QStringLiteral("<html><u>Time at cursor</u>: <b>&lt; (no data)"));
    EXPECT_EQ(Chart.Title(), QStringLiteral("Boiler ( 2012-01-03 12:00:00.0 ... 12:01:00.0 )"));
    Chart.SetVisible({1, 1});
    EXPECT_EQ(Chart.Title(),
              QStringLiteral("Boiler ( 2012-01-03 12:00:01.3 ... 2012-01-03 12:00:01.3 )"));
    Source.LogDesc = QStringLiteral("north wing");
    Chart.ResetView();
    EXPECT_EQ(Chart.PrintTitle(),
              QStringLiteral("Plant 1 » Boiler ( 2012-01-03 12:00:00.0 ... 12:01:00.0 ) "
                             "\"north wing\""));
    Chart.SetCommonBox(1, true);
    Chart.SetBox(0, TBoxState::Unchecked);
    EXPECT_EQ(Chart.PrintLegendTexts(), QStringList{QStringLiteral("Valve (2) / Yc")});
}

} // namespace
