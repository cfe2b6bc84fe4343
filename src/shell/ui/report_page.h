#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;

// The report page: the logs tree or the references tree on the left; on the right the
// "Measurements selection" panel, "Generate" with "Automatically", and the report tabs.
class TReportPage : public QWidget {
    Q_OBJECT
public:
    explicit TReportPage(QWidget* parent = nullptr);

    QTreeWidget* LogsTree() const { return FLogsTree; }
    QTreeWidget* RefsTree() const { return FRefsTree; }
    QGroupBox* SelectionPanel() const { return FSelection; }
    QPushButton* GenerateButton() const { return FGenerate; }
    QCheckBox* AutomaticallyBox() const { return FAutomatically; }
    QTabWidget* Tabs() const { return FTabs; }

    void ShowLogsTree();
    void ShowReferencesTree();
    bool ShowsLogsTree() const;
    void ShowTableTab();
    void ShowGraphTab();
    // Names the chosen log in the selection panel's caption, with a line about its data; an
    // empty path for none.
    void ShowChosenLog(const QString& logPath, const QString& details);

private:
    QWidget* CreateTableTab();

    QStackedWidget* FTrees;
    QTreeWidget* FLogsTree;
    QTreeWidget* FRefsTree;
    QGroupBox* FSelection;
    QLabel* FSelectionText;
    QPushButton* FGenerate;
    QCheckBox* FAutomatically;
    QTabWidget* FTabs;
    QWidget* FGraphTab;
};

// A page whose content is still to come: its frame and its title.
QWidget* CreateTitledPage(const QString& objectName, const QString& title, QWidget* parent);
