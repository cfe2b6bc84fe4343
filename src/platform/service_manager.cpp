/*
 * Passes the program's state and log lines to systemd and reads from the environment what systemd
 * has set up.
 */
#include "platform/service_manager.h"

#include <algorithm>
#include <sys/stat.h>
#include <systemd/sd-daemon.h>
#include <systemd/sd-journal.h>
#include <unistd.h>

namespace ServiceManager {

void NotifyReady(const QString& status) {
    // The 0 keeps NOTIFY_SOCKET in the environment, so later notifications still find it.
    sd_notify(0, QStringLiteral("READY=1\nSTATUS=%1").arg(status).toUtf8().constData());
}

void NotifyStopping() {
    sd_notify(0, "STOPPING=1");
}

void NotifyWatchdog() {
    sd_notify(0, "WATCHDOG=1");
}

int WatchdogPingIntervalMs() {
    uint64_t usec = 0;
    if (sd_watchdog_enabled(0, &usec) <= 0 || usec == 0)
        return 0;
    // Microseconds to half in milliseconds: 30000000 gives 15000. At least 1, as 0 means no
    // watchdog.
    return int(std::max<uint64_t>(usec / 2000, 1));
}

bool OutputIsJournal() {
    const QByteArray stream = qgetenv("JOURNAL_STREAM");
    struct stat out {};
    if (stream.isEmpty() || fstat(STDOUT_FILENO, &out) != 0)
        return false;
    // Child programs inherit the variable even when their output is redirected, so device and
    // inode must match.
    return stream ==
           QByteArray::number(quint64(out.st_dev)) + ':' + QByteArray::number(quint64(out.st_ino));
}

void Journal(int priority, const QString& text) {
    sd_journal_print(priority, "%s", text.toUtf8().constData());
}

} // namespace ServiceManager
