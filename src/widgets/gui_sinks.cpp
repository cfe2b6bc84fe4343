/*
 * Shows messages in modal boxes over the owner; each call returns once the user has closed the
 * box.
 */
#include "widgets/gui_sinks.h"

#include <QCoreApplication>
#include <QMessageBox>

void TGuiMessageSink::ShowError(const QString& text) {
    QMessageBox::critical(FOwner, QCoreApplication::applicationName(), text);
}

void TGuiMessageSink::Information(const QString& text) {
    QMessageBox::information(FOwner, QCoreApplication::applicationName(), text);
}
