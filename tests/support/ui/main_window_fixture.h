#pragma once

#include "recording_sink.h"
#include "session/session.h"
#include "shell/ui/main_form.h"
#include "sim_server.h"

#include <QObject>
#include <QTemporaryDir>
#include <memory>

class QTreeWidgetItem;
class TGraphForm;

// The main window over a data folder of two registered devices: A100 "Hall & yard" with one
// group of two logs of 10 samples, and B200 "Spare" without measurements. Each test function
// gets a new folder, session and window; a test class derives from this one and QtTest runs its
// init() and cleanup() around every function.
class MainWindowFixture : public QObject {
    Q_OBJECT

protected:
    static inline const QString Serial = QStringLiteral("A100");
    static inline const QString EmptySerial = QStringLiteral("B200");

    // The device's item in the logs tree of the report page.
    QTreeWidgetItem* DeviceItem(const QString& serial) const;
    // The device's item in the devices tree of the device settings page, focused.
    QTreeWidgetItem* FocusSettingsItem(const QString& serial) const;
    // A device registered at a stand-in controller served in-process; returns its serial number.
    QString RegisterSimDevice(const TSimFaults& faults, const TSimConfig& config = SmallConfig());
    // One group with one stopped log of 300 samples in parts of 100.
    static TSimConfig SmallConfig();
    void WaitForDownloads();
    // The first log generated with the Graph tab in sight; its graph holds the 10 samples.
    TGraphForm* GenerateOnGraphTab();
    // Another session on the same folders.
    std::unique_ptr<TSession>
    OpenSession(const QStringList& arguments = {},
                const QString& eventLog = QStringLiteral("EventLogU.txt"));

    std::unique_ptr<TSimDevice> FSimDevice;
    std::unique_ptr<TSimServer> FSimServer;

    std::unique_ptr<QTemporaryDir> FDir;
    TRecordingSink FMessages;
    std::unique_ptr<TSession> FSession;
    std::unique_ptr<TMainForm> FForm;

private slots:
    void init();
    void cleanup();
};
