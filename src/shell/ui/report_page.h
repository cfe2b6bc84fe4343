#pragma once

#include "common/colour.h"
#include "common/time_model.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QPagedPaintDevice;
class QTableView;
class QTimer;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TDeviceTree;
class TFirstRunPanel;
class TGraphForm;
class TGroupLog;
class TReferencesPanel;
class TReportTableModel;
class TReportTableTab;
class TSession;
class TTranslatedTexts;
class TTimeFilter;
struct TSelectionResult;

// The report page: the logs tree or the references panel on the left; on the right the
// "Measurements selection" panel, "Generate" with "Automatically", and the report tabs (the
// table, the graph and the graphs of references). Focusing a log makes it the current log; the
// page tells the window what the user asked for through its signals.
class TReportPage : public QWidget {
    Q_OBJECT
public:
    TReportPage(TSession& session, QWidget* parent = nullptr);
    ~TReportPage() override;

    // Rebuilds the logs tree from the session's devices, keeping the focused item.
    void RebuildLogsTree();
    // The log item last focused in the logs tree, and the path of the one before it.
    TGroupLog* CurrentLog() const;
    QString CurrentLogPath() const { return FCurrentLogPath; }
    QString PreviousLogPath() const { return FPreviousLogPath; }
    TDeviceTree& LogsDeviceTree() const { return *FLogsDeviceTree; }

    QTreeWidget* LogsTree() const { return FLogsTree; }
    // Shown instead of the logs tree while no device is registered.
    TFirstRunPanel* FirstRunPanel() const { return FFirstRun; }
    QTreeWidget* RefsTree() const;
    TReferencesPanel* References() const { return FReferences; }
    TReportTableTab* TableTab() const { return FTable; }
    QGroupBox* SelectionPanel() const { return FSelection; }
    QPushButton* GenerateButton() const { return FGenerate; }
    QCheckBox* AutomaticallyBox() const { return FAutomatically; }
    QTabWidget* Tabs() const { return FTabs; }
    QTableView* ReportGrid() const;
    TReportTableModel* ReportModel() const;
    QPushButton* ExportButton() const;
    QPushButton* PrintButton() const;
    QLabel* ReportLabel() const;
    TTimeFilter* TimeFilter() const { return FTimeFilter; }
    TGraphForm* GraphForm() const { return FGraphForm; }
    QCheckBox* CenterOnSelectBox() const { return FCenterOnSelect; }

    // "Generate": the current log's samples of the time filter's range, selected on a worker
    // thread behind the please-wait window, into the table. False when no log is focused or the
    // selection failed (said in a message box).
    bool Generate();
    // The table tab's export and print of the generated report.
    bool ExportCsv(const QString& path);
    QString DefaultCsvName() const;
    int PrintOn(QPagedPaintDevice& device);

    // The references panel's graphs of references.
    TGraphForm* ShowReference(const QString& fileName);
    TGraphForm* ReferenceGraph(const QString& fileName) const;
    // "Create reference" of the main graph on the generated log: the dialog, then the file;
    // false when nothing is generated, cancelled or failed (said in a message box).
    bool CreateReference();
    void DeleteReference(const QString& fileName);

    void ShowLogsTree();
    void ShowReferencesTree();
    bool ShowsLogsTree() const;
    void ShowTableTab();
    void ShowGraphTab();

signals:
    // "Display Settings..." of the time filter's omit-samples menu.
    void DisplaySettingsRequested();
    // The settings page of the generated log's channel (the path of its tree item) was asked for.
    void ChannelSettingsRequested(const QString& itemPath);
    // A context menu was asked for on the item of the logs tree with this path and level.
    void LogsTreeMenuRequested(const QString& itemPath, int level, const QPoint& globalPosition);

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateTabs();
    void LogsTreeFocused(QTreeWidgetItem* item);
    // Names the chosen log in the selection panel's caption, with a line about its data.
    void ShowChosenLog(const TGroupLog* log);
    void ShowResult(TGroupLog& log, TSelectionResult&& result, const struct TReduction& reduction);
    QWidget* CreateGraphTab(bool testSwitch);
    void KeepChannelColour(int channelNum, TColorRef colour);
    void AttachNoteTypes(TGraphForm& graph);
    void ShowLastRowMarker(const TSelectionResult& result, const struct TReduction& reduction);
    void DeviceDataUpdated(const QString& serialNo);
    // The logs tree's place shows the first-run panel while there is no device.
    void FollowDeviceCount();
    // Whether the generated result is in use: a dialog is open on it (a note, "Create
    // reference", a print's), or a print or a reference creation reads it.
    bool ResultInUse() const;
    void RegenerateWhenFree();
    void CloseRemovedData(const QString& serialNo, const QString& logName);

    TSession& FSession;
    TTranslatedTexts* FTexts;
    std::unique_ptr<TDeviceTree> FLogsDeviceTree;
    QString FCurrentLogPath;
    QString FPreviousLogPath;
    QString FGeneratedLogPath;
    bool FGenerating = false;
    QString FRegenerationDue; // the device whose new data wait for "Automatically"
    QTimer* FRegenerationRetry = nullptr;

    QStackedWidget* FTrees;
    QTreeWidget* FLogsTree;
    TFirstRunPanel* FFirstRun;
    QGroupBox* FSelection;
    QLabel* FSelectionText;
    QPushButton* FGenerate;
    QCheckBox* FAutomatically;
    QTabWidget* FTabs;
    QCheckBox* FCenterOnSelect;
    TGraphForm* FGraphForm = nullptr;
    QWidget* FGraphTab;
    TReportTableTab* FTable;
    TReferencesPanel* FReferences;
    TTimeFilter* FTimeFilter = nullptr;
};

// A page whose content is still to come: its frame and its title.
QWidget* CreateTitledPage(const QString& objectName, const QString& title, QWidget* parent);
