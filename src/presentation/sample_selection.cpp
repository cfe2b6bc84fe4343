/*
 * Turns a time range over a log into a range of sample ids and loads those samples, whole or
 * reduced, from the log's part files. An in-memory SQLite database attaches the parts.
 * QueryIdRange holds the first and last part together, while TPartWalk attaches one part at a time
 * and hands it to a visitor. Load first streams the parts through a reducer, and when their ids
 * overlap starts again through a buffer table. The whole part list has to be read before ids are
 * looked up, so both entry points call EnsureAllParts first. The rest is arithmetic on time ranges
 * and scales, plus the texts that describe a selection.
 */
#include "presentation/sample_selection.h"

#include "common/duration_text.h"
#include "presentation/query_builder.h"
#include "presentation/sample_reducer.h"
#include "store/data_paths.h"
#include "store/db_manager.h"
#include "store/group_log.h"
#include "store/sqlite_util.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <sqlite3.h>

namespace {

// The context has to be the same "Selection" that the QT_TRANSLATE_NOOP marks use, or the marked
// strings would not be found in the translations.
QString Tr(const char* text) {
    return QCoreApplication::translate("Selection", text);
}

// A name per part number lets two parts be attached to one connection at once; the walk, which
// holds one part at a time, uses the plain name "part" instead.
std::string Alias(int part) {
    return "part" + std::to_string(part);
}

QString Counted(qint64 n) {
    return QLocale().toString(n);
}

// The file name is bound as a parameter, so quotes in a path do no harm, but the alias is pasted
// into the SQL and must be a plain name without quotes.
void Attach(SQLite::Database& db, const QString& file, const std::string& alias) {
    SQLite::Statement q(db, "ATTACH DATABASE ?1 AS \"" + alias + "\";");
    q.bind(1, Utf8(file));
    q.exec();
}

// Attaches a part and reads its schema, so that a file that is no database is named here.
void AttachReadable(SQLite::Database& db, const QString& file, const std::string& alias) {
    OnDatabaseFile(file, [&] {
        Attach(db, file, alias);
        db.exec("select count(*) from \"" + alias + "\".sqlite_master;");
    });
}

// The first attached part that fails its quick check: the one to name when a query over two
// parts failed; the first part when both pass.
QString DamagedPartOf(SQLite::Database& db, const QList<std::pair<QString, std::string>>& parts) {
    // quick_check(1) stops at the first problem and gives the single row "ok" for a sound file. A
    // check that throws counts as damage too: the empty handler falls through to the return below.
    for (const auto& [file, alias] : parts) {
        try {
            SQLite::Statement q(db, "PRAGMA \"" + alias + "\".quick_check(1);");
            if (q.executeStep() && ColumnText(q.getColumn(0)) == QLatin1String("ok"))
                continue;
        } catch (const SQLite::Exception&) {
        }
        return file;
    }
    // The list must hold at least one part, since first() needs an element.
    return parts.first().first;
}

// The callback behind qv_sample_time. It reads five arguments without looking at the count, which
// the registration fixes at five.
void SampleTimeFunction(sqlite3_context* context, int, sqlite3_value** args) {
    for (int i = 0; i < 5; ++i)
        if (sqlite3_value_type(args[i]) == SQLITE_NULL)
            return sqlite3_result_null(context);
    const std::string text = StretchTimeText(
        sqlite3_value_int64(args[0]), sqlite3_value_double(args[1]), sqlite3_value_int64(args[2]),
        sqlite3_value_int64(args[3]), sqlite3_value_double(args[4]));
    // SQLITE_TRANSIENT makes SQLite copy the text at once; the string is gone when this function
    // returns.
    sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Gives 0 when the query has no row, and a NULL also reads as 0, so a caller that adds one starts
// at id 1.
qint64 LastIdOf(SQLite::Database& db, const std::string& alias) {
    SQLite::Statement q(db, TQueryBuilder::LastIdQuery(alias, "samples"));
    return q.executeStep() ? q.getColumn(0).getInt64() : 0;
}

// Smallest and largest raster of the ids in one attached part; -1 when there is none.
void PeriodsOfPart(SQLite::Database& db, qint64 firstId, qint64 lastId, double& minPeriod,
                   double& maxPeriod) {
    // Needs the part attached under the name "part". The two outputs are running values over
    // several parts: each call can only widen them, and zero or less means not yet set.
    const std::string ids = std::to_string(firstId) + " and " + std::to_string(lastId);
    SQLite::Statement q(
        db, "select cast(min(raster) as real) as MinPeriod,cast(max(raster) as real) as "
            "MaxPeriod from part.samples_raster where id between " +
                ids + ";");
    // The aggregate select gives a row even when no raster row lies in the id range; its columns
    // are then NULL and both values stay -1.
    double low = -1, high = -1;
    if (q.executeStep()) {
        low = q.getColumn(0).isNull() ? -1 : q.getColumn(0).getDouble();
        high = q.getColumn(1).isNull() ? -1 : q.getColumn(1).getDouble();
    }
    // Takes the raster from the latest row at or before the id. With rows at ids 1 and 500 and a
    // range of 600 to 700, no row lies inside, and the one at 500 supplies the value. Without such
    // a row the value is left as it was.
    auto governing = [&](qint64 id, double& value) {
        SQLite::Statement r(db, "select raster from part.samples_raster where id <= " +
                                    std::to_string(id) + " order by id desc limit 1;");
        if (r.executeStep() && !r.getColumn(0).isNull())
            value = r.getColumn(0).getDouble();
    };
    if (low <= 0)
        governing(firstId, low);
    if (high <= 0)
        governing(lastId, high);
    // An unset minimum needs its own test, because -1 would otherwise be below any raster; for the
    // maximum the plain comparison already replaces -1.
    if (low > 0 && (minPeriod <= 0 || low < minPeriod))
        minPeriod = low;
    if (high > 0 && high > maxPeriod)
        maxPeriod = high;
}

struct TPeriods {
    double min = -1;
    double max = -1;
};

// The parts of a selection and what is made of them.
struct TPartWalk {
    // Held by reference, so the log must outlive the walk.
    const TGroupLog& log;
    TIdRange range;
    int channels;
    TReduction reduction;

    // Both ends are included: ids 10 to 19 make 10. The default range of 1 to 0 makes 0.
    qint64 Count() const { return range.lastId - range.firstId + 1; }

    // Attaches each part file of the range in turn as "part" with its stretches in temp.segs,
    // calls visit(bounded) and adds the part's periods; a false from visit ends the walk.
    template <typename Visit>
    bool Each(SQLite::Database& db, TPeriods& periods, Visit visit) const {
        // A range that was not found visits nothing, and the walk still returns true.
        for (int part = range.firstPart; range.found && part <= range.lastPart; ++part) {
            const QString file = DataPaths::PartDatabase(log.DevLogConfDir(), part);
            if (!QFileInfo::exists(file))
                continue;
            const bool goOn = OnDatabaseFile(file, [&] {
                Attach(db, file, "part");
                // The table lives on the connection, not in the part, so the one built for the
                // previous part is still there after the detach.
                db.exec("drop table if exists temp.segs;");
                db.exec(TQueryBuilder::SegmentsTable());
                // Only the end parts can hold samples outside the range. For parts 3 to 6, parts 3
                // and 6 are visited as bounded, 4 and 5 as unbounded.
                const bool more = visit(part == range.firstPart || part == range.lastPart);
                // Has to come before the detach, as it reads from the part. It runs even when the
                // visit wants to stop, so a walk that ends early leaves periods from some of the
                // parts.
                PeriodsOfPart(db, range.firstId, range.lastId, periods.min, periods.max);
                // Frees the name for the next part. SQLite refuses to detach a database that a
                // statement is still reading, so a visitor must have finished its statements
                // before it returns.
                db.exec("DETACH DATABASE part;");
                return more;
            });
            if (!goOn)
                return false;
        }
        return true;
    }
};

// The clause starts with a space so that it can be put straight after a table name.
std::string IdBounds(const TIdRange& range, bool bounded) {
    return bounded ? " where id>=" + std::to_string(range.firstId) +
                         " and id<=" + std::to_string(range.lastId)
                   : std::string();
}

// Once the first rows are all taken, a part may still hold a lower id that belongs among them.
bool PartFollows(SQLite::Database& db, const std::string& bounds, qint64 lastId) {
    // min() over no rows gives NULL, which counts as following. An equal id does not: after a last
    // id of 40000, a part that starts at 40001 passes and one that starts at 40000 fails.
    SQLite::Statement q(db, "select min(id) from part.samples" + bounds + ";");
    return !q.executeStep() || q.getColumn(0).isNull() || q.getColumn(0).getInt64() > lastId;
}

// The attached part's samples into the reducer, as the buffer insert keeps them: a bounded part
// only samples with a time, an unbounded one every sample. False when its ids do not follow.
bool StreamPart(SQLite::Database& db, const TPartWalk& walk, bool bounded,
                TSampleReducer& reducer) {
    const std::string bounds = IdBounds(walk.range, bounded);
    // A full reducer needs no more rows, but the order of the ids still has to be checked, as an
    // overlap would change which samples come first.
    if (reducer.Full())
        return PartFollows(db, bounds, reducer.LastId());
    const std::vector<TSampleStretch> stretches = ReadStretches(db);
    std::string columns;
    for (int k = 0; k < walk.channels; ++k)
        columns += ",ch" + std::to_string(k);
    SQLite::Statement q(db,
                        "select id" + columns + " from part.samples" + bounds + " order by id;");
    // One array serves all rows; each row overwrites every channel before it is handed on.
    std::vector<double> values(walk.channels);
    std::size_t s = 0;
    // Full() is asked first, so no further row is fetched once the reducer has enough.
    while (!reducer.Full() && q.executeStep()) {
        const qint64 id = q.getColumn(0).getInt64();
        // Samples and stretches are both walked in ascending order, so the index never moves back.
        // With stretches 1 to 100 and 201 to 300, id 150 passes the first and lies before the
        // second, so it gets no stretch.
        while (s < stretches.size() && stretches[s].to < id)
            ++s;
        const TSampleStretch* stretch =
            s < stretches.size() && stretches[s].from <= id ? &stretches[s] : nullptr;
        if (bounded && (stretch == nullptr || !stretch->joinable))
            continue;
        // Column 0 is the id, so channel k is in column k + 1.
        for (int k = 0; k < walk.channels; ++k) {
            const SQLite::Column c = q.getColumn(1 + k);
            values[k] = c.isNull() ? std::numeric_limits<double>::quiet_NaN() : c.getDouble();
        }
        if (!reducer.Add(id, stretch, values.data()))
            return false;
    }
    return true;
}

// The result set straight from the parts; false when their ids overlap, which only the buffer's
// "insert or ignore" settles.
bool LoadInOnePass(SQLite::Database& db, const TPartWalk& walk, TPeriods& periods,
                   QList<TSampleRow>& rows) {
    // The group size comes from the count of ids in the range, the same count that the buffer way
    // passes to its query, so both ways form the same groups.
    TSampleReducer reducer(walk.channels, walk.reduction,
                           TQueryBuilder::GroupSize(walk.Count(), walk.reduction.maxMeasShow));
    if (!walk.Each(db, periods,
                   [&](bool bounded) { return StreamPart(db, walk, bounded, reducer); }))
        return false;
    // Rows are handed over only after a complete walk; on failure the caller's list is untouched.
    rows = reducer.TakeRows();
    return true;
}

// The result set made the slow, plain way: every part into the buffer table, then the
// grouped select over it.
QList<TSampleRow> LoadThroughBuffer(SQLite::Database& db, const TPartWalk& walk,
                                    TPeriods& periods) {
    db.exec("drop table if exists samples_buff;");
    db.exec(TQueryBuilder::BufferTable(walk.channels));
    walk.Each(db, periods, [&](bool bounded) {
        // A bound of -1 stands for none and is passed for the parts between the first and the
        // last.
        db.exec(TQueryBuilder::BufferInsertFromSegments(
            walk.channels, bounded ? walk.range.firstId : -1, bounded ? walk.range.lastId : -1));
        return true;
    });
    const TReduction& r = walk.reduction;
    SQLite::Statement q(db, TQueryBuilder::ResultQuery(walk.channels, r.omitSamples, r.maxMeasShow,
                                                       walk.Count(), r.mode));
    QList<TSampleRow> rows;
    // The result has the id in column 0, the time text in column 1 and the channels from column 2
    // on.
    while (q.executeStep()) {
        TSampleRow row;
        row.id = q.getColumn(0).getInt64();
        row.sampleTime = ColumnText(q.getColumn(1));
        row.values.resize(walk.channels);
        for (int k = 0; k < walk.channels; ++k) {
            const SQLite::Column c = q.getColumn(2 + k);
            row.values[k] = c.isNull() ? std::numeric_limits<double>::quiet_NaN() : c.getDouble();
        }
        rows << row;
    }
    return rows;
}

} // namespace

// SQLite keeps functions per connection, so this has to run on each connection before a query that
// uses the name. The third argument declares the function deterministic: equal arguments give
// equal text.
void RegisterSampleTimeFunction(SQLite::Database& db) {
    db.createFunction("qv_sample_time", 5, true, nullptr, SampleTimeFunction);
}

// Any number outside 1 to 5, 0 included, is named as the average.
QString ReductionModeName(int mode) {
    switch (mode) {
    case 1:
        return Tr(QT_TRANSLATE_NOOP("Selection", "Real logged"));
    case 2:
        return Tr(QT_TRANSLATE_NOOP("Selection", "Maximas"));
    case 3:
        return Tr(QT_TRANSLATE_NOOP("Selection", "Minimas"));
    case 4:
        return Tr(QT_TRANSLATE_NOOP("Selection", "[Max - Min]"));
    case 5:
        return Tr(QT_TRANSLATE_NOOP("Selection", "[Max or Min]"));
    default:
        return Tr(QT_TRANSLATE_NOOP("Selection", "Averaged"));
    }
}

// The view's time of a sample is its stretch's stamp plus its ids since the stamp times the
// raster, written with some rounding; the margin covers that rounding, so a sample whose
// computed time lies more than the margin before the start (after the end) is surely outside.
constexpr double StretchMarginSeconds = 2;

// The stamps' texts read as UTC seconds, as the view reads them.
double ViewSeconds(TDateTime t) {
    // TDateTime counts in days, so the difference from the start of 1970 is scaled to seconds:
    // half a day after it gives 43200.
    return (t - EncodeDateTime(1970, 1, 1)) * SecondsPerDay;
}

// The lowest id that may have a time at or after start: the view's scan for the first such id
// begins there instead of at the part's first sample. A stretch without a time (its samples have
// none) or with a falling raster stops the skipping; -1 leaves the scan unbounded.
qint64 FirstCandidate(const std::vector<TSampleStretch>& stretches, double start) {
    qint64 low = -1;
    const double reach = start - StretchMarginSeconds;
    for (const TSampleStretch& s : stretches) {
        if (!s.timed || s.raster < 0)
            return s.from;
        // The minute base is in seconds like the stamp, so the two simply add up.
        const double base = s.minute + s.stampSeconds;
        const double last = base + static_cast<double>(s.to - s.stampId) * s.raster;
        if (last >= reach) {
            // With a raster of 0 all samples of the stretch share one time, and the division below
            // would have no divisor.
            if (s.raster == 0)
                return s.from;
            // With base 1000, raster 10, stamp id 1 and start 2002, reach is 2000 and the id is
            // 100 + 1 = 101, whose time is exactly 2000. Rounding down errs towards a lower id,
            // which costs some scanning but loses no sample.
            const double id =
                std::floor((reach - base) / s.raster) + static_cast<double>(s.stampId);
            // The limits are compared as doubles before the cast, so a value far outside the
            // stretch is never converted to an integer.
            if (id >= static_cast<double>(s.to))
                return s.to;
            return id <= static_cast<double>(s.from) ? s.from : static_cast<qint64>(id);
        }
        // The whole stretch ends too early. If that holds for all of them, the result is one past
        // the last stretch.
        low = s.to + 1;
    }
    return low;
}

// The highest id that may have a time at or before end, likewise from the last stretch down.
qint64 LastCandidate(const std::vector<TSampleStretch>& stretches, double end) {
    qint64 high = -1;
    const double reach = end + StretchMarginSeconds;
    for (auto s = stretches.rbegin(); s != stretches.rend(); ++s) {
        if (!s->timed || s->raster < 0)
            return s->to;
        const double base = s->minute + s->stampSeconds;
        const double first = base + static_cast<double>(s->from - s->stampId) * s->raster;
        if (first <= reach) {
            if (s->raster == 0)
                return s->to;
            // Rounds up, the mirror of the lower bound: with base 1000, raster 10, stamp id 1 and
            // end 2001, reach is 2003 and the id is 101 + 1 = 102.
            const double id =
                std::ceil((reach - base) / s->raster) + static_cast<double>(s->stampId);
            if (id <= static_cast<double>(s->from))
                return s->from;
            return id >= static_cast<double>(s->to) ? s->to : static_cast<qint64>(id);
        }
        high = s->from - 1;
    }
    return high;
}

TIdRange QueryIdRange(const TGroupLog& log, TDateTime start, TDateTime end) {
    TIdRange range;
    const TDBManager::TPartRange parts =
        TDBManager(QString(), const_cast<TGroupLog*>(&log)).FindPartsForRange(start, end);
    // Returns the default range, whose ids 1 to 0 give a count of zero.
    if (parts.first < 0 || parts.last < 0)
        return range;
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE);
    const QString folder = log.DevLogConfDir();
    QList<std::pair<QString, std::string>> attached{
        {DataPaths::PartDatabase(folder, parts.first), Alias(parts.first)}};
    // When one part covers the whole range it is attached once, and both aliases used below are
    // the same name.
    if (parts.last != parts.first)
        attached.append({DataPaths::PartDatabase(folder, parts.last), Alias(parts.last)});
    for (const auto& [file, alias] : attached)
        AttachReadable(db, file, alias);
    // Without the candidates the view computes the time of every sample of the first part up to
    // the start: the whole part for a selection at the end of the log.
    std::optional<SQLite::Statement> q;
    bool found = false;
    try {
        // The lower bound needs only the stretches of the first part, the upper one only those of
        // the last.
        const qint64 low = FirstCandidate(
            ReadStretches(db, "(" + TQueryBuilder::SegmentsQuery(Alias(parts.first)) + ")"),
            ViewSeconds(start));
        const qint64 high = LastCandidate(
            ReadStretches(db, "(" + TQueryBuilder::SegmentsQuery(Alias(parts.last)) + ")"),
            ViewSeconds(end));
        // The statement is declared outside the try block because its row is still read after it.
        q.emplace(db, TQueryBuilder::BuildIdRangeQuery(
                          Alias(parts.first) + ".", Alias(parts.last) + ".", Utf8(TimeText(start)),
                          Utf8(TimeText(end)), low, -1, -1, high));
        found = q->executeStep();
    } catch (const SQLite::Exception& e) {
        // The query spans both attached parts and its error does not tell which one failed, so
        // they are checked one by one to name a file.
        throw EFileError(DamagedPartOf(db, attached), QString::fromUtf8(e.what()));
    }
    if (!found)
        return range;
    range.found = true;
    range.firstPart = parts.first;
    range.lastPart = parts.last;
    // No sample of the first part reaches the start. If that part ends at id 5000 and another
    // follows, the range begins at 5001; within a single part the query's "first" column is used.
    if (!q->getColumn("min").isNull())
        range.firstId = q->getColumn("min").getInt64();
    else if (parts.first != parts.last)
        // The start lies after the first part's last sample: the range begins with the next part.
        range.firstId = OnDatabaseFile(attached.first().first,
                                       [&] { return LastIdOf(db, Alias(parts.first)); }) +
                        1;
    else
        range.firstId = q->getColumn("first").getInt64();
    range.lastId = q->getColumn("max").isNull() ? q->getColumn("last").getInt64()
                                                : q->getColumn("max").getInt64();
    return range;
}

