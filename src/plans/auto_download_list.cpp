#include "plans/auto_download_list.h"

#include <cmath>

namespace {

// Timers wait at most this long before they look at the clock again.
constexpr qint64 LongestWaitMs = 60000;
// A wall clock that runs this far from the monotonic one was set.
constexpr double ClockJumpSeconds = 2.0;

} // namespace

TAutoDownloadList::TAutoDownloadList(QObject* parent) : QObject(parent) {
    FClockWatch.setInterval(1000);
    connect(&FClockWatch, &QTimer::timeout, this, &TAutoDownloadList::WatchClock);
    FClockWatch.start();
    FMonotonic.start();
    FWallAtStart = Clock();
}

TAutoDownloadList::~TAutoDownloadList() = default;

void TAutoDownloadList::SetEvent(const QString& name, const QString& plan, bool paused) {
    auto& slot = FEvents[name];
    if (!slot) {
        slot = std::make_unique<TEvent>();
        slot->timer.setSingleShot(true);
        slot->timer.setTimerType(Qt::PreciseTimer);
        connect(&slot->timer, &QTimer::timeout, this, [this, name] { Wake(name); });
    }
    TEvent& event = *slot;
    const QString before = event.plan.Plan();
    event.plan.SetPlan(plan);
    event.paused = paused;
    if (!event.next || event.plan.Plan() != before) {
        event.next = event.plan.NextAfter(Clock());
        Arm(event);
    }
}

void TAutoDownloadList::RemoveEvent(const QString& name) {
    FEvents.erase(name);
}

bool TAutoDownloadList::IsPaused(const QString& name) const {
    const auto it = FEvents.find(name);
    return it != FEvents.end() && it->second->paused;
}

std::optional<TDateTime> TAutoDownloadList::NextTime(const QString& name) const {
    const auto it = FEvents.find(name);
    return it == FEvents.end() ? std::nullopt : it->second->next;
}

QStringList TAutoDownloadList::Names() const {
    QStringList names;
    for (const auto& [name, event] : FEvents)
        names << name;
    return names;
}

void TAutoDownloadList::RecomputeAll() {
    for (auto& [name, event] : FEvents) {
        event->next = event->plan.NextAfter(Clock());
        Arm(*event);
    }
}

// Waits for the next time, or a minute at most: the clock is looked at again then.
void TAutoDownloadList::Arm(TEvent& event) {
    event.timer.stop();
    if (!event.next)
        return;
    const qint64 ms = std::llround((*event.next - Clock()) * SecondsPerDay * 1000);
    event.timer.start(static_cast<int>(std::clamp<qint64>(ms, 0, LongestWaitMs)));
}

// Fires when the time has come (dropped while paused), then waits for the time after it.
void TAutoDownloadList::Wake(const QString& name) {
    const auto it = FEvents.find(name);
    if (it == FEvents.end() || !it->second->next)
        return;
    TEvent& event = *it->second;
    const TDateTime now = Clock();
    if (*event.next - now > 0.5 / (SecondsPerDay * 1000)) {
        Arm(event);
        return;
    }
    const TDateTime due = *event.next;
    // Times missed while the program slept are not caught up: the next one lies after now.
    event.next = event.plan.NextAfter(std::max(due, now));
    Arm(event);
    if (!event.paused && OnFire)
        OnFire(name);
}

void TAutoDownloadList::WatchClock() {
    const double wall = (Clock() - FWallAtStart) * SecondsPerDay;
    const double monotonic = FMonotonic.elapsed() / 1000.0;
    if (std::abs(wall - monotonic) <= ClockJumpSeconds)
        return;
    FMonotonic.restart();
    FWallAtStart = Clock();
    RecomputeAll();
}
