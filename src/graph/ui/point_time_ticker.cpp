#include "graph/ui/point_time_ticker.h"

#include "graph/chart_man.h"
#include "presentation/sample_texts.h"

#include <cmath>

QString TPointTimeTicker::getTickLabel(double tick, const QLocale&, QChar, int) {
    const int index = static_cast<int>(std::lround(tick));
    if (index < 0 || index >= FChart.Points() || std::abs(tick - index) > 1e-9)
        return {};
    const TDateTime t = FChart.PointTime(index);
    return SampleTimeText(t, UserDecimalSeparator()).mid(11) + QLatin1Char('\n') +
           FormatDateTime(QStringLiteral("yyyy-mm-dd"), t);
}
