/*
 * Turns the name of a database into the list of table converters that fill it, runs them in order
 * and keeps the last error. RunConversion stores the folders, has PrepareTableConverters build the
 * list and ConvertFiles execute it, and turns exceptions into a recorded error. Matched lines come
 * back through DoExprMatch, which rewrites some fields. FLock guards the list and the error, which
 * other threads may read, but it is not held while a table executes.
 */
#include "converter/file_converter.h"

#include "schema/device_schema.h"

// pcre2.h requires the width to be defined before it is included; 8 selects the functions for byte
// strings.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// An empty folder stays empty: a bare "/" would mean the root, and PrepareTableConverters could no
// longer tell that no folder was set.
std::string WithDelimiter(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + '/';
}

// tolower is undefined for negative values, hence the step through unsigned char for bytes above
// 127.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The whole text must be a number, so an empty text and "12x" both fail. A failure can still
// change value ("12x" leaves 12), so callers must not use it then.
bool ReadInt(std::string_view text, long long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// The alternative trigger: negative or unreadable gives -1; a value above 90 written with five
// or more characters carries four extra characters before its last one, which are dropped.
std::string AltTrigger(std::string_view text) {
    long long v = -1;
    if (!ReadInt(text, v) || v < 0)
        v = -1;
    // 1200005 loses its last five characters, giving 12, and gets the final 5 back: 125. With
    // exactly five characters nothing but the last remains, so 10007 gives 7.
    if (v > 90 && text.size() >= 5) {
        std::string kept(text.substr(0, text.size() - 5));
        kept += text.back();
        if (!ReadInt(kept, v))
            v = -1;
    }
    return std::to_string(v);
}

// A configuration file named by the export, taken only from the export's own folder.
bool IsPlainFileName(std::string_view name) {
    // A NUL is refused as well, because stat would see the path end there.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// Strips spaces and control characters at both ends. The comparison is unsigned so that bytes of
// UTF-8 letters do not count as blank.
std::string Trimmed(std::string text) {
    auto isBlank = [](unsigned char c) { return c <= ' '; };
    while (!text.empty() && isBlank(static_cast<unsigned char>(text.back())))
        text.pop_back();
    size_t start = 0;
    while (start < text.size() && isBlank(static_cast<unsigned char>(text[start])))
        ++start;
    return text.substr(start);
}

} // namespace

// Preparation comes last because it needs all three settings. It throws when the channel count
// cannot be read.
TSQLFileConverter::TSQLFileConverter(const std::string& sourceFolder, const std::string& dbFileName,
                                     const std::string& destinationFolder) {
    SetSourceFilesFolderPath(sourceFolder);
    DestinationDBFilename = dbFileName;
    SetDestintationDBFolderPath(destinationFolder);
    PrepareTableConverters();
}

void TSQLFileConverter::SetRowHook(TConverterRowHook hook, void* context) {
    FRowHook = hook;
    FRowHookContext = context;
}

void TSQLFileConverter::SetSourceFilesFolderPath(const std::string& folder) {
    FSourceFolder = WithDelimiter(folder);
}

void TSQLFileConverter::SetDestintationDBFolderPath(const std::string& folder) {
    FDestinationFolder = WithDelimiter(folder);
}

bool TSQLFileConverter::TableConvertersPrepared() const {
    std::lock_guard<std::mutex> lock(FLock);
    return !FTableConverters.empty();
}

// Sums bytes over the tables, so a large export weighs more than a small one: 50 of 200 and 100 of
// 100 bytes make 150 of 300, or 50 percent. With no bytes at all the result is 0, which avoids a
// division by zero.
float TSQLFileConverter::ConvertProgressPerc() const {
    std::lock_guard<std::mutex> lock(FLock);
    int64_t position = 0;
    int64_t size = 0;
    for (const auto& table : FTableConverters) {
        position += table->CurPosBytes();
        size += table->SizeBytes();
    }
    return size == 0 ? 0.0f : static_cast<float>(static_cast<double>(position) / size * 100.0);
}

std::string TSQLFileConverter::LastErrorStr() const {
    std::lock_guard<std::mutex> lock(FLock);
    return FLastErrorStr;
}

int TSQLFileConverter::LastErrorCode() const {
    std::lock_guard<std::mutex> lock(FLock);
    return FLastErrorCode;
}

void TSQLFileConverter::RecordError(const std::string& text, int code) {
    std::lock_guard<std::mutex> lock(FLock);
    FLastErrorStr = text;
    FLastErrorCode = code;
}

// Takes the count from the first line of the group settings export that matches that table's
// pattern, where capture group 1 holds it. A missing file gives the default count, but a file
// without a readable count throws.
int TSQLFileConverter::ChannelCount() const {
    const std::string path = FSourceFolder + "log.db_group_settings";
    if (!FileExists(path))
        return DeviceSchema::DefaultChannelCount;
    int error = 0;
    PCRE2_SIZE offset = 0;
    const std::string pattern = TableKindInfo(ttLGroupSettings).pattern;
    pcre2_code* code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), PCRE2_ZERO_TERMINATED,
                      PCRE2_CASELESS, &error, &offset, nullptr);
    pcre2_match_data* match = pcre2_match_data_create_from_pattern(code, nullptr);
    std::istringstream lines(ReadWholeFile(path));
    std::string line;
    std::string count;
    bool found = false;
    while (!found && std::getline(lines, line)) {
        // The result is one more than the highest group captured, so a value below 2 means no
        // match, an error or no captured group to read.
        if (pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(line.data()), line.size(), 0, 0, match,
                        nullptr) < 2)
            continue;
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match);
        count = Trimmed(line.substr(ovector[2], ovector[3] - ovector[2]));
        found = true;
    }
    pcre2_match_data_free(match);
    pcre2_code_free(code);
    long long n = 0;
    if (!found || !ReadInt(count, n) || n > 32767)
        throw std::runtime_error("No channel count in \"" + path + "\"");
    return static_cast<int>(n);
}

