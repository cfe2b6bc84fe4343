/*
 * Runs work on a worker thread behind an application-modal wait form, whose cancel only sets a
 * flag that the work has to poll.
 */
#include "widgets/cancellable_wait.h"

#include "platform/worker_call.h"
#include "widgets/please_wait_form.h"

#include <QPointer>
#include <QScopeGuard>

bool RunWithCancel(QWidget* owner, const std::function<void(const std::atomic<bool>&)>& work) {
    std::atomic<bool> cancelled{false};
    const QPointer<TPleaseWaitForm> wait = new TPleaseWaitForm(owner);
    wait->OfferCancel([&cancelled] { cancelled = true; });
    wait->setWindowModality(Qt::ApplicationModal);
    wait->show();
    // Closes the form on an exception too; the QPointer is null if the form was deleted meanwhile.
    const auto closeWait = qScopeGuard([&wait] {
        if (wait)
            wait->close();
    });
    RunOnWorkerThread([&] { work(cancelled); }, TUserInput::Delivered);
    return !cancelled;
}
