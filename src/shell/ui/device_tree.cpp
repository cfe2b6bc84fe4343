/*
 * Fills a QTreeWidget with rows for devices, groups, logs and channels, and leads from a row back
 * to its model object. AddItem stores the object pointer, the level and the path in the row, and
 * the static lookups read them back. Fill notes by path which rows are open or current, clears the
 * widget, adds the rows again through AddDevice and restores that state. FFilling mutes
 * StoreCheckState meanwhile, and FPercents outlives the rows so that running downloads get their
 * bars back.
 */
#include "shell/ui/device_tree.h"

#include "session/device_editing.h"
#include "session/session.h"
#include "shell/tree_texts.h"
#include "store/device.h"
#include "widgets/html_item_delegate.h"

#include <QEvent>
#include <QHeaderView>
#include <QProgressBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

enum TItemRole { irObject = Qt::UserRole, irLevel, irPath };

// The pointer is stored as void*, so the level is the sole record of its type: T has to be the
// class that AddDevice stored at that level. A null item or another level gives null, which lets a
// caller try one lookup after another.
template <class T> T* ItemObject(const QTreeWidgetItem* item, int level) {
    if (!item || TDeviceTree::Level(item) != level)
        return nullptr;
    return static_cast<T*>(item->data(0, irObject).value<void*>());
}

} // namespace

TDeviceTree::TDeviceTree(QTreeWidget* tree, TTreeKind kind, TSession& session)
    : FTree(tree), FSession(session), FHints(kind == TTreeKind::LogsWithHints),
      FCheckBoxes(kind == TTreeKind::SettingsWithCheckBoxes) {
    FTree->setColumnCount(1);
    FTree->header()->hide();
    FTree->setItemDelegate(new THtmlItemDelegate(FTree));
    FTree->setUniformRowHeights(false);
    if (FCheckBoxes)
        connect(FTree, &QTreeWidget::itemChanged, this,
                [this](QTreeWidgetItem* item) { StoreCheckState(item); });
}

int TDeviceTree::Level(const QTreeWidgetItem* item) {
    return item ? item->data(0, irLevel).toInt() : -1;
}

TDevice* TDeviceTree::ItemDevice(const QTreeWidgetItem* item) {
    return ItemObject<TDevice>(item, tlDevice);
}
TGroup* TDeviceTree::ItemGroup(const QTreeWidgetItem* item) {
    return ItemObject<TGroup>(item, tlGroup);
}
TGroupLog* TDeviceTree::ItemLog(const QTreeWidgetItem* item) {
    return ItemObject<TGroupLog>(item, tlLog);
}
TChannel* TDeviceTree::ItemChannel(const QTreeWidgetItem* item) {
    return ItemObject<TChannel>(item, tlChannel);
}

QString TDeviceTree::ItemPath(const QTreeWidgetItem* item) {
    return item ? item->data(0, irPath).toString() : QString();
}

// A linear walk, parents before children, that returns the first match or null. The progress
// methods pass a serial number here, so a device's StructPath has to be its serial number.
QTreeWidgetItem* TDeviceTree::FindByPath(const QString& path) const {
    for (QTreeWidgetItemIterator it(FTree); *it; ++it)
        if (ItemPath(*it) == path)
            return *it;
    return nullptr;
}

void TDeviceTree::Fill(const TDevices& devices) {
    QSet<QString> expanded;
    for (QTreeWidgetItemIterator it(FTree); *it; ++it)
        if ((*it)->isExpanded())
            expanded << ItemPath(*it);
    // The clear() below deletes the rows, so the current row is remembered by its path, not by its
    // pointer.
    const QString current = ItemPath(FTree->currentItem());
    const bool firstFill = !FFilled;

    FFilling = true;
    FTree->setUpdatesEnabled(false);
    FTree->clear();
    for (TDevice* device : devices)
        AddDevice(*device);
    // At the first fill devices (0) and groups (1) open while logs (2) stay closed. Later a row
    // opens if one with its path was open before, so a newly added device comes in closed.
    for (QTreeWidgetItemIterator it(FTree); *it; ++it) {
        // A new user sees every device's groups and logs at once.
        const bool open = firstFill ? Level(*it) < tlLog : expanded.contains(ItemPath(*it));
        (*it)->setExpanded(open);
    }
    if (QTreeWidgetItem* item = FindByPath(current))
        FTree->setCurrentItem(item);
    FTree->setUpdatesEnabled(true);
    FFilling = false;
    FFilled = true;
    // The rebuilt rows get their downloads' bars back.
    for (const auto& [serialNo, percent] : FPercents)
        if (QTreeWidgetItem* item = FindByPath(serialNo))
            ShowProgressBar(item, serialNo, percent);
}

void TDeviceTree::ShowProgress(const QString& serialNo, int percent) {
    // Kept even when the device has no row at the moment: the next Fill shows it.
    FPercents[serialNo] = percent;
    if (QTreeWidgetItem* item = FindByPath(serialNo))
        ShowProgressBar(item, serialNo, percent);
}

// A download already at 40% keeps its 40: the map is asked, not the row.
void TDeviceTree::StartProgress(const QString& serialNo) {
    if (!FPercents.count(serialNo))
        ShowProgress(serialNo, 0);
}

