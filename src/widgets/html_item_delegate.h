#pragma once

#include <QStyledItemDelegate>

// Draws an item's text as rich text ("<html>" captions of the trees), so captions can hold bold,
// italic, colours and line breaks; the row grows to the text's height.
class THtmlItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
