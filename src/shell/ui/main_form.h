#pragma once

#include "common/event_log.h"
#include "common/time_model.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QButtonGroup;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TAppSettings;
class TDevTreeOperator;
class TDevice;
class TDevices;
class TDownloaderList;
class TEventLogPanel;
class TGroupLog;
class TGuiMessageSink;
class TReportPage;

// Device actions started from the logs tree.
enum TDeviceAction { daDeviceInfo = 0, daDownload = 1 };

// The main window: owns the configuration tree, the downloads and the event log for the
// program's life, and switches between the pages chosen by the buttons on the left.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(TAppSettings& settings,
                       const QString& eventLogPath = TEventLogFile::DefaultPath(),
                       QWidget* parent = nullptr);
    ~TMainForm() override;

    // Reloads the configuration tree from main.db and the data folder, then rebuilds both trees.
    void RefreshDeviceLists();
    // Rebuilds the references tree (reload: read the reference list from its folder first).
    void RefreshReferenceList(bool reload);
    // The entry goes to the top of the panel, then into the event log file.
    void AddEventLogEntry(TDateTime time, const QString& description, int category);
    // Asks, then marks the device deleted in main.db and rebuilds the trees.
    void RemoveDevice(TDevice& device);
    void StartDeviceAction(TDevice& device, TDeviceAction action, bool quiet);

    // "pgReport", "pgDevices", ...: the page and, for the report buttons, its tree and tab.
    void ShowPage(const QString& buttonName);
    QString CurrentPageName() const;
    void ShowEventLog(bool show);
    bool EventLogShown() const;

    TDevices& Devices() { return *FDevices; }
    TReportPage* ReportPage() const { return FReportPage; }
    QTreeWidget* DeviceSettingsTree() const;
    TEventLogPanel* EventLogPanel() const { return FEventLogPanel; }
    const TEventLog& EventLog() const { return FEventLog; }
    // The log item last focused in the logs tree, and the one before it; null when none.
    TGroupLog* CurrentLog() const;
    QString PreviousLogPath() const { return FPreviousLogPath; }

signals:
    // The window was shown for the first time and has loaded its trees.
    void FirstShown();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* CreateNavigation();
    QWidget* CreateAboutPage();
    QWidget* CreateDeviceSettingsPage();
    void CreatePages();
    void RebuildDeviceTrees();
    void LogsTreeFocused(QTreeWidgetItem* item);
    void LogsTreeMenu(const QPoint& position);
    void ShowInDeviceSettings(const QString& itemPath);
    void ShowDeviceInfo(const class TWebDeviceInfo& info);
    bool AskToCloseWhileDownloading();

    TAppSettings& FSettings;
    TEventLog FEventLog;
    std::unique_ptr<TGuiMessageSink> FMessages;
    std::unique_ptr<TDevices> FDevices;
    std::unique_ptr<TDownloaderList> FDownloaders;
    std::unique_ptr<TDevTreeOperator> FLogsTreeOperator;
    std::unique_ptr<TDevTreeOperator> FSettingsTreeOperator;

    QStackedWidget* FPages = nullptr;
    QButtonGroup* FPageButtons = nullptr;
    TReportPage* FReportPage = nullptr;
    TEventLogPanel* FEventLogPanel = nullptr;
    QAction* FShowLog = nullptr;
    QString FCurrentLogPath;
    QString FPreviousLogPath;
    bool FShownOnce = false;
};
