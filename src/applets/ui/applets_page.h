#pragma once

#include "applets/applet_list.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class TSession;
class TTranslatedTexts;
class TWebBrowserForm;

// "Applets": the list of applets (the demo applet first, never stored), the fields to add or
// change one, and the browser windows opened from it, which it tiles over the screen.
class TAppletsPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxTableSize = 4;

    TAppletsPage(TSession& session, QWidget* parent = nullptr);
    ~TAppletsPage() override;

    // Called by the browser windows' "Show main window".
    std::function<void()> ShowMainWindow;

    // Reloads the list from main.db.
    void LoadApplets();
    // Shows the applet's window, creating it when it has none; unless keepFocus, the main
    // window comes back to the front.
    TWebBrowserForm* OpenApplet(int row, bool keepFocus);
    // The open browser windows over the screen's work area, columns by rows, in creation order.
    void ArrangeWindows(int columns, int rows);

    const QList<TAppletItem>& Applets() const { return FApplets; }
    TWebBrowserForm* FindWindow(int appletId) const;
    QTreeWidget* List() const { return FList; }
    QLineEdit* NameEdit() const { return FName; }
    QLineEdit* AddressEdit() const { return FAddress; }
    QPushButton* AddButton() const { return FAdd; }
    QPushButton* DeleteButton() const { return FDelete; }
    QPushButton* ChangeButton() const { return FChange; }
    QPushButton* SendToBackButton() const { return FSendToBack; }
    QToolButton* ArrangeButton() const { return FArrange; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* CreateFields();
    QWidget* CreateButtons();
    QToolButton* CreateArrangeButton();
    void ShowApplets(int selectRow);
    void SelectionChanged();
    void ChooseFile();
    void AddApplet();
    void ChangeApplet();
    void DeleteApplet();
    void SendToBack();
    int SelectedRow() const;
    QUrl AppletAddress(const TAppletItem& applet);

    TSession& FSession;
    TTranslatedTexts* FTexts;
    QList<TAppletItem> FApplets;
    QTreeWidget* FList;
    QLineEdit* FName;
    QLineEdit* FAddress;
    QToolButton* FChooseFile;
    QPushButton* FAdd;
    QPushButton* FDelete;
    QPushButton* FChange;
    QPushButton* FSendToBack;
    QToolButton* FArrange;
    // In creation order, which the arrangement follows. Each is a window of the main window, so
    // it neither keeps the program running once the main window is closed nor outlives it.
    std::vector<QPointer<TWebBrowserForm>> FWindows;
};
