#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

// A small borderless "Please wait..." window over its owner with a ring of 12 segments whose lit
// segment moves on at each tick. Closing it frees it.
class TPleaseWaitForm : public QWidget {
public:
    explicit TPleaseWaitForm(QWidget* owner, int intervalMs = 100);

    int LitSegment() const { return FLit; }
    QTimer& Timer() { return FTimer; }
    // Moves the ring on by hand while the timer is off, at most once per interval; true when it
    // moved.
    bool Advance();

    static constexpr int Segments = 12;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Step();

    QTimer FTimer;
    QElapsedTimer FSinceStep;
    int FLit = 1;
};
