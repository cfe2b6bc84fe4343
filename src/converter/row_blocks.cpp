/*
 * Converts field texts into typed values, binds them to an SQLite statement and passes blocks of
 * rows between threads. ReadFieldValue keeps numbers in the value and appends texts to a shared
 * string, noting offset and size, from which BindRow finds them again. The bounded queue makes
 * Push wait while it is full and Pop while it is empty.
 */
#include "converter/row_blocks.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace {

// Decimal with an optional sign, or hexadecimal after "$" without one. Hexadecimal may use all 64
// bits, so $FFFFFFFFFFFFFFFF gives -1.
int64_t ReadInteger(std::string_view text) {
    int base = 10;
    bool negative = false;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // A negative number may be one larger in size, which admits -9223372036854775808; negating it
    // as unsigned below avoids signed overflow.
    const uint64_t limit =
        negative ? uint64_t(INT64_MAX) + 1 : (base == 16 ? UINT64_MAX : INT64_MAX);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > limit)
        throw std::runtime_error("'" + std::string(text) + "' is not a valid integer value");
    return negative ? static_cast<int64_t>(0 - value) : static_cast<int64_t>(value);
}

// Infinities become plus or minus 1e20 and NaN becomes 0, so the column gets finite numbers;
// SQLite would store a NaN as NULL.
double ReadReal(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "INF" || upper == "+INF")
        return 1e20;
    if (upper == "-INF")
        return -1e20;
    if (upper == "NAN")
        return 0;
    // Only digits, one sign, a decimal point or comma and an exponent are numbers here.
    std::string number(text);
    // from_chars knows only the point: 1,5 reads as 1.5, while 1.234,5 turns into 1.234.5 and is
    // refused.
    std::replace(number.begin(), number.end(), ',', '.');
    const bool valid = !number.empty() && std::all_of(number.begin(), number.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' ||
               c == '-' || c == '+';
    });
    const char* begin = number.data();
    // from_chars does not accept a leading plus.
    if (valid && *begin == '+')
        ++begin;
    double value = 0;
    const auto [end, error] = std::from_chars(begin, number.data() + number.size(), value);
    if (!valid || error != std::errc() || end != number.data() + number.size())
        throw std::runtime_error("'" + std::string(text) + "' is not a valid floating point value");
    return value;
}

} // namespace

TFieldValue ReadFieldValue(std::string_view text, TColumnKind kind, std::string& texts) {
    // An empty field counts as 0 except in a Text column, so an empty Date is stored as the text
    // "0".
    if (text.empty() && kind != TColumnKind::Text)
        text = "0";
    TFieldValue value{kind};
    switch (kind) {
    case TColumnKind::Integer:
        value.integer = ReadInteger(text);
        break;
    case TColumnKind::Real:
        value.real = ReadReal(text);
        break;
    case TColumnKind::Date:
    case TColumnKind::Text:
        // An offset stays right when the string grows and moves its memory; a pointer would not.
        value.textOffset = static_cast<uint32_t>(texts.size());
        value.textSize = static_cast<uint32_t>(text.size());
        texts.append(text);
        break;
    }
    return value;
}

void TRowBlock::BindRow(sqlite3_stmt* statement, size_t row) const {
    for (size_t column = 0; column < columns; ++column) {
        const TFieldValue& value = values[row * columns + column];
        // SQLite numbers parameters from 1.
        const int position = static_cast<int>(column) + 1;
        switch (value.kind) {
        case TColumnKind::Integer:
            sqlite3_bind_int64(statement, position, value.integer);
            break;
        case TColumnKind::Real:
            sqlite3_bind_double(statement, position, value.real);
            break;
        case TColumnKind::Date:
        case TColumnKind::Text: {
            // Never a null pointer: a missing field is an empty text, not NULL.
            const std::string_view text = Text(value);
            // SQLITE_STATIC means SQLite makes no copy, so the block must stay alive and unchanged
            // while the statement uses these bindings.
            sqlite3_bind_text(statement, position, text.data() ? text.data() : "",
                              static_cast<int>(text.size()), SQLITE_STATIC);
            break;
        }
        }
    }
}

// Waits for room; false means the queue was stopped and the block dropped.
bool TRowBlockQueue::Push(TRowBlock block) {
    std::unique_lock<std::mutex> lock(FLock);
    FChanged.wait(lock, [&] { return FStopped || FBlocks.size() < FCapacity; });
    if (FStopped)
        return false;
    FBlocks.push_back(std::move(block));
    FChanged.notify_all();
    return true;
}

// Stop does not end this wait, and Push adds nothing afterwards, so the consumer must not call Pop
// once the queue is stopped.
TRowBlock TRowBlockQueue::Pop() {
    std::unique_lock<std::mutex> lock(FLock);
    FChanged.wait(lock, [&] { return !FBlocks.empty(); });
    TRowBlock block = std::move(FBlocks.front());
    FBlocks.pop_front();
    FChanged.notify_all();
    return block;
}

// Discards the waiting blocks and wakes a Push held up by a full queue, which then returns false.
void TRowBlockQueue::Stop() {
    std::lock_guard<std::mutex> lock(FLock);
    FStopped = true;
    FBlocks.clear();
    FChanged.notify_all();
}
