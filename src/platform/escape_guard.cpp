/*
 * Turns an exception that escapes background work into a text and hands it to one report function
 * shared by all threads.
 */
#include "platform/escape_guard.h"

#include <QCoreApplication>
#include <mutex>

namespace {

std::mutex ReportLock;

// Callers hold ReportLock while they use the returned reference.
std::function<void(const QString&)>& Report() {
    static std::function<void(const QString&)> report;
    return report;
}

} // namespace

void SetBackgroundEscapeReport(std::function<void(const QString&)> report) {
    const std::lock_guard<std::mutex> lock(ReportLock);
    Report() = std::move(report);
}

void ReportBackgroundEscape(const QString& text) {
    // The function is copied under the lock and called after its release: a report that calls
    // SetBackgroundEscapeReport() would otherwise deadlock. A replaced function may therefore
    // still be running for a moment.
    std::function<void(const QString&)> report;
    {
        const std::lock_guard<std::mutex> lock(ReportLock);
        report = Report();
    }
    if (report)
        report(text);
    else
        qWarning("%s", qPrintable(text));
}

QString EscapedFailureText(const std::exception_ptr& failure) {
    const QString unexpected =
        QCoreApplication::translate("Errors", "An unexpected error occurred: %1");
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return unexpected.arg(QString::fromUtf8(e.what()));
    } catch (...) {
        return unexpected.arg(QStringLiteral("?"));
    }
}

void RunGuarded(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        // This runs outside the try block, so an exception thrown by the report function itself
        // would leave RunGuarded().
        ReportBackgroundEscape(EscapedFailureText(std::current_exception()));
    }
}