void EnsureAllParts(TGroupLog& log) {
    // Damage found earlier is thrown again without another try at reading the files.
    if (log.Damage.IsSet())
        log.Damage.Throw();
    if (log.Parts.AllPartsLoaded)
        return;
    try {
        TDBManager(QString(), &log).LoadAllParts();
    } catch (const EFileError& e) {
        // Recorded before the rethrow, so later calls fail in the same way; the bare throw passes
        // on the original exception.
        log.Damage = TFileDamage::Of(e);
        throw;
    }
}

SelectionInfo ComputeSelectionInfo(TGroupLog& log, TDateTime start, TDateTime end,
                                   const TReduction& reduction) {
    // Adding a second before cutting moves the end to the next whole second: 10:00:05.3 becomes
    // 10:00:06, and so does an exact 10:00:05.
    return SelectionBetween(log, TruncToSecond(start), TruncToSecond(end + 1.0 / SecondsPerDay),
                            reduction);
}

SelectionInfo SelectionBetween(TGroupLog& log, TDateTime start, TDateTime end,
                               const TReduction& reduction) {
    EnsureAllParts(log);
    SelectionInfo info;
    info.log = &log;
    info.start = start;
    info.end = end;
    const TIdRange range = QueryIdRange(log, info.start, info.end);
    info.firstId = range.firstId;
    info.lastId = range.lastId;
    // The ids can cross when no sample lies in the range: 5001 to 4999 would give -1, which is
    // raised to 0.
    info.count = std::max<qint64>(0, info.lastId - info.firstId + 1);
    info.groupSize = TQueryBuilder::GroupSize(info.count, reduction.maxMeasShow);
    // Integer division counts whole groups: 10 samples in groups of 3 show as 3. It relies on a
    // group size of at least 1, even for a count of 0.
    info.shown = reduction.omitSamples ? info.count / info.groupSize : info.count;
    return info;
}

