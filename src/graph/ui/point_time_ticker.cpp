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

// A step of 1, 2 or 5 times a power of ten points, no less than one point, no less than the
// asked tick count gives and no less than a label's room on the axis.
double TPointTimeTicker::getTickStep(const QCPRange& range) {
    double wanted = std::max(range.size() / std::max(tickCount(), 1), 1.0);
    const int length = FAxis.axisRect() ? FAxis.axisRect()->width() : 0;
    if (length > 0)
        wanted = std::max(wanted, range.size() * LabelRoom() / length);
    const double magnitude = std::pow(10.0, std::floor(std::log10(wanted)));
    for (const double mantissa : {1.0, 2.0, 5.0})
        if (mantissa * magnitude >= wanted * (1 - 1e-9))
            return mantissa * magnitude;
    return 10 * magnitude;
}
