/*
 * Gathers the captions of a window's visible widgets and measures whether translated ones fit.
 * Both public functions walk all descendants, pass over hidden ones and choose by widget type
 * where the text is found. For the fit, the text's width in the widget's own font is set against
 * the room its geometry leaves. The window must therefore be shown and laid out first, or widgets
 * are skipped or measured at the wrong size.
 */
#include "captions.h"

#include "catalogue.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// A translated caption that does not fit, as "class 'text' needs N, has M"; empty when it
// fits.
QString Clipping(const QWidget& widget, const QString& caption, int needed, int room) {
    if (needed <= room)
        return {};
    return QStringLiteral("%1 '%2' needs %3, has %4")
        .arg(QString::fromLatin1(widget.metaObject()->className()), caption)
        .arg(needed)
        .arg(room);
}

// The accelerator mark is not drawn as a character, so "&Save" is measured as "Save".
int TextWidth(const QWidget& widget, const QString& text) {
    return widget.fontMetrics().horizontalAdvance(QString(text).remove(u'&'));
}

// Room for a button's text: its width less the frame, the icon and a check box's indicator.
int ButtonTextRoom(const QAbstractButton& button) {
    // Contents 100 pixels wide with a 16-pixel icon leave 100 - 8 - 20 = 72 for the text.
    int room = button.contentsRect().width() - 8;
    if (!button.icon().isNull())
        room -= button.iconSize().width() + 4;
    if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button))
        room -= button.style()->pixelMetric(QStyle::PM_IndicatorWidth) + 2;
    return room;
}

} // namespace

// Texts are returned as the widgets hold them, with markup and accelerators; pass them through
// Bare before comparing them with catalogue entries.
QStringList VisibleCaptions(QWidget& window) {
    QStringList captions;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        // The button branch also covers check boxes, radio buttons and tool buttons, which derive
        // from QAbstractButton.
        if (auto* label = qobject_cast<QLabel*>(widget))
            captions << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            captions << button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            captions << box->title();
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                captions << tabs->tabText(i);
        else if (auto* tree = qobject_cast<QTreeWidget*>(widget))
            for (int i = 0; i < tree->columnCount(); ++i)
                captions << tree->headerItem()->text(i);
    }
    return captions;
}

QStringList ClippedCaptions(QWidget& window, const QSet<QString>& translated) {
    QStringList clipped;
    // The set must hold captions in their bare form, as the lookup uses Bare. A caption that fits
    // adds an empty string here, which is removed at the end.
    const auto judge = [&](const QWidget& widget, const QString& caption, int needed, int room) {
        if (translated.contains(Bare(caption)))
            clipped << Clipping(widget, Bare(caption), needed, room);
    };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A wrapping label can take more lines, and the markup of rich text would count
            // towards its width, so a one-line measure would report both wrongly.
            if (!label->wordWrap() && label->textFormat() != Qt::RichText &&
                !Qt::mightBeRichText(label->text()))
                judge(*label, label->text(), TextWidth(*label, label->text()),
                      label->contentsRect().width() - 2 * label->margin());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const auto* tool = qobject_cast<QToolButton*>(button);
            // An icon-only button shows no text to clip. With the text under the icon, the icon
            // takes no width from it, so nearly the whole button is room.
            if (!tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
                judge(*button, button->text(), TextWidth(*button, button->text()),
                      tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon
                          ? button->width() - 4
                          : ButtonTextRoom(*button));
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            judge(*box, box->title(), TextWidth(*box, box->title()), box->width() - 16);
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i))
                    judge(*tabs, tabs->tabText(i), TextWidth(*tabs, tabs->tabText(i)),
                          tabs->tabRect(i).width() - 8);
        }
    }
    // Drops the empty strings of captions that fit, so an empty list means nothing is clipped.
    clipped.removeAll(QString());
    return clipped;
}
