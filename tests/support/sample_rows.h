#pragma once

#include "presentation/sample_selection.h"

#include <QString>
#include <cmath>

// The first difference between two result sets, empty when they hold the same rows. Values are
// NULL alike, or equal but for the rounding of a sum (SQLite's avg() may sum another way).
inline QString RowsDifference(const QList<TSampleRow>& a, const QList<TSampleRow>& b) {
    if (a.size() != b.size())
        return QStringLiteral("%1 rows against %2").arg(a.size()).arg(b.size());
    auto same = [](double x, double y) {
        if (std::isnan(x) || std::isnan(y))
            return std::isnan(x) && std::isnan(y);
        return std::abs(x - y) <= 1e-12 * std::max(1.0, std::abs(x));
    };
    for (int i = 0; i < a.size(); ++i) {
        const TSampleRow& r = a[i];
        const TSampleRow& s = b[i];
        bool equal =
            r.id == s.id && r.sampleTime == s.sampleTime && r.values.size() == s.values.size();
        for (int k = 0; equal && k < r.values.size(); ++k)
            equal = same(r.values[k], s.values[k]);
        if (!equal)
            return QStringLiteral("row %1: id %2 at \"%3\" against id %4 at \"%5\"")
                .arg(i)
                .arg(r.id)
                .arg(r.sampleTime)
                .arg(s.id)
                .arg(s.sampleTime);
    }
    return {};
}
