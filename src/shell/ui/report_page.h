#pragma once

#include "common/colour.h"
#include "common/time_model.h"

#include <QWidget>
#include <map>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QPagedPaintDevice;
class QTableView;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TDeviceTree;
class TGraphForm;
class TLogReference;
class TGroupLog;
class TReportTableModel;
class TSession;
class TTranslatedTexts;
class TTimeFilter;
struct TSelectionResult;

// The report page: the logs tree or the references tree on the left; on the right the
// "Measurements selection" panel, "Generate" with "Automatically", and the report tabs.
// Focusing a log makes it the current log; the page tells the window what the user asked for
// through its signals.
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
    TDeviceTree& LogsTreeOperator() const { return *FLogsTreeOperator; }

    QTreeWidget* LogsTree() const { return FLogsTree; }
    QTreeWidget* RefsTree() const { return FRefsTree; }
    QGroupBox* SelectionPanel() const { return FSelection; }
    QPushButton* GenerateButton() const { return FGenerate; }
    QCheckBox* AutomaticallyBox() const { return FAutomatically; }
    QTabWidget* Tabs() const { return FTabs; }
    QTableView* ReportGrid() const { return FGrid; }
    TReportTableModel* ReportModel() const { return FModel; }
    QPushButton* ExportButton() const { return FExport; }
    QPushButton* PrintButton() const { return FPrint; }
    QLabel* ReportLabel() const { return FReportLabel; }
    TTimeFilter* TimeFilter() const { return FTimeFilter; }
    TGraphForm* GraphForm() const { return FGraphForm; }
    QCheckBox* CenterOnSelectBox() const { return FCenterOnSelect; }

    // "Generate": the current log's samples of the time filter's range, selected on a worker
    // thread behind the please-wait window, into the table. False when no log is focused or the
    // selection failed (said in a message box).
    bool Generate();
    // Writes the generated result as CSV (the file of "&Export to file..."); false with the
    // reason in a message box.
    bool ExportCsv(const QString& path);
    // The name "&Export to file..." offers: serial, group and range of the generated report.
    QString DefaultCsvName() const;
    // The generated report as pages on a printer or PDF writer, behind the please-wait window;
    // returns the number of pages.
    int PrintOn(QPagedPaintDevice& device);

    // References: the tree from the session's list, each shown in a graph tab of its own.
    void RebuildReferencesTree();
    TGraphForm* ShowReference(const QString& fileName);
    TGraphForm* ReferenceGraph(const QString& fileName) const;
    // "Create reference" of the main graph: the dialog, then the file; false when cancelled or
    // failed (said in a message box).
    bool CreateReference();
    void EditReference(const QString& fileName);
    void DeleteReference(const QString& fileName);
    void ShowReferenceInformation(const QString& fileName);

    void ShowLogsTree();
    void ShowReferencesTree();
    bool ShowsLogsTree() const;
    void ShowTableTab();
    void ShowGraphTab();

signals:
    // "Display Settings..." of the time filter's omit-samples menu.
    void DisplaySettingsRequested();
    // A context menu was asked for on the item of the logs tree with this path and level.
    void LogsTreeMenuRequested(const QString& itemPath, int level, const QPoint& globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* CreateTableTab();
    void LogsTreeFocused(QTreeWidgetItem* item);
    // Names the chosen log in the selection panel's caption, with a line about its data.
    void ShowChosenLog(const TGroupLog* log);
    void ShowResult(TGroupLog& log, TSelectionResult&& result, const struct TReduction& reduction);
    QWidget* CreateGraphTab(bool testSwitch);
    void ShowGraphRowInTable(int row);
    void KeepChannelColour(int channelNum, TColorRef colour);
    void ReferencesTreeMenu(const QPoint& at);
    void AttachNoteTypes(TGraphForm& graph);
    void CloseReferenceGraph(const QString& fileName);
    std::shared_ptr<TLogReference> DetailedReference(const QString& fileName);
    void ShowLastRowMarker(const TSelectionResult& result, const struct TReduction& reduction);
    void AskExportFile();
    void AskPrinter();
    QList<int> GridColumnWidths() const;
    void DeviceDataUpdated(const QString& serialNo);

    TSession& FSession;
    TTranslatedTexts* FTexts;
    std::unique_ptr<TDeviceTree> FLogsTreeOperator;
    QString FCurrentLogPath;
    QString FPreviousLogPath;
    QString FGeneratedLogPath;
    bool FGenerating = false;
    std::unique_ptr<struct TReportHeading> FHeading;

    QStackedWidget* FTrees;
    QTreeWidget* FLogsTree;
    QTreeWidget* FRefsTree;
    QGroupBox* FSelection;
    QLabel* FSelectionText;
    QPushButton* FGenerate;
    QCheckBox* FAutomatically;
    QTabWidget* FTabs;
    QCheckBox* FCenterOnSelect;
    TGraphForm* FGraphForm = nullptr;
    QWidget* FGraphTab;
    // The open reference graphs, with the references they show kept alive.
    std::map<QString, std::pair<TGraphForm*, std::shared_ptr<TLogReference>>> FRefGraphs;
    QLabel* FReportLabel = nullptr;
    TTimeFilter* FTimeFilter = nullptr;
    QTableView* FGrid = nullptr;
    TReportTableModel* FModel = nullptr;
    QPushButton* FExport = nullptr;
    QPushButton* FPrint = nullptr;
};

// A page whose content is still to come: its frame and its title.
QWidget* CreateTitledPage(const QString& objectName, const QString& title, QWidget* parent);
