#include "widgets/cancellable_wait.h"

#include "widgets/please_wait_form.h"

#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <exception>
#include <memory>

bool RunWithCancel(QWidget* owner, const std::function<void(const std::atomic<bool>&)>& work) {
    std::atomic<bool> cancelled{false};
    std::exception_ptr failure;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            work(cancelled);
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    const QPointer<TPleaseWaitForm> wait = new TPleaseWaitForm(owner);
    wait->OfferCancel([&cancelled] { cancelled = true; });
    wait->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    wait->show();
    loop.exec();
    worker->wait();
    if (wait)
        wait->close();
    if (failure)
        std::rethrow_exception(failure);
    return !cancelled;
}
