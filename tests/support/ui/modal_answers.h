#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>

// Acts on the next modal window of type T once it shows: a device action may first wait for
// the controller with the event loop running.
template <typename T> void OnNextModal(const std::function<void(T&)>& act) {
    QTimer::singleShot(20, [act] {
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget()))
            act(*window);
        else
            OnNextModal<T>(act);
    });
}

// Answers the next message box with button and keeps its text (when text is given).
void AnswerNextMessageBox(QMessageBox::StandardButton button, QString* text);

// Chooses path in dialog and accepts it.
void ChooseInFileDialog(QFileDialog& dialog, const QString& path);
// Chooses path in the next file dialog.
void AnswerNextFileDialog(const QString& path);
