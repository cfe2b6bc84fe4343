#include "shell/ui/event_log_panel.h"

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
    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Event log")), this);
    layout->addWidget(title);
    FList->setObjectName(QStringLiteral("lvEventLog"));
    FList->setRootIsDecorated(false);
    FList->setUniformRowHeights(true);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setHeaderLabels({tr("Time"), tr("Category"), tr("Description")});
    FList->header()->setStretchLastSection(true);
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
    default:
        return QPalette().color(QPalette::WindowText);
    }
}

void TEventLogPanel::AddEntry(const TEventLogEntry& entry) {
    auto* row = new QTreeWidgetItem(
        {SecondsText(entry.time), EventCategoryCaption(entry.category), entry.description});
    const QColor colour = CategoryColour(entry.category);
    for (int column = 0; column < row->columnCount(); ++column)
        row->setForeground(column, colour);
    FList->insertTopLevelItem(0, row);
    FList->scrollToItem(row);
}
