#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TWebDevicePlainLogs;

// "Choice of logs to import": the device's logs under their groups, the new ones ticked; on OK
// every log of the list carries its box as its Checked flag.
class TLogsImportForm : public QDialog {
    Q_OBJECT
public:
    explicit TLogsImportForm(TWebDevicePlainLogs& logs, QWidget* parent = nullptr);

    // Fills the tree from the log list read beforehand; false when it was not read.
    bool Load();
    int SelectedCount() const;

    QLabel* SelectedLabel() const { return FSelected; }
    QPushButton* UncheckAllButton() const { return FUncheckAll; }
    QPushButton* SuggestButton() const { return FSuggest; }
    QPushButton* OkButton() const { return FOk; }

protected:
    void accept() override;

private:
    void Fill();
    void SetAll(bool checked);
    void Suggest();
    void ShowSelectedCount();
    QList<QTreeWidgetItem*> LogItems() const;

    TWebDevicePlainLogs& FLogs;
    QTreeWidget* FTree;
    QLabel* FSelected;
    QPushButton* FUncheckAll;
    QPushButton* FCheckAll;
    QPushButton* FSuggest;
    QPushButton* FOk;
    bool FClickChecked = false;
};
