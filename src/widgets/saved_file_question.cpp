/*
 * Asks whether to open a file that was just saved and, only on Yes, hands it to the desktop as a
 * local file URL.
 */
#include "widgets/saved_file_question.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

void OfferToOpenSavedFile(QWidget* parent, const QString& path) {
    // A free function has no tr() of its own; this one looks texts up in the same context under
    // which QT_TRANSLATE_NOOP marks them for extraction.
    auto tr = [](const char* text) {
        return QCoreApplication::translate("SavedFileQuestion", text);
    };
    const auto answer = QMessageBox::question(
        parent, QCoreApplication::applicationName(),
        tr(QT_TRANSLATE_NOOP("SavedFileQuestion", "File \"%1\" has been saved.")).arg(path) +
            QStringLiteral("\r\n\r\n") +
            tr(QT_TRANSLATE_NOOP("SavedFileQuestion",
                                 "Do you want to open this file with the default program?")),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
