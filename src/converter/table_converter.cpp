/*
 * Loads a tab-separated text export into one SQLite table, driven by a list that gives each kind
 * of export its line pattern, column map and insert statement. Execute recreates the table, then
 * ConvertLines inserts on the caller's thread while ParseBlocks matches and converts lines on a
 * second one. The two meet in a bounded queue of blocks, and a parsing failure travels through it
 * as the last block. The statements, paths, pattern and column map have to be set before Execute
 * and left alone while it runs, since both threads read the converter's members.
 */
#include "converter/table_converter.h"

#include "converter/file_converter.h"
#include "converter/line_reader.h"
#include "converter/sqlite_handles.h"
#include "schema/device_schema.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sys/stat.h>
#include <thread>

namespace {

// Checks the shape and not the calendar: "2019-19-39 29:59:59" passes. The fraction of a second is
// left to the patterns that include this one.
const char* const TimeRe = "[1-2]\\d\\d\\d-[01]\\d-[0-3]\\d [0-2]\\d:[0-5]\\d:[0-5]\\d";

std::string EventLogPattern() {
    return std::string("\\d+\\t") + TimeRe + "[\\.,]\\d{3}\\t\\d+\\t.*";
}

// Either a time with exactly three decimals or the word NULL.
std::string EndTimeRe() {
    return std::string("(?:(?:") + TimeRe + "[\\.,]\\d{3})|(?:NULL))";
}

// The entries stand in the order of TTableType, because TableKindInfo uses the enum value as the
// index; a new kind goes to the same place in both. The composed patterns are static since the
// entries keep bare pointers into them.
const std::vector<TTableKindInfo>& Kinds() {
    static const std::string eventLog = EventLogPattern();
    static const std::string logs =
        std::string(
            "\\d+\\t\\d+\\tg\\d+_[1-2]\\d\\d\\d_[01]\\d_[0-3]\\d_[0-2]\\d_[0-5]\\d_[0-5]\\d\\t") +
        TimeRe + "([\\.,]\\d{1,3})?\\t((" + TimeRe + "([\\.,]\\d{1,3})?)|(NULL))";
    // The leading one-digit field is matched but not loaded: this kind's column map starts at
    // field 1.
    static const std::string groupSettings = std::string("\\d\\t[^\\t]*\\t") + TimeRe +
                                             "[\\.,]\\d{3}\\t" + EndTimeRe() +
                                             "\\t[^\\t]*?\\t\\d+\\.\\d{1,6}\\t\\d+\\.\\d{1,6}\\t"
                                             "\\d+\\t(\\d+)\\t.+?\\t-?\\d+\\t-?\\d*";
    static const std::string logFiles =
        std::string("\\d+\\t") + TimeRe + "[\\.,]\\d{3}\\t" + EndTimeRe();
    static const std::string timestamp = std::string("[\\da-fA-F]{8}\\t") + TimeRe + "[.,]\\d{3}";
    // In a column map the position is the table's column and the value is the field that feeds it,
    // with -1 for a column the insert leaves out. For log_files, {-1, 0, 1, 2} skips the first
    // column and puts field 0 into the second. SQLite numbers named parameters by first
    // appearance, so :0 is parameter 1, :1 is parameter 2, and the order in the insert has to
    // follow the map.
    static const std::vector<TTableKindInfo> kinds = {
        {ttUnknown, nullptr, "", nullptr, false, {}, ""},
        {ttMLConsDevInfo,
         ".bin_cons_dev_info",
         "const_dev_info",
         "^(.+)\\t(.*)",
         false,
         {-1, 0, 1},
         "insert or ignore into const_dev_info(property_name, property_value) values(:0, :1);"},
        {ttMLDevSettings,
         ".bin_dev_settings",
         "dev_settings",
         "^(.+)\\t(.*)",
         false,
         {-1, 0, 1},
         "insert or ignore into dev_settings(property_name, property_value) values(:0, :1);"},
        {ttMLEventLog,
         ".bin_event_log",
         "event_log",
         eventLog.c_str(),
         false,
         {0, 1, 2, 3},
         "insert or ignore into event_log(id, ev_time, ev_code, ev_message) values(:0, :1, :2, "
         ":3);"},
        {ttMLLogs,
         ".bin_logs",
         "logs",
         logs.c_str(),
         false,
         {0, 1, 2, 3, 4},
         "insert into logs(id, group_num, log_name, start_date, end_date) values(:0, :1, :2, :3, "
         ":4);"},
        {ttLChanConf,
         ".db_chan_conf",
         "chan_conf",
         "\\d\\d?\\t[^\\t]*?\\t\\d\\d?\\t[^\\t]*?\\t\\d\\t[^\\t]*?\\t[^\\t]*?\\t-?\\d+\\.\\d{1,6}"
         "\\t-?"
         "\\d+\\.\\d{1,6}(?:\\t0(?:\\.0+)?)?",
         false,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         "insert into chan_conf(num, name, mode, unit, format, label_on, label_off, hi_value, "
         "low_value, prec) values(:0, :1, :2, :3, :4, :5, :6, :7, :8, :9);"},
        {ttLConfXML, nullptr, "", nullptr, false, {}, ""},
        {ttLGroupSettings,
         ".db_group_settings",
         "group_settings",
         groupSettings.c_str(),
         false,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         "insert into group_settings(name, start_date, end_date, description, log_period, "
         "alt_log_period, log_type, chan_cnt, log_xml_conf, base_trigger, alt_trigger) "
         "values(:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10);"},
        {ttLLogFiles,
         ".db_log_files",
         "log_files",
         logFiles.c_str(),
         false,
         {-1, 0, 1, 2},
         "insert into log_files(part_number, start_date, end_date ) values(:0, :1, :2);"},
        {ttLEventLog,
         ".db_event_log",
         "event_log",
         eventLog.c_str(),
         false,
         {0, 1, 2, 3},
         "insert or ignore into event_log(id, ev_time, ev_code, ev_message) values(:0, :1, :2, "
         ":3);"},
        {ttPRaster,
         ".db_raster",
         "samples_raster",
         "[\\da-fA-F]{8}\\t\\d+[\\.,]\\d",
         false,
         {0, 1},
         "insert or ignore into samples_raster(id, raster) values (:0, :1);"},
        {ttPSamples,
         ".db_samples",
         "samples",
         "[\\da-fA-F]{8}(?:\\t[\\-\\+]?(?:(?:\\d+(?:\\.?[\\de\\-\\+]+)?)|(?:inf)|(?:nan))){1,6}",
         true,
         {0, 1, 2, 3, 4, 5, 6},
         ""},
        {ttPTimestamp,
         ".db_timestamp",
         "timestamp",
         timestamp.c_str(),
         false,
         {0, 1},
         "insert or ignore into timestamp(id, stamp) values(:0, :1);"},
        {ttPSamplesView, nullptr, "samples_view", nullptr, false, {}, ""},
    };
    return kinds;
}

// Just the text is upper-cased, so the prefix has to be given in capitals. The cast matters
// because toupper is undefined for negative char values.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i)
        if (i >= text.size() || std::toupper(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

} // namespace

// what() names the file, while Message() keeps the bare text for callers that show the file
// separately.
EConverter::EConverter(const std::string& message, int code, const std::string& fileName)
    : std::runtime_error(message + " during processing \"" + fileName + "\" file"),
      FMessage(message), FCode(code), FFileName(fileName) {}

// The fields are views into the matched text and last no longer than the line behind it. Empty
// fields are kept: "a", tab, tab, "b" gives three, and an empty match gives one empty field.
void TLineFields::Split(std::string_view matched) {
    FViews.clear();
    FOwned.clear();
    size_t start = 0;
    while (true) {
        const size_t tab = matched.find('\t', start);
        if (tab == std::string_view::npos) {
            FViews.push_back(matched.substr(start));
            return;
        }
        FViews.push_back(matched.substr(start, tab - start));
        start = tab + 1;
    }
}

// An index past the end grows the row with empty fields: replacing field 4 of a two-field row
// makes five. The earlier text stays alive until the next Split, so views a handler took before
// the call remain valid.
void TLineFields::Replace(size_t i, std::string text) {
    if (i >= FViews.size())
        FViews.resize(i + 1);
    FOwned.push_back(std::move(text));
    FViews[i] = FOwned.back();
}

// Compares the start of the declared type, so "INTEGER PRIMARY KEY" is Integer, while "INT" and
// "DATE" match none of the prefixes and become Text.
TColumnKind ColumnKindOf(const std::string& declaredType) {
    if (StartsWithNoCase(declaredType, "INTEGER"))
        return TColumnKind::Integer;
    if (StartsWithNoCase(declaredType, "FLOAT"))
        return TColumnKind::Real;
    if (StartsWithNoCase(declaredType, "DATETIME"))
        return TColumnKind::Date;
    return TColumnKind::Text;
}

// A value outside the list throws std::out_of_range.
const TTableKindInfo& TableKindInfo(TTableType type) {
    return Kinds().at(static_cast<size_t>(type));
}

// Kinds without a table of their own give an empty string.
std::string CreateStatementOf(TTableType type) {
    switch (type) {
    case ttMLConsDevInfo:
        return DeviceSchema::ConstDevInfo;
    case ttMLDevSettings:
        return DeviceSchema::DevSettings;
    case ttMLEventLog:
        return DeviceSchema::DeviceEventLog;
    case ttMLLogs:
        return DeviceSchema::Logs;
    case ttLChanConf:
        return DeviceSchema::ChanConf;
    case ttLGroupSettings:
        return DeviceSchema::GroupSettings;
    case ttLLogFiles:
        return DeviceSchema::LogFiles;
    case ttLEventLog:
        return DeviceSchema::LogEventLog;
    case ttPRaster:
        return DeviceSchema::SamplesRaster;
    case ttPTimestamp:
        return DeviceSchema::Timestamp;
    // Built for the default channel count, whatever the export holds.
    case ttPSamples:
        return DeviceSchema::SamplesStatement(DeviceSchema::DefaultChannelCount);
    case ttPSamplesView:
        return DeviceSchema::SamplesView;
    default:
        return {};
    }
}

TSQLTableConverter::TSQLTableConverter(TSQLFileConverter* parent, TTableType type)
    : FParent(parent), FType(type) {}

TSQLTableConverter::~TSQLTableConverter() {
    pcre2_code_free(FPattern);
}

// Both threads may call this. The size is read once and kept, so later growth of the file goes
// unnoticed; a failed stat gives 0 and is tried again next time. Relaxed order is enough because
// no other data depends on the value, and a doubled stat does no harm.
int64_t TSQLTableConverter::SizeBytes() {
    const int64_t cached = FSizeBytes.load(std::memory_order_relaxed);
    if (cached >= 0)
        return cached;
    struct stat info {};
    if (stat(SourceFilePath.c_str(), &info) != 0)
        return 0;
    FSizeBytes.store(info.st_size, std::memory_order_relaxed);
    return info.st_size;
}

// Compiles once; a LineMatchExpr or case flag changed after that has no effect on this converter.
void TSQLTableConverter::CompilePattern() {
    if (FPattern)
        return;
    int error = 0;
    PCRE2_SIZE offset = 0;
    const uint32_t options = PCRE2_MULTILINE | (LineMatchIgnoreCase ? PCRE2_CASELESS : 0);
    FPattern = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(LineMatchExpr.c_str()),
                             PCRE2_ZERO_TERMINATED, options, &error, &offset, nullptr);
    if (!FPattern)
        throw std::runtime_error("Invalid line pattern");
    // The result is not checked, since pcre2_match also works on a pattern that has no JIT code.
    pcre2_jit_compile(FPattern, PCRE2_JIT_COMPLETE);
}

// Returns 0 in every case that does not throw. The table is dropped and created before the source
// is looked for, so a missing export leaves an empty table and counts as success. The view kind
// ends after its CREATE statement, having no lines to read.
int TSQLTableConverter::Execute() {
    TSqliteDb db(DestDBFilePath);
    // Commits stop waiting for the disk, which makes the many block transactions quick; a power
    // loss during the conversion can corrupt the database.
    db.Exec("PRAGMA synchronous=0");
    const std::string table = TableKindInfo(FType).table;
    if (FType != ttPSamplesView)
        db.Exec("DROP TABLE IF EXISTS \"" + table + "\";");
    db.Exec(CreateStatement);
    struct stat info {};
    if (FType == ttPSamplesView || stat(SourceFilePath.c_str(), &info) != 0)
        return 0;
    ConvertLines(db.Handle());
    return 0;
}

// Two threads: this one inserts (and runs the row hook, which belongs to the caller's thread),
// another reads, matches and converts the lines. The blocks and their transactions are those of
// a conversion on one thread, so the database comes out the same byte for byte.
void TSQLTableConverter::ConvertLines(sqlite3* db) {
    // Has to come before the thread starts, as the parser uses FPattern without a lock.
    CompilePattern();
    std::vector<TColumnKind> kinds;
    {
        // Column 2 of table_info is the declared type. The rows come in column order, so kinds and
        // ColumnMap share their index. The inner scope finalizes this query before the inserting
        // begins.
        TSqliteStatement info(db, "PRAGMA table_info(\"" + std::string(TableKindInfo(FType).table) +
                                      "\")");
        while (info.Step())
            kinds.push_back(ColumnKindOf(info.ColumnText(2)));
    }
    TSqliteStatement insert(db, InsertStatement);
    // With the default of 1000 rows per block, about 4000 parsed rows can wait here.
    TRowBlockQueue queue(4);
    std::thread parser([&] { ParseBlocks(kinds, queue); });
    // However the inserting ends, the parser is released and joined.
    struct TJoin {
        TRowBlockQueue& queue;
        std::thread& parser;
        // Stop comes first: a parser waiting for room in a full queue would otherwise never
        // return, and join would hang. The guard is declared after the queue and the thread, so it
        // runs before either is destroyed; destroying a thread that is still joinable ends the
        // program.
        ~TJoin() {
            queue.Stop();
            parser.join();
        }
    } join{queue, parser};
    for (TRowBlock block = queue.Pop(); block.end != TRowBlock::Finished; block = queue.Pop()) {
        // A throw anywhere in the loop body rolls back this block alone; the blocks before it stay
        // committed.
        TSqliteTransaction transaction(db, DestDBFilePath);
        for (size_t row = 0; row < block.Rows(); ++row) {
            // Stored before the hook runs, so that progress read from inside it already counts
            // this row.
            FCurPosBytes.store(block.positions[row], std::memory_order_relaxed);
            FParent->ProcessMessages();
            block.BindRow(insert.Handle(), row);
            const int rc = sqlite3_step(insert.Handle());
            // SQLite refuses to bind to a statement that has been stepped and not reset. The
            // result of the step is already saved in rc.
            sqlite3_reset(insert.Handle());
            if (rc != SQLITE_DONE)
                throw EConverter(sqlite3_errmsg(db), 20000 + rc, DestDBFilePath);
            // The parser runs ahead: a stop asked for by the row hook ends this block here.
            if (FParent->Terminate.load())
                throw EConverter("Conversion terminated", 10001, SourceFilePath);
        }
        // Thrown before Commit, so this block's rows are undone. Running through them first lets
        // an insert error or a stop at an earlier row take precedence over the parsing failure.
        if (block.end == TRowBlock::Fail)
            std::rethrow_exception(block.failure);
        transaction.Commit();
    }
}

// Runs wholly on the second thread, OnExprMatch included, so a handler must not touch what belongs
// to the caller's thread. Exceptions are caught and sent on as a block, because one that left the
// thread would end the program.
void TSQLTableConverter::ParseBlocks(const std::vector<TColumnKind>& kinds, TRowBlockQueue& queue) {
    TRowBlock block;
    try {
        TLineReader reader(SourceFilePath);
        pcre2_match_data* match = pcre2_match_data_create_from_pattern(FPattern, nullptr);
        std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> matchGuard(
            match, pcre2_match_data_free);
        const bool jit = pcre2_pattern_info(FPattern, PCRE2_INFO_JITSIZE, nullptr) == 0;
        // Surplus entries in either list are ignored. The count of mapped columns is the number of
        // values per row: 3 for log_files with its four-entry map.
        const size_t mapped = std::min(ColumnMap.size(), kinds.size());
        size_t columns = 0;
        for (size_t column = 0; column < mapped; ++column)
            columns += ColumnMap[column] >= 0 ? 1 : 0;
        std::string line;
        TLineFields fields;
        int64_t matchNumber = 0;
        while (!reader.AtEnd()) {
            block = TRowBlock{};
            block.columns = columns;
            block.values.reserve(columns * static_cast<size_t>(InsertBlockLines));
            block.positions.reserve(static_cast<size_t>(InsertBlockLines));
            // rowsLeft counts matches, not lines: a line without a match is passed over at no
            // cost. A line is always finished within its block, so two matches with one row left
            // make 1001 rows and take rowsLeft to -1.
            for (int rowsLeft = InsertBlockLines; rowsLeft > 0 && reader.ReadLine(line);) {
                const auto subject = reinterpret_cast<PCRE2_SPTR>(line.data());
                PCRE2_SIZE offset = 0;
                while (offset <= line.size()) {
                    const int rc = jit ? pcre2_jit_match(FPattern, subject, line.size(), offset, 0,
                                                         match, nullptr)
                                       : pcre2_match(FPattern, subject, line.size(), offset, 0,
                                                     match, nullptr);
                    if (rc < 0)
                        break;
                    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match);
                    // The search goes on after the match. An empty match at 5 moves on to 6,
                    // without which the loop would find it forever.
                    offset = ovector[1] > ovector[0] ? ovector[1] : ovector[0] + 1;
                    ++matchNumber;
                    fields.Split(
                        std::string_view(line).substr(ovector[0], ovector[1] - ovector[0]));
                    const int64_t position = reader.Position();
                    // Called before the conversion, so texts the handler replaces are the ones
                    // that get read as numbers or dates.
                    if (OnExprMatch)
                        OnExprMatch(*this, fields, matchNumber, static_cast<uint32_t>(position),
                                    static_cast<uint32_t>(SizeBytes()));
                    for (size_t column = 0; column < mapped; ++column)
                        if (ColumnMap[column] >= 0)
                            block.values.push_back(
                                ReadFieldValue(fields.Field(static_cast<size_t>(ColumnMap[column])),
                                               kinds[column], block.texts));
                    // Added after all the row's values, which makes it the mark of a complete row.
                    // If the third of three columns fails after ten good rows, values holds 32
                    // entries and positions 10, and the handler below cuts values to 30.
                    block.positions.push_back(position);
                    --rowsLeft;
                }
                if (FParent->Terminate.load())
                    throw EConverter("Conversion terminated", 10001, SourceFilePath);
            }
            // The consumer has stopped, so nobody would read a closing block.
            if (!queue.Push(std::move(block)))
                return;
        }
        block = TRowBlock{};
        block.end = TRowBlock::Finished;
    } catch (...) {
        // The rows before the failure are inserted, as on one thread; the failing row is not.
        block.values.resize(block.positions.size() * block.columns);
        block.end = TRowBlock::Fail;
        block.failure = std::current_exception();
    }
    queue.Push(std::move(block));
}
