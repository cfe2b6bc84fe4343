#pragma once

#include "plans/ui/plan_field.h"
#include "shell/ui/channel_fields.h"
#include "shell/ui/device_fields.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TDeviceTree;
class TDevice;
class TGroupFields;
class TGroupLog;
class TLogFields;
class TSession;
class TTranslatedTexts;

// "Configuration" - "Devices": the devices tree with check boxes ("Add", "Delete", "Refresh")
// and, for the focused item, the form of its kind ("Save", "Undo").
class TDeviceSettingsPage : public QWidget {
    Q_OBJECT
public:
    enum TKind { Blank, DevicePage, GroupPage, LogPage, ChannelPage };

    TDeviceSettingsPage(TSession& session, QWidget* parent = nullptr);
    ~TDeviceSettingsPage() override;

    QTreeWidget* Tree() const { return FTree; }
    // Rebuilds the tree and shows the focused item's form again from the new items; before the
    // page is first shown or an item asked for, the tree waits.
    void Rebuild();
    // Focuses the item of the path ("serial", "serial>group", ...) and shows its form.
    void ShowItem(const QString& path);
    TKind Kind() const;
    // "Add": a new device, focused with its form.
    void AddDevice();

    QPushButton* AddButton() const { return FAdd; }
    QPushButton* DeleteButton() const { return FDelete; }
    QPushButton* SaveButton() const { return FSave; }
    QPushButton* UndoButton() const { return FUndo; }
    // The fields of the forms, for the window tests.
    QPushButton* TestButton() const { return FDeviceFields->TestButton(); }
    QLabel* TestResult() const { return FDeviceFields->TestResult(); }
    QLineEdit* NameEdit() const { return FDeviceFields->NameEdit(); }
    QGroupBox* EthernetBox() const { return FDeviceFields->EthernetBox(); }
    QLineEdit* AddressEdit() const { return FDeviceFields->AddressEdit(); }
    QSpinBox* PortEdit() const { return FDeviceFields->PortEdit(); }
    QGroupBox* AutoDownloadBox() const { return FDeviceFields->AutoDownloadBox(); }
    QComboBox* TemplateBox() const { return FDeviceFields->PlanField()->TemplateBox(); }
    QLineEdit* PlanEdit() const { return FDeviceFields->PlanField()->PlanEdit(); }
    QLabel* PlanStatus() const { return FDeviceFields->PlanField()->PlanStatus(); }
    QLabel* NextTimeLabel() const { return FDeviceFields->PlanField()->NextTimeLabel(); }
    QCheckBox* CurrentMeasurementsBox() const { return FDeviceFields->CurrentMeasurementsBox(); }
    QLineEdit* ChannelNameEdit() const { return FChannelFields->NameEdit(); }
    QLineEdit* UnitEdit() const { return FChannelFields->UnitEdit(); }
    QLineEdit* LowValueEdit() const { return FChannelFields->LowValueEdit(); }
    QComboBox* PrecisionBox() const { return FChannelFields->PrecisionBox(); }
    QComboBox* ColourBox() const { return FChannelFields->ColourBox(); }

signals:
    // "Refresh": the configuration is to be read again from main.db and the data folder.
    void RefreshRequested();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FillOnce();
    QWidget* CreateTreePanel();
    QWidget* CreateFormPanel();
    QWidget* CreateBlankPage();
    template <class TForm> TForm* AddForm(TForm* form);
    void ShowTitle();

    void ItemFocused(QTreeWidgetItem* item);
    void LoadFields();
    void SetChanged(bool changed);
    void Save();
    bool StoreItem(const QTreeWidgetItem* item);

    void DeleteItem();
    void DeleteDevice(const TDevice& device);
    void DeleteLog(const TGroupLog& log);
    bool RefusedWhileBusy(const QString& serialNo);

    TSession& FSession;
    TTranslatedTexts* FTexts;
    QTreeWidget* FTree;
    std::unique_ptr<TDeviceTree> FTreeOperator;
    QString FItemPath; // of the item whose form is shown
    bool FFilled = false;

    QLabel* FTitle;
    QStackedWidget* FPages; // indexed by TKind
    QPushButton* FAdd;
    QPushButton* FDelete;
    QPushButton* FRefresh;
    QPushButton* FSave;
    QPushButton* FUndo;
    TDeviceFields* FDeviceFields;
    TGroupFields* FGroupFields;
    TLogFields* FLogFields;
    TChannelFields* FChannelFields;
};