QString SelectionSummaryText(const SelectionInfo& selection, const TReduction& reduction) {
    QString text =
        QStringLiteral("<html><u>%1</u>: <b>%2</b> (")
            .arg(Tr(QT_TRANSLATE_NOOP("Selection", "Selected samples")), Counted(selection.shown));
    if (reduction.omitSamples) {
        QString name = ReductionModeName(reduction.mode);
        // Modes 0 to 3 have plain words as names, which read better in lower case inside the
        // sentence; the bracketed names keep their capitals.
        if (reduction.mode >= 0 && reduction.mode <= 3)
            name = name.toLower();
        // The number is filled in after translation, so a translation may put it anywhere in the
        // phrase.
        text += QStringLiteral("<b>%1</b> ").arg(name) +
                Tr(QT_TRANSLATE_NOOP("Selection", "every %1 samples"))
                    .arg(Counted(selection.groupSize));
    } else {
        text += Tr(QT_TRANSLATE_NOOP("Selection", "max %1 samples"))
                    .arg(Counted(reduction.maxMeasShow));
    }
    return text + QLatin1Char(')');
}

QString SelectionTimeRangeText(TDateTime start, TDateTime end) {
    const TDurationWords words{
        Tr(QT_TRANSLATE_NOOP("Selection", "weeks")), Tr(QT_TRANSLATE_NOOP("Selection", "days")),
        Tr(QT_TRANSLATE_NOOP("Selection", "hours")), Tr(QT_TRANSLATE_NOOP("Selection", "minutes")),
        Tr(QT_TRANSLATE_NOOP("Selection", "seconds"))};
    // Differences of day fractions are not exact. The small addition lifts a length that comes out
    // as 3599.99999 seconds over the full hour.
    return QStringLiteral("<html>%1:  <b>").arg(Tr(QT_TRANSLATE_NOOP("Selection", "Time range"))) +
           DurationTextWeeks((end - start) * SecondsPerDay + 0.0001, words,
                             {true, true, false, 0, QChar()});
}

