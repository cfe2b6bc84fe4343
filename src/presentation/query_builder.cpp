/*
 * Composes the SQL that finds a range of samples, copies it into the table samples_buff and reads
 * it back whole or reduced. BufferTable's statement comes first; then each part, attached under
 * the name "part", is copied by BufferInsert, or by SegmentsTable followed by
 * BufferInsertFromSegments. ResultQuery reads what has been gathered. The functions keep no state,
 * so the order of the statements is up to the caller.
 */
#include "presentation/query_builder.h"

#include <string>

namespace TQueryBuilder {

namespace {

// A negative limit means none, while 0 is a real one: (5, -1) gives " and id>=5". The text starts
// with "and", so it must follow another condition.
std::string Bounds(long long low, long long high) {
    std::string text;
    if (low >= 0)
        text += " and id>=" + std::to_string(low);
    if (high >= 0)
        text += " and id<=" + std::to_string(high);
    return text;
}

// Each name brings its own leading comma, so the list can follow "id" directly and is simply empty
// for 0 channels.
std::string ChannelList(int channels) {
    std::string list;
    for (int i = 0; i < channels; ++i)
        list += ",ch" + std::to_string(i);
    return list;
}

// Mode 5 keeps the extreme that lies farther from the average, the maximum on a tie: for 0, 1 and
// 8 the average is 3, the distances are 5 and 3, and 8 is taken. Mode 1 takes the bare column, and
// unlisted modes give the average.
std::string ModeColumn(int mode, int i) {
    const std::string c = "ch" + std::to_string(i);
    switch (mode) {
    case 1:
        return "," + c;
    case 2:
        return ",CAST(max(" + c + ") as REAL) as " + c;
    case 3:
        return ",CAST(min(" + c + ") as REAL) as " + c;
    case 4:
        return ",CAST(max(" + c + ")-min(" + c + ") as REAL) as " + c;
    case 5:
        return ",CAST((CASE WHEN (max(" + c + ")-avg(" + c + ")) >= (avg(" + c + ")-min(" + c +
               ")) THEN max(" + c + ") ELSE min(" + c + ") END) as REAL) as " + c;
    default:
        return ",CAST(avg(" + c + ") as REAL) as " + c;
    }
}

} // namespace

// The prefix comes without its dot, unlike those of BuildIdRangeQuery. An empty table gives no row
// at all, where max(id) would give a null one.
std::string LastIdQuery(const std::string& schemaPrefix, const std::string& table) {
    return "select id from " + (schemaPrefix.empty() ? std::string() : schemaPrefix + ".") + table +
           " order by id desc limit 1;";
}

std::string BuildIdRangeQuery(const std::string& s, const std::string& e,
                              const std::string& startTime, const std::string& endTime,
                              long long startLow, long long startHigh, long long endLow,
                              long long endHigh) {
    // Each column is a subquery of its own, so there is always exactly one row, with null where
    // nothing matches. The prefixes stand directly before the table names and must end with their
    // dot. Times are compared as text, so both limits must be written in the view's format.
    return "select (select id from " + s + "samples where id>=(select id from " + s +
           "samples_view where sample_time>='" + startTime + "' " + Bounds(startLow, startHigh) +
           " order by id asc  limit 1) order by id asc  limit 1) as min,\r\n(select id from " + e +
           "samples where id<=(select id from " + e + "samples_view where sample_time<='" +
           endTime + "' " + Bounds(endLow, endHigh) +
           " order by id desc limit 1) order by id desc limit 1) as max,\r\n(select id from " + s +
           "samples order by id asc limit 1) as first,\r\n(select sample_time from " + s +
           "samples_view order by id asc limit 1) as first_time,\r\n(select id from " + e +
           "samples order by id desc limit 1) as last,\r\n(select sample_time from " + e +
           "samples_view order by id desc limit 1) as last_time;";
}

std::string BufferTable(int channels) {
    std::string columns;
    for (int i = 0; i < channels; ++i)
        columns += ",ch" + std::to_string(i) + " REAL";
    // An existing table keeps its columns, so one made for another number of channels has to be
    // dropped first.
    return "CREATE TABLE if not exists samples_buff (\tid INTEGER PRIMARY KEY,\tsample_time "
           "DATETIME " +
           columns + ");";
}

std::string BufferInsert(int channels, long long firstId, long long lastId) {
    // The id is the buffer's primary key: of samples with the same id in several parts, the first
    // one copied stays.
    const std::string list = ChannelList(channels);
    const std::string head = "insert or ignore into samples_buff (sample_time,id " + list +
                             ") select sample_time,id " + list + " from part.samples_view";
    if (firstId == -1 || lastId == -1)
        return head + ";";
    return head + " where (sample_time is not null) AND id>=" + std::to_string(firstId) +
           " AND id<=" + std::to_string(lastId) + " ;";
}

std::string SegmentsQuery(const std::string& schema) {
    const std::string p = "\"" + schema + "\".";
    const std::string stamp =
        "from " + p + "timestamp t where t.id <= b.id order by t.id desc limit 1)";
    // A stretch begins at every id where a stamp or a raster begins and ends just before the next
    // one. With stamps at 1 and 10 and rasters at 1 and 5, the stretches are 1-4, 5-9 and 10
    // onwards; 5-9 has T = 1 and the raster of id 5. M is the stamp's minute in Unix seconds, and
    // Sec holds the seconds with their fraction, which strftime('%s') would lose.
    return "with b as (select id from " + p + "timestamp union select id from " + p +
           "samples_raster) select b.id as from_id, ifnull((select min(id) from b b2 where "
           "b2.id > b.id), 9223372036854775807) - 1 as to_id, (select t.id " +
           stamp +
           " as T, (select strftime('%s', strftime('%Y-%m-%d %H:%M:00', strftime('%s', t.stamp), "
           "'unixepoch')) " +
           stamp + " as M, (select CAST(substr(t.stamp, -6) AS REAL) " + stamp +
           " as Sec, (select raster from " + p +
           "samples_raster r where r.id <= b.id order by r.id desc limit 1) as R from b";
}

std::string SegmentsTable() {
    // Fails while a temp.segs exists, so the table of one part must be dropped before that of the
    // next is made.
    return "create temp table segs as " + SegmentsQuery("part") + ";";
}

std::string BufferInsertFromSegments(int channels, long long firstId, long long lastId) {
    const std::string list = ChannelList(channels);
    const std::string time = "qv_sample_time(g.M, g.Sec, s.id, g.T, g.R)";
    std::string sql = "insert or ignore into samples_buff (sample_time,id " + list + ") select " +
                      time + ",s.id " + list + " from part.samples s ";
    // Unbounded, the view's form keeps samples without a time as well.
    if (firstId == -1 || lastId == -1)
        return sql + "left join temp.segs g on s.id between g.from_id and g.to_id;";
    return sql + "join temp.segs g on s.id between g.from_id and g.to_id where s.id>=" +
           std::to_string(firstId) + " AND s.id<=" + std::to_string(lastId) +
           " and g.M is not null and g.R is not null;";
}

long long GroupSize(long long count, int maxRows) {
    // The result serves as a divisor in ResultQuery, so it must not be 0.
    if (maxRows <= 0 || count <= 0)
        return 1;
    return (count + maxRows - 1) / maxRows;
}

std::string ResultQuery(int channels, bool reduce, int maxRows, long long count, int mode) {
    if (!reduce)
        return "select * from samples_buff order by id asc limit " + std::to_string(maxRows) + ";";
    std::string columns;
    for (int i = 0; i < channels; ++i)
        columns += ModeColumn(mode, i);
    // Groups are cut by id, not by counting rows, and aligned to the parity of an id in the
    // buffer. Ids 11 to 19 with maxRows 3 give groups of 3 with the keys 10, 13, 16 and 19, so
    // there can be a row more than maxRows.
    return "select id,sample_time " + columns +
           " from samples_buff group by (id-(id-(select (id)%2 from samples_buff limit 1))% " +
           std::to_string(GroupSize(count, maxRows)) + ");";
}

} // namespace TQueryBuilder
