#include "references/ui/ref_log_info_dialog.h"

#include "references/ref_info.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

TRefLogInfoDialog::TRefLogInfoDialog(const TLogReference& reference, QWidget* parent)
    : QDialog(parent), FRows(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("RefLogInfoDialog"));
    setWindowTitle(tr("Reference information"));
    FRows->setColumnCount(2);
    FRows->setHeaderHidden(true);
    FRows->setRootIsDecorated(false);
    const auto rows = ReferenceInfoRows(reference);
    for (const auto& [label, value] : rows)
        FRows->addTopLevelItem(new QTreeWidgetItem(QStringList{label, value}));
    FRows->resizeColumnToContents(0);
    FRows->resizeColumnToContents(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FRows);
    layout->addWidget(buttons);
    // Every row in sight, as the fixed-height list of rows of 14 pixels was meant to be.
    const int rowHeight = std::max(14, FRows->sizeHintForRow(0));
    resize(std::max(460, FRows->columnWidth(0) + FRows->columnWidth(1) + 40),
           int(rows.size()) * rowHeight + 82);
}