QString LoggingPeriodText(double seconds) {
    const TDurationWords words{QString(), QString(), Tr(QT_TRANSLATE_NOOP("Selection", "hours")),
                               Tr(QT_TRANSLATE_NOOP("Selection", "minutes")),
                               Tr(QT_TRANSLATE_NOOP("Selection", "seconds"))};
    return DurationText(seconds, words, {true, true, false, 1, QChar()});
}

// With a period of 10 seconds the range covers the last 30,000 seconds, 8 hours 20 minutes, but
// never reaches back before the log's start. The 0 given as start is a filler that WithStart
// replaces.
TTimeRange InitialSelection(TDateTime logStart, TDateTime logEnd, double periodSeconds) {
    TDateTime start = logStart;
    if (periodSeconds > 0)
        start =
            std::max(logEnd - InitialSelectionPeriods * periodSeconds / SecondsPerDay, logStart);
    return WithStart({0, logEnd}, start);
}

TTimeRange WithStart(TTimeRange range, TDateTime start) {
    range.start = TruncToSecond(start);
    range.end = TruncToSecond(range.end);
    // Compared after both are cut to seconds, so two times within the same second do not count as
    // reversed.
    if (range.start > range.end)
        range.end = range.start;
    return range;
}

// Unlike WithStart this keeps fractions of a second, so a range that runs to the log's end still
// includes its last sample.
TTimeRange WithEnd(TTimeRange range, TDateTime end) {
    range.end = end;
    if (range.start > range.end)
        range.start = range.end;
    return range;
}

