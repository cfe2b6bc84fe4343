#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

// A ring of 12 segments whose lit segment moves on at each tick of its timer: the sign that work
// goes on when there is no amount to show. The timer runs while the ring is shown.
class TBusyRing : public QWidget {
public:
    explicit TBusyRing(QWidget* parent, int intervalMs = 100, int size = 31);

    int LitSegment() const { return FLit; }
    QTimer& Timer() { return FTimer; }
    // Moves the ring on by hand while the timer is off, at most once per interval; true when it
    // moved.
    bool Advance();

    static constexpr int Segments = 12;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Step();

    QTimer FTimer;
    QElapsedTimer FSinceStep;
    int FLit = 1;
};
