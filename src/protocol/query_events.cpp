/*
 * Watches a controller request and stops it by throwing from the transfer's callbacks. Connected
 * starts the answer deadline, the transfer events check the size, and Poll checks cancellation and
 * the deadline. The size and time errors are of kind Other, so WithRetries passes them on instead
 * of trying again.
 */
#include "protocol/query_events.h"

#include <QCoreApplication>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Http", text);
}

} // namespace

TQueryEvents::TQueryEvents(std::function<bool()> cancelled, int answerTimeMs, qint64 maxAnswerBytes)
    : FCancelled(std::move(cancelled)), FAnswerTimeMs(answerTimeMs),
      FMaxAnswerBytes(maxAnswerBytes) {}

void TQueryEvents::Connected() {
    // Only the first connection sets the deadline; a reconnecting attempt gets what is left.
    if (FDeadline.isForever())
        FDeadline.setRemainingTime(FAnswerTimeMs);
}

void TQueryEvents::CheckSize(qint64 bytes) const {
    if (bytes > FMaxAnswerBytes)
        throw EHttpError(THttpErrorKind::Other,
                         Tr(QT_TRANSLATE_NOOP("Http", "The controller's answer is too large.")));
}

void TQueryEvents::TransferStarted(qint64 announcedLength) {
    CheckSize(announcedLength);
}

void TQueryEvents::TransferProgress(qint64 received) {
    CheckSize(received);
}

void TQueryEvents::Poll() {
    // Cancellation wins over an expired deadline.
    if (FCancelled && FCancelled())
        throw ECancelled();
    if (FDeadline.hasExpired())
        throw EHttpError(THttpErrorKind::Other,
                         Tr(QT_TRANSLATE_NOOP("Http", "The controller's answer took too long.")));
}
