#pragma once

#include "common/colour.h"
#include "common/time_model.h"

#include <QList>
#include <QString>
#include <array>

class TCurrMeasDevice;
class TMeasCircularBuffer;

enum class TCellAlign { Left, Right, Center };

struct TCurrentCell {
    QString text;
    TCellAlign align = TCellAlign::Left;
    bool bold = false;
    bool grey = false;
    TColorRef textColor = clWindowText;
    TColorRef background = clNone;
};

struct TCurrentRow {
    std::array<TCurrentCell, 8> cells;
    bool inactive = false;
    bool visible = true;
    TColorRef background = clNone; // the stripe
};

// The current-measurement table of one device, as the page shows it: 60 rows of number, name,
// mode, unit, value, average, minimum and maximum, with the look each cell takes.
QList<TCurrentRow> CurrentTableRows(TCurrMeasDevice& device, int averageMethod, bool showInactive);
// Hides inactive rows unless showInactive, and stripes the visible ones.
void ApplyShowInactive(QList<TCurrentRow>& rows, bool showInactive);
// "<html><u>Last update</u>: 2012-01-03 13:36:59" ("(never)" before the first reading).
QString LastUpdateText(TCurrMeasDevice& device, bool withMilliseconds);
// The hint of a Min (or Max) cell: the time the extreme was read.
QString ExtremeHint(const TMeasCircularBuffer& buffer, bool maximum);
QStringList CurrentTableCaptions();
