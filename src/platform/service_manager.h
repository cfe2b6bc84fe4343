#pragma once

#include <QString>

// What a program run by systemd tells its service manager (sd_notify) and writes to its journal.
// Outside a service (no NOTIFY_SOCKET, no journal on standard output) nothing is sent.
namespace ServiceManager {

// "READY=1" with a status line.
void NotifyReady(const QString& status);
// "STOPPING=1": the program has begun to stop.
void NotifyStopping();
// "WATCHDOG=1": the program is alive.
void NotifyWatchdog();
// Half the watchdog time of the unit (WatchdogSec=), in milliseconds; 0 without a watchdog.
int WatchdogPingIntervalMs();

// Whether standard output goes to the journal (JOURNAL_STREAM names it), so that lines are
// better sent there with their priority.
bool OutputIsJournal();
// One line into the journal with a syslog priority (LOG_ERR, LOG_WARNING, LOG_INFO, ...).
void Journal(int priority, const QString& text);

} // namespace ServiceManager
