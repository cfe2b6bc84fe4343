// "Generate" over a log of 1,000,000 samples of 6 channels in 4 parts (or of the SAMPLES given as
// the first argument, in parts of 1,000,000: 10000000 makes 10 parts), whole-log range and
// MaxMeasShow 40,000, in every reduction mode and unreduced, through to a filled report model
// whose every cell text is made; the anchor is one plain grouped select over a single table
// holding the same rows. Each mode's rows are checked against those of the buffer table and the
// grouped select, and the peak memory of each "Generate" is printed. Then the time to print 1,000
// rows into a PDF file.
#include "presentation/csv_export.h"
#include "presentation/query_builder.h"
#include "presentation/sample_selection.h"
#include "presentation/ui/report_print.h"
#include "presentation/ui/report_table_model.h"
#include "store/data_paths.h"
#include "store/group_log.h"
#include "store/sqlite_util.h"

#include "fixture_builder.h"
#include "sample_rows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double Milliseconds(QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

// A memory line of /proc/self/status in MB: VmHWM (the peak since the last ResetPeak) or VmRSS.
double StatusMegabytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name(field);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

void ResetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// One table holding the same rows (times included), as a plain file database.
QString BuildAnchor(const QString& folder, int parts) {
    const QString path = QDir(folder).filePath("anchor.db");
    auto db = OpenOrCreate(path);
    db->exec(TQueryBuilder::BufferTable(6));
    for (int part = 0; part < parts; ++part) {
        SQLite::Statement attach(*db, "ATTACH DATABASE ?1 AS part");
        attach.bind(1, Utf8(DataPaths::PartDatabase(folder + "/g0_2012_01_03_00_00_00", part)));
        attach.exec();
        db->exec(TQueryBuilder::BufferInsert(6, -1, -1));
        db->exec("DETACH DATABASE part");
    }
    return path;
}

// The plain grouped select over that table: the averages, or the mode's own columns.
double AnchorMs(const QString& path, int mode, qint64 samples) {
    auto db = OpenExisting(path);
    QElapsedTimer timer;
    timer.start();
    SQLite::Statement q(*db, TQueryBuilder::ResultQuery(6, true, 40000, samples, mode));
    while (q.executeStep()) {
    }
    return Milliseconds(timer);
}

