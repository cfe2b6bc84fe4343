/*
 * Reads the text before the click closes the box; text must stay valid until then.
 */
#include "modal_answers.h"

#include <QAbstractButton>

void AnswerNextMessageBox(QMessageBox::StandardButton button, QString* text) {
    OnNextModal<QMessageBox>([button, text](QMessageBox& box) {
        if (text)
            *text = box.text();
        box.button(button)->click();
    });
}
