#pragma once

// One text export file into one table of a device database. No Qt: this is library code.

#include "converter/row_blocks.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
typedef struct pcre2_real_code_8 pcre2_code_8;

enum TTableType {
    ttUnknown,
    ttMLConsDevInfo,
    ttMLDevSettings,
    ttMLEventLog,
    ttMLLogs,
    ttLChanConf,
    ttLConfXML,
    ttLGroupSettings,
    ttLLogFiles,
    ttLEventLog,
    ttPRaster,
    ttPSamples,
    ttPTimestamp,
    ttPSamplesView,
};

// A failure of a conversion with its code (10001 terminated, 20000 + SQLite code, -1 other)
// and the file it concerns.
class EConverter : public std::runtime_error {
public:
    EConverter(const std::string& message, int code, const std::string& fileName);
    int Code() const { return FCode; }
    const std::string& Message() const { return FMessage; }
    const std::string& FileName() const { return FFileName; }

private:
    std::string FMessage;
    int FCode;
    std::string FFileName;
};

// An SQLite failure outside the row blocks: message and result code.
class ESQLite : public std::runtime_error {
public:
    ESQLite(const std::string& message, int code) : std::runtime_error(message), FCode(code) {}
    int Code() const { return FCode; }

private:
    int FCode;
};

// The fields of one matched row; a handler may replace any of them.
class TLineFields {
public:
    size_t Count() const { return FViews.size(); }
    std::string_view Field(size_t i) const {
        return i < FViews.size() ? FViews[i] : std::string_view();
    }
    void Replace(size_t i, std::string text);
    void Split(std::string_view matched);

private:
    std::vector<std::string_view> FViews;
    std::deque<std::string> FOwned; // texts put in by Replace; a deque keeps views valid
};

TColumnKind ColumnKindOf(const std::string& declaredType);

class TSQLFileConverter;

struct TTableKindInfo {
    TTableType type;
    const char* suffix; // of the export file; null for the view
    const char* table;
    const char* pattern; // null for the view
    bool ignoreCase;
    std::vector<int> columnMap;
    const char* insert;
};
const TTableKindInfo& TableKindInfo(TTableType type);
// The CREATE statement of a kind's table (not of samples, which depends on the channels).
std::string CreateStatementOf(TTableType type);

class TSQLTableConverter {
public:
    using TOnExprMatch = std::function<void(TSQLTableConverter& sender, TLineFields& fields,
                                            int64_t matchNumber, uint32_t pos, uint32_t size)>;

    TSQLTableConverter(TSQLFileConverter* parent, TTableType type);
    ~TSQLTableConverter();

    TSQLFileConverter* Parent() const { return FParent; }
    TTableType TableType() const { return FType; }
    int64_t CurPosBytes() const { return FCurPosBytes.load(std::memory_order_relaxed); }
    int64_t SizeBytes();

    std::string SourceFilePath;
    std::string DestDBFilePath;
    std::string CreateStatement;
    std::string InsertStatement;
    int InsertBlockLines = 1000;
    std::string LineMatchExpr;
    bool LineMatchIgnoreCase = false;
    std::vector<int> ColumnMap;
    TOnExprMatch OnExprMatch;

    // Converts the export into the table; throws EConverter, ESQLite.
    int Execute();

private:
    void CompilePattern();
    void ConvertLines(sqlite3* db);
    // On the parsing thread: the lines into blocks, the last one Finished or Fail.
    void ParseBlocks(const std::vector<TColumnKind>& kinds, TRowBlockQueue& queue);

    TSQLFileConverter* FParent;
    TTableType FType;
    std::atomic<int64_t> FCurPosBytes{0};
    std::atomic<int64_t> FSizeBytes{-1};
    pcre2_code_8* FPattern = nullptr;
};
