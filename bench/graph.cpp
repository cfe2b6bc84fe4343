// Replot time of the graph window with 6 channels, against QCustomPlot's own floor: a bare
// QCustomPlot with six graphs on six axes holding the same points, replotted the same way in the
// same run. 40,000 points (MaxMeasShow) and 1,000,000 points (the /test switch's reach).
#include "graph/ui/graph_form.h"
#include "presentation/sample_selection.h"
#include "store/group_log.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <qcustomplot.h>

namespace {

constexpr int Channels = 6;
constexpr int Replots = 15;

double Value(int channel, int k) {
    return std::sin(k / (500.0 + 130 * channel)) * (10 + channel) + ((k * 7919) % 101) / 50.0;
}

std::shared_ptr<TSampleBuffer> Samples(int points) {
    QList<TSampleRow> rows;
    rows.reserve(points);
    const TDateTime start = EncodeDateTime(2012, 1, 3);
    for (int k = 0; k < points; ++k) {
        TSampleRow row{k + 1, TimeText(start + k / SecondsPerDay), QVector<double>(Channels)};
        for (int c = 0; c < Channels; ++c)
            row.values[c] = Value(c, k);
        rows << row;
    }
    auto samples = std::make_shared<TSampleBuffer>();
    samples->SetRows(std::move(rows), Channels);
    return samples;
}

// Median milliseconds of a step, each ending in a full replot.
template <typename Step> double MedianMs(Step step) {
    std::vector<double> times;
    for (int i = 0; i < Replots; ++i) {
        QElapsedTimer timer;
        timer.start();
        step(i);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A bare QCustomPlot: six graphs on six left axes, panned by a tenth of the width per replot.
double FloorMs(int points) {
    QCustomPlot plot;
    plot.resize(1200, 700);
    plot.show();
    for (int c = 0; c < Channels; ++c) {
        QCPAxis* axis = c == 0 ? plot.yAxis : plot.axisRect()->addAxis(QCPAxis::atLeft);
        QCPGraph* graph = plot.addGraph(plot.xAxis, axis);
        QVector<QCPGraphData> data(points);
        for (int k = 0; k < points; ++k)
            data[k] = QCPGraphData(k, Value(c, k));
        graph->data()->set(data, true);
        graph->rescaleValueAxis();
    }
    plot.xAxis->setRange(0, points);
    plot.replot();
    return MedianMs([&](int i) {
        const double shift = (i % 2 ? -1 : 1) * points / 10.0;
        plot.xAxis->moveRange(shift);
        plot.replot();
    });
}

// The graph window over the same points: each step pans ("Move Right" / "Move Left"), which
// recomputes the channels' ranges over the visible points and replots.
double FormMs(int points, TGroupLog& log) {
    TGraphForm form;
    form.resize(1400, 760);
    form.show();
    form.ShowLog(log, Samples(points), 1);
    return MedianMs([&](int i) {
        if (i % 2)
            form.MoveLeft();
        else
            form.MoveRight();
    });
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says at every show that it cannot pass size hints on.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    QTemporaryDir dir;
    TGroupLog log(dir.path(), nullptr);
    log.SetLogName(QStringLiteral("g0_2012_01_03_00_00_00"));
    for (int c = 0; c < Channels; ++c)
        log.Channels.FindOrAddByNum(c)->SetID(c);
    for (const int points : {40000, 1000000}) {
        const double floor = FloorMs(points);
        const double form = FormMs(points, log);
        std::printf("%7d points x %d channels: graph window %.1f ms per replot, bare QCustomPlot "
                    "%.1f ms (%.2f x)\n",
                    points, Channels, form, floor, form / floor);
    }
    return 0;
}
