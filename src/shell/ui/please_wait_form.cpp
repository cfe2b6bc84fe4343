/*
 * Paints a ring of segments beside a bold label and moves the lit one on at each tick. The timer
 * calls Step, which advances the counter and asks for a repaint; paintEvent then draws the whole
 * ring from that counter. With the timer stopped, Advance takes over the stepping.
 */
#include "shell/ui/please_wait_form.h"

#include <QLabel>
#include <QPainter>
#include <QtMath>

namespace {
constexpr int RingSize = 31;
constexpr int Margin = 8;
} // namespace

TPleaseWaitForm::TPleaseWaitForm(QWidget* owner, int intervalMs)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("PleaseWaitForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(205, 47);
    setAutoFillBackground(true);
    auto* label = new QLabel(tr("Please wait..."), this);
    // The label starts at 8 * 2 + 31 = 47 and is 205 - 24 - 31 = 150 wide, which leaves a margin
    // of 8 on the right.
    label->setGeometry(Margin * 2 + RingSize, 0, width() - Margin * 3 - RingSize, height());
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    FTimer.setInterval(intervalMs);
    connect(&FTimer, &QTimer::timeout, this, [this] { Step(); });
    FTimer.start();
    FSinceStep.start();
}

bool TPleaseWaitForm::Advance() {
    // Each Step restarts FSinceStep, so the interval counts from the last move, whether the timer
    // or a caller made it.
    if (FTimer.isActive() || FSinceStep.elapsed() < FTimer.interval())
        return false;
    Step();
    return true;
}

void TPleaseWaitForm::Step() {
    // Stays within 1 to 12: 11 gives 12, and 12 % 12 + 1 gives 1.
    FLit = FLit % Segments + 1;
    FSinceStep.restart();
    update();
}

void TPleaseWaitForm::showEvent(QShowEvent* event) {
    if (QWidget* owner = parentWidget()) {
        const QPoint centre = owner->mapToGlobal(owner->rect().center());
        move(centre - rect().center());
    }
    QWidget::showEvent(event);
}

void TPleaseWaitForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QPointF centre(Margin + RingSize / 2.0, height() / 2.0);
    const QColor lit = palette().color(QPalette::Highlight);
    const QColor dark = palette().color(QPalette::Midlight);
    for (int segment = 1; segment <= Segments; ++segment) {
        // Segment 1 at twelve o'clock, going clockwise.
        const double angle = qDegreesToRadians(30.0 * (segment - 1) - 90.0);
        const QPointF direction(qCos(angle), qSin(angle));
        painter.setPen(QPen(segment == FLit ? lit : dark, 3.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + direction * (RingSize * 0.25),
                         centre + direction * (RingSize * 0.48));
    }
}