// Empties the list first and publishes the new one only when it is complete. If a setting is
// missing or ChannelCount throws, the list stays empty, and a progress reader never sees half of
// it.
void TSQLFileConverter::PrepareTableConverters() {
    {
        std::lock_guard<std::mutex> lock(FLock);
        FTableConverters.clear();
    }
    if (FSourceFolder.empty() || FDestinationFolder.empty() || DestinationDBFilename.empty())
        return;
    // Only the last part of the name selects the tables, without regard to case: Part_01.db
    // selects the part set. The source files keep the original case of the base, and a name
    // outside the three groups selects nothing.
    const std::string fileName = fs::path(DestinationDBFilename).filename().string();
    const size_t dot = fileName.rfind('.');
    const std::string base = dot == std::string::npos ? fileName : fileName.substr(0, dot);
    const std::string lowerBase = Lower(base);
    std::vector<TTableType> types;
    if (lowerBase == "main_log")
        types = {ttMLConsDevInfo, ttMLDevSettings, ttMLEventLog, ttMLLogs};
    else if (lowerBase == "log")
        types = {ttLChanConf, ttLGroupSettings, ttLLogFiles, ttLEventLog};
    else if (lowerBase.compare(0, 4, "part") == 0)
        types = {ttPRaster, ttPTimestamp, ttPSamples, ttPSamplesView};

    std::vector<std::unique_ptr<TSQLTableConverter>> converters;
    for (TTableType type : types) {
        const TTableKindInfo& kind = TableKindInfo(type);
        auto table = std::make_unique<TSQLTableConverter>(this, type);
        table->DestDBFilePath = FDestinationFolder + DestinationDBFilename;
        // The view is only created, not filled, so it gets no source file, pattern or insert
        // statement.
        if (type == ttPSamplesView) {
            table->CreateStatement = DeviceSchema::SamplesView;
        } else {
            table->SourceFilePath = FSourceFolder + base + kind.suffix;
            table->LineMatchExpr = kind.pattern;
            table->LineMatchIgnoreCase = kind.ignoreCase;
            table->ColumnMap = kind.columnMap;
            table->InsertStatement = kind.insert;
            // The callback holds a plain this, which stays valid because the tables belong to this
            // object.
            table->OnExprMatch = [this](TSQLTableConverter& sender, TLineFields& fields, int64_t,
                                        uint32_t, uint32_t) { DoExprMatch(sender, fields); };
        }
        // The samples table has one column per channel, so its statements are built here and
        // replace the insert set above. Two channels give "insert or ignore into samples(id, ch0,
        // ch1) values(:id, ?, ?);".
        if (type == ttPSamples) {
            const int n = ChannelCount();
            std::string names;
            std::string parameters;
            for (int k = 0; k < n; ++k) {
                names += ", ch" + std::to_string(k);
                parameters += ", ?";
            }
            table->CreateStatement = DeviceSchema::SamplesStatement(n);
            table->InsertStatement =
                "insert or ignore into samples(id" + names + ") values(:id" + parameters + ");";
        } else if (type != ttPSamplesView) {
            table->CreateStatement = CreateStatementOf(type);
        }
        converters.push_back(std::move(table));
    }
    std::lock_guard<std::mutex> lock(FLock);
    FTableConverters = std::move(converters);
}

