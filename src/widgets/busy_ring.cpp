/*
 * Draws a ring of strokes with one highlighted and moves the highlight round. Both the timer and
 * Advance() go through Step(), which restarts the clock that Advance() measures against and asks
 * for a repaint. Showing the widget starts the timer and hiding it stops it.
 */
#include "widgets/busy_ring.h"

#include <QPainter>
#include <QtMath>

TBusyRing::TBusyRing(QWidget* parent, int intervalMs, int size) : QWidget(parent) {
    setFixedSize(size, size);
    FTimer.setInterval(intervalMs);
    connect(&FTimer, &QTimer::timeout, this, [this] { Step(); });
    FSinceStep.start();
}

bool TBusyRing::Advance() {
    if (FTimer.isActive() || FSinceStep.elapsed() < FTimer.interval())
        return false;
    Step();
    return true;
}

void TBusyRing::Step() {
    // Stays within 1 to Segments: 11 becomes 12, and 12 % 12 + 1 wraps to 1.
    FLit = FLit % Segments + 1;
    FSinceStep.restart();
    update();
}

void TBusyRing::showEvent(QShowEvent* event) {
    FTimer.start();
    QWidget::showEvent(event);
}

void TBusyRing::hideEvent(QHideEvent* event) {
    FTimer.stop();
    QWidget::hideEvent(event);
}

void TBusyRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double size = std::min(width(), height());
    const QPointF centre(width() / 2.0, height() / 2.0);
    const QColor lit =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Highlight);
    const QColor dark = palette().color(QPalette::Midlight);
    for (int segment = 1; segment <= Segments; ++segment) {
        // Segment 1 at twelve o'clock, going clockwise.
        const double angle = qDegreesToRadians(30.0 * (segment - 1) - 90.0);
        const QPointF direction(qCos(angle), qSin(angle));
        painter.setPen(QPen(segment == FLit ? lit : dark, size / 9, Qt::SolidLine, Qt::RoundCap));
        // At size 31 a stroke runs from 7.75 to 13.95 pixels off the centre.
        painter.drawLine(centre + direction * (size * 0.25), centre + direction * (size * 0.45));
    }
}
