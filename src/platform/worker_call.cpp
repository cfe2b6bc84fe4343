/*
 * Runs a function on a temporary thread and pumps a local event loop until it finishes.
 */
#include "platform/worker_call.h"

#include <QEventLoop>
#include <QThread>
#include <exception>
#include <memory>

void RunOnWorkerThread(const std::function<void()>& work, TUserInput input) {
    std::exception_ptr failure;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop loop;
    // Emitted from the worker, finished is queued to loop's thread, so a quit that comes before
    // exec still waits for it.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(input == TUserInput::Waits ? QEventLoop::ExcludeUserInputEvents
                                         : QEventLoop::AllEvents);
    worker->wait();
    if (failure)
        std::rethrow_exception(failure);
}