// The grid's model over a result, every row fetched and every cell's text made once.
void FillModel(TReportTableModel& model, TSampleBuffer&& buffer, const TGroupLog& log) {
    QList<TCommonChannel> channels;
    for (const TChannel* channel : log.Channels)
        channels << *channel;
    model.SetResult(std::make_shared<TSampleBuffer>(std::move(buffer)), ReportColumnTitles(log),
                    channels);
    while (model.canFetchMore(QModelIndex()))
        model.fetchMore(QModelIndex());
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            (void)model.index(row, column).data();
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const qint64 samples = argc > 1 ? std::max(1000000LL, std::atoll(argv[1])) : 1000000;
    Fixture::LogSpec layout{QStringLiteral("g0_2012_01_03_00_00_00")};
    layout.samplesPerPart = samples <= 1000000 ? 250000 : 1000000;
    layout.parts = static_cast<int>(samples / layout.samplesPerPart);
    layout.channels = 6;
    QElapsedTimer build;
    build.start();
    Fixture::CreateLog(dir.filePath(layout.name), layout);
    std::printf("fixture: %lld samples x 6 channels in %d parts built in %.1f s\n",
                qint64(layout.parts) * layout.samplesPerPart, layout.parts,
                build.elapsed() / 1000.0);

    TGroupLog log(dir.path(), nullptr);
    log.SetLogName(layout.name);
    for (int k = 0; k < 6; ++k)
        log.Channels.FindOrAddByNum(k + 1)->SetID(k);
    EnsureAllParts(log);
    {
        // What focusing the log computes: the log read afresh (log.db and its end parts), all its
        // parts' bounds, and the selection's sample count for the last 3,000 logging periods.
        QElapsedTimer focus;
        focus.start();
        TGroupLog fresh(dir.path(), nullptr);
        fresh.SetLogName(layout.name);
        (void)fresh.Load(nullptr, nullptr);
        const TDateTime end = fresh.EndLogTimeMeas();
        const SelectionInfo last = ComputeSelectionInfo(
            fresh, end - 3000 * layout.raster / SecondsPerDay, end, TReduction{true, 0, 40000});
        std::printf(
            "focus (log read, selection of the last 3,000 periods: %lld samples): %.1f ms\n",
            last.count, Milliseconds(focus));
    }
    const QString anchorDb = BuildAnchor(dir.path(), layout.parts);
    const qint64 count = qint64(layout.parts) * layout.samplesPerPart;
    const double anchor = AnchorMs(anchorDb, 0, count);
    std::printf("anchor (one grouped select of the averages over one table): %.0f ms\n", anchor);
    // Every "Generate" first, so that the peak of each is not that of the slow comparisons.
    struct TGenerated {
        SelectionInfo selection;
        QList<TSampleRow> rows;
        double ms = 0;
        double peakMb = 0;
        double beforeMb = 0;
    };
    std::vector<TGenerated> generated;
    for (int mode = -1; mode <= 5; ++mode) {
        const TReduction reduction{mode >= 0, std::max(mode, 0), 40000};
        TGenerated g;
        g.beforeMb = StatusMegabytes("VmRSS:");
        ResetPeak();
        QElapsedTimer timer;
        timer.start();
        g.selection =
            ComputeSelectionInfo(log, log.StartLogTimeMeas(), log.EndLogTimeMeas(), reduction);
        TSampleBuffer buffer;
        buffer.Load(log, g.selection.start, g.selection.end + 1 / SecondsPerDay, reduction);
        g.rows = buffer.Rows();
        TReportTableModel model;
        FillModel(model, std::move(buffer), log);
        g.ms = Milliseconds(timer);
        g.peakMb = StatusMegabytes("VmHWM:");
        generated.push_back(std::move(g));
    }
    int failures = 0;
    for (int mode = -1; mode <= 5; ++mode) {
        const TReduction reduction{mode >= 0, std::max(mode, 0), 40000};
        const TGenerated& g = generated[mode + 1];
        TSampleBuffer byQueries;
        QElapsedTimer queries;
        queries.start();
        byQueries.Load(log, g.selection.start, g.selection.end + 1 / SecondsPerDay, reduction,
                       TSampleBuffer::TMethod::Queries);
        const double queriesMs = Milliseconds(queries);
        const QString difference = RowsDifference(g.rows, byQueries.Rows());
        const double own = mode < 0 ? anchor : AnchorMs(anchorDb, mode, count);
        std::printf(
            "%-14s %7lld samples -> %6d rows: %6.0f ms (%.2f x the averages' anchor, %.2f x "
            "the same select over one table: %.0f ms; through the buffer table %.0f ms)\n"
            "               same rows as the buffer table and the grouped select: %s; peak memory "
            "of \"Generate\" %.0f MB (resident before it %.0f MB)\n",
            mode < 0 ? "not reduced" : qPrintable(ReductionModeName(mode)), g.selection.count,
            int(g.rows.size()), g.ms, g.ms / anchor, g.ms / own, own, queriesMs,
            difference.isEmpty() ? "yes" : qPrintable(QStringLiteral("NO, ") + difference),
            g.peakMb, g.beforeMb);
        std::fflush(stdout);
        failures += difference.isEmpty() ? 0 : 1;
    }

    TSampleBuffer first;
    first.Load(log, 0, 0, TReduction{false, 0, 1000});
    TReportTableModel model;
    FillModel(model, std::move(first), log);
    QElapsedTimer printing;
    printing.start();
    QPdfWriter writer(dir.filePath(QStringLiteral("report.pdf")));
    writer.setResolution(600);
    TReportHeading heading;
    heading.serialNo = QStringLiteral("BENCH");
    const int pages = PrintReport(writer, model, {50, 125, 100, 100, 100, 100, 100, 100}, heading,
                                  QImage(), NowDateTime());
    std::printf("print of %d rows into a PDF file: %d pages in %.0f ms\n", model.TotalRows(), pages,
                Milliseconds(printing));
    return failures == 0 ? 0 : 1;
}
