/*
 * Shows a tree of devices, groups, logs and channels beside a stack of forms; focusing an item
 * picks the form for its level and loads it. FItemPath holds the focus as text, and loading,
 * saving and deleting look the item up by it, so no item pointer is kept across a refill of the
 * tree. An edit enables "Save" and "Undo": the first writes the form into the item's object and
 * passes that to the session's editing, the second loads the form again. The tree is not filled
 * until the page is shown or an item is asked for.
 */
#include "shell/ui/device_settings_page.h"

#include "common/errors.h"
#include "session/device_claims.h"
#include "session/device_editing.h"
#include "session/session.h"
#include "shell/ui/device_tree.h"
#include "shell/ui/group_fields.h"
#include "shell/ui/log_fields.h"
#include "store/data_paths.h"
#include "store/device.h"
#include "widgets/translated_texts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

// FTexts is declared ahead of the buttons in the class and so exists when their initialisers call
// Captioned. The captions are only marked for translation here.
TDeviceSettingsPage::TDeviceSettingsPage(TSession& session, QWidget* parent)
    : QWidget(parent), FSession(session), FTexts(new TTranslatedTexts(this, "TDeviceSettingsPage")),
      FTree(new QTreeWidget(this)), FTitle(new QLabel(this)), FPages(new QStackedWidget(this)),
      FAdd(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Add"))),
      FDelete(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Delete"))),
      FRefresh(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Refresh"))),
      FSave(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Save"))),
      FUndo(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Undo"))) {
    setObjectName(QStringLiteral("pgDevices"));
    FTree->setObjectName(QStringLiteral("tvDevSettings"));
    // Works on FTree without owning it. As a member it is destroyed before the base class deletes
    // the child widgets, so the tree outlives it.
    FTreeOperator =
        std::make_unique<TDeviceTree>(FTree, TTreeKind::SettingsWithCheckBoxes, FSession);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    FSave->setObjectName(QStringLiteral("btnSave"));
    FUndo->setObjectName(QStringLiteral("btnUndo"));
    // Made after the buttons, in the order of the kinds: that is their tab order.
    FPages->addWidget(CreateBlankPage());
    // The order of these calls fixes the page indexes, which Kind() casts to TKind: the blank page
    // is 0, so the device form must come next as 1 and the channel form last as 4.
    FDeviceFields = AddForm(new TDeviceFields(FSession, FPages));
    FGroupFields = AddForm(new TGroupFields(FPages));
    FLogFields = AddForm(new TLogFields(FPages));
    FChannelFields = AddForm(new TChannelFields(FPages));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(CreateTreePanel());
    splitter->addWidget(CreateFormPanel());
    // Only the form panel has a stretch factor, so it takes the extra width when the window grows.
    splitter->setStretchFactor(1, 1);
    // The sizes act as shares of the real width: at 1200 pixels the tree starts with about 360 and
    // the form with about 840.
    splitter->setSizes({300, 700});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    connect(FTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { ItemFocused(item); });
    connect(FAdd, &QPushButton::clicked, this, &TDeviceSettingsPage::AddDevice);
    connect(FDelete, &QPushButton::clicked, this, &TDeviceSettingsPage::DeleteItem);
    connect(FRefresh, &QPushButton::clicked, this, &TDeviceSettingsPage::RefreshRequested);
    connect(FSave, &QPushButton::clicked, this, &TDeviceSettingsPage::Save);
    connect(FUndo, &QPushButton::clicked, this, &TDeviceSettingsPage::LoadFields);
    // Puts the page into its blank state. It needs the tree operator, the stack and the buttons,
    // so it comes last.
    ItemFocused(nullptr);
}

// Defined here because the header only forward-declares TDeviceTree, and unique_ptr needs the
// complete type to delete it.
TDeviceSettingsPage::~TDeviceSettingsPage() = default;

QWidget* TDeviceSettingsPage::CreateTreePanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        FTexts->Captioned(new QLabel(panel), QT_TR_NOOP("Devices"), QStringLiteral("<b>%1</b>")));
    layout->addWidget(FTree, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FAdd);
    buttons->addWidget(FDelete);
    buttons->addWidget(FRefresh);
    layout->addLayout(buttons);
    return panel;
}

QWidget* TDeviceSettingsPage::CreateFormPanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 0, 0, 0);
    layout->addWidget(FTitle);
    layout->addWidget(FPages, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FSave);
    buttons->addWidget(FUndo);
    layout->addLayout(buttons);
    return panel;
}

QWidget* TDeviceSettingsPage::CreateBlankPage() {
    auto* page = new QWidget(FPages);
    auto* layout = new QVBoxLayout(page);
    auto* hint = FTexts->Captioned(new QLabel(page), QT_TR_NOOP("Click on an item on the left."));
    hint->setAlignment(Qt::AlignCenter);
    layout->addWidget(hint);
    return page;
}

