#include "graph/ui/point_time_ticker.h"

#include "graph/chart_man.h"
#include "presentation/sample_texts.h"

#include <algorithm>
#include <cmath>

QString TPointTimeTicker::getTickLabel(double tick, const QLocale&, QChar, int) {
    const int index = static_cast<int>(std::lround(tick));
    if (index < 0 || index >= FChart.Points() || std::abs(tick - index) > 1e-9)
        return {};
    const TDateTime t = FChart.PointTime(index);
    return SampleTimeText(t, UserDecimalSeparator()).mid(11) + QLatin1Char('\n') +
           FormatDateTime(QStringLiteral("yyyy-mm-dd"), t);
}

int TPointTimeTicker::LabelRoom() const {
    const QFontMetrics metrics(FAxis.tickLabelFont());
    const int label = std::max(metrics.horizontalAdvance(QStringLiteral("00:00:00.0")),
                               metrics.horizontalAdvance(QStringLiteral("0000-00-00")));
    return label + 2 * metrics.averageCharWidth();
}

namespace {

// The smallest of 1, 2 or 5 times a power of ten that is at least wanted.
double NiceStepAtLeast(double wanted) {
    const double magnitude = std::pow(10.0, std::floor(std::log10(wanted)));
    for (const double mantissa : {1.0, 2.0, 5.0})
        if (mantissa * magnitude >= wanted * (1 - 1e-9))
            return mantissa * magnitude;
    return 10 * magnitude;
}

} // namespace

// The step QCustomPlot would take for the tick count, unless the labels need more room; whole
// points only, since only they have a time.
double TPointTimeTicker::getTickStep(const QCPRange& range) {
    double least = 1;
    FLengthUsed = FAxis.axisRect() ? FAxis.axisRect()->width() : 0;
    if (FLengthUsed > 0)
        least = std::max(least, range.size() * LabelRoom() / FLengthUsed);
    const double step = QCPAxisTicker::getTickStep(range);
    if (step >= least && std::fmod(step, 1.0) == 0)
        return step;
    return NiceStepAtLeast(std::max(step, least));
}
