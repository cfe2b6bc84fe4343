/*
 * Lets the user tick which of a controller's logs to import, in a tree of groups and logs. Load
 * fills the tree from a list that has already been read, with the new logs ticked, and accept
 * writes the ticks back into that list. Each log item carries its index in the list, which ties
 * the tree to the TWebDevicePlainLogs object; that object must outlive the dialog and must not be
 * parsed again while the tree shows it.
 */
#include "protocol/ui/logs_import_form.h"

#include "protocol/plain_logs.h"
#include "widgets/html_item_delegate.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Log items keep the index of their log in the list.
constexpr int LogIndexRole = Qt::UserRole + 1;

} // namespace

TLogsImportForm::TLogsImportForm(TWebDevicePlainLogs& logs, QWidget* parent)
    : QDialog(parent), FLogs(logs), FTree(new QTreeWidget(this)), FSelected(new QLabel(this)),
      FUncheckAll(new QPushButton(tr("Uncheck all"), this)),
      FCheckAll(new QPushButton(tr("Check all"), this)),
      FSuggest(new QPushButton(tr("Suggest choice"), this)), FOk(nullptr) {
    setObjectName(QStringLiteral("LogsImportForm"));
    setWindowTitle(tr("Choice of logs to import"));
    resize(371, 594);
    setMinimumSize(248, 169);
    auto* question =
        new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Which logs you want to import?")), this);
    FTree->setHeaderHidden(true);
    FTree->setItemDelegate(new THtmlItemDelegate(FTree));
    FTree->setObjectName(QStringLiteral("tvLogs"));
    FSelected->setObjectName(QStringLiteral("lblSelected"));
    FUncheckAll->setToolTip(tr("Uncheck all"));
    FCheckAll->setToolTip(tr("Check all"));
    FSuggest->setToolTip(tr("Suggest choice"));
    connect(FUncheckAll, &QPushButton::clicked, this, [this] { SetAll(false); });
    connect(FCheckAll, &QPushButton::clicked, this, [this] { SetAll(true); });
    connect(FSuggest, &QPushButton::clicked, this, &TLogsImportForm::Suggest);
    connect(FTree, &QTreeWidget::itemChanged, this, [this] {
        // Set by any change of an item and cleared on each mouse press, so at the time of the
        // click it tells whether this very click has already toggled the box.
        FClickChecked = true;
        ShowSelectedCount();
    });
    // A click on an item's text toggles its box as a click on the box does.
    connect(FTree, &QTreeWidget::itemPressed, this, [this] { FClickChecked = false; });
    connect(FTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // Without this test a click on the box would toggle it twice and seem to do nothing. A
        // partly checked group becomes checked, as only Checked turns into Unchecked.
        if (!FClickChecked)
            item->setCheckState(0,
                                item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    FOk = buttons->button(QDialogButtonBox::Ok);
    FOk->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TLogsImportForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* choice = new QHBoxLayout;
    choice->addWidget(FUncheckAll);
    choice->addWidget(FCheckAll);
    choice->addWidget(FSuggest);
    choice->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(FTree, 1);
    layout->addWidget(FSelected);
    layout->addLayout(choice);
    layout->addWidget(buttons);
    ShowSelectedCount();
}

// The list has to be read beforehand; otherwise the tree stays empty and the result is false.
bool TLogsImportForm::Load() {
    if (FLogs.IsRead())
        Fill();
    return FLogs.IsRead();
}

// Groups in the list's order, each log with its name, the "new" mark and its times; the new
// logs ticked.
void TLogsImportForm::Fill() {
    // Every text and check state set below would emit itemChanged and recount the whole tree. The
    // signals stay blocked to the end of the method, so the count is refreshed by hand there.
    const QSignalBlocker quiet(FTree);
    FTree->clear();
    QTreeWidgetItem* group = nullptr;
    int groupNumber = -1;
    for (int i = 0; i < FLogs.Count(); ++i) {
        const TPlainLog& log = FLogs.Item(i);
        if (!group || log.GroupNumber > groupNumber) {
            groupNumber = log.GroupNumber;
            group = new QTreeWidgetItem(FTree);
            group->setText(0,
                           QStringLiteral("<html><i>%1 %2</i>").arg(tr("Group")).arg(groupNumber));
            // With the automatic tristate, ticking a group ticks its logs, and the group's own box
            // follows from theirs.
            group->setFlags(group->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            group->setCheckState(0, Qt::Unchecked);
            group->setExpanded(true);
        }
        QString text = QStringLiteral("<html><font color=\"purple\" size=\"-1\"><b>%1</b></font>")
                           .arg(tr("Log %1").arg(log.DisplayName()));
        if (log.IsNew)
            text +=
                QStringLiteral("&nbsp;&nbsp;<font size=\"-1\" color=\"blue\">&lt;-&nbsp;%1</font>")
                    .arg(tr("new"));
        text += QStringLiteral("<br>&nbsp;<font size=\"-1\" color=\"green\">%1</font>")
                    .arg(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), log.StartTime));
        // A log without an end time gets no third line.
        if (log.EndTime != 0)
            text += QStringLiteral("<br>&nbsp;<font size=\"-1\" color=\"red\">%1</font>")
                        .arg(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), log.EndTime));
        auto* item = new QTreeWidgetItem(group);
        item->setText(0, text);
        item->setToolTip(0,
                         QStringLiteral("<html><u>%1</u>: %2").arg(tr("Log folder"), log.LogName));
        // The index is only good for the list as it is now; Parse clears and sorts it anew, and
        // the tree would need another Fill.
        item->setData(0, LogIndexRole, i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, log.IsNew ? Qt::Checked : Qt::Unchecked);
    }
    ShowSelectedCount();
}

// Leaves out the group items: they have no LogIndexRole, and the missing value would read as 0,
// the first log.
QList<QTreeWidgetItem*> TLogsImportForm::LogItems() const {
    QList<QTreeWidgetItem*> items;
    for (int g = 0; g < FTree->topLevelItemCount(); ++g)
        for (int l = 0; l < FTree->topLevelItem(g)->childCount(); ++l)
            items << FTree->topLevelItem(g)->child(l);
    return items;
}

// The count needs no call here, since each changed box reports through itemChanged.
void TLogsImportForm::SetAll(bool checked) {
    for (QTreeWidgetItem* item : LogItems())
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

// Brings back the ticks that Fill had set: manual choices are lost, and logs that are not new are
// unticked.
void TLogsImportForm::Suggest() {
    for (QTreeWidgetItem* item : LogItems())
        item->setCheckState(
            0, FLogs.Item(item->data(0, LogIndexRole).toInt()).IsNew ? Qt::Checked : Qt::Unchecked);
}

// Counts logs only, so a group with three ticked logs adds 3 and not 4.
int TLogsImportForm::SelectedCount() const {
    int count = 0;
    for (QTreeWidgetItem* item : LogItems())
        count += item->checkState(0) == Qt::Checked ? 1 : 0;
    return count;
}

void TLogsImportForm::ShowSelectedCount() {
    FSelected->setText(
        QStringLiteral("<html>%1: %2").arg(tr("Selected logs")).arg(SelectedCount()));
}

// Only OK comes here; Cancel leaves the Checked marks of the list untouched. Unticked logs are
// written too, which clears marks from an earlier choice. The marks are stored before the dialog
// ends, so a caller can ask for ChosenLogNames(true) as soon as it has closed.
void TLogsImportForm::accept() {
    for (QTreeWidgetItem* item : LogItems())
        FLogs.Item(item->data(0, LogIndexRole).toInt()).Checked =
            item->checkState(0) == Qt::Checked;
    QDialog::accept();
}