// Every edit of a form's fields enables "Save" and "Undo".
template <class TForm> TForm* TDeviceSettingsPage::AddForm(TForm* form) {
    FPages->addWidget(form);
    // The forms share one changed state, held by the two buttons; it belongs to the form on show.
    connect(form, &TItemFields::Edited, this, [this] { SetChanged(true); });
    return form;
}

// A tree of a thousand logs costs a sixth of the window's start: it is filled when the page is
// first shown (or an item of it asked for), and kept current from then on.
void TDeviceSettingsPage::Rebuild() {
    // Nothing is lost by returning: the first fill reads the session's devices as they are at that
    // time.
    if (!FFilled)
        return;
    FTreeOperator->Fill(FSession.Devices());
    ShowItem(FItemPath);
}

void TDeviceSettingsPage::FillOnce() {
    if (FFilled)
        return;
    // Set before filling, so that a nested call returns at once.
    FFilled = true;
    FTreeOperator->Fill(FSession.Devices());
}

void TDeviceSettingsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Later shows skip this and so leave edits in progress alone.
    if (!FFilled)
        ShowItem(FItemPath);
}

// path may refer to FItemPath itself, which ItemFocused overwrites, so it is not read after the
// lookup. An empty or unknown path ends on the blank page.
void TDeviceSettingsPage::ShowItem(const QString& path) {
    FillOnce();
    QTreeWidgetItem* item = path.isEmpty() ? nullptr : FTreeOperator->FindByPath(path);
    // Qt does not emit currentItemChanged when the current item is set again, so the form is
    // loaded directly. For another item the signal does it.
    if (item && item == FTree->currentItem())
        ItemFocused(item);
    else
        FTree->setCurrentItem(item);
    // With no current item before, setting null emits no signal either; a second run after a
    // signal only repeats the blank state.
    if (!item)
        ItemFocused(nullptr);
}

TDeviceSettingsPage::TKind TDeviceSettingsPage::Kind() const {
    return static_cast<TKind>(FPages->currentIndex());
}

void TDeviceSettingsPage::ShowTitle() {
    // Indexed by TKind, so the order must match the enum: LogPage is 3 and gives "Log Settings".
    static const char* const titles[] = {QT_TR_NOOP("Settings"), QT_TR_NOOP("Device Settings"),
                                         QT_TR_NOOP("Group Settings"), QT_TR_NOOP("Log Settings"),
                                         QT_TR_NOOP("Channel Settings")};
    FTitle->setText(QStringLiteral("<h2>%1</h2>").arg(tr(titles[Kind()])));
}

// The title and the rows made of texts follow the language; edits in progress stay.
void TDeviceSettingsPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ShowTitle();
        // A disabled "Save" means there are no unsaved edits, so reloading overwrites nothing.
        if (!FSave->isEnabled())
            LoadFields();
    }
    QWidget::changeEvent(event);
}

void TDeviceSettingsPage::ItemFocused(QTreeWidgetItem* item) {
    FItemPath = item ? TDeviceTree::ItemPath(item) : QString();
    // Blank takes 0, so a kind is the tree level plus one: a log at level 2 gets 3, LogPage.
    // Levels and kinds must keep the same order.
    const TKind kind = item ? static_cast<TKind>(TDeviceTree::Level(item) + 1) : Blank;
    // Has to precede ShowTitle and LoadFields, as both read the kind back from the stack's current
    // page.
    FPages->setCurrentIndex(kind);
    ShowTitle();
    // The same two kinds that DeleteItem handles.
    FDelete->setEnabled(kind == DevicePage || kind == LogPage);
    FSave->setVisible(kind != Blank);
    FUndo->setVisible(kind != Blank);
    LoadFields();
}

// Also the slot of "Undo". If the path finds no item, no form is loaded, but the buttons are still
// disabled.
void TDeviceSettingsPage::LoadFields() {
    const QTreeWidgetItem* item = FTreeOperator->FindByPath(FItemPath);
    switch (item ? Kind() : Blank) {
    case DevicePage:
        FDeviceFields->Load(*TDeviceTree::ItemDevice(item));
        break;
    case GroupPage:
        FGroupFields->Load(*TDeviceTree::ItemGroup(item));
        break;
    case LogPage:
        FLogFields->Load(*TDeviceTree::ItemLog(item));
        break;
    case ChannelPage:
        FChannelFields->Load(*TDeviceTree::ItemChannel(item));
        break;
    case Blank:
        break;
    }
    // Comes last, so that an Edited signal raised while a form loads does not count as a change.
    SetChanged(false);
}

void TDeviceSettingsPage::SetChanged(bool changed) {
    FSave->setEnabled(changed);
    FUndo->setEnabled(changed);
}

