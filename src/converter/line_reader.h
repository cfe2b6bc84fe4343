#pragma once

// Reads a text export line by line (LF, CR or CR LF), skipping a UTF-8 byte-order mark. Only
// the current line is held; a line longer than MaxLine is cut there and the rest skipped.

#include <cstdint>
#include <cstdio>
#include <string>

class TLineReader {
public:
    static constexpr size_t MaxLine = 16 * 1024 * 1024;

    explicit TLineReader(const std::string& path);
    ~TLineReader();
    TLineReader(const TLineReader&) = delete;
    TLineReader& operator=(const TLineReader&) = delete;

    // False at the end of the file. Throws std::runtime_error when reading fails.
    bool ReadLine(std::string& line);
    bool AtEnd();
    // Bytes taken from the file so far (runs ahead of the parsed text by the buffer).
    int64_t Position() const { return FPosition; }

private:
    bool Fill();

    FILE* FFile;
    char FBuffer[65536];
    size_t FStart = 0;
    size_t FEnd = 0;
    int64_t FPosition = 0;
    bool FFirst = true;
};
