#pragma once

#include "live/current_table.h"

#include <QWidget>
#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTreeWidget;
class TCurrMeasDevice;
class TDevice;
class TSession;
class TTranslatedTexts;

// "Current measurements" - "Table": one tab per polled device and the table of its 60 channels
// (value, average, minimum, maximum), refreshed cell by cell as its requests end. A device with
// a channel out of its range shows that on its tab.
class TCurrentPage : public QWidget {
    Q_OBJECT
public:
    TCurrentPage(TSession& session, QWidget* parent = nullptr);

    // The tabs anew from the configured devices that are polled, keeping the shown device; before
    // the page is first shown it waits for that.
    void RebuildTabs();
    // Fills the table for the shown device; only cells whose text or look changed are touched.
    void ShowDevice();

    QTabBar* Tabs() const { return FTabs; }
    QTreeWidget* Table() const { return FTable; }
    QLabel* LastUpdateLabel() const { return FLastUpdate; }
    QLabel* EmptyLabel() const { return FEmpty; }
    QCheckBox* ShowInactiveBox() const { return FShowInactive; }
    QPushButton* MeasureButton() const { return FMeasure; }
    QPushButton* ResetMinMaxButton() const { return FResetMinMax; }
    QPushButton* ResetBufferButton() const { return FResetBuffer; }
    // Cells written since the page was made: a refresh that changes nothing writes none.
    int CellWrites() const { return FCellWrites; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateTablePanel();
    void TabChosen(int index);
    void ClearRows();
    void ApplyCell(int row, int column, const TCurrentCell& cell, TColorRef rowBackground);
    void ResetChannels(bool wholeBuffer);
    void ShowAlarmStates();
    bool SameSerials(const QList<const TDevice*>& polled) const;
    std::shared_ptr<TCurrMeasDevice> ShownDevice() const;

    TSession& FSession;
    TTranslatedTexts* FTexts;
    QStackedWidget* FStack;
    QTabBar* FTabs;
    QTreeWidget* FTable;
    QLabel* FLastUpdate;
    QLabel* FEmpty;
    QCheckBox* FShowInactive;
    QPushButton* FMeasure;
    QPushButton* FResetMinMax;
    QPushButton* FResetBuffer;
    bool FRebuilding = false;
    bool FShownOnce = false;
    bool FTabsBuilt = false;
    int FCellWrites = 0;
    // Per tab: the device state and alarm its icon shows (state x 2 + alarm), -1 for none yet.
    std::vector<int> FTabStates;

    // What each cell shows now, to leave unchanged cells alone.
    struct TShownCell {
        TCurrentCell cell;
        TColorRef background = clNone;
        QString hint;
        bool written = false;
    };
    std::vector<std::array<TShownCell, 8>> FShown;
};
