#pragma once

#include <string>

// The SQL texts of the sample selection; nothing is executed here. Times are the program's own
// time texts; numbers are written with "." whatever the locale.
namespace TQueryBuilder {

std::string LastIdQuery(const std::string& schemaPrefix, const std::string& table);
// First/last id of a time range over the start-side and end-side parts, and the parts' own
// first and last ids and times (min, max, first, first_time, last, last_time).
std::string BuildIdRangeQuery(const std::string& startPrefix, const std::string& endPrefix,
                              const std::string& startTime, const std::string& endTime,
                              long long startLow = -1, long long startHigh = -1,
                              long long endLow = -1, long long endHigh = -1);
std::string BufferTable(int channels);
// Rows of the attached part "part" into the buffer, within the ids when both are given.
std::string BufferInsert(int channels, long long firstId, long long lastId);
// The same rows as BufferInsert, timed without the view: one row per stretch of samples that
// share their governing stamp and raster (temp.segs, from SegmentsTable), and each sample's time
// computed from its stretch by qv_sample_time (RegisterSampleTimeFunction) with the view's own
// arithmetic. Several times faster on long parts.
std::string SegmentsTable();
// The rows of that table for the attached part of the given schema (from_id, to_id, T, M, Sec,
// R), as a query.
std::string SegmentsQuery(const std::string& schema);
std::string BufferInsertFromSegments(int channels, long long firstId, long long lastId);
// The result set: the first maxRows rows, or one row per group of ceil(count / maxRows) ids
// reduced by the mode.
std::string ResultQuery(int channels, bool reduce, int maxRows, long long count, int mode);
// Samples per group: ceil(count / maxRows), at least 1.
long long GroupSize(long long count, int maxRows);

} // namespace TQueryBuilder
