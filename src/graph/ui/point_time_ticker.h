#pragma once

#include <qcustomplot.h>

class TChartMan;

// X labels of a chart: the time of the point at each tick, the time over the date. Ticks stand
// on whole points and far enough apart for their labels not to run into each other.
class TPointTimeTicker : public QCPAxisTicker {
public:
    TPointTimeTicker(const TChartMan& chart, const QCPAxis& axis) : FChart(chart), FAxis(axis) {}

    // The width a label takes, with the room kept between two labels.
    int LabelRoom() const;
    // The axis length the last ticks were spaced for.
    int LengthUsed() const { return FLengthUsed; }

protected:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                         int precision) override;
    double getTickStep(const QCPRange& range) override;
    int getSubTickCount(double) override { return 1; }

private:
    const TChartMan& FChart;
    const QCPAxis& FAxis;
    int FLengthUsed = 0;
};
