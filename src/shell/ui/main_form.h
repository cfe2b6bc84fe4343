#pragma once

#include "common/event_log.h"
#include "common/time_model.h"
#include "platform/desktop_notifier.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QButtonGroup;
class QStackedWidget;
class QTreeWidget;
class TDeviceTree;
class TAppSettingsPage;
class TAppletsPage;
class TCurrentPage;
class TDriveWatcher;
class TDeviceSettingsPage;
class TDevice;
class TDevices;
class TEventLogPanel;
class QProgressBar;
class TDownloadForm;
class TReportPage;
class TSession;
class TTaskForm;
class TTranslatedTexts;
class TWebDeviceInfo;

// Device actions started from the logs tree.
enum TDeviceAction { daDeviceInfo = 0, daDownload = 1 };

// The main window: shows the session's devices, downloads and event log, and switches between
// the pages chosen by the buttons on the left.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(TSession& session, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Reloads the configuration tree from main.db and the data folder, then rebuilds both trees.
    void RefreshDeviceLists();
    // Rebuilds the references tree (reload: read the reference list from its folder first).
    void RefreshReferenceList(bool reload);
    // Asks, then marks the device deleted in main.db and rebuilds the trees.
    void RemoveDevice(TDevice& device);
    void StartDeviceAction(TDevice& device, TDeviceAction action, bool quiet);
    // "Import measurements...": the folder chooser (once at a time), then the import.
    void ChooseImportFolder(const QString& initialFolder);
    // A drive that was added: its newest export is offered, after the running import if any.
    void OfferDrive(const QString& root);
    // Imports the folder with its task window, which it gives back while it shows the result
    // ("Delete source", "Close"); null when nothing was to be copied.
    TTaskForm* ImportFromFolder(const QString& folder);

    // "pgReport", "pgDevices", ...: the page and, for the report buttons, its tree and tab.
    void ShowPage(const QString& buttonName);
    QString CurrentPageName() const;
    void ShowEventLog(bool show);
    bool EventLogShown() const;

    TSession& Session() const { return FSession; }
    TDevices& Devices() const;
    TReportPage* ReportPage() const { return FReportPage; }
    QTreeWidget* DeviceSettingsTree() const;
    TDeviceSettingsPage* DeviceSettingsPage() const { return FDeviceSettings; }
    TAppSettingsPage* AppSettingsPage() const { return FAppSettings; }
    TCurrentPage* CurrentPage() const { return FCurrentPage; }
    TAppletsPage* AppletsPage() const { return FAppletsPage; }
    TDriveWatcher* DriveWatcher() const { return FDrives; }
    TEventLogPanel* EventLogPanel() const { return FEventLogPanel; }
    // The window of the device's running download, made hidden on first use.
    TDownloadForm* DownloadWindow(const QString& serialNo);
    // The progress bar in the device's row of the logs tree while it downloads.
    QProgressBar* TreeProgressBar(const QString& serialNo) const;

signals:
    // The window was shown for the first time and has loaded its trees.
    void FirstShown();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* CreateNavigation();
    void CreateFileMenu();
    QWidget* CreateAboutPage();
    // A page with a title that follows the language.
    QWidget* CreateTranslatedPage(const QString& objectName, const char* title);
    void CreatePages();
    void ConnectSession();
    void ConnectFirstRunPanel();
    void RebuildDeviceTrees();
    void ShowEventLogEntry(const TEventLogEntry& entry, bool saved);
    QString DeviceName(const QString& serialNo) const;
    void LogsTreeMenu(const QString& itemPath, int level, const QPoint& globalPosition);
    void ShowInDeviceSettings(const QString& itemPath);
    void ShowDeviceInfo(const TWebDeviceInfo& info);
    bool AskToCloseWhileDownloading();
    void ShowCentred(QWidget& window);
    // "Choice of logs to import" for the device; none when cancelled or nothing was chosen.
    std::optional<QStringList> ChooseLogs(const QString& serialNo);
    void DownloadEnded(const QString& serialNo, bool succeeded);

    TSession& FSession;
    TTranslatedTexts* FTexts;

    QStackedWidget* FPages = nullptr;
    QButtonGroup* FPageButtons = nullptr;
    TReportPage* FReportPage = nullptr;
    TDeviceSettingsPage* FDeviceSettings = nullptr;
    TAppSettingsPage* FAppSettings = nullptr;
    TCurrentPage* FCurrentPage = nullptr;
    TAppletsPage* FAppletsPage = nullptr;
    TDriveWatcher* FDrives = nullptr;
    TEventLogPanel* FEventLogPanel = nullptr;
    QAction* FShowLog = nullptr;
    bool FShownOnce = false;
    bool FChoosingImportFolder = false;
    bool FImporting = false;
    QStringList FDrivesToOffer; // added while an import ran
    std::map<QString, QPointer<TDownloadForm>> FDownloadForms;
    // Limit alarms reach the desktop while the window runs; the bus is joined at the first.
    std::optional<TDesktopNotifier> FNotifier;
};