void TDeviceSettingsPage::Save() {
    const QTreeWidgetItem* item = FTreeOperator->FindByPath(FItemPath);
    if (!item)
        return;
    try {
        // On false or an exception the buttons stay enabled and the form keeps its entries, so the
        // user can correct them and save again.
        if (!StoreItem(item))
            return;
    } catch (const std::exception& e) {
        QMessageBox::warning(this, QCoreApplication::applicationName(),
                             QString::fromUtf8(e.what()));
        return;
    }
    SetChanged(false);
}

// The focused item takes its form's fields and is stored alone; the trees are rebuilt.
bool TDeviceSettingsPage::StoreItem(const QTreeWidgetItem* item) {
    // item is not used after SaveItem, since rebuilding can replace the tree's items.
    switch (Kind()) {
    case DevicePage: {
        TDevice& device = *TDeviceTree::ItemDevice(item);
        FDeviceFields->Store(device);
        FSession.Editing().SaveItem(device);
        return true;
    }
    case GroupPage: {
        TGroup& group = *TDeviceTree::ItemGroup(item);
        FGroupFields->Store(group);
        FSession.Editing().SaveItem(group);
        return true;
    }
    case LogPage: {
        TGroupLog& log = *TDeviceTree::ItemLog(item);
        FLogFields->Store(log);
        FSession.Editing().SaveItem(log);
        return true;
    }
    case ChannelPage: {
        TChannel& channel = *TDeviceTree::ItemChannel(item);
        // The form has already told the user which problem it found, so Save adds no message.
        if (!FChannelFields->Store(channel))
            return false;
        FSession.Editing().SaveItem(channel);
        return true;
    }
    case Blank:
        break;
    }
    return false;
}

void TDeviceSettingsPage::AddDevice() {
    const TDevice& device = FSession.Editing().AddDevice();
    // A device's path is its serial number alone. If the tree was filled before, the new item must
    // be in it by now to be found.
    ShowItem(device.SerialNo());
}

void TDeviceSettingsPage::DeleteItem() {
    QTreeWidgetItem* item = FTreeOperator->FindByPath(FItemPath);
    if (!item)
        return;
    // Groups and channels match neither branch, so nothing happens for them.
    if (TDeviceTree::Level(item) == tlDevice)
        DeleteDevice(*TDeviceTree::ItemDevice(item));
    else if (TDeviceTree::Level(item) == tlLog)
        DeleteLog(*TDeviceTree::ItemLog(item));
}

// A downloading or importing device keeps its folder and its logs.
bool TDeviceSettingsPage::RefusedWhileBusy(const QString& serialNo) {
    try {
        // Refuses by throwing EError, which becomes a message and true here; callers ask before
        // putting any question to the user.
        FSession.Claims().RefuseRemoval(serialNo);
        return false;
    } catch (const EError& e) {
        QMessageBox::information(this, QCoreApplication::applicationName(), e.Message());
        return true;
    }
}

void TDeviceSettingsPage::DeleteDevice(const TDevice& device) {
    // A copy, because the device behind the reference goes away during the deletion.
    const QString serial = device.SerialNo();
    if (RefusedWhileBusy(serial))
        return;
    const QString title = QCoreApplication::applicationName();
    // Stays false for a placeholder serial, which skips both questions.
    bool fromDisk = false;
    // A device that never answered has no data of its own: it goes without questions.
    if (!IsPlaceholderSerial(serial)) {
        if (QMessageBox::question(this, title,
                                  tr("Are you sure you want to delete the selected device from "
                                     "list?"),
                                  QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) != QMessageBox::Yes)
            return;
        // "No" here still removes the device from the list and only keeps its data on disk; "No"
        // to the first question cancels everything.
        fromDisk = QMessageBox::question(
                       this, title, tr("Do you want to delete it from your hard drive also?"),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    }
    QString error;
    if (!FSession.Editing().DeleteDevice(serial, fromDisk, &error))
        QMessageBox::warning(this, title, error);
    // Reached after a failed deletion too, so the page goes blank in both cases.
    ShowItem(QString());
}

void TDeviceSettingsPage::DeleteLog(const TGroupLog& log) {
    // Claims are checked by device, so a busy device blocks the deletion of each of its logs.
    const QString serial = log.ParentGroup->ParentDevice->SerialNo();
    if (RefusedWhileBusy(serial))
        return;
    // Taken before the deletion, like the serial, so that log is not needed afterwards.
    const QString logName = log.LogName();
    const QString title = QCoreApplication::applicationName();
    if (QMessageBox::question(this, title,
                              tr("Are you sure you want to delete the selected Data Log from hard "
                                 "drive?"),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;
    QString error;
    if (!FSession.Editing().DeleteLog(serial, logName, &error))
        QMessageBox::warning(this, title, error);
    ShowItem(QString());
}
