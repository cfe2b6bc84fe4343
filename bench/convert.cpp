// Converts a samples export of 1,000,000 lines through the C interface and, as the reference,
// imports the same rows with the sqlite3 command-line tool. Prints rows per second of both,
// their ratio and the converter's peak memory for two file sizes.
#include "converter/converter_api.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Each timed run happens in a forked child, so its wall time and peak memory are measured apart
// from the benchmark's own. For each size main empties the working folder, WriteExports writes the
// same values for both contestants, and RunConverter and then RunReference hand their work to
// InChild. The TRun that comes back carries time, memory and wait status. Rates are computed when
// both statuses are zero; otherwise the folder is removed and the program exits with 1.
extern char** environ;

namespace fs = std::filesystem;

namespace {

struct TRun {
    double seconds = 0;
    long peakKiB = 0;
    // Raw wait status from wait4, not an exit code: a child that returns 2 shows up here as 512.
    int status = -1;
};

// Six values per line; the export uses hex sample numbers, the reference decimal ones.
void WriteExports(const fs::path& folder, long lines) {
    fs::create_directories(folder);
    std::ofstream(folder / "part0.db_raster") << "00000001\t1.0\n";
    std::ofstream(folder / "part0.db_timestamp") << "00000001\t2012-01-03 13:36:59.900\n";
    FILE* hex = std::fopen((folder / "part0.db_samples").c_str(), "w");
    FILE* dec = std::fopen((folder / "reference.tsv").c_str(), "w");
    for (long id = 1; id <= lines; ++id) {
        char values[128];
        // Formatted once for both files, so the rows differ in the id alone: id 10 becomes
        // 0000000A or 10, followed by 0.010, -5.000, 20.10, 4.5, 0 and 0.0010.
        std::snprintf(values, sizeof values, "%.3f\t%.3f\t%.2f\t%.1f\t%ld\t%.4f", id * 0.001,
                      -id * 0.5, 20.0 + (id % 1000) * 0.01, (id % 7) * 1.5, id % 2, id * 1e-4);
        std::fprintf(hex, "%08lX\t%s\n", id, values);
        std::fprintf(dec, "%ld\t%s\n", id, values);
    }
    std::fclose(hex);
    std::fclose(dec);
}

template <class F> TRun InChild(F work) {
    // The clock starts before the fork, so process creation, library loading and the start of
    // sqlite3 all count.
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    // _exit skips the stdio flush, so text the parent still has buffered is not printed a second
    // time by the child.
    if (pid == 0)
        _exit(work());
    TRun run;
    rusage usage{};
    wait4(pid, &run.status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKiB = usage.ru_maxrss;
    return run;
}

TRun RunConverter(const std::string& library, const fs::path& folder) {
    return InChild([&] {
        void* module = dlopen(library.c_str(), RTLD_NOW);
        if (!module)
            return 2;
        auto convert = reinterpret_cast<decltype(&ConvertToDB)>(dlsym(module, "ConvertToDB"));
        return convert(folder.c_str(), (folder / "out").c_str(), "part0.db") == 0 ? 0 : 1;
    });
}

TRun RunReference(const fs::path& folder) {
    const fs::path script = folder / "import.sql";
    std::ofstream(script) << "CREATE TABLE samples(id INTEGER PRIMARY KEY, ch0 FLOAT, ch1 FLOAT, "
                             "ch2 FLOAT, ch3 FLOAT, ch4 FLOAT, ch5 FLOAT);\n"
                             ".mode tabs\n.import "
                          << (folder / "reference.tsv").string() << " samples\n";
    const std::string db = (folder / "reference.db").string();
    // A database left in place would make CREATE TABLE fail; removing an absent one is no error.
    fs::remove(db);
    const std::string redirect = script.string();
    return InChild([&] {
        // Descriptor 0 survives the exec, so sqlite3 reads the script as its commands.
        if (!std::freopen(redirect.c_str(), "r", stdin))
            return 2;
        const char* args[] = {"sqlite3", db.c_str(), nullptr};
        execvp("sqlite3", const_cast<char**>(args));
        // Reached only when execvp fails; otherwise the exit code is that of sqlite3.
        return 3;
    });
}

} // namespace

int main(int argc, char** argv) {
    const std::string library =
        argc > 1 ? argv[1]
                 : fs::path(fs::read_symlink("/proc/self/exe")).parent_path() / "libconverter.so";
    const fs::path folder =
        fs::temp_directory_path() / ("quorvel-bench-convert-" + std::to_string(getpid()));
    std::printf("converter: %s\n", library.c_str());
    for (const long lines : {250000L, 1000000L}) {
        fs::remove_all(folder);
        WriteExports(folder, lines);
        const TRun converter = RunConverter(library, folder);
        const TRun reference = RunReference(folder);
        if (converter.status != 0 || reference.status != 0) {
            std::printf("run failed (converter %d, sqlite3 %d)\n", converter.status,
                        reference.status);
            fs::remove_all(folder);
            return 1;
        }
        const double converterRate = lines / converter.seconds;
        const double referenceRate = lines / reference.seconds;
        std::printf(
            "%8ld lines: converter %.2f s, %.0f rows/s, peak %ld KiB | sqlite3 .import %.2f s, "
            "%.0f rows/s | ratio %.1f %%\n",
            lines, converter.seconds, converterRate, converter.peakKiB, reference.seconds,
            referenceRate, 100.0 * converterRate / referenceRate);
    }
    fs::remove_all(folder);
    return 0;
}
