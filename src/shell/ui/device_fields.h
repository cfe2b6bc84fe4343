/*
 * Declares the form that edits one device and can test its network address. The caller passes the
 * device to Load and again to Store, as the form has no member for it. A test works on what the
 * fields hold at that moment, stored or not, and its answer returns later through a
 * TIdentityAnswer callback.
 */
#pragma once

#include "protocol/device_info.h"
#include "shell/ui/item_fields.h"

#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QThread;
class TDevice;
class TPlanField;
class TSession;

// A device's form: its rows, name, Ethernet capabilities with "Test", automatic downloading
// with its plan, and current measurements.
class TDeviceFields : public TItemFields {
    Q_OBJECT
public:
    // The session is kept by reference and must outlive the form.
    explicit TDeviceFields(TSession& session, QWidget* parent = nullptr);
    ~TDeviceFields() override;

    void Load(const TDevice& device);
    // An invalid plan is never stored: the stored one stays.
    void Store(TDevice& device) const;
    // How long "Test" waits for the controller's connection.

    QPushButton* TestButton() const { return FTest; }
    QLabel* TestResult() const { return FTestResult; }
    QLineEdit* NameEdit() const { return FName; }
    QGroupBox* EthernetBox() const { return FEthernet; }
    QLineEdit* AddressEdit() const { return FIPAddress; }
    QSpinBox* PortEdit() const { return FPort; }
    QGroupBox* AutoDownloadBox() const { return FAutoDownload; }
    TPlanField* PlanField() const { return FPlanField; }
    QCheckBox* CurrentMeasurementsBox() const { return FCurrent; }

private:
    using TIdentityAnswer =
        std::function<void(bool answered, const QString& serialNo, const QString& text)>;

    QGroupBox* CreateEthernetBox();
    QGroupBox* CreateAutoDownloadBox();
    void AutomaticChanged();

    void StartTest();
    QThread* AskIdentity(const QString& host, int port, TIdentityAnswer done);
    void ShowTestResult(bool answered, const QString& serialNo, const QString& text);
    void HideTestResult();

    TSession& FSession;
    // Set while a test runs and null otherwise.
    QThread* FTestThread = nullptr;

    QLabel* FSerial;
    QLabel* FSize;
    QLabel* FCreated;
    QLineEdit* FName;
    // The pointers from here on have no initial value; the constructor's body sets them, partly
    // through the two Create methods, so nothing may use them earlier.
    QGroupBox* FEthernet;
    QRadioButton* FUseIP;
    QRadioButton* FUseDomain;
    QLineEdit* FIPAddress;
    QLineEdit* FDomain;
    QSpinBox* FPort;
    QPushButton* FTest;
    QLabel* FTestResult;
    QGroupBox* FAutoDownload;
    TPlanField* FPlanField;
    QCheckBox* FCurrent;
};
