/*
 * Shows the label and value pairs of ReferenceInfoRows() as a flat list of two columns, in a
 * dialog sized to its content. The rows are taken once, so a later change of the reference does
 * not show.
 */
#include "references/ui/ref_log_info_dialog.h"

#include "references/ref_info.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

TRefLogInfoDialog::TRefLogInfoDialog(const TLogReference& reference, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("RefLogInfoDialog"));
    setWindowTitle(tr("Reference information"));
    auto* list = new QTreeWidget(this);
    list->setColumnCount(2);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    const auto rows = ReferenceInfoRows(reference);
    for (const auto& [label, value] : rows)
        list->addTopLevelItem(new QTreeWidgetItem(QStringList{label, value}));
    list->resizeColumnToContents(0);
    list->resizeColumnToContents(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the box reports it as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(buttons);
    // Every row in sight, as the fixed-height list of rows of 14 pixels was meant to be.
    const int rowHeight = std::max(14, list->sizeHintForRow(0));
    // Needs the column widths measured above: columns of 200 and 300 give a width of 540, and 10
    // rows of 20 pixels give a height of 282.
    resize(std::max(460, list->columnWidth(0) + list->columnWidth(1) + 40),
           int(rows.size()) * rowHeight + 82);
}
