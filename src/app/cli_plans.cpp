#include "app/cli_commands.h"
#include "session/download_plans.h"

#include "plans/auto_download_list.h"
#include "plans/plan_evaluator.h"

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <csignal>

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
// running job is then told to stop and its merges stay whole.
int RunScheduleCommand(TCliContext& context, TCliArguments& arguments) {
    const std::optional<int> seconds = arguments.TakeInt(QStringLiteral("--for"), 1, 31536000);
    arguments.Positionals(0);
    TSession& session = context.LoadedSession();
    QEventLoop loop;
    PrintEvents(context, loop);
    session.Plans().Start();
    const QStringList armed = session.Plans().List()->Names();
    for (const QString& serial : armed) {
        const std::optional<TDateTime> next = session.Plans().List()->NextTime(serial);
        context.out << serial << '\t' << session.FindDevice(serial)->NetDLPlan() << '\t'
                    << (next ? TimeText(*next) : TCli::tr("none")) << '\n';
    }
    if (armed.isEmpty())
        context.out << TCli::tr("no device downloads automatically") << '\n';
    context.out.flush();
    StopAsked = false;
    std::signal(SIGINT, AskToStop);
    std::signal(SIGTERM, AskToStop);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&loop] {
        if (StopAsked)
            loop.quit();
    });
    watch.start(100);
    if (seconds)
        QTimer::singleShot(*seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    return 0;
}
