#pragma once

#include "import/folder_import.h"
#include "plans/auto_download_list.h"
#include "presentation/log_selection.h"
#include "protocol/downloader_list.h"
#include "session/controller_queries.h"
#include "session/device_claims.h"
#include "session/device_editing.h"
#include "session/download_plans.h"
#include "session/session.h"
#include "session/transfers.h"
#include "store/data_paths.h"
#include "store/main_db_manager.h"

#include "core_application.h"
#include "fixture_builder.h"
#include "import/import_fixture.h"
#include "qt_print.h"
#include "recording_sink.h"
#include "session_options.h"
#include "sim_fixture.h"
#include "wait_for.h"

#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

// A download of the stand-in, or its abort, ends well within this.
constexpr int DownloadTimeoutMs = 60000;

// A session over a data folder of its own, beside the stand-in controller of SimTest.
class SessionTest : public SimTest {
protected:
    void SetUp() override { EnsureCoreApplication(); }
    // A device with the controller's serial number at the stand-in, so that a download asks
    // for no identity first.
    void RegisterStandIn(TSession& session) {
        TDevice* device = session.Devices().FindOrAddBySerial(QStringLiteral("SIM0001"));
        device->SetNetSrvAct(true);
        device->SetNetIP(QStringLiteral("127.0.0.1"));
        device->SetNetPort(Port);
        TMainDBManager(session.Settings().DataFolder).SaveDevice(*device, false);
    }

    std::unique_ptr<TSession> Open() {
        return std::make_unique<TSession>(
            SessionOptionsIn(Dir.path(), Dir.filePath(QStringLiteral("data"))), Messages);
    }

    QTemporaryDir Dir;
    TRecordingSink Messages;
};
