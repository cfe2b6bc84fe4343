#pragma once

#include "presentation/sample_selection.h"

// One "Generate": the selection of a range of a log, its samples, and the log's periods found
// in them.
struct TSelectionResult {
    SelectionInfo selection;
    TSampleBuffer buffer;
    double minPeriodFromData = -1;
    double maxPeriodFromData = -1;
};

// The samples of a range of the log (0 for its own start or end), the end widened to the end of
// its second, whole or reduced; throws EError when the start lies after the end.
TSelectionResult SelectRange(TGroupLog& log, TDateTime from, TDateTime to,
                             const TReduction& reduction);
// The same on the log read afresh from its folder, for a worker thread: it shares nothing with
// the tree, which the main thread may reload meanwhile (selection.log is null).
TSelectionResult SelectRangeFromFolder(const QString& deviceFolder, const QString& logName,
                                       TDateTime from, TDateTime to, const TReduction& reduction);
