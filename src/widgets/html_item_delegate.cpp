/*
 * Paints and measures item captions as rich text. Both paths fill a QTextDocument through the same
 * helper, so the size hint and the drawing agree on font, margin and markup. Painting lets the
 * style draw the item without its text and then draws the document into the style's text
 * rectangle.
 */
#include "widgets/html_item_delegate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace {

void PrepareDocument(QTextDocument& doc, const QStyleOptionViewItem& option) {
    doc.setDocumentMargin(1);
    doc.setDefaultFont(option.font);
    doc.setHtml(option.text);
}

} // namespace

void THtmlItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QTextDocument doc;
    // The document must take the caption here, before opt.text is cleared for the style.
    PrepareDocument(doc, opt);

    // The style draws everything but the text: background, selection, check box, icon.
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    QAbstractTextDocumentLayout::PaintContext context;
    // This is the colour of words that the markup gives no colour of their own.
    context.palette.setColor(QPalette::Text, opt.palette.color(QPalette::Active, QPalette::Text));
    if (opt.state & QStyle::State_Selected) {
        // Coloured words are unreadable on the highlight: the whole caption takes its text colour.
        QTextCursor all(&doc);
        all.select(QTextCursor::Document);
        QTextCharFormat highlighted;
        highlighted.setForeground(opt.palette.color(QPalette::Active, QPalette::HighlightedText));
        all.mergeCharFormat(highlighted);
    }
    painter->save();
    painter->translate(textRect.topLeft());
    // The document draws from (0, 0), so the origin was moved to the text's corner and the clip is
    // given in moved coordinates: a 100 by 18 text rectangle at (20, 40) clips to (0, 0, 100, 18).
    painter->setClipRect(textRect.translated(-textRect.topLeft()));
    doc.documentLayout()->draw(painter, context);
    painter->restore();
}

QSize THtmlItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QTextDocument doc;
    PrepareDocument(doc, opt);
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    const QSize textSize(static_cast<int>(doc.idealWidth()), static_cast<int>(doc.size().height()));
    // The base width holds the check box and icon plus the raw markup; keep its decorations.
    const int decorations = base.width() - opt.fontMetrics.horizontalAdvance(opt.text);
    // With a base width of 150 and raw markup measuring 120, 30 remain for the decorations; a
    // document 60 wide then gives 30 + 60 + 4 = 94.
    return {std::max(0, decorations) + textSize.width() + 4,
            std::max(base.height(), textSize.height())};
}
