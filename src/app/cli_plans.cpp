#include "app/cli_commands.h"
#include "session/download_plans.h"

#include "common/event_log.h"
#include "plans/auto_download_list.h"
#include "plans/plan_evaluator.h"
#include "platform/service_manager.h"
#include "platform/worker_call.h"
#include "session/controller_queries.h"
#include "session/live_readings.h"

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <syslog.h>

namespace {

std::atomic<bool> StopAsked{false};

void AskToStop(int) {
    StopAsked = true;
}

int RunPlanValidate(TCliContext& context, const QString& plan) {
    const int position = TPlanEvaluator::Validate(plan);
    context.out << position << '\n';
    return position == 0 ? 0 : 1;
}

int RunPlanNext(TCliContext& context, const QString& plan, std::optional<TDateTime> from,
                int count) {
    TPlanEvaluator evaluator;
    if (!evaluator.SetPlan(plan))
        throw EError(TCli::tr("the plan \"%1\" is wrong at character %2")
                         .arg(plan)
                         .arg(TPlanEvaluator::Validate(plan)));
    TDateTime after = from.value_or(NowDateTime());
    for (int i = 0; i < count; ++i) {
        const std::optional<TDateTime> next = evaluator.NextAfter(after);
        if (!next) {
            context.out << TCli::tr("none") << '\n';
            break;
        }
        context.out << FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), *next) << '\n';
        after = *next;
    }
    return 0;
}

// The journal's priority of an event log category.
int JournalPriority(int category) {
    switch (category) {
    case ecCriticalError:
        return LOG_CRIT;
    case ecError:
        return LOG_ERR;
    case ecWarning:
        return LOG_WARNING;
    case ecOperation:
        return LOG_NOTICE;
    default:
        return LOG_INFO;
    }
}

// The event log as it comes: into the journal with its priorities when the output goes there
// (run as a service), otherwise printed.
void ReportEvents(TCliContext& context, QObject& loop) {
    if (!ServiceManager::OutputIsJournal()) {
        PrintEvents(context, loop);
        return;
    }
    QObject::connect(&context.Session(), &TSession::EventAdded, &loop,
                     [](const TEventLogEntry& entry) {
                         ServiceManager::Journal(JournalPriority(entry.category),
                                                 EventCategoryCaption(entry.category) +
                                                     QStringLiteral(": ") + entry.description);
                     });
}

} // namespace

int RunPlanCommand(TCliContext& context, TCliArguments& arguments) {
    const std::optional<TDateTime> after = arguments.TakeTime(QStringLiteral("--after"));
    const int count = arguments.TakeInt(QStringLiteral("--count"), 1, 10000).value_or(1);
    const QStringList words = arguments.Positionals(2);
    if (words[0] == QLatin1String("validate"))
        return RunPlanValidate(context, words[1]);
    if (words[0] == QLatin1String("next"))
        return RunPlanNext(context, words[1], after, count);
    throw ECliUsage(TCli::tr("plan validate PLAN, or plan next PLAN"));
}

// Arms the plans of every device as the program does and runs the planned downloads as they
// fall due, printing the event log, until the time is up or SIGINT/SIGTERM ask to stop; a
// running job is then told to stop and its merges stay whole. With --watch the ticked devices'
// current readings are polled too and their limit alarms raised. Run by systemd it tells the
// service manager when it is ready and stopping, and keeps its watchdog fed.
int RunScheduleCommand(TCliContext& context, TCliArguments& arguments) {
    const std::optional<int> seconds = arguments.TakeInt(QStringLiteral("--for"), 1, 31536000);
    const bool watch = arguments.TakeFlag(QStringLiteral("--watch"));
    arguments.Positionals(0);
    TSession& session = context.LoadedSession();
    StopAsked = false;
    // A planned download's identity check waits for its controller on a worker thread, so that
    // a stop asked meanwhile cuts it short.
    session.Queries().SetBlockingCallRunner(
        [](const std::function<void(const std::atomic<bool>&)>& call) {
            RunOnWorkerThread([&call] { call(StopAsked); });
            return !StopAsked;
        });
    QEventLoop loop;
    ReportEvents(context, loop);
    session.Plans().Start();
    const QStringList armed = session.Plans().List()->Names();
    for (const QString& serial : armed) {
        const std::optional<TDateTime> next = session.Plans().List()->NextTime(serial);
        context.out << serial << '\t' << session.FindDevice(serial)->NetDLPlan() << '\t'
                    << (next ? TimeText(*next) : TCli::tr("none")) << '\n';
    }
    if (armed.isEmpty())
        context.out << TCli::tr("no device downloads automatically") << '\n';
    if (watch)
        session.Live().Poller();
    context.out.flush();
    std::signal(SIGINT, AskToStop);
    std::signal(SIGTERM, AskToStop);
    QTimer stopWatch;
    QObject::connect(&stopWatch, &QTimer::timeout, &loop, [&loop] {
        if (StopAsked)
            loop.quit();
    });
    stopWatch.start(100);
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, &loop, &ServiceManager::NotifyWatchdog);
    if (const int ping = ServiceManager::WatchdogPingIntervalMs(); ping > 0)
        watchdog.start(ping);
    if (seconds)
        QTimer::singleShot(*seconds * 1000, &loop, &QEventLoop::quit);
    ServiceManager::NotifyReady(TCli::tr("devices downloading by plan: %1").arg(armed.size()));
    loop.exec();
    // The session's end stops the poller and the running downloads, as when the window closes.
    ServiceManager::NotifyStopping();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    return 0;
}