TTimeRange EarlierPeriod(TTimeRange range, TDateTime logStart) {
    // Only the old start is tested; the new one is not held to the log. With a log from 08:00, the
    // range 09:00 to 11:00 becomes 07:00 to 09:00, and the next call leaves it alone.
    if (range.start <= logStart)
        return range;
    const TDateTime width = range.end - range.start;
    return {range.start - width, range.start};
}

TTimeRange LaterPeriod(TTimeRange range, TDateTime logEnd) {
    // Likewise only the old end is tested, so the new range may run past the log's end.
    if (range.end >= logEnd)
        return range;
    const TDateTime width = range.end - range.start;
    return {range.end, range.end + width};
}

TTimeRange SelectSinceSelected(TDateTime reference, int scale, TTimeRange logRange) {
    const TDateTime end = TTimeOper::ScaleAfter(scale, reference);
    // ScaleAfter gives 0 for a scale it does not know, 0 included, and the log's end is taken
    // instead. A reference beyond that end is then pulled back to it.
    return WithEnd({reference, reference}, end == 0 ? logRange.end : end);
}

TTimeRange SelectSinceLast(int scale, TTimeRange logRange) {
    // For a known scale the start is not held to the log, so a long scale can begin before the
    // first sample.
    const TDateTime start = scale == 0 ? 0 : TTimeOper::ScaleBefore(scale, logRange.end);
    return WithEnd({start == 0 ? logRange.start : start, logRange.end}, logRange.end);
}

