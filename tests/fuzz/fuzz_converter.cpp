// libFuzzer target: any bytes as any text export must convert or fail cleanly, never crash.
// Build and run with ./quorvel.sh fuzz [SECONDS].
#include "converter/converter_api.h"
#include "fuzz_folder.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct TTarget {
    const char* exportName;
    const char* dbName;
};

// The first input byte picks a row by its remainder, so with these 12 rows byte 13 takes row 1.
// Adding, removing or reordering rows changes which export an existing seed exercises. The last
// row pairs a log.db export with part0.db.
const TTarget Targets[] = {
    {"main_log.bin_cons_dev_info", "main_log.db"},
    {"main_log.bin_dev_settings", "main_log.db"},
    {"main_log.bin_event_log", "main_log.db"},
    {"main_log.bin_logs", "main_log.db"},
    {"log.db_chan_conf", "log.db"},
    {"log.db_group_settings", "log.db"},
    {"log.db_log_files", "log.db"},
    {"log.db_event_log", "log.db"},
    {"part0.db_raster", "part0.db"},
    {"part0.db_timestamp", "part0.db"},
    {"part0.db_samples", "part0.db"},
    {"log.db_group_settings", "part0.db"},
};

void Write(const std::string& path, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(data, 1, size, file);
    std::fclose(file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    // Created on the first non-empty input and reused for the rest of the run, so whatever the
    // converter keeps in its handle carries over between inputs.
    static void* handle = [] {
        void* h = nullptr;
        FCInitializeConverter(&h);
        return h;
    }();
    const TTarget& target = Targets[data[0] % (sizeof Targets / sizeof Targets[0])];
    const std::string src = FuzzFolder() / "src";
    const std::string dst = FuzzFolder() / "dst";
    // Emptied for each input, so the only export the converter finds in src is the one written
    // below. A one-byte input writes an empty export.
    std::filesystem::remove_all(src);
    std::filesystem::create_directories(src);
    Write(src + "/" + target.exportName, data + 1, size - 1);
    FCConvertToDB(handle, src.c_str(), dst.c_str(), target.dbName);
    const char* text = nullptr;
    FCGetLastError(handle, &text);
    GetLastSampleID((src + "/" + target.dbName).c_str());
    return 0;
}
