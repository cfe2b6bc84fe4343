// "Generate" over a log of 1,000,000 samples of 6 channels in 4 parts, whole-log range and
// MaxMeasShow 40,000, in every reduction mode and unreduced; the anchor is one plain grouped
// select over a single table holding the same rows.
#include "presentation/query_builder.h"
#include "presentation/sample_selection.h"
#include "store/data_paths.h"
#include "store/group_log.h"
#include "store/sqlite_util.h"

#include "fixture_builder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

double Milliseconds(QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

// One table holding the same rows (times included), as a plain file database.
QString BuildAnchor(const QString& folder) {
    const QString path = QDir(folder).filePath("anchor.db");
    auto db = OpenOrCreate(path);
    db->exec(TQueryBuilder::BufferTable(6));
    for (int part = 0; part < 4; ++part) {
        SQLite::Statement attach(*db, "ATTACH DATABASE ?1 AS part");
        attach.bind(1, Utf8(DataPaths::PartDatabase(folder + "/g0_2012_01_03_00_00_00", part)));
        attach.exec();
        db->exec(TQueryBuilder::BufferInsert(6, -1, -1));
        db->exec("DETACH DATABASE part");
    }
    return path;
}

// The plain grouped select over that table: the averages, or the mode's own columns.
double AnchorMs(const QString& path, int mode) {
    auto db = OpenExisting(path);
    QElapsedTimer timer;
    timer.start();
    SQLite::Statement q(*db, TQueryBuilder::ResultQuery(6, true, 40000, 1000000, mode));
    while (q.executeStep()) {
    }
    return Milliseconds(timer);
}

} // namespace

int main() {
    QTemporaryDir dir;
    Fixture::LogSpec layout{QStringLiteral("g0_2012_01_03_00_00_00")};
    layout.parts = 4;
    layout.samplesPerPart = 250000;
    layout.channels = 6;
    QElapsedTimer build;
    build.start();
    Fixture::CreateLog(dir.filePath(layout.name), layout);
    std::printf("fixture: 1,000,000 samples x 6 channels in 4 parts built in %.1f s\n",
                build.elapsed() / 1000.0);

    TGroupLog log(dir.path(), nullptr);
    log.SetLogName(layout.name);
    for (int k = 0; k < 6; ++k)
        log.Channels.FindOrAddByNum(k + 1)->SetID(k);
    EnsureAllParts(log);
    const QString anchorDb = BuildAnchor(dir.path());
    const double anchor = AnchorMs(anchorDb, 0);
    std::printf("anchor (one grouped select of the averages over one table): %.0f ms\n", anchor);
    for (int mode = -1; mode <= 5; ++mode) {
        const TReduction reduction{mode >= 0, std::max(mode, 0), 40000};
        QElapsedTimer timer;
        timer.start();
        const SelectionInfo selection =
            ComputeSelectionInfo(log, log.StartLogTimeMeas(), log.EndLogTimeMeas(), reduction);
        TSampleBuffer buffer;
        buffer.Load(log, selection.start, selection.end + 1 / SecondsPerDay, reduction);
        const double ms = Milliseconds(timer);
        const double own = mode < 0 ? anchor : AnchorMs(anchorDb, mode);
        std::printf(
            "%-14s %7lld samples -> %6d rows: %6.0f ms (%.2f x the averages' anchor, %.2f x "
            "the same select over one table: %.0f ms)\n",
            mode < 0 ? "not reduced" : qPrintable(ReductionModeName(mode)), selection.count,
            static_cast<int>(buffer.Rows().size()), ms, ms / anchor, ms / own, own);
    }
    return 0;
}