std::pair<TTimeRange, int> ViewSinceSelected(TDateTime visibleStart, int scale,
                                             TTimeRange logRange) {
    const TDateTime end = TTimeOper::ScaleAfter(scale, visibleStart);
    // The window is kept only if it ends within the log. Otherwise it is moved back to finish at
    // the log's end: with scale 11, one hour, a start of 11:30 and a log that ends at 12:00 give
    // 11:00 to 12:00.
    if (end != 0 && end <= logRange.end)
        return {{visibleStart, end}, scale};
    const int fitting = end == 0 ? TTimeOper::ChooseScale(logRange.end - logRange.start) : scale;
    return {{TTimeOper::ScaleBefore(fitting, logRange.end), logRange.end}, fitting};
}

std::pair<TTimeRange, int> ViewSinceLast(int scale, TTimeRange logRange) {
    const int fitting = scale == 0 ? TTimeOper::ChooseScale(logRange.end - logRange.start) : scale;
    return {{TTimeOper::ScaleBefore(fitting, logRange.end), logRange.end}, fitting};
}

TDateTime TSampleBuffer::Load(TGroupLog& log, TDateTime start, TDateTime end,
                              const TReduction& reduction, TMethod method) {
    // The old rows go first, so a load that throws on a damaged file leaves no rows of another log
    // behind.
    FRows.clear();
    FLog = &log;
    FChannels = log.Channels.Count();
    EnsureAllParts(log);
    const TParts& parts = log.Parts;
    if (parts.IsEmpty())
        return 0;
    if (start == 0)
        start = parts.First()->StartTime();
    if (end == 0)
        end = parts.Last()->EndTime();
    TPartWalk walk{log, QueryIdRange(log, start, end), FChannels, reduction};
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE);
    // Has to be done before the walk, whose queries run on this connection.
    RegisterSampleTimeFunction(db);
    // The grouping sorts in memory too, never in a temporary file.
    db.exec("PRAGMA temp_store=MEMORY;");
    TPeriods periods;
    if (method != TMethod::OnePass || !LoadInOnePass(db, walk, periods, FRows)) {
        // A pass that broke off has already added the periods of some parts, so the second way
        // starts from unset values.
        periods = TPeriods();
        FRows = LoadThroughBuffer(db, walk, periods);
    }
    log.SetLogMinPeriodFromData(periods.min);
    log.SetLogMaxPeriodFromData(periods.max);
    return FRows.isEmpty() ? 0 : ParseTimeText(FRows.last().sampleTime);
}

