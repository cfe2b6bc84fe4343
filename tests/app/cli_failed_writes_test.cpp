#include "cli_data_test.h"
#include "file_size_limit.h"

#include "qt_print.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/mount.h>

namespace {

// Every file below folder with its bytes, but for the private scratch folder (a download keeps
// what it fetched there to resume) and the devices' lock files (they stay, empty, by intent).
QMap<QString, QByteArray> Contents(const QString& folder) {
    QMap<QString, QByteArray> contents;
    const QRegularExpression kept(
        QStringLiteral("^%1/(quorvel|data/\\.locks)/").arg(QRegularExpression::escape(folder)));
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (kept.match(it.next()).hasMatch())
            continue;
        QFile file(it.filePath());
        if (file.open(QIODevice::ReadOnly))
            contents[it.filePath()] = file.readAll();
    }
    return contents;
}

QStringList ChangedFiles(const QMap<QString, QByteArray>& before,
                         const QMap<QString, QByteArray>& after) {
    QStringList changed;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key(), "\n(none)") != it.value())
            changed << it.key();
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!after.contains(it.key()))
            changed << it.key() + QStringLiteral(" (removed)");
    return changed;
}

} // namespace

// A write that fails (here at a file size limit, as on a full disk) is named with its file, and
// leaves neither a partial file nor a change to what was there.
TEST_F(CliDataTest, FailedWritesNameTheFileAndKeepWhatWasThere) {
    const QString log = Log.name;
    const QString pdf = Dir.filePath(QStringLiteral("out.pdf"));
    const QString csv = Dir.filePath(QStringLiteral("out.csv"));
    const QString png = Dir.filePath(QStringLiteral("out.png"));
    for (const QString& path : {pdf, csv, png}) {
        QFile previous(path);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("previous");
    }
    TSimConfig config;
    config.running = false;
    config.samplesPerLog = 250;
    config.partSamples = 100;
    Serve({}, config);
    const QString exported = Dir.filePath(QStringLiteral("export"));
    Device->ExportTo(exported);
    RegisterServedStandIn();
    // Every file that opening a session makes is made before the limit.
    ASSERT_EQ(Run({"tree"}).code, 0);
    const QString anyFile; // some file, quoted
    struct Case {
        QStringList arguments;
        QString file; // named in the message
    } cases[] = {
        {{"report", "S1", log, "--pdf", pdf}, pdf},
        {{"settings", "set", "MaxMeasShow", "500"}, DataPaths::MainDatabase(Data())},
        {{"select", "S1", log, "--csv", csv}, csv},
        {{"graph", "S1", log, "--image", png}, png},
        {{"note", "add", "S1", log, "3", "valve open"}, anyFile},
        {{"reference", "create", "S1", log, "--from", "2012-01-03 13:36:23", "--to",
          "2012-01-03 13:36:32", "--name", "R"},
         anyFile},
        {{"import", exported}, anyFile},
        {{"download", "SIM0001"}, anyFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const QMap<QString, QByteArray> before = Contents(Dir.path());
        CliRun r;
        {
            const TFileSizeLimit limit(16);
            r = Run(c.arguments);
        }
        const QString said = r.out + r.err;
        EXPECT_EQ(r.code, 1) << said.toStdString();
        const QString pattern =
            c.file.isEmpty() ? QStringLiteral("/[^\"]+") : QRegularExpression::escape(c.file);
        const QRegularExpressionMatch named =
            QRegularExpression(QStringLiteral("\"(%1)\"").arg(pattern)).match(said);
        EXPECT_TRUE(named.hasMatch()) << said.toStdString();
        // Not even an empty file stays where there was none (the references live elsewhere).
        if (named.hasMatch() && !before.contains(named.captured(1))) {
            EXPECT_FALSE(QFileInfo::exists(named.captured(1))) << said.toStdString();
            EXPECT_FALSE(QFileInfo::exists(named.captured(1) + QStringLiteral(".part")));
        }
        EXPECT_EQ(ChangedFiles(before, Contents(Dir.path())), QStringList());
    }
    const CliRun settings = Run({"settings"});
    EXPECT_TRUE(settings.out.contains(QStringLiteral("MaxMeasShow\t40000\n")))
        << settings.out.toStdString();
    // Without the limit the same commands work on what was kept.
    EXPECT_EQ(Run({"import", exported}).code, 0);
    EXPECT_EQ(Run({"select", "S1", log, "--csv", csv}).code, 0);
}

namespace {

// A small file system of its own at folder for as long as this lives (root only).
class TSmallDisk {
public:
    TSmallDisk(const QString& folder, const char* size) : FFolder(folder.toLocal8Bit()) {
        QDir().mkpath(folder);
        const QByteArray options = QByteArray("size=") + size;
        FMounted = mount("tmpfs", FFolder.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~TSmallDisk() {
        if (FMounted)
            umount2(FFolder.constData(), MNT_DETACH);
    }
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;
    bool Mounted() const { return FMounted; }
    // Fills the disk to its last bytes with one file.
    void Fill(const QString& filler) const {
        QFile file(filler);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (file.write(block) == block.size()) {
        }
    }

private:
    QByteArray FFolder;
    bool FMounted = false;
};

} // namespace

// A download into a data folder whose disk fills up fails naming a file of it; every sample
// downloaded before still reads the same, and once there is room the next download completes.
TEST_F(CliDataTest, ADownloadIntoAFullDiskKeepsWhatWasThere) {
    const QString data = Dir.filePath(QStringLiteral("small"));
    const TSmallDisk disk(data, "4m");
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    TSimConfig config;
    config.logsPerGroup = 1;
    config.channels = 6;
    config.samplesPerLog = 2000;
    config.partSamples = 500;
    config.speed = 1e-6;
    Serve({}, config);
    const auto run = [&](QStringList arguments) {
        return RunCliCaptured(QStringList{QStringLiteral("--data"), data} + arguments);
    };
    const CliRun added = run({"add-device", "127.0.0.1", QString::number(Port)});
    ASSERT_EQ(added.code, 0) << added.err.toStdString();
    const CliRun first = run({"download", added.out.section(u'\t', 0, 0)});
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    const QString log = Device->Logs().first().name;
    const QStringList select{"select", "SIM0001", log, "--raw"};
    const QString before = run(select).out;
    ASSERT_TRUE(before.contains(QStringLiteral("\n2000\t"))) << before.toStdString();

    Device->Advance(3000); // 3,000 more samples
    const QString filler = data + QStringLiteral("/filler");
    disk.Fill(filler);
    const CliRun full = run({"download", "SIM0001"});
    EXPECT_EQ(full.code, 1);
    EXPECT_TRUE((full.out + full.err)
                    .contains(QRegularExpression(
                        QStringLiteral("\"%1/[^\"]+\"").arg(QRegularExpression::escape(data)))))
        << full.out.toStdString() << full.err.toStdString();
    EXPECT_EQ(run(select).out, before);
    QDirIterator files(data, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        EXPECT_FALSE(file.endsWith(u'~') || file.endsWith(QStringLiteral(".part")))
            << file.toStdString();
    }

    ASSERT_TRUE(QFile::remove(filler));
    const CliRun roomy = run({"download", "SIM0001"});
    EXPECT_EQ(roomy.code, 0) << roomy.err.toStdString();
    const QString after = run(select).out;
    EXPECT_TRUE(after.contains(QStringLiteral("\n5000\t"))) << after.right(300).toStdString();
    // The rows before stay as they were (the summary line counts the new ones).
    EXPECT_TRUE(after.contains(before.mid(before.indexOf(u'\n')))) << "rows changed";
}
