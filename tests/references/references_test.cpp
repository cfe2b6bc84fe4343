/*
 * Tests the storage of graph notes and of references, which are files holding a cut-out of a log's
 * samples, channels and notes. A reference is written from a sample buffer, registered in the
 * index and then listed; its header comes with the list, its sample count only with
 * ReadReferenceInfo and its rows with ReadSamples. The helpers build fixed notes, samples and
 * reference settings, so that the expected values can be worked out by hand. The last tests cover
 * the texts of the information rows and a reference without channels.
 */
#include "common/errors.h"
#include "graph/notes_db_manager.h"
#include "presentation/sample_selection.h"
#include "references/ref_db_manager.h"
#include "references/ref_info.h"
#include "store/sqlite_util.h"

#include "qt_print.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Times are counted in days, so adding 1.0 moves this to the next day and k / SecondsPerDay moves
// it by k seconds.
const TDateTime Noon = EncodeDateTime(2012, 1, 3, 12, 0, 0);

TGraphNote Note(qint64 sample, int channel, const QString& text) {
    TGraphNote note;
    note.sampleId = sample;
    note.chanId = channel;
    note.timeStamp = Noon;
    note.apprId = 2;
    note.text = text;
    return note;
}

// Samples 101..110 with three channels; the third one NULL at 105.
TSampleBuffer Samples() {
    // Row k has the id 101 + k and lies k seconds after noon. For k = 2 that is sample 103 at
    // 12:00:02 with the values 3.0, -2.0 and 102.0; NaN at k = 4 stands for the NULL.
    QList<TSampleRow> rows;
    for (int k = 0; k < 10; ++k)
        rows << TSampleRow{101 + k,
                           TimeText(Noon + k / SecondsPerDay),
                           {k * 1.5, -k * 1.0, k == 4 ? std::nan("") : 100.0 + k}};
    TSampleBuffer samples;
    samples.SetRows(rows, 3);
    return samples;
}

// A reference of channels 0 and 2 of a log (source ids 7 and 9), samples 103..108.
std::shared_ptr<TLogReference> Reference(TDateTime created) {
    auto r = std::make_shared<TLogReference>();
    r->creationTime = created;
    r->fileName = TLogReference::FileNameFor(created);
    r->origin.deviceSerial = QStringLiteral("A100");
    r->origin.deviceName = QStringLiteral("Hall ż");
    r->origin.groupNum = 1;
    r->origin.logName = QStringLiteral("g1_2012_01_03_12_00_00");
    r->origin.minLogPeriod = 1;
    r->origin.maxLogPeriod = 2.5;
    r->settings.name = QStringLiteral("Start-up");
    r->settings.description = QStringLiteral("Cold start");
    r->settings.commonScale = true;
    for (int id : {7, 9}) {
        // The list owns the channel; the pointer it returns is only used to fill it in.
        TChannel* c = r->settings.channels.Add(std::make_unique<TChannel>(&r->settings.channels));
        c->SetID(id);
        // The ids 7 and 9 give the numbers 0 and 2, matching the columns of the sample buffer.
        c->SetNum(id - 7);
        c->SetName(QStringLiteral("Ch %1").arg(id));
        c->SetValueUnit(QStringLiteral("°C"));
        c->SetChartColor(RGBColor(1, 2, id));
    }
    return r;
}

TEST(Notes, SavedFoundEditedAndDeleted) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new/folder/log_settings.db"));
    // A log folder that is gone (the log was deleted) is never made again for its notes.
    EXPECT_THROW(TNotesDBManager{path}, EError);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("new"))));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("new/folder"))));
    TNotesDBManager notes(path); // the file is made on first use
    EXPECT_TRUE(QFile::exists(path));
    notes.SaveNote(Note(5, 1, QStringLiteral("first")));
    notes.SaveNote(Note(5, -1, QStringLiteral("all channels")));
    // Saved last although its sample comes first, so that the order checked below can't be just
    // the order of saving.
    notes.SaveNote(Note(3, 2, QStringLiteral("earlier")));
    ASSERT_TRUE(notes.FindNote(5, 1));
    EXPECT_EQ(notes.FindNote(5, 1)->text, QStringLiteral("first"));
    EXPECT_EQ(notes.FindNote(5, 1)->apprId, 2);
    EXPECT_FALSE(notes.FindNote(5, 2));
    // One note per sample and channel: editing replaces the row and keeps its ID.
    notes.SaveNote(Note(5, 1, QStringLiteral("edited")));
    const QList<TGraphNote> all = notes.OpenNotes();
    // Four saves make three rows, as the edited note took the place of the first one.
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].sampleId, 3); // by sample, then channel
    EXPECT_EQ(all[1].chanId, -1);
    EXPECT_EQ(all[2].text, QStringLiteral("edited"));
    {
        auto db = OpenExisting(path);
        SQLite::Statement id(*db, "select ID from GraphNotes where SampleID=5 and ChanID=1");
        ASSERT_TRUE(id.executeStep());
        // This note was the first one saved, so finding it still under ID 1 shows that the edit
        // made no new row.
        EXPECT_EQ(id.getColumn(0).getInt(), 1);
    }
    notes.DeleteNote(5, 1);
    EXPECT_FALSE(notes.FindNote(5, 1));
    EXPECT_EQ(notes.OpenNotes().size(), 2);
}