int TSQLFileConverter::ConvertFiles() {
    // Each run starts from a new database; a failed removal, as when there is no old file, is
    // ignored.
    std::remove((FDestinationFolder + DestinationDBFilename).c_str());
    // The pointers are copied so that Execute runs without FLock. Otherwise a row hook asking for
    // the progress would lock the same mutex twice on one thread. The list must not be prepared
    // again while they are in use.
    std::vector<TSQLTableConverter*> tables;
    {
        std::lock_guard<std::mutex> lock(FLock);
        for (const auto& table : FTableConverters)
            tables.push_back(table.get());
    }
    for (TSQLTableConverter* table : tables)
        table->Execute();
    return 0;
}

int TSQLFileConverter::RunConversion(const std::string& sourceFolder,
                                     const std::string& destinationFolder,
                                     const std::string& dbFileName) {
    // The error_code overloads report failures without throwing. Creation is judged by looking at
    // the folder again.
    std::error_code error;
    if (!fs::is_directory(sourceFolder, error))
        return -1;
    if (!fs::is_directory(destinationFolder, error)) {
        fs::create_directories(destinationFolder, error);
        if (!fs::is_directory(destinationFolder, error))
            return -1;
    }
    try {
        SetSourceFilesFolderPath(sourceFolder);
        SetDestintationDBFolderPath(destinationFolder);
        DestinationDBFilename = dbFileName;
        PrepareTableConverters();
        return ConvertFiles();
    } catch (const ESQLite& e) {
        // SQLite codes are moved up by 20000, so code 5 is recorded as 20005; exceptions of other
        // standard types get -1.
        RecordError(e.what(), 20000 + e.Code());
    } catch (const EConverter& e) {
        RecordError(e.what(), e.Code());
    } catch (const std::exception& e) {
        RecordError(e.what(), -1);
    }
    return -1;
}

void TSQLFileConverter::DoExprMatch(TSQLTableConverter& sender, TLineFields& fields) {
    switch (sender.TableType()) {
    case ttPRaster:
    case ttPSamples:
    case ttPTimestamp:
        // The "$" makes ReadInteger take the field as hexadecimal: 1F becomes $1F and reads as 31.
        fields.Replace(0, "$" + std::string(fields.Field(0)));
        break;
    case ttLGroupSettings: {
        const std::string name(fields.Field(9));
        const std::string path =
            fs::path(sender.SourceFilePath).parent_path().string() + "/" + name;
        // Field 9 names a file beside the export and is replaced by its contents; if the name is
        // not plain or the file is absent, the name itself stays.
        if (IsPlainFileName(name) && FileExists(path))
            fields.Replace(9, ReadWholeFile(path));
        fields.Replace(11, AltTrigger(fields.Field(11)));
        break;
    }
    default:
        break;
    }
}
