/*
 * Shows one polled device's channel readings in a table whose rows are created once and then
 * reused, with a tab bar to choose the device. Choosing a tab makes the live session switch its
 * current device; ShowDevice then fetches that device, turns it into rows and hands each cell to
 * ApplyCell, which skips those that FShown records as already right. Session signals drive the
 * rest: new readings refill the table, alarm changes repaint tab icons, and a changed set of
 * polled devices rebuilds the tabs. Whenever the current tab and the session's device don't match,
 * ClearRows blanks the table.
 */
#include "live/ui/current_page.h"

#include "live/curr_meas_device.h"
#include "live/poller.h"
#include "session/live_readings.h"
#include "session/session.h"
#include "widgets/colour_chooser.h"
#include "widgets/translated_texts.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int Rows = TCurrMeasDevice::ChannelCount;
// Has to agree with the array length in FShown, the widths in CreateTablePanel and the minimum and
// maximum columns 6 and 7 used for hints.
constexpr int Columns = 8;

Qt::Alignment ToAlignment(TCellAlign align) {
    switch (align) {
    case TCellAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TCellAlign::Center:
        return Qt::AlignCenter;
    case TCellAlign::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Compares only what the cell itself carries; the row's background is resolved and compared
// separately in ApplyCell.
bool SameLook(const TCurrentCell& a, const TCurrentCell& b) {
    return a.text == b.text && a.align == b.align && a.bold == b.bold && a.grey == b.grey &&
           a.textColor == b.textColor && a.background == b.background;
}

// A dot in the device's state colour: network only blue, data only green, both teal, none
// grey; red while a channel is out of its range.
QIcon StateIcon(int state, bool alarm) {
    // Indexed by the device state, so the order matters: 1 is blue, 2 green and 3 teal. The clamp
    // below keeps an unexpected state inside the array.
    static const QColor colours[] = {Qt::gray, QColor(0, 90, 200), QColor(0, 140, 0),
                                     QColor(0, 128, 128)};
    QPixmap dot(12, 12);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(alarm ? QColor(Qt::red) : colours[std::clamp(state, 0, 3)]);
    painter.drawEllipse(1, 1, 10, 10);
    return QIcon(dot);
}

// The same three conditions the poller's list is kept by. If the two drifted apart, a tab could
// stand for a device that is never polled and its rows would stay empty.
bool IsPolled(const TDevice& device) {
    return device.Checked() && device.NetSrvAct() && device.NetCMAct();
}

} // namespace

// FTexts is declared before the captioned widgets, so it exists when their initialisers call it.
// FShown gets its rows here because CreateTablePanel already writes cells through it.
TCurrentPage::TCurrentPage(TSession& session, QWidget* parent)
    : QWidget(parent), FSession(session), FTexts(new TTranslatedTexts(this, "TCurrentPage")),
      FStack(new QStackedWidget(this)), FTabs(new QTabBar(this)), FTable(new QTreeWidget(this)),
      FLastUpdate(new QLabel(this)), FEmpty(new QLabel(this)),
      FShowInactive(FTexts->Captioned(new QCheckBox(this), QT_TR_NOOP("Show inactive channels"))),
      FMeasure(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Measure"))),
      FResetMinMax(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Reset Min/Max"))),
      FResetBuffer(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Reset buffer"))),
      FShown(Rows) {
    setObjectName(QStringLiteral("pgCurrTable"));
    auto* title = FTexts->Captioned(new QLabel(this), QT_TR_NOOP("Current measurements"),
                                    QStringLiteral("<h2>%1</h2>"));
    title->setObjectName(QStringLiteral("lblTitle"));
    FTabs->setObjectName(QStringLiteral("tcCMDevices"));
    FTabs->setExpanding(false);
    FTabs->setDrawBase(false);
    FEmpty->setObjectName(QStringLiteral("lblCMNoDevice"));
    FEmpty->setAlignment(Qt::AlignCenter);
    FTexts->Captioned(FEmpty, QT_TR_NOOP("Please activate the \"Current measurements\" option\r\n"
                                         "in the settings of selected device."));
    // The order fixes the stack's indexes: RebuildTabs picks 0 for the table and 1 for the notice
    // that no device is polled.
    FStack->addWidget(CreateTablePanel());
    FStack->addWidget(FEmpty);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(FTabs);
    layout->addWidget(FStack, 1);

    connect(FTabs, &QTabBar::currentChanged, this, &TCurrentPage::TabChosen);
    connect(FMeasure, &QPushButton::clicked, this,
            [this] { FSession.Live().Poller().MeasureNow(); });
    connect(FResetMinMax, &QPushButton::clicked, this, [this] { ResetChannels(false); });
    connect(FResetBuffer, &QPushButton::clicked, this, [this] { ResetChannels(true); });
    connect(FShowInactive, &QCheckBox::toggled, this, &TCurrentPage::ShowDevice);
    connect(&FSession, &TSession::CurrentReadingsUpdated, this, &TCurrentPage::ShowDevice);
    connect(&FSession, &TSession::AlarmsChanged, this, &TCurrentPage::ShowAlarmStates);
    connect(&FSession, &TSession::PolledDevicesChanged, this, &TCurrentPage::RebuildTabs);
    RebuildTabs();
}

QWidget* TCurrentPage::CreateTablePanel() {
    auto* panel = new QWidget(this);
    FTable->setObjectName(QStringLiteral("treeCMTCurr"));
    FTable->setRootIsDecorated(false);
    FTable->setUniformRowHeights(true);
    FTable->setSelectionMode(QAbstractItemView::SingleSelection);
    FTable->setColumnCount(Columns);
    FTable->setHeaderLabels(CurrentTableCaptions());
    FTable->header()->setStretchLastSection(false);
    const int widths[] = {40, 220, 150, 70, 110, 110, 110, 110};
    for (int column = 0; column < Columns; ++column)
        FTable->setColumnWidth(column, widths[column]);
    for (int row = 0; row < Rows; ++row) {
        auto* item = new QTreeWidgetItem(FTable);
        item->setText(0, QString::number(row + 1));
    }
    // Has to follow the loop above, since ClearRows uses every row's item without checking that it
    // exists.
    ClearRows();
    FLastUpdate->setObjectName(QStringLiteral("lblCMCurrLastUpdate"));
    FShowInactive->setObjectName(QStringLiteral("cbShowInactive"));
    auto* top = new QHBoxLayout;
    top->addWidget(FLastUpdate, 1);
    top->addWidget(FShowInactive);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FMeasure);
    buttons->addWidget(FResetMinMax);
    buttons->addWidget(FResetBuffer);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(FTable, 1);
    layout->addLayout(buttons);
    return panel;
}

// A bar of hundreds of tabs costs more to build than the rest of the window: it waits until the
// page is first shown, and is rebuilt only when the polled devices changed.
void TCurrentPage::RebuildTabs() {
    if (!FShownOnce)
        return;
    QList<const TDevice*> polled;
    for (const TDevice* device : FSession.Devices())
        if (IsPolled(*device))
            polled << device;
    // Equal serials in equal order mean that tab n is polled[n], so renaming is enough. FTabsBuilt
    // forces the full path the first time: with no polled device, zero tabs would already match
    // zero serials and the stack would never switch to the notice.
    if (FTabsBuilt && SameSerials(polled)) {
        for (int tab = 0; tab < polled.size(); ++tab)
            if (FTabs->tabText(tab) != polled[tab]->Name())
                FTabs->setTabText(tab, polled[tab]->Name());
        ShowAlarmStates();
        // The poller may hold the shown device anew.
        TabChosen(FTabs->currentIndex());
        return;
    }
    // Remembered by serial number, as positions shift: when a device ahead of it goes, the shown
    // one moves from tab 2 to tab 1. If the shown device itself is gone, the first tab is taken.
    const QString shown =
        FTabs->currentIndex() >= 0 ? FTabs->tabData(FTabs->currentIndex()).toString() : QString();
    FTabsBuilt = true;
    // Removing and adding tabs makes the bar emit currentChanged. The flag has TabChosen ignore
    // these passing selections, which would otherwise switch the session's current device several
    // times.
    FRebuilding = true;
    while (FTabs->count() > 0)
        FTabs->removeTab(FTabs->count() - 1);
    int current = 0;
    for (const TDevice* device : polled) {
        const int tab = FTabs->addTab(device->Name());
        FTabs->setTabData(tab, device->SerialNo());
        if (device->SerialNo() == shown)
            current = tab;
    }
    FRebuilding = false;
    // Old entries would describe other devices' tabs, so all are reset; -1 equals no real state,
    // and ShowAlarmStates therefore paints every new tab.
    FTabStates.assign(FTabs->count(), -1);
    FStack->setCurrentIndex(FTabs->count() > 0 ? 0 : 1);
    FTabs->setVisible(FTabs->count() > 0);
    ShowAlarmStates();
    if (FTabs->count() > 0)
        FTabs->setCurrentIndex(current);
    // Called directly because the bar emits nothing when the index stays the same, for instance
    // when tab 0 is current already. Without tabs the index is -1 and the rows are cleared.
    TabChosen(FTabs->currentIndex());
}

// Order counts: the same two devices swapped round give false, because callers rely on tab and
// list positions matching.
bool TCurrentPage::SameSerials(const QList<const TDevice*>& polled) const {
    if (polled.size() != FTabs->count())
        return false;
    for (int tab = 0; tab < polled.size(); ++tab)
        if (FTabs->tabData(tab).toString() != polled[tab]->SerialNo())
            return false;
    return true;
}

void TCurrentPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FShownOnce)
        return;
    // Set before the call, since RebuildTabs returns at once while it is false.
    FShownOnce = true;
    RebuildTabs();
}

void TCurrentPage::TabChosen(int index) {
    if (FRebuilding)
        return;
    const QString serial = index >= 0 ? FTabs->tabData(index).toString() : QString();
    // The poller is asked for the device it already polls; a device it does not know yet
    // shows empty rows until its list follows.
    if (!serial.isEmpty() && FSession.Live().ShowCurrentDevice(serial))
        ShowDevice();
    else
        ClearRows();
}

// The pointer is copied under the list's lock, and the shared ownership keeps the device alive for
// the caller even if it is taken off the list meanwhile.
std::shared_ptr<TCurrMeasDevice> TCurrentPage::ShownDevice() const {
    TCurrMeasDevices& devices = FSession.Live().CurrentDevices();
    std::lock_guard<std::mutex> lock(devices.Lock);
    return devices.CurrentDevice;
}

void TCurrentPage::ShowDevice() {
    const std::shared_ptr<TCurrMeasDevice> device = ShownDevice();
    const int tab = FTabs->currentIndex();
    // The session's device can differ from the chosen tab's; blank rows are shown then, not one
    // device's readings under another's name.
    if (!device || tab < 0 || FTabs->tabData(tab).toString() != device->SerialNo()) {
        ClearRows();
        return;
    }
    const TAppSettings& settings = FSession.Settings();
    const QList<TCurrentRow> rows =
        CurrentTableRows(*device, settings.CMAVGCalcMethod, FShowInactive->isChecked());
    QStringList minHints;
    QStringList maxHints;
    {
        // The device's lock is taken before the channel's, as in ResetChannels; opposite orders
        // could deadlock. Hints are collected as text so that no widget is touched while a lock is
        // held.
        std::lock_guard<std::mutex> lock(device->Lock);
        for (const auto& channel : device->Channels) {
            std::lock_guard<std::mutex> bufferLock(channel->Lock);
            minHints << ExtremeHint(channel->Buffer, false);
            maxHints << ExtremeHint(channel->Buffer, true);
        }
    }
    for (int row = 0; row < rows.size() && row < Rows; ++row) {
        const TCurrentRow& shown = rows[row];
        QTreeWidgetItem* item = FTable->topLevelItem(row);
        // Equal values mean the row is in the wrong state: hidden while it should be visible, or
        // the reverse.
        if (item->isHidden() == shown.visible)
            item->setHidden(!shown.visible);
        for (int column = 0; column < Columns; ++column)
            ApplyCell(row, column, shown.cells[column], shown.background);
        // Hints are compared apart from the cells, since a tooltip may change while the cell's
        // text stays the same. These updates don't count in CellWrites.
        for (const auto& [column, hints] : {std::pair{6, &minHints}, std::pair{7, &maxHints}})
            if (row < hints->size() && FShown[row][column].hint != hints->at(row)) {
                FShown[row][column].hint = hints->at(row);
                item->setToolTip(column, hints->at(row));
            }
    }
    FLastUpdate->setText(LastUpdateText(*device, settings.SwitchHsp));
}

void TCurrentPage::ApplyCell(int row, int column, const TCurrentCell& cell,
                             TColorRef rowBackground) {
    TShownCell& shown = FShown[row][column];
    // A cell's own background wins over the row's; clNone in both leaves the cell unpainted.
    const TColorRef background = cell.background != clNone ? cell.background : rowBackground;
    if (shown.written && SameLook(shown.cell, cell) && shown.background == background)
        return;
    QTreeWidgetItem* item = FTable->topLevelItem(row);
    item->setText(column, cell.text);
    item->setTextAlignment(column, ToAlignment(cell.align));
    QFont font = item->font(column);
    font.setBold(cell.bold);
    item->setFont(column, font);
    // An empty variant removes the role, so the cell goes back to the palette's colour instead of
    // keeping an earlier one. The background below works likewise.
    if (cell.textColor == clWindowText)
        item->setData(column, Qt::ForegroundRole, QVariant());
    else
        item->setForeground(column, ToQColor(cell.textColor));
    if (background == clNone)
        item->setData(column, Qt::BackgroundRole, QVariant());
    else
        item->setBackground(column, ToQColor(background));
    // The hint is carried over because ShowDevice and ClearRows maintain it, not this method.
    shown = {cell, background, shown.hint, true};
    ++FCellWrites;
}

void TCurrentPage::ClearRows() {
    TCurrentCell blank;
    for (int row = 0; row < Rows; ++row) {
        // ShowDevice may have hidden rows of inactive channels, while a blank table shows all of
        // them.
        FTable->topLevelItem(row)->setHidden(false);
        for (int column = 0; column < Columns; ++column) {
            blank.align = column == 0   ? TCellAlign::Right
                          : column >= 3 ? TCellAlign::Center
                                        : TCellAlign::Left;
            ApplyCell(row, column, blank, clNone);
        }
        for (int column : {6, 7}) {
            FShown[row][column].hint.clear();
            FTable->topLevelItem(row)->setToolTip(column, QString());
        }
    }
    FLastUpdate->clear();
}

void TCurrentPage::ResetChannels(bool wholeBuffer) {
    const std::shared_ptr<TCurrMeasDevice> device = ShownDevice();
    if (!device)
        return;
    {
        // The inner block releases both locks before ShowDevice takes them again; a std::mutex
        // can't be locked twice by the same thread.
        std::lock_guard<std::mutex> lock(device->Lock);
        for (const auto& channel : device->Channels) {
            std::lock_guard<std::mutex> bufferLock(channel->Lock);
            wholeBuffer ? channel->Buffer.Reset() : channel->Buffer.ResetMinMax();
        }
    }
    ShowDevice();
}

// Only the tabs whose state changed are touched: each change of a tab lays out the whole bar,
// which with hundreds of polled devices made every pass quadratic.
void TCurrentPage::ShowAlarmStates() {
    FTabStates.resize(FTabs->count(), -1);
    for (int tab = 0; tab < FTabs->count(); ++tab) {
        const QString serial = FTabs->tabData(tab).toString();
        const TDevice* device = FSession.FindDevice(serial);
        const bool alarm = FSession.Live().Alarms().Active(serial);
        const int state = std::clamp(device ? device->GetStateIndex() : 0, 0, 3);
        // Packs state and alarm into one number from 0 to 7: state 2 without alarm gives 4, state
        // 3 with alarm gives 7.
        const int shown = state * 2 + (alarm ? 1 : 0);
        if (FTabStates[tab] == shown)
            continue;
        FTabStates[tab] = shown;
        FTabs->setTabIcon(tab, StateIcon(state, alarm));
        // An invalid colour gives the tab back its default text colour once the alarm ends.
        const QColor textColor = alarm ? QColor(Qt::red) : QColor();
        if (FTabs->tabTextColor(tab) != textColor)
            FTabs->setTabTextColor(tab, textColor);
        const QString tip = alarm ? tr("A channel is out of its range.") : QString();
        if (FTabs->tabToolTip(tab) != tip)
            FTabs->setTabToolTip(tab, tip);
    }
}

void TCurrentPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        FTable->setHeaderLabels(CurrentTableCaptions());
        // With written cleared, ApplyCell skips its comparison and writes again each cell the
        // refresh reaches. The hints stay recorded, as their tooltips are still in place.
        for (auto& row : FShown)
            for (TShownCell& cell : row)
                cell.written = false;
        ShowDevice();
    }
    QWidget::changeEvent(event);
}