// A reference written from a result set reads back as it was shown, with the notes of its own
// channels and samples only.
TEST(References, WrittenReadBackAndListed) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("refs"));
    TRefDBManager refs(folder);
    const QString logNotes = dir.filePath(QStringLiteral("log_settings.db"));
    {
        TNotesDBManager notes(logNotes);
        notes.SaveNote(Note(104, 7, QStringLiteral("kept")));
        notes.SaveNote(Note(104, -1, QStringLiteral("kept for all")));
        notes.SaveNote(Note(104, 8, QStringLiteral("channel not copied")));
        notes.SaveNote(Note(101, 7, QStringLiteral("before the range")));
    }
    const auto written = Reference(Noon + 1.0);
    // The range is given as row positions, both ends included: rows 2 to 7 are the samples 103 to
    // 108, six in all. The list {0, 2} names the columns of the buffer that belong to the two
    // channels of the reference, in the same order.
    refs.WriteReference(*written, Samples(), 2, 7, {0, 2}, logNotes);
    // No unfinished file may be left beside the reference once the call has returned.
    EXPECT_FALSE(QFile::exists(refs.FilePath(written->fileName) + QStringLiteral(".part")));
    ASSERT_TRUE(refs.RegisterReference(written->fileName));

    TLogReferences list = refs.LoadReferenceList();
    ASSERT_EQ(list.size(), 1u);
    TLogReference& read = *list[0];
    EXPECT_EQ(read.fileName, QStringLiteral("ref_20120104120000000.db"));
    EXPECT_EQ(read.settings.name, QStringLiteral("Start-up"));
    // Start and end come from the first and last row written, 2 and 7 seconds after noon, not from
    // the creation time a day later.
    EXPECT_EQ(TimeText(read.startTime), QStringLiteral("2012-01-03 12:00:02.000"));
    EXPECT_EQ(TimeText(read.endTime), QStringLiteral("2012-01-03 12:00:07.000"));
    // Loading the list does not count the samples; -1 marks the count as not read yet, until
    // ReadReferenceInfo fills it in.
    EXPECT_EQ(read.sampleCount, -1);
    ASSERT_TRUE(refs.ReadReferenceInfo(read));
    EXPECT_EQ(read.sampleCount, 6);
    EXPECT_EQ(read.origin.deviceName, QStringLiteral("Hall ż"));
    EXPECT_EQ(read.origin.maxLogPeriod, 2.5);
    EXPECT_TRUE(read.settings.commonScale);
    EXPECT_EQ(read.settings.description, QStringLiteral("Cold start"));
    ASSERT_EQ(read.settings.channels.Count(), 2);
    // Channels are numbered anew by their position in the reference, and the id they had in the
    // log is kept as SrcID. The second one was 9 and is now 1.
    EXPECT_EQ(read.settings.channels.Item(1)->ID(), 1);
    EXPECT_EQ(read.settings.channels.Item(1)->SrcID(), 9);
    EXPECT_EQ(read.settings.channels.Item(1)->Name(), QStringLiteral("Ch 9"));
    EXPECT_EQ(read.settings.channels.Item(1)->ChartColor(), RGBColor(1, 2, 9));

    const TSampleBuffer samples = refs.ReadSamples(read);
    ASSERT_EQ(samples.Rows().size(), 6);
    EXPECT_EQ(samples.Rows()[0].id, 103);
    // Sample 103 is k = 2: 2 * 1.5 = 3.0 and 100 + 2 = 102.0. The middle channel, -2.0, was not
    // copied.
    EXPECT_EQ(samples.Rows()[0].values, (QVector<double>{3.0, 102.0}));
    // Row 2 is sample 105, where the third source channel has no value. Readers of a reference
    // can't tell such a gap from a measured zero.
    EXPECT_EQ(samples.Rows()[2].values[1], 0.0); // a NULL is kept as 0

    QStringList texts;
    for (const TGraphNote& note : TNotesDBManager(refs.FilePath(read.fileName)).OpenNotes())
        texts << note.text;
    // The note for all channels has channel -1 and so sorts before the one of a single channel at
    // the same sample. The other two are dropped, one for channel 8 and one for sample 101, which
    // lies before 103.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("kept for all"), QStringLiteral("kept")}));

    // A new name is written into the file; registering again keeps the index ID.
    refs.WriteReferenceSetting(read, QStringLiteral("Settings.Name"), QStringLiteral("Renamed"));
    ASSERT_TRUE(refs.RegisterReference(read.fileName));
    // Taken out now because read refers into the list, whose elements are gone after the
    // assignment below.
    const int id = read.id;
    list = refs.LoadReferenceList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->id, id);
    EXPECT_EQ(list[0]->settings.name, QStringLiteral("Renamed"));
}

