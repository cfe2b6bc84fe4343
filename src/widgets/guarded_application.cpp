/*
 * Wraps Qt's event delivery in a catch for every exception and turns what was caught into a text,
 * which goes to a message box or to the background report.
 */
#include "widgets/guarded_application.h"

#include "platform/escape_guard.h"

#include <QMessageBox>

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
    // Classified before delivery, so that the catch block need not touch the event again.
    const bool userAction = IsUserAction(*event);
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const QString text = EscapedFailureText(std::current_exception());
        if (userAction)
            ShowFailure(text);
        else
            ReportBackgroundEscape(text);
    }
    return true;
}

bool TGuardedApplication::IsUserAction(const QEvent& event) {
    switch (event.type()) {
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Close:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        return true;
    default:
        return event.isInputEvent();
    }
}

void TGuardedApplication::ShowFailure(const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Critical, applicationName(), text, QMessageBox::Ok,
                                activeWindow());
    // open() returns at once and nobody keeps the pointer, so the box has to free itself when it
    // closes.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
