#pragma once

#include <qcustomplot.h>

class TChartMan;

// X labels of a chart: the time of the point at each tick, the time over the date.
class TPointTimeTicker : public QCPAxisTicker {
public:
    explicit TPointTimeTicker(const TChartMan& chart) : FChart(chart) {}

protected:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                         int precision) override;
    int getSubTickCount(double) override { return 1; }

private:
    const TChartMan& FChart;
};
