/*
 * Prepares one damage case and judges how a child process copes with it. The caller builds a
 * fixture once, copies it for each case, lets DamageOne alter a database in the copy, then has
 * RunCase start the child on the case folder. A seeded generator picks the damage, while the
 * verdict rests on how the child ends and what it prints. The functions share nothing but the
 * folders on disk, so that order matters.
 */
#include "damage_campaign.h"

#include "fixture_builder.h"
#include "graph/notes_db_manager.h"
#include "store/data_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <stdexcept>

namespace DamageCampaign {

void BuildFixture(const QString& dataFolder) {
    Fixture::LogSpec first{QStringLiteral("g0_2012_01_03_13_36_23"),
                           QStringLiteral("2012-01-03 13:38:02.000")};
    first.parts = 3;
    first.samplesPerPart = 40;
    Fixture::LogSpec second{QStringLiteral("g0_2012_01_04_08_00_00")};
    second.id = 2;
    second.samplesPerPart = 60;
    Fixture::LogSpec third{QStringLiteral("g1_2012_02_01_00_00_00")};
    third.channels = 3;
    third.parts = 2;
    const QString s1 = DataPaths::DeviceFolder(dataFolder, QStringLiteral("S1"));
    Fixture::CreateDevice(s1, QStringLiteral("S1"), {first, second});
    Fixture::CreateDevice(DataPaths::DeviceFolder(dataFolder, QStringLiteral("S2")),
                          QStringLiteral("S2"), {third});
    Fixture::RegisterDevice(dataFolder, QStringLiteral("S1"), QStringLiteral("Boiler room"));
    Fixture::RegisterDevice(dataFolder, QStringLiteral("S2"), QStringLiteral("Yard"));
    // Saved after the device is created, because the notes file lies in the first log's folder.
    // Its name ends in .db, so DamageOne can pick it too.
    TGraphNote note;
    note.sampleId = 5;
    note.text = QStringLiteral("valve open");
    TNotesDBManager(
        DataPaths::Join(DataPaths::LogFolder(s1, first.name), QStringLiteral("log_settings.db")))
        .SaveNote(note);
}

void CopyFolder(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        // QFile::copy neither creates folders nor overwrites files, so the parent path comes first
        // and the target should start out empty. A file from/a/b.db lands at to/a/b.db.
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

TDamage DamageOne(const QString& dataFolder, quint32 seed) {
    QRandomGenerator random(seed);
    QStringList files;
    QDirIterator it(dataFolder, {QStringLiteral("*.db")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // The iterator promises no order; sorting keeps the seed's pick independent of how the file
    // system lists the files.
    files.sort();
    TDamage damage;
    damage.file = files[random.bounded(static_cast<int>(files.size()))];
    static const char* const kinds[] = {"bytes", "page", "header", "truncate"};
    damage.kind = QString::fromLatin1(kinds[random.bounded(4)]);
    QFile file(damage.file);
    if (!file.open(QIODevice::ReadWrite))
        return damage;
    const qint64 size = file.size();
    // Bytes come from the same generator as the picks, so each write shifts the later draws. A
    // write running past the end lengthens the file.
    auto garbage = [&](qint64 at, int count) {
        QByteArray bytes(count, '\0');
        for (char& b : bytes)
            b = static_cast<char>(random.bounded(256));
        file.seek(at);
        file.write(bytes);
    };
    if (damage.kind == QLatin1String("truncate")) {
        // The new size is 0 to size - 1, so at least one byte is lost.
        file.resize(random.bounded(size));
    } else if (damage.kind == QLatin1String("page")) {
        // A file of 4096 bytes gives 4 blocks, starting at 0, 1024, 2048 and 3072. The minimum of
        // 1 keeps the bound above zero for shorter files.
        const qint64 pages = std::max<qint64>(1, size / 1024);
        garbage(random.bounded(pages) * 1024, 1024);
    } else if (damage.kind == QLatin1String("header")) {
        garbage(random.bounded(100), 1 + random.bounded(8));
    } else {
        for (int run = 1 + random.bounded(16); run > 0; --run)
            garbage(random.bounded(size), 1 + random.bounded(16));
    }
    return damage;
}

TOutcome RunCase(const QString& program, const QString& caseFolder, int timeoutMs) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Settings, data and temporary files are pointed into the case folder, so cases do not see
    // each other's and they vanish with the folder.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), caseFolder + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), caseFolder + QStringLiteral("/share"));
    environment.insert(QStringLiteral("TMPDIR"), caseFolder);
    // A crash or a memory error is a finding; memory still held at the end is not this
    // campaign's concern.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(program, {QStringLiteral("--case"), caseFolder});
    if (!child.waitForStarted(timeoutMs))
        throw std::runtime_error(QStringLiteral("%1 does not start: %2")
                                     .arg(program, child.errorString())
                                     .toStdString());
    TOutcome outcome;
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished(5000);
        outcome.kind = TOutcome::Hung;
        outcome.detail = QStringLiteral("no end within %1 ms").arg(timeoutMs);
        return outcome;
    }
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
    // DONE is required as well, so a child that exits with code 0 before its last step still
    // counts as crashed.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
        !lines.contains(QStringLiteral("DONE"))) {
        outcome.kind = TOutcome::Crashed;
        outcome.detail = QString::fromUtf8(child.readAllStandardError()).right(2000);
        return outcome;
    }
    const QString named = QDir::toNativeSeparators(caseFolder);
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1String("REFUSED\t")))
            continue;
        // "REFUSED" and the tab make 8 characters, so "REFUSED\tescaped: x" leaves "escaped: x".
        const QString text = line.mid(8);
        outcome.refusals << text;
        if (text.startsWith(QLatin1String("escaped: ")))
            ++outcome.escapes;
        // The first unnamed refusal sets the verdict, and the loop goes on to complete the counts.
        // An escaped refusal that names the folder leaves the case Passed, so callers check
        // escapes separately.
        if (!text.contains(named) && outcome.kind == TOutcome::Passed) {
            outcome.kind = TOutcome::Unnamed;
            outcome.detail = text;
        }
    }
    return outcome;
}

} // namespace DamageCampaign
