#pragma once

#include <QApplication>

// The application whose event delivery is the program's last line: a failure that escapes the
// handling of an event is shown in a message box titled with the program's name when the user
// caused it (input, shortcuts, closing a window), and reported as background work otherwise.
class TGuardedApplication : public QApplication {
    Q_OBJECT
public:
    TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;

    // Whether handling the event answers something the user did.
    static bool IsUserAction(const QEvent& event);
    // The message box of a failure of something the user did; it does not wait for an answer,
    // so that the delivery that failed ends first.
    static void ShowFailure(const QString& text);
};
