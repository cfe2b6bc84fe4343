#pragma once

#include <string>

// Serialises conversions of every thread and process of one user: an exclusive flock on
// "sqlite.converter.lock" (mode 0600) in the user's private folder, which the system frees if
// the holder dies. Another user can neither hold it nor plant it: the folder is the one the
// program keeps its scratch folders in ($XDG_RUNTIME_DIR/quorvel when that folder is the
// user's own, else quorvel-<uid> in the temporary folder), refused when a link, another user's
// or writable by others; a conversion then runs without the lock rather than share one.
class TConversionLock {
public:
    TConversionLock();
    ~TConversionLock();
    TConversionLock(const TConversionLock&) = delete;
    TConversionLock& operator=(const TConversionLock&) = delete;

    // The lock file; empty when the user's folder is refused.
    static std::string Path();

private:
    int FFd = -1;
};
