#pragma once

// The rows of a text export on their way from the parsing thread to the inserting one: values
// already read as their columns' types, in blocks of one transaction each, through a queue that
// holds a few blocks at most, so that memory stays flat whatever the file's size. No Qt.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

enum class TColumnKind { Integer, Real, Date, Text };

// One field read as its column's type; a text points into its block's texts.
struct TFieldValue {
    TColumnKind kind;
    int64_t integer = 0;
    double real = 0;
    uint32_t textOffset = 0;
    uint32_t textSize = 0;
};

// The rows of one transaction and how it ends: committed, or (after its rows) the failure that
// the parsing met, or the end of the file with no rows after it.
struct TRowBlock {
    enum TEnd { Commit, Fail, Finished };

    size_t columns = 0;
    std::vector<TFieldValue> values; // columns per row
    std::vector<int64_t> positions;  // bytes of the file read at each row
    std::string texts;
    TEnd end = Commit;
    std::exception_ptr failure;

    size_t Rows() const { return positions.size(); }
    std::string_view Text(const TFieldValue& value) const {
        return std::string_view(texts).substr(value.textOffset, value.textSize);
    }
    // Binds the row's values to the statement's parameters from 1 on.
    void BindRow(sqlite3_stmt* statement, size_t row) const;
};

// Reads one field text as its column's type: integers with "$" as hexadecimal, reals with
// INF/NAN and a decimal comma, dates and texts unchanged (a missing number is 0). Throws
// std::runtime_error for a number that does not read.
TFieldValue ReadFieldValue(std::string_view text, TColumnKind kind, std::string& texts);

class TRowBlockQueue {
public:
    explicit TRowBlockQueue(size_t capacity) : FCapacity(capacity) {}

    // Waits for room; false when the consumer has stopped.
    bool Push(TRowBlock block);
    // Waits for the next block.
    TRowBlock Pop();
    // The consumer gives up: producers waiting for room return.
    void Stop();

private:
    size_t FCapacity;
    std::mutex FLock;
    std::condition_variable FChanged;
    std::deque<TRowBlock> FBlocks;
    bool FStopped = false;
};
