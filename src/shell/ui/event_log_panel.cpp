/*
 * Lists event log entries in a flat tree widget with columns for time, category and description.
 * The constructor prepares the columns and ties their headings to the translated texts; AddEntry
 * then turns an entry into a row at the top, painted in the colour that CategoryColour gives for
 * its category.
 */
#include "shell/ui/event_log_panel.h"

#include "widgets/translated_texts.h"

#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QTreeWidget>
#include <QVBoxLayout>

TEventLogPanel::TEventLogPanel(QWidget* parent) : QWidget(parent), FList(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("pnlEventLog"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* texts = new TTranslatedTexts(this, "TEventLogPanel");
    layout->addWidget(
        texts->Captioned(new QLabel(this), QT_TR_NOOP("Event log"), QStringLiteral("<b>%1</b>")));
    FList->setObjectName(QStringLiteral("lvEventLog"));
    FList->setRootIsDecorated(false);
    FList->setUniformRowHeights(true);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The empty labels create the three columns; the callbacks below put the headings in.
    FList->setHeaderLabels({QString(), QString(), QString()});
    const char* const headers[] = {QT_TR_NOOP("Time"), QT_TR_NOOP("Category"),
                                   QT_TR_NOOP("Description")};
    // The column is captured by value, since the callback can run again after the loop has ended,
    // when the language changes.
    for (int column = 0; column < 3; ++column)
        texts->Text(FList, headers[column], [this, column](const QString& text) {
            FList->headerItem()->setText(column, text);
        });
    FList->header()->setStretchLastSection(true);
    // The widths are measured from sample texts in the current font, plus 16 pixels of room, and
    // the description takes the rest.
    FList->setColumnWidth(
        0, fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")) + 16);
    FList->setColumnWidth(1,
                          fontMetrics().horizontalAdvance(QStringLiteral("Critical Error")) + 16);
    layout->addWidget(FList);
}

QColor TEventLogPanel::CategoryColour(int category) {
    switch (category) {
    case ecInformationGreen:
        return Qt::darkGreen;
    case ecOperation:
        return QColor(0, 0, 128); // navy
    case ecError:
        return QColor(128, 0, 0); // maroon
    case ecCriticalError:
        return Qt::red;
    case ecWarning:
        return QColor(176, 96, 0); // dark orange
    // A category without a colour of its own uses the normal text colour, so it stays readable in
    // a dark palette too.
    default:
        return QPalette().color(QPalette::WindowText);
    }
}

void TEventLogPanel::AddEntry(const TEventLogEntry& entry) {
    // Made without a parent, because a parent would append the row at the end; insertTopLevelItem
    // puts it at index 0 and hands it to the list.
    auto* row = new QTreeWidgetItem(
        {SecondsText(entry.time), EventCategoryCaption(entry.category), entry.description});
    const QColor colour = CategoryColour(entry.category);
    // A tree item has no colour for the whole row, so each column is set.
    for (int column = 0; column < row->columnCount(); ++column)
        row->setForeground(column, colour);
    FList->insertTopLevelItem(0, row);
    FList->scrollToItem(row);
}
