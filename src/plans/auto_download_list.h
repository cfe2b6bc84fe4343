#pragma once

#include "plans/plan_evaluator.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

// The scheduled events of automatic downloading, one per device serial number, on timers of the
// thread that owns the list. An event fires at every time its plan matches; a paused event drops
// its firings. A jump of the wall clock (against a monotonic clock) recomputes every next time.
class TAutoDownloadList : public QObject {
    Q_OBJECT
public:
    explicit TAutoDownloadList(QObject* parent = nullptr);
    ~TAutoDownloadList() override;

    // Called with the event's name when it fires.
    std::function<void(const QString& name)> OnFire;
    // The wall clock; tests move it.
    std::function<TDateTime()> Clock = [] { return NowDateTime(); };

    // Creates the event or gives it the plan (an invalid plan keeps the previous one), runs it
    // when it does not run, and pauses or resumes it.
    void SetEvent(const QString& name, const QString& plan, bool paused);
    void RemoveEvent(const QString& name);
    bool Has(const QString& name) const { return FEvents.count(name) > 0; }
    bool IsPaused(const QString& name) const;
    // The next firing time; none when the event does not run (no future time).
    std::optional<TDateTime> NextTime(const QString& name) const;
    QStringList Names() const;
    // Every next time again from the clock (after the clock changed).
    void RecomputeAll();

private:
    struct TEvent {
        TPlanEvaluator plan;
        std::optional<TDateTime> next;
        bool paused = false;
        QTimer timer;
    };
    void Arm(TEvent& event);
    void Wake(const QString& name);
    void WatchClock();

    std::map<QString, std::unique_ptr<TEvent>> FEvents;
    QTimer FClockWatch;
    QElapsedTimer FMonotonic;
    TDateTime FWallAtStart = 0;
};
