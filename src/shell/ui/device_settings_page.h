#pragma once

#include "protocol/device_info.h"

#include <QWidget>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QThread;
class QTreeWidget;
class QTreeWidgetItem;
class TChannel;
class TDeviceTree;
class TDevice;
class TDevices;
class TGroup;
class TGroupLog;
class TSession;
class TTranslatedTexts;

// "Configuration" - "Devices": the devices tree with check boxes ("Add", "Delete", "Refresh")
// and, for the focused item, its page of read-only rows and editable fields ("Save", "Undo").
// A device's page also tests its connection and edits its download plan.
class TDeviceSettingsPage : public QWidget {
    Q_OBJECT
public:
    enum TKind { Blank, DevicePage, GroupPage, LogPage, ChannelPage };

    TDeviceSettingsPage(TSession& session, QWidget* parent = nullptr);
    ~TDeviceSettingsPage() override;

    QTreeWidget* Tree() const { return FTree; }
    TDeviceTree& TreeOperator() const { return *FTreeOperator; }
    // Rebuilds the tree and shows the focused item's page again from the new items.
    void Rebuild(const TDevices& devices);
    // Focuses the item of the path ("serial", "serial/group", ...) and shows its page.
    void ShowItem(const QString& path);
    TKind Kind() const;
    // How long "Test" waits for the controller's connection.
    void SetTestConnectTimeout(int ms) { FTestConnectTimeoutMs = ms; }

    QPushButton* AddButton() const { return FAdd; }
    QPushButton* DeleteButton() const { return FDelete; }
    QPushButton* SaveButton() const { return FSave; }
    QPushButton* UndoButton() const { return FUndo; }
    QPushButton* TestButton() const { return FTest; }
    QLabel* TestResult() const { return FTestResult; }
    QLineEdit* NameEdit() const { return FDevName; }
    QGroupBox* EthernetBox() const { return FEthernet; }
    QLineEdit* AddressEdit() const { return FIPAddress; }
    QSpinBox* PortEdit() const { return FPort; }
    QGroupBox* AutoDownloadBox() const { return FAutoDownload; }
    QComboBox* TemplateBox() const { return FTemplate; }
    QLineEdit* PlanEdit() const { return FPlan; }
    QLabel* PlanStatus() const { return FPlanStatus; }
    QLabel* NextTimeLabel() const { return FNextTime; }
    QCheckBox* CurrentMeasurementsBox() const { return FCurrent; }
    QLineEdit* ChannelNameEdit() const { return FChanName; }
    QLineEdit* UnitEdit() const { return FUnit; }
    QLineEdit* LowValueEdit() const { return FLowValue; }
    QComboBox* PrecisionBox() const { return FPrecision; }
    QComboBox* ColourBox() const { return FColour; }
    QDoubleSpinBox* BreakTimeEdit() const { return FBreakTime; }

signals:
    // "Refresh": the configuration is to be read again from main.db and the data folder.
    void RefreshRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* CreateTreePanel();
    QWidget* CreateBlankPage();
    QWidget* CreateDevicePage();
    QWidget* CreateGroupPage();
    QWidget* CreateLogPage();
    QWidget* CreateChannelPage();
    void WatchChanges(QWidget* page);
    // A field's caption "Text:" that follows the language.
    QLabel* Caption(const char* source);
    void ShowTitle();

    void ItemFocused(QTreeWidgetItem* item);
    void LoadFields();
    void LoadDevice(const TDevice& device);
    void LoadGroup(const TGroup& group);
    void LoadLog(const TGroupLog& log);
    void LoadChannel(const TChannel& channel);
    void SetChanged(bool changed);
    void Save();
    bool StoreDevice(TDevice& device);
    bool StoreChannel(TChannel& channel);

    void AddDevice();
    void DeleteItem();
    void DeleteDevice(TDevice& device);
    void DeleteLog(TGroupLog& log);

    void StartTest();
    void ShowTestResult(bool answered, const QString& serialNo, const QString& text);
    void HideTestResult();

    void TemplateChosen(int entry);
    void UpdatePlanEnabled();
    void PlanChanged();
    void ShowNextTime(bool editedPlan);

    TSession& FSession;
    TTranslatedTexts* FTexts;
    QTreeWidget* FTree;
    std::unique_ptr<TDeviceTree> FTreeOperator;
    QString FItemPath; // of the item whose page is shown
    bool FLoading = false;
    int FTestConnectTimeoutMs = IdentityConnectTimeoutMs;
    QThread* FTestThread = nullptr;

    QLabel* FTitle;
    QStackedWidget* FPages;
    QPushButton* FAdd;
    QPushButton* FDelete;
    QPushButton* FRefresh;
    QPushButton* FSave;
    QPushButton* FUndo;

    QLabel* FDevSerial;
    QLabel* FDevSize;
    QLabel* FDevCreated;
    QLineEdit* FDevName;
    QGroupBox* FEthernet;
    QRadioButton* FUseIP;
    QRadioButton* FUseDomain;
    QLineEdit* FIPAddress;
    QLineEdit* FDomain;
    QSpinBox* FPort;
    QPushButton* FTest;
    QLabel* FTestResult;
    QGroupBox* FAutoDownload;
    QComboBox* FTemplate;
    QLineEdit* FPlan;
    QLabel* FPlanStatus;
    QLabel* FNextTime;
    QCheckBox* FCurrent;

    QLabel* FGroupNum;
    QLabel* FGroupSize;
    QLineEdit* FGroupName;
    QLineEdit* FGroupDesc;
    QCheckBox* FGroupCommonScale;

    QLabel* FLogRows;
    QLineEdit* FLogDesc;
    QDoubleSpinBox* FBreakTime;
    QCheckBox* FLogCommonScale;

    QLabel* FChanRows;
    QLineEdit* FChanName;
    QLineEdit* FUnit;
    QComboBox* FFormat;
    QComboBox* FPrecision;
    QLineEdit* FLabelOff;
    QLineEdit* FLabelOn;
    QLineEdit* FLowValue;
    QLineEdit* FHighValue;
    QGroupBox* FManualRange;
    QLineEdit* FChartMin;
    QLineEdit* FChartMax;
    QComboBox* FColour;
};
