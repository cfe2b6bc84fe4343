#pragma once

#include "app/cli_commands.h"
#include "store/data_paths.h"
#include "store/main_db_manager.h"

#include "fixture_builder.h"
#include "sim_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

struct CliRun {
    int code;
    QString out;
    QString err;
};

inline CliRun RunCliCaptured(const QStringList& arguments) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int code = RunCli(arguments, o, e);
    o.flush();
    e.flush();
    return {code, out, err};
}

// A data folder with device S1 and one log of ten samples, channels with precision "0.00".
class CliDataTest : public SimTest {
protected:
    void SetUp() override {
        // Downloads of the same stand-in in tests that run side by side keep apart: their
        // private scratch root is "quorvel" in this test's folder.
        qputenv("TMPDIR", Dir.path().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", Dir.path().toLocal8Bit());
        Fixture::CreateDevice(DataPaths::DeviceFolder(Data(), QStringLiteral("S1")),
                              QStringLiteral("S1"), {Log});
        Fixture::RegisterDevice(Data(), QStringLiteral("S1"), QStringLiteral("Boiler room"));
    }
    QString Data() const { return Dir.filePath(QStringLiteral("data")); }
    // The served stand-in registered under its own serial number, its network service on.
    void RegisterServedStandIn() const {
        TDevices devices(Data());
        TDevice* device = devices.FindOrAddBySerial(QStringLiteral("SIM0001"));
        device->SetNetSrvAct(true);
        device->SetNetIP(QStringLiteral("127.0.0.1"));
        device->SetNetPort(Port);
        TMainDBManager(Data()).SaveDevice(*device, false);
    }
    CliRun Run(const QStringList& arguments) const {
        return RunCliCaptured(QStringList{QStringLiteral("--data"), Data()} + arguments);
    }

    QTemporaryDir Dir;
    Fixture::LogSpec Log{QStringLiteral("g0_2012_01_03_13_36_23"),
                         QStringLiteral("2012-01-03 13:36:32.000")};
};