void TDeviceTree::EndProgress(const QString& serialNo) {
    FPercents.erase(serialNo);
    if (QTreeWidgetItem* item = FindByPath(serialNo))
        FTree->removeItemWidget(item, 1);
    // The bars share this column, so it goes with the last running download; with two running, the
    // end of one leaves it in place.
    if (FPercents.empty())
        FTree->setColumnCount(1);
}

QProgressBar* TDeviceTree::ProgressBar(const QString& serialNo) const {
    QTreeWidgetItem* item = FindByPath(serialNo);
    return item ? qobject_cast<QProgressBar*>(FTree->itemWidget(item, 1)) : nullptr;
}

// The bar in the device row's second column; a click on it is told to whoever shows the
// download.
void TDeviceTree::ShowProgressBar(QTreeWidgetItem* deviceItem, const QString& serialNo,
                                  int percent) {
    if (FTree->columnCount() < 2) {
        FTree->setColumnCount(2);
        // Column 0 takes the spare width. Left stretching, the last column would not keep its 90
        // pixels.
        FTree->header()->setStretchLastSection(false);
        FTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        FTree->setColumnWidth(1, 90);
    }
    auto* bar = qobject_cast<QProgressBar*>(FTree->itemWidget(deviceItem, 1));
    if (!bar) {
        bar = new QProgressBar;
        bar->setRange(0, 100);
        bar->setMaximumHeight(FTree->fontMetrics().height() + 4);
        // FFC140 read as a Windows colour: red 40, green C1, blue FF.
        bar->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: #40C1FF; }"));
        // eventFilter knows a bar by this property and reads from it which device was clicked.
        bar->setProperty("serialNo", serialNo);
        bar->installEventFilter(this);
        FTree->setItemWidget(deviceItem, 1, bar);
    }
    bar->setValue(percent);
}

bool TDeviceTree::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && watched->property("serialNo").isValid()) {
        emit ProgressClicked(watched->property("serialNo").toString());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QTreeWidgetItem* TDeviceTree::AddItem(QTreeWidgetItem* parent, int level, void* object,
                                      const QString& path, const QString& caption,
                                      const std::function<QString()>& hint) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(FTree);
    item->setText(0, caption);
    // A hint costs more than its item: a tree without hints never makes them.
    if (FHints)
        item->setToolTip(0, hint());
    // ItemObject reads this back with value<void*>(), so the variant has to hold a void* and not a
    // pointer to the class.
    item->setData(0, irObject, QVariant::fromValue(object));
    item->setData(0, irLevel, level);
    item->setData(0, irPath, path);
    return item;
}

void TDeviceTree::AddDevice(TDevice& device) {
    auto* deviceItem =
        AddItem(nullptr, tlDevice, &device, device.StructPath(), TreeTexts::DeviceCaption(device),
                [&] { return TreeTexts::DeviceHint(device); });
    for (TGroup* group : device.Groups) {
        auto* groupItem =
            AddItem(deviceItem, tlGroup, group, group->StructPath(),
                    TreeTexts::GroupCaption(*group), [&] { return TreeTexts::GroupHint(*group); });
        for (TGroupLog* log : group->Logs) {
            auto* logItem =
                AddItem(groupItem, tlLog, log, log->StructPath(), TreeTexts::LogCaption(*log),
                        [&] { return TreeTexts::LogHint(*log); });
            SetCheckState(logItem, log->Checked());
            for (TChannel* channel : log->Channels)
                AddItem(logItem, tlChannel, channel, channel->StructPath(),
                        TreeTexts::ChannelCaption(*channel),
                        [&] { return TreeTexts::ChannelHint(*channel); });
        }
        SetParentCheckable(groupItem);
    }
    // The device's own tick decides whether it is polled and downloaded by plan, whatever its
    // logs' ticks are.
    SetCheckState(deviceItem, device.Checked());
}

// A parent's box shows the state of the boxes below it.
void TDeviceTree::SetParentCheckable(QTreeWidgetItem* item) const {
    if (FCheckBoxes)
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
}

void TDeviceTree::SetCheckState(QTreeWidgetItem* item, bool checked) const {
    // Qt draws a box as soon as a row has a check state, so a tree without boxes must not be given
    // even an unchecked one.
    if (!FCheckBoxes)
        return;
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

// A ticked box marks its model object, stored at once: a log's or a device's Checked. A group's
// box only sets its logs' boxes.
void TDeviceTree::StoreCheckState(QTreeWidgetItem* item) const {
    // AddItem changes a row's data before its check state is set, and such a row reads as
    // unchecked. Without this return a ticked log would be stored as unticked during Fill.
    if (FFilling)
        return;
    // itemChanged also comes for changes other than ticks; comparing with the model keeps those
    // from being stored. Group and channel rows match neither lookup. Ticking a group makes Qt set
    // its logs' boxes, and the logs that change arrive here one by one.
    const bool checked = item->checkState(0) == Qt::Checked;
    if (TGroupLog* log = ItemLog(item); log && log->Checked() != checked)
        FSession.Editing().SetChecked(*log, checked);
    else if (TDevice* device = ItemDevice(item); device && device->Checked() != checked)
        FSession.Editing().SetChecked(*device, checked);
}
