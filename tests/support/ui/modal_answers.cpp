#include "modal_answers.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLineEdit>

void AnswerNextMessageBox(QMessageBox::StandardButton button, QString* text) {
    OnNextModal<QMessageBox>([button, text](QMessageBox& box) {
        if (text)
            *text = box.text();
        box.button(button)->click();
    });
}

void ChooseInFileDialog(QFileDialog& dialog, const QString& path) {
    dialog.selectFile(path);
    // selectFile leaves the name field alone while it has the focus, and whether it has it yet
    // depends on when the window was activated.
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(QFileInfo(path).fileName());
    QMetaObject::invokeMethod(&dialog, "accept"); // a protected slot
}

void AnswerNextFileDialog(const QString& path) {
    OnNextModal<QFileDialog>([path](QFileDialog& dialog) { ChooseInFileDialog(dialog, path); });
}
