#include "cli_data_test.h"
#include "platform/system_info.h"
#include "protocol/downloader_list.h"
#include "session/device_editing.h"
#include "session/download_plans.h"
#include "session/session.h"
#include "session/transfers.h"
#include "store/sqlite_util.h"

#include "qt_print.h"
#include "recording_sink.h"
#include "session_options.h"
#include "wait_for.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

const QString Serial = QStringLiteral("SIM0001");

// quorvel-cli as a program of its own on the test's data folder and private scratch root: what
// one program does to a device, another sees through the device's lock file only.
class CliProcessTest : public CliDataTest {
protected:
    std::unique_ptr<QProcess> Start(const QStringList& arguments) const {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        process->start(QDir(ProgramFolder()).filePath(QStringLiteral("quorvel-cli")),
                       QStringList{QStringLiteral("--data"), Data()} + arguments);
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }
    // Reads the program's output until it holds text; what it read so far.
    static QString ReadUntil(QProcess& process, const QString& text, int ms = 30000) {
        QString out;
        WaitFor(
            [&] {
                process.waitForReadyRead(20);
                out += QString::fromUtf8(process.readAllStandardOutput());
                return out.contains(text) || process.state() == QProcess::NotRunning;
            },
            ms);
        return out;
    }
    // The stand-in with a finished log, whose part 1 pauses mid-answer so that a
    // download stays running a while.
    void ServeSlowly(int pauseMs) {
        TSimFaults faults;
        faults.pause << Rule(
            QStringLiteral("part_nr=1&file=samples=%1").arg(pauseMs).toLatin1().constData());
        Serve(faults, FinishedLogs());
        RegisterServedStandIn();
    }
    // The same stand-in served again without faults.
    void ServeAgain() {
        Server = std::make_unique<TSimServer>(*Device, TSimFaults{});
        Port = Server->Start(0);
        RegisterServedStandIn();
    }
    static TSimConfig FinishedLogs() {
        TSimConfig config;
        config.running = false;
        config.logsPerGroup = 1;
        config.samplesPerLog = 250;
        config.partSamples = 100;
        return config;
    }
    // Samples of every part of the log in the data folder.
    qint64 LocalSamples(const TSimLog& log) const {
        const QString folder =
            DataPaths::LogFolder(DataPaths::DeviceFolder(Data(), Serial), log.name);
        qint64 count = 0;
        for (int part = 0; QFile::exists(DataPaths::PartDatabase(folder, part)); ++part)
            count += OpenExisting(DataPaths::PartDatabase(folder, part))
                         ->execAndGet("select count(*) from samples")
                         .getInt64();
        return count;
    }
    void ExpectEverySample() const {
        for (const TSimLog& log : Device->Logs())
            EXPECT_EQ(LocalSamples(log), 250) << log.name.toStdString();
    }
};

// Two quorvel-cli downloads of one device at once: one downloads, the other says why it does
// not and fails; the data are complete.
TEST_F(CliProcessTest, SecondProgramDownloadingTheSameDeviceSaysWhyItDoesNot) {
    ServeSlowly(1500);
    auto first = Start({QStringLiteral("download"), Serial});
    const QString started = ReadUntil(*first, QStringLiteral("progress"));
    ASSERT_TRUE(started.contains(QStringLiteral("progress"))) << started.toStdString();

    auto second = Start({QStringLiteral("download"), Serial});
    ASSERT_TRUE(second->waitForFinished(30000));
    EXPECT_EQ(second->exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(second->readAllStandardError()),
              QStringLiteral("quorvel-cli download: Data of the device SIM0001 are being "
                             "downloaded or imported by another program. Please try again "
                             "later.\n"));
    EXPECT_FALSE(QString::fromUtf8(second->readAllStandardOutput())
                     .contains(QStringLiteral("Download Completed!")));

    ASSERT_TRUE(first->waitForFinished(60000));
    const QString out = started + QString::fromUtf8(first->readAllStandardOutput());
    EXPECT_EQ(first->exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.endsWith(QStringLiteral("Download Completed!\n"))) << out.toStdString();
    ExpectEverySample();
}

// A program killed while it holds the device's lock blocks nobody: the next run downloads.
TEST_F(CliProcessTest, ProgramKilledWhileHoldingTheLockDoesNotBlockTheNextRun) {
    ServeSlowly(20000);
    auto killed = Start({QStringLiteral("download"), Serial});
    const QString started = ReadUntil(*killed, QStringLiteral("progress"));
    ASSERT_TRUE(started.contains(QStringLiteral("progress"))) << started.toStdString();
    killed->kill(); // SIGKILL: nothing of the program runs any more
    ASSERT_TRUE(killed->waitForFinished(10000));
    EXPECT_EQ(killed->exitStatus(), QProcess::CrashExit);

    ServeAgain();
    const CliRun next = Run({QStringLiteral("download"), Serial});
    EXPECT_EQ(next.code, 0) << next.err.toStdString();
    EXPECT_TRUE(next.out.endsWith(QStringLiteral("Download Completed!\n")))
        << next.out.toStdString();
    ExpectEverySample();
}

// The window's session downloads the device while "quorvel-cli schedule" runs on the same data
// folder: the schedule's planned downloads are skipped with an event that says why.
TEST_F(CliProcessTest, ScheduleSkipsADeviceThatTheWindowDownloads) {
    ServeSlowly(20000);
    TRecordingSink messages;
    TSession window(SessionOptionsIn(Dir.path(), Data()), messages);
    ASSERT_TRUE(window.LoadDevices());
    TDevice* device = window.FindDevice(Serial);
    ASSERT_NE(device, nullptr);
    window.Editing().SetChecked(*device, true);
    window.Plans().SetDevicePlan(*device, true, QStringLiteral("* * * * * * *"));
    ASSERT_TRUE(window.Transfers().Download(Serial, TLogChoice::EveryListedLog()).Succeeded());

    auto schedule =
        Start({QStringLiteral("schedule"), QStringLiteral("--for"), QStringLiteral("2")});
    ASSERT_TRUE(WaitFor([&] { return schedule->state() == QProcess::NotRunning; }, 30000));
    const QString out = QString::fromUtf8(schedule->readAllStandardOutput());
    EXPECT_EQ(schedule->exitCode(), 0);
    EXPECT_TRUE(out.contains(QStringLiteral("[SIM0001] The planned download is skipped: another "
                                            "program downloads or imports the device.")))
        << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("Data downloading has been started")))
        << out.toStdString();
    EXPECT_TRUE(window.Downloaders().IsDownloading(Serial));
    window.Transfers().AbortDownload(Serial);
    ASSERT_TRUE(WaitFor([&] { return window.Downloaders().Count() == 0; }, 30000));
}

} // namespace
