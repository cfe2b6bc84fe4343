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

// How far a range's end reaches: "Generate" widens the time filter's end, itself widened to the
// end of its second, by one second more; a script's range ends with the end's own second.
enum class TRangeEnd { Generate, EndOfSecond };

// The samples of a range of the log (0 for its own start or end), whole or reduced; throws
// EError when the start lies after the end.
TSelectionResult SelectRange(TGroupLog& log, TDateTime from, TDateTime to,
                             const TReduction& reduction, TRangeEnd rangeEnd = TRangeEnd::Generate);
// The same on the log read afresh from its folder, for a worker thread: it shares nothing with
// the tree, which the main thread may reload meanwhile (selection.log is null).
TSelectionResult SelectRangeFromFolder(const QString& deviceFolder, const QString& logName,
                                       TDateTime from, TDateTime to, const TReduction& reduction);