void TSampleBuffer::SetRows(QList<TSampleRow> rows, int channels) {
    FRows = std::move(rows);
    FChannels = channels;
    // These rows belong to no log, so Log() returns null until the next Load.
    FLog = nullptr;
}

namespace TTimeOper {

TDivisions Divisions(int scale) {
    static const TDivisions table[] = {
        {12, 1, QStringLiteral("yyyy"), QStringLiteral("mm")},
        {6, 1, QStringLiteral("mm-yyyy"), QStringLiteral("mm")},
        {28, 14, QStringLiteral("dd-mm-yyyy"), QStringLiteral("d")},
        {7, 1, QStringLiteral("dd-mm-yyyy"), QStringLiteral("d")},
        {7, 1, QStringLiteral("dd-mm-yyyy"), QStringLiteral("d")},
        {7, 1, QStringLiteral("dd-mm-yy"), QStringLiteral("d")},
        {24, 6, QStringLiteral("dd-mm-yy hh:nn"), QStringLiteral("hh:nn")},
        {24, 2, QStringLiteral("dd-mm-yy hh:nn"), QStringLiteral("hh:nn")},
        {6, 1, QStringLiteral("dd-mm-yy hh:nn"), QStringLiteral("hh:nn")},
        {2, 1, QStringLiteral("dd-mm-yy hh:nn"), QStringLiteral("hh:nn")},
        {20, 5, QStringLiteral("dd-mm-yy hh:nn"), QStringLiteral("nn")},
        {5, 1, QStringLiteral("dd-mm-yy hh:nn"), QStringLiteral("nn")},
    };
    // Scale 1 is the first row. Numbers outside 1 to 12 take the nearest row, so scale 0 gets that
    // of scale 1.
    return table[std::clamp(scale, 1, 12) - 1];
}

int ChooseScale(double span) {
    // The window may be up to about five percent too short: a span of 1.05 days counts as 0.9975
    // and still gets the one-day scale 8.
    const double a = span * 0.95;
    const double month = 30.4375;
    // Ascending, and in step with the lengths in Shift: entry i belongs to scale 12 - i, from a
    // quarter of an hour for 12 to half a year for 2. Longer spans fall through to scale 1. A
    // change here needs the same change there.
    const double limits[] = {1.0 / 96, 1.0 / 24, 1.0 / 6, 0.5,       1,        3,
                             7,        14,       month,   3 * month, 6 * month};
    for (int i = 0; i < 11; ++i)
        if (a <= limits[i])
            return 12 - i;
    return 1;
}

namespace {

// Whole calendar months, the day of month kept but clamped to the month's length.
TDateTime AddMonths(TDateTime t, int months) {
    // 31 March plus one month is 30 April, and one month back from there is 30 March, so a shift
    // and its reverse need not meet.
    const QDateTime moved = ToQDateTime(t).addMonths(months);
    return FromQDateTime(moved);
}

// Scales 1 to 4 move by calendar months, 5 to 12 by fixed lengths in days; sign is 1 or -1.
TDateTime Shift(int scale, TDateTime t, int sign) {
    switch (scale) {
    case 1:
        return AddMonths(t, 12 * sign);
    case 2:
        return AddMonths(t, 6 * sign);
    case 3:
        return AddMonths(t, 3 * sign);
    case 4:
        return AddMonths(t, sign);
    default:
        break;
    }
    static const double days[] = {14, 7, 3, 1, 0.5, 1.0 / 6, 1.0 / 24, 1.0 / 96};
    // Must stand before the table access, which is valid for scales 5 to 12 only. Callers take the
    // 0 as "no such scale".
    if (scale < 5 || scale > 12)
        return 0;
    return t + sign * days[scale - 5];
}

} // namespace

TDateTime ScaleBefore(int scale, TDateTime t) {
    return Shift(scale, t, -1);
}

TDateTime ScaleAfter(int scale, TDateTime t) {
    return Shift(scale, t, 1);
}

} // namespace TTimeOper
