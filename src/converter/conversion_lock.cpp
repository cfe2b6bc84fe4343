/*
 * Takes a per-user file lock in the constructor and gives it up in the destructor. Path picks the
 * folder, creates it if needed and checks it; if that check or the open fails, FFd stays -1 and
 * the object holds nothing.
 */
#include "converter/conversion_lock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsOwnClosedFolder(const std::string& folder, mode_t forbidden) {
    struct stat st {};
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & forbidden) == 0;
}

std::string PrivateFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && IsOwnClosedFolder(runtime, 077))
        return std::string(runtime) + "/quorvel";
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && *tmp ? tmp : "/tmp";
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/quorvel-" + std::to_string(::geteuid());
}

} // namespace

std::string TConversionLock::Path() {
    const std::string folder = PrivateFolder();
    ::mkdir(folder.c_str(), 0700);
    // mkdir also fails when the folder already exists, so its result is ignored and whatever now
    // stands at the path is judged here.
    if (!IsOwnClosedFolder(folder, S_IWGRP | S_IWOTH))
        return {};
    return folder + "/sqlite.converter.lock";
}

TConversionLock::TConversionLock() {
    const std::string path = Path();
    if (path.empty())
        return;
    FFd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A signal can interrupt the wait with EINTR, which only means trying again.
    if (FFd >= 0)
        while (::flock(FFd, LOCK_EX) != 0 && errno == EINTR) {
        }
}

TConversionLock::~TConversionLock() {
    if (FFd >= 0)
        ::close(FFd); // closing releases the lock
}
