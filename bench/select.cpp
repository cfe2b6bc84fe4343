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

double AnchorMs(const QString& folder) {
    const QString path = QDir(folder).filePath("anchor.db");
    {
        auto db = OpenOrCreate(path);
        db->exec("create table samples(id INTEGER PRIMARY KEY, ch0 REAL, ch1 REAL, ch2 REAL, ch3 REAL, ch4 REAL, ch5 REAL)");
        for (int part = 0; part < 4; ++part) {
            SQLite::Statement attach(*db, "ATTACH DATABASE ?1 AS p");
            attach.bind(1, Utf8(DataPaths::PartDatabase(folder + "/g0_2012_01_03_00_00_00", part)));
            attach.exec();
            db->exec("insert into samples select * from p.samples");
            db->exec("DETACH DATABASE p");
        }
    }
    auto db = OpenExisting(path);
    QElapsedTimer timer;
    timer.start();
    SQLite::Statement q(*db, "select id,avg(ch0),avg(ch1),avg(ch2),avg(ch3),avg(ch4),avg(ch5) from samples "
                             "group by (id-(id-1)%25)");
    int rows = 0;
    while (q.executeStep())
        ++rows;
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
    std::printf("fixture: 1,000,000 samples x 6 channels in 4 parts built in %.1f s\n", build.elapsed() / 1000.0);

    TGroupLog log(dir.path(), nullptr);
    log.SetLogName(layout.name);
    for (int k = 0; k < 6; ++k)
        log.Channels.FindOrAddByNum(k + 1)->SetID(k);
    EnsureAllParts(log);
    const double anchor = AnchorMs(dir.path());
    std::printf("anchor (one grouped select over one table): %.0f ms\n", anchor);
    for (int mode = -1; mode <= 5; ++mode) {
        const TReduction reduction{mode >= 0, std::max(mode, 0), 40000};
        QElapsedTimer timer;
        timer.start();
        const SelectionInfo selection =
            ComputeSelectionInfo(log, log.StartLogTimeMeas(), log.EndLogTimeMeas(), reduction);
        TSampleBuffer buffer;
        buffer.Load(log, selection.start, selection.end + 1 / SecondsPerDay, reduction);
        const double ms = Milliseconds(timer);
        std::printf("%-14s %7lld samples -> %6d rows: %6.0f ms (%.2f x anchor)\n",
                    mode < 0 ? "not reduced" : qPrintable(ReductionModeName(mode)), selection.count,
                    static_cast<int>(buffer.Rows().size()), ms, ms / anchor);
    }
    return 0;
}