// The folder scan lists a reference file copied in from elsewhere, ignores other names, and a
// vanished file drops out of the list while its index row stays.
TEST(References, FolderScan) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("refs"));
    TRefDBManager refs(folder);
    const auto first = Reference(Noon);
    // Rows 0 to 9 take in the whole buffer; the empty notes path means there are no notes to copy.
    refs.WriteReference(*first, Samples(), 0, 9, {0}, QString());
    ASSERT_TRUE(refs.RegisterReference(first->fileName));
    const QString copied = TLogReference::FileNameFor(Noon + 2.0);
    ASSERT_TRUE(QFile::copy(refs.FilePath(first->fileName), refs.FilePath(copied)));
    // This name has the prefix and the extension but no time stamp between them, so the scan must
    // pass it over.
    ASSERT_TRUE(QFile::copy(refs.FilePath(first->fileName),
                            QDir(folder).filePath(QStringLiteral("ref_copy.db"))));
    // Files copied into the folder stay unlisted until a scan registers them.
    EXPECT_EQ(refs.LoadReferenceList().size(), 1u);
    EXPECT_TRUE(refs.ScanReferenceFolder(true));
    TLogReferences list = refs.LoadReferenceList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->fileName, copied);
    EXPECT_GT(list[1]->id, list[0]->id);

    ASSERT_TRUE(QFile::remove(refs.FilePath(first->fileName)));
    // No new scan is needed here: loading the list leaves out entries whose file is missing.
    list = refs.LoadReferenceList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->fileName, copied);
    // A file that doesn't exist can't be registered; the call reports this with false instead of
    // throwing.
    EXPECT_FALSE(refs.RegisterReference(first->fileName));
}

TEST(References, InformationRows) {
    auto r = Reference(EncodeDateTime(2012, 1, 4, 8, 30, 5, 250));
    r->id = 12;
    r->startTime = Noon;
    // 90061.5 s is 86400 + 3600 + 60 + 1.5, shown as 1d 1h 1m 1.5s. From noon on January 3 this
    // ends on January 4 at 13:01:01.5; the range row drops the fraction and, for the end, the
    // year.
    r->endTime = Noon + (90061.5 / SecondsPerDay);
    r->sampleCount = 6;
    QList<std::pair<QString, QString>> rows = ReferenceInfoRows(*r);
    ASSERT_EQ(rows.size(), 12);
    QStringList texts;
    for (const auto& [label, value] : rows)
        texts << label + QLatin1Char(' ') + value;
    // The file name keeps the 250 ms that the creation time row leaves out. The source row joins
    // the serial with the group number 1 and the log's date and time: 1120103/120000.
    EXPECT_EQ(texts, (QStringList{
                         QStringLiteral("Reference ID: 12"),
                         QStringLiteral("Filename: ref_20120104083005250.db"),
                         QStringLiteral("Creation time: 2012-01-04 08:30:05"),
                         QStringLiteral("Name: Start-up"),
                         QStringLiteral("Description: Cold start"),
                         QStringLiteral("Data range: 2012-01-03 12:00:00 ... 01-04 13:01:01"),
                         QStringLiteral("Data period: 1d 1h 1m 1.5s"),
                         QStringLiteral("Number of samples: 6"),
                         QStringLiteral("Sampling periods: Fastest: 1s  /  Slowest: 2.5s"),
                         QStringLiteral("Source of data: A100 > 1120103/120000"),
                         QStringLiteral("Common scale: Yes"),
                         QStringLiteral("Number of channels: 2"),
                     }));
    // Periods less than 0.1 s apart are one.
    r->origin.maxLogPeriod = 1.05;
    // Row 8 holds the sampling periods. 1 s and 1.05 s differ by 0.05 s, so a single period is
    // shown.
    EXPECT_EQ(ReferenceInfoRows(*r)[8].second, QStringLiteral("1s"));
}

// A reference of no channels holds only the ids and times.
TEST(References, WithoutChannels) {
    QTemporaryDir dir;
    TRefDBManager refs(dir.path());
    auto r = Reference(Noon);
    // The channel list must agree with the empty column list passed to the writer.
    r->settings.channels.Clear();
    refs.WriteReference(*r, Samples(), 0, 9, {}, QString());
    const TSampleBuffer samples = refs.ReadSamples(*r);
    ASSERT_EQ(samples.Rows().size(), 10);
    EXPECT_EQ(samples.ChannelCount(), 0);
}

} // namespace
