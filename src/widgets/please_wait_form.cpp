/*
 * Lays out a fixed-size frameless window by hand: the ring at the left, a bold label beside it
 * and, on request, a button for which the window is widened. The window centres itself over its
 * owner when it is shown, so a button added later would leave it off centre.
 */
#include "widgets/please_wait_form.h"

#include "widgets/busy_ring.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int RingSize = 31;
constexpr int Margin = 8;
} // namespace

TPleaseWaitForm::TPleaseWaitForm(QWidget* owner, int intervalMs)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FRing(new TBusyRing(this, intervalMs, RingSize)) {
    setObjectName(QStringLiteral("PleaseWaitForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(205, 47);
    setAutoFillBackground(true);
    FRing->move(Margin, (height() - RingSize) / 2);
    auto* label = new QLabel(tr("Please wait..."), this);
    // The label starts at 8 * 2 + 31 = 47 and is 205 - 24 - 31 = 150 wide, so it ends one margin
    // before the right edge.
    label->setGeometry(Margin * 2 + RingSize, 0, width() - Margin * 3 - RingSize, height());
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
}

void TPleaseWaitForm::OfferCancel(std::function<void()> cancel) {
    // Qt's own catalogue translates the standard button.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    FCancel = buttons->button(QDialogButtonBox::Cancel);
    FCancel->setObjectName(QStringLiteral("btnCancelWait"));
    buttons->adjustSize();
    setFixedSize(width() + buttons->width() + Margin, height());
    // width() is already the widened one: a button 80 wide makes the window 293 wide and lands at
    // 205, where the old window ended.
    buttons->move(width() - buttons->width() - Margin, (height() - buttons->height()) / 2);
    connect(FCancel, &QPushButton::clicked, this, [this, cancel = std::move(cancel)] {
        // Disabled before the callback runs, so a second click cannot call it again.
        FCancel->setEnabled(false);
        cancel();
    });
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
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, hence the
    // -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
