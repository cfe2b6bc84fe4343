/*
 * Picks a time range of a log, describes it and loads its samples into one result. SelectRange
 * works on a log the caller owns, while SelectRangeFromFolder builds its own log from disk and
 * then hands it to SelectRange. A reversed range or an unreadable log ends in an EError with a
 * translated text.
 */
#include "presentation/log_selection.h"

#include "common/errors.h"
#include "common/time_model.h"
#include "store/group_log.h"

#include <QCoreApplication>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Session", text);
}

} // namespace

TSelectionResult SelectRange(TGroupLog& log, TDateTime from, TDateTime to,
                             const TReduction& reduction, TRangeEnd rangeEnd) {
    EnsureAllParts(log);
    const TDateTime first = from == 0 ? log.StartLogTimeMeas() : from;
    const TDateTime last = to == 0 ? log.EndLogTimeMeas() : to;
    // Checked after the 0 defaults are filled in, so a start past the log's own end fails even
    // when to is 0.
    if (first > last)
        throw EError(Tr(QT_TRANSLATE_NOOP("Session", "The start %1 lies after the end %2."))
                         .arg(TimeText(first), TimeText(last)));
    TSelectionResult result;
    // For EndOfSecond, an end of 12:00:05.3 plus one second is cut to 12:00:06, and a millisecond
    // less gives 12:00:05.999.
    if (rangeEnd == TRangeEnd::Generate) {
        result.selection = ComputeSelectionInfo(log, first, last, reduction);
        result.buffer.Load(log, result.selection.start, result.selection.end + 1.0 / SecondsPerDay,
                           reduction);
    } else {
        // Up to the last millisecond of the end's second: the ends are included.
        result.selection = SelectionBetween(
            log, TruncToSecond(first),
            TruncToSecond(last + 1.0 / SecondsPerDay) - 0.001 / SecondsPerDay, reduction);
        result.buffer.Load(log, result.selection.start, result.selection.end, reduction);
    }
    result.minPeriodFromData = log.LogMinPeriodFromData();
    result.maxPeriodFromData = log.LogMaxPeriodFromData();
    return result;
}

TSelectionResult SelectRangeFromFolder(const QString& deviceFolder, const QString& logName,
                                       TDateTime from, TDateTime to, const TReduction& reduction) {
    TGroupLog log(deviceFolder, nullptr);
    log.SetLogName(logName);
    if (log.Load(nullptr, nullptr) != 0)
        throw EError(Tr(QT_TRANSLATE_NOOP("Session", "The log %1 cannot be read.")).arg(logName));
    TSelectionResult result = SelectRange(log, from, to, reduction);
    // The local log is destroyed on return, so its pointer must not leave with the result.
    result.selection.log = nullptr;
    return result;
}
