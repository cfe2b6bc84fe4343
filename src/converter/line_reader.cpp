/*
 * Hands out lines from a block buffer whose unread part lies between FStart and FEnd. ReadLine
 * refills it through Fill whenever that part is used up, so a line may span several blocks.
 */
#include "converter/line_reader.h"

#include <cstring>
#include <stdexcept>

TLineReader::TLineReader(const std::string& path) : FFile(std::fopen(path.c_str(), "rb")) {
    if (!FFile)
        throw std::runtime_error("Cannot open file \"" + path + "\": " + std::strerror(errno));
}

TLineReader::~TLineReader() {
    std::fclose(FFile);
}

// Overwrites the buffer, so everything in it must have been consumed. Only the first block is
// checked for the byte-order mark.
bool TLineReader::Fill() {
    FStart = 0;
    FEnd = std::fread(FBuffer, 1, sizeof FBuffer, FFile);
    if (FEnd == 0 && std::ferror(FFile))
        throw std::runtime_error(std::string("Read error: ") + std::strerror(errno));
    FPosition += static_cast<int64_t>(FEnd);
    if (FFirst) {
        FFirst = false;
        if (FEnd >= 3 && std::memcmp(FBuffer, "\xEF\xBB\xBF", 3) == 0)
            FStart = 3;
    }
    return FStart < FEnd;
}

bool TLineReader::AtEnd() {
    return FStart >= FEnd && !Fill();
}

bool TLineReader::ReadLine(std::string& line) {
    line.clear();
    if (AtEnd())
        return false;
    while (true) {
        size_t i = FStart;
        while (i < FEnd && FBuffer[i] != '\n' && FBuffer[i] != '\r')
            ++i;
        if (line.size() < MaxLine)
            line.append(FBuffer + FStart, std::min(i - FStart, MaxLine - line.size()));
        if (i < FEnd) {
            const bool cr = FBuffer[i] == '\r';
            FStart = i + 1;
            // The LF of a CR LF pair may be the first byte of the next block, so the buffer is
            // refilled before looking.
            if (cr && (FStart < FEnd || Fill()) && FBuffer[FStart] == '\n')
                ++FStart;
            return true;
        }
        FStart = FEnd;
        // The file ended without a line break; the last line still counts.
        if (!Fill())
            return true;
    }
}
