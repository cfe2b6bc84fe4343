#include "applets/ui/applets_page.h"

#include "applets/applet_address.h"
#include "applets/applet_geometry.h"
#include "applets/applet_list.h"
#include "applets/ui/web_browser_form.h"
#include "common/event_log.h"
#include "common/time_model.h"
#include "platform/system_info.h"
#include "session/session.h"
#include "widgets/translated_texts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Only marked for translation here; ChooseFile translates it when the dialog opens, so it follows
// the current language.
const char HtmlFilesFilter[] =
    QT_TRANSLATE_NOOP("TAppletsPage", "HTML files (*.htm *.html *.shtml *.xhtm *.xhtml *.php "
                                      "*.asp *.aspx)");

QTreeWidgetItem* AppletRow(const TAppletItem& applet, const QPalette& palette) {
    auto* item = new QTreeWidgetItem({applet.Name, applet.URL});
    QFont link = item->font(1);
    link.setUnderline(true);
    item->setFont(1, link);
    item->setForeground(1, palette.link());
    // Set after the link colour, so grey replaces it in the address column too, while the
    // underline stays.
    if (applet.BuiltIn)
        for (int column = 0; column < 2; ++column)
            item->setForeground(column, QColor(Qt::gray));
    return item;
}

} // namespace

// Members are initialized in the order of their declaration, so FTexts has to be declared before
// the buttons, whose captions are made through it. CreateArrangeButton needs it as well.
TAppletsPage::TAppletsPage(TSession& session, QWidget* parent)
    : QWidget(parent), FSession(session), FTexts(new TTranslatedTexts(this, "TAppletsPage")),
      FList(new QTreeWidget(this)), FName(new QLineEdit(this)), FAddress(new QLineEdit(this)),
      FChooseFile(new QToolButton(this)),
      FAdd(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Add"))),
      FDelete(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Delete"))),
      FChange(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Change"))),
      FSendToBack(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Send to back"))),
      FArrange(CreateArrangeButton()) {
    setObjectName(QStringLiteral("pgApplets"));
    FList->setObjectName(QStringLiteral("lvApplets"));
    FList->setColumnCount(2);
    FList->setRootIsDecorated(false);
    FList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    FTexts->Text(FList, QT_TR_NOOP("Name"),
                 [this](const QString& text) { FList->headerItem()->setText(0, text); });
    FTexts->Text(FList, QT_TR_NOOP("HTML file path / URL"),
                 [this](const QString& text) { FList->headerItem()->setText(1, text); });
    FName->setObjectName(QStringLiteral("edAppletName"));
    FAddress->setObjectName(QStringLiteral("edAppletURL"));
    FChooseFile->setObjectName(QStringLiteral("btnChooseFile"));
    FChooseFile->setText(QStringLiteral("..."));
    FAdd->setObjectName(QStringLiteral("btnAddApplet"));
    FDelete->setObjectName(QStringLiteral("btnDeleteApplet"));
    FChange->setObjectName(QStringLiteral("btnChangeApplet"));
    FSendToBack->setObjectName(QStringLiteral("btnSendToBack"));

    auto* layout = new QVBoxLayout(this);
    auto* title =
        FTexts->Captioned(new QLabel(this), QT_TR_NOOP("Applets"), QStringLiteral("<h2>%1</h2>"));
    title->setObjectName(QStringLiteral("lblTitle"));
    layout->addWidget(title);
    layout->addWidget(FList, 1);
    layout->addWidget(CreateFields());
    layout->addWidget(CreateButtons());

    connect(FList, &QTreeWidget::itemSelectionChanged, this, &TAppletsPage::SelectionChanged);
    connect(FList, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { OpenApplet(FList->indexOfTopLevelItem(item), true); });
    connect(FChooseFile, &QToolButton::clicked, this, &TAppletsPage::ChooseFile);
    connect(FAdd, &QPushButton::clicked, this, &TAppletsPage::AddApplet);
    connect(FChange, &QPushButton::clicked, this, &TAppletsPage::ChangeApplet);
    connect(FDelete, &QPushButton::clicked, this, &TAppletsPage::DeleteApplet);
    connect(FSendToBack, &QPushButton::clicked, this, &TAppletsPage::SendToBack);
    // Comes after the connections, so the first selection already reaches SelectionChanged and
    // sets the fields and buttons.
    LoadApplets();
}

// The page deletes the windows it opened. An entry whose window is already gone is null, and
// deleting null does nothing.
TAppletsPage::~TAppletsPage() {
    for (const QPointer<TWebBrowserForm>& form : FWindows)
        delete form.data();
}

QWidget* TAppletsPage::CreateFields() {
    auto* fields = new QWidget(this);
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(FTexts->Captioned(new QLabel(fields), QT_TR_NOOP("Name")), 0, 0);
    grid->addWidget(FName, 0, 1, 1, 2);
    grid->addWidget(FTexts->Captioned(new QLabel(fields), QT_TR_NOOP("HTML file path / URL")), 1,
                    0);
    grid->addWidget(FAddress, 1, 1);
    grid->addWidget(FChooseFile, 1, 2);
    return fields;
}

QWidget* TAppletsPage::CreateButtons() {
    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* button : {static_cast<QWidget*>(FAdd), static_cast<QWidget*>(FDelete),
                            static_cast<QWidget*>(FChange), static_cast<QWidget*>(FSendToBack),
                            static_cast<QWidget*>(FArrange)})
        row->addWidget(button);
    row->addStretch();
    return buttons;
}

// The table-size chooser: one entry per columns by rows choice.
QToolButton* TAppletsPage::CreateArrangeButton() {
    auto* button = FTexts->Captioned(new QToolButton(this), QT_TR_NOOP("Windows arragement"));
    button->setObjectName(QStringLiteral("btnArrange"));
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    // The columns change fastest: 1 × 1, 2 × 1 and so on, then the next number of rows. Each
    // action keeps its own copy of both numbers, as the loop variables are gone when it is chosen.
    for (int rows = 1; rows <= MaxTableSize; ++rows)
        for (int columns = 1; columns <= MaxTableSize; ++columns)
            menu->addAction(QStringLiteral("%1 \u00d7 %2").arg(columns).arg(rows), this,
                            [this, columns, rows] { ArrangeWindows(columns, rows); });
    button->setMenu(menu);
    return button;
}

void TAppletsPage::LoadApplets() {
    QString problem;
    FApplets = FSession.Applets().Load(problem);
    // The page is made at start, before anybody asked for it: the event log tells.
    if (!problem.isEmpty())
        FSession.AddEvent(NowDateTime(), problem, ecError);
    ShowApplets(0);
}

void TAppletsPage::ShowApplets(int selectRow) {
    {
        // The rows are rebuilt from the list as it is now: no selection of the old rows counts.
        const QSignalBlocker blocker(FList);
        FList->clear();
        for (const TAppletItem& applet : FApplets)
            FList->addTopLevelItem(AppletRow(applet, palette()));
    }
    // Runs after the blocker has gone, so this selection does send its signal. The row is clamped:
    // when row 2 of three was deleted, row 1 is selected, and -1 becomes 0. An empty list is left
    // out because the clamp's upper limit would then be -1, below its lower one.
    if (FList->topLevelItemCount() > 0)
        FList->setCurrentItem(
            FList->topLevelItem(std::clamp(selectRow, 0, int(FApplets.size()) - 1)));
}

int TAppletsPage::SelectedRow() const {
    return FList->currentItem() ? FList->indexOfTopLevelItem(FList->currentItem()) : -1;
}

void TAppletsPage::SelectionChanged() {
    const int row = SelectedRow();
    // A built-in applet cannot be changed or deleted, but its texts still go into the fields,
    // where Add can take them for a new applet.
    const bool stored = row >= 0 && !FApplets[row].BuiltIn;
    FDelete->setEnabled(stored);
    FChange->setEnabled(stored);
    if (row < 0)
        return;
    FName->setText(FApplets[row].Name);
    FAddress->setText(FApplets[row].URL);
}

void TAppletsPage::ChooseFile() {
    const QString file = QFileDialog::getOpenFileName(this, QString(), FAddress->text(),
                                                      FTexts->Translate(HtmlFilesFilter));
    // A cancelled dialog gives an empty name and leaves the field alone. The chosen path is stored
    // only by Add or Change.
    if (!file.isEmpty())
        FAddress->setText(file);
}

void TAppletsPage::AddApplet() {
    // The applet is stored before it is appended, so a failure in the database leaves the list as
    // it was.
    FApplets.append(FSession.Applets().Add(FApplets, FName->text(), FAddress->text()));
    ShowApplets(int(FApplets.size()) - 1);
}

void TAppletsPage::ChangeApplet() {
    const int row = SelectedRow();
    // The same condition as for enabling the button, checked again here so that the method does
    // not depend on the button's state.
    if (row < 0 || FApplets[row].BuiltIn)
        return;
    FApplets[row].Name = FName->text();
    FApplets[row].URL = FAddress->text();
    FSession.Applets().Change(FApplets[row]);
    // An open window follows at once.
    if (TWebBrowserForm* form = FindWindow(FApplets[row].ID))
        form->ShowApplet(FApplets[row].Name, AppletAddress(FApplets[row]));
    ShowApplets(row);
}

void TAppletsPage::DeleteApplet() {
    const int row = SelectedRow();
    if (row < 0 || FApplets[row].BuiltIn)
        return;
    // The database comes first: if it fails, the window and the row both stay. The ID is still
    // needed to find the window, so the row is removed last.
    FSession.Applets().Delete(FApplets[row].ID);
    if (TWebBrowserForm* form = FindWindow(FApplets[row].ID)) {
        // Taken out of FWindows before the window is deleted, so that no null entry is left
        // behind.
        std::erase(FWindows, form);
        delete form;
    }
    FApplets.removeAt(row);
    // The same row number now means the applet that followed the deleted one; ShowApplets moves it
    // up by one if the last row went.
    ShowApplets(row);
}

void TAppletsPage::SendToBack() {
    window()->lower();
    // The front entry is the window opened earliest among those listed, not the one used last.
    // When it is gone, the main window is only lowered.
    if (!FWindows.empty() && FWindows.front())
        FWindows.front()->activateWindow();
}

// A window that is hidden but not destroyed is found too, so OpenApplet shows it again instead of
// making a second one for the same applet.
TWebBrowserForm* TAppletsPage::FindWindow(int appletId) const {
    for (const QPointer<TWebBrowserForm>& form : FWindows)
        if (form && form->AppletId() == appletId)
            return form;
    return nullptr;
}

// The expanded address; a field naming a missing device is reported and the template used.
QUrl TAppletsPage::AppletAddress(const TAppletItem& applet) {
    QString address =
        ExpandAppletAddress(applet.URL, true, FSession.Devices(), FSession.Settings().Language);
    if (address == NoDeviceWithNumber || address == NoDeviceWithSerial) {
        QMessageBox::warning(this, QCoreApplication::applicationName(),
                             tr("There is no device with specified number!\n\rAdd a new device "
                                "to the list or modify URL and try again."));
        address = applet.URL;
    }
    return ResolveAppletAddress(address, ProgramFolder());
}

TWebBrowserForm* TAppletsPage::OpenApplet(int row, bool keepFocus) {
    // The row may be -1, which indexOfTopLevelItem gives for an item that is not in the list.
    if (row < 0 || row >= FApplets.size())
        return nullptr;
    const TAppletItem& applet = FApplets[row];
    TWebBrowserForm* form = FindWindow(applet.ID);
    if (!form) {
        // The address is expanded only when a window is made. Opening an applet that already has
        // one just brings it forward and leaves its page as it is.
        form = new TWebBrowserForm(applet.ID, applet.Name, AppletAddress(applet), window());
        FWindows.push_back(form);
        // ShowMainWindow is looked at when the request arrives, so it may be set after the window
        // was opened, or not at all.
        connect(form, &TWebBrowserForm::ShowMainWindowRequested, this, [this] {
            if (ShowMainWindow)
                ShowMainWindow();
        });
    }
    // Only the minimized bit is cleared, so a maximized window comes back maximized.
    form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
    form->show();
    form->raise();
    // With keepFocus the browser window stays in front, as after a double click; without it the
    // main window is raised over it again and activated.
    if (!keepFocus) {
        window()->raise();
        window()->activateWindow();
    }
    return form;
}

void TAppletsPage::ArrangeWindows(int columns, int rows) {
    const QRect area = screen()->availableGeometry();
    int cell = 0;
    for (const QPointer<TWebBrowserForm>& form : FWindows) {
        // A window the user closed keeps no cell.
        if (!form || !form->isVisible())
            continue;
        // The counter moves on only for visible windows, so hidden ones leave no holes. In a 2 by
        // 2 table the fifth visible window shares the first cell.
        const QRect place = TileCell(cell++, columns, rows, area);
        // Cleared before the window is resized, since a maximized or minimized window would not
        // take the size of its cell.
        form->setWindowState(form->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        // resize() sets the size without the frame, while move() places the frame's corner. For a
        // cell of 800 by 600 and a frame that adds 16 by 39, the window gets 784 by 561 and fills
        // the cell with its frame.
        form->resize(place.size() - (form->frameGeometry().size() - form->size()));
        form->move(place.topLeft());
    }
}

void TAppletsPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        TAppletList::Retranslate(FApplets);
        // SelectedRow is evaluated before ShowApplets clears the list, so the same row is selected
        // again once the rows carry the new language.
        ShowApplets(SelectedRow());
    }
    QWidget::changeEvent(event);
}
