/*
 * Runs the note and reference commands on the fixture's log of ten samples and checks exit codes,
 * output and error lines. Refused input has to end with code 2 and store nothing. Accepted notes
 * are followed from adding through listing to deleting, and a reference is followed from its
 * creation, with the notes inside its stretch, to its deletion.
 */
#include "cli_data_test.h"

#include "graph/notes_db_manager.h"

#include "qt_print.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The file a "reference create" answer names.
QString WrittenFile(const CliRun& run) {
    // The dot matches no line break, so the answer must be exactly one line: "written /tmp/r.db"
    // gives "/tmp/r.db". Any other output gives an empty string, which fails the caller's check
    // that the file exists.
    static const QRegularExpression written(QStringLiteral("^written (.+)\\n$"));
    return written.match(run.out).captured(1);
}

} // namespace

// Each refusal names the input, exits 2 and leaves the notes as they were.
TEST_F(CliDataTest, NotesAndReferencesRefuseBadInput) {
    const QString log = Log.name;
    // Several inputs lie just outside the valid range: samples 0 and 11 around 1 to 10, channels 1
    // and 4 around 2 to 3. A delete without --channel is answered for channel 0, which stands for
    // the notes on all channels.
    struct Case {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{"note", "add", "S1", log, "11", "late"}, "the log holds no sample 11"},
        {{"note", "add", "S1", log, "0", "early"}, "the log holds no sample 0"},
        {{"note", "add", "S1", log, "x", "text"}, "sample number x is not a whole number"},
        {{"note", "add", "S1", log, "3", "text", "--channel", "1"}, "the log has no channel 1"},
        {{"note", "add", "S1", log, "3", "text", "--channel", "4"}, "the log has no channel 4"},
        {{"note", "add", "S1", log, "3", "text", "--type", "7"}, "no note type 7"},
        {{"note", "add", "S1", log, "3", "  "}, "the note's text is empty"},
        {{"note", "add", "S1", "g0_2000_01_01_00_00_00", "3", "t"},
         "no log g0_2000_01_01_00_00_00 of device S1"},
        {{"note", "delete", "S1", log, "4"}, "no note on sample 4 of channel 0"},
        {{"note", "delete", "S1", log, "4", "--channel", "9"}, "the log has no channel 9"},
        {{"note", "change", "S1", log, "4"}, "expected add or delete"},
        {{"notes", "S1"}, "1 arguments given, 2 expected"},
        {{"reference", "info", "no such reference"}, "no reference no such reference"},
        {{"reference", "delete", "ref_00000000000000000.db"},
         "no reference ref_00000000000000000.db"},
        {{"reference", "create", "S1", log, "--name", "R"}, "--from and --to are needed"},
        {{"reference", "create", "S1", log, "--from", "2012-01-03 13:36:23", "--to",
          "2012-01-03 13:36:30"},
         "--name is needed"},
        {{"reference", "rename", "R"}, "expected create, info or delete"},
    };
    for (const Case& c : cases) {
        const CliRun r = Run(c.arguments);
        EXPECT_EQ(r.code, 2) << c.arguments.join(u' ').toStdString() << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        // One line break means one line of message, with no usage text or second error after it.
        EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
    }
    // All cases ran on the same data folder, so a single empty listing shows that none of the
    // refused additions was stored.
    const CliRun notes = Run({"notes", "S1", log});
    EXPECT_EQ(notes.code, 0) << notes.err.toStdString();
    EXPECT_EQ(notes.out, QString());
}

// The fixture's channels are numbered 1 and 2 in the log, 2 and 3 in the graph's legend.
TEST_F(CliDataTest, NotesAreAddedListedAndDeleted) {
    const QString log = Log.name;
    // Sample 4 gets its note before sample 2, so the order checked below comes from the sample
    // numbers and not from the order of adding.
    ASSERT_EQ(Run({"note", "add", "S1", log, "4", "valve open", "--channel", "3"}).code, 0);
    ASSERT_EQ(Run({"note", "add", "S1", log, "2", "start"}).code, 0);
    const CliRun listed = Run({"notes", "S1", log});
    ASSERT_EQ(listed.code, 0) << listed.err.toStdString();
    const QStringList lines = listed.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << listed.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("2\t"))) << lines[0].toStdString();
    // A note added without --channel belongs to all channels, and one without --type gets type 0.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("\tall channels\t0 (default)\tstart")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("\tchannel 3\t0 (default)\tvalve open")))
        << lines[1].toStdString();

    // Without --channel the delete looks among the notes for all channels, and the only one there
    // is on sample 2.
    EXPECT_EQ(Run({"note", "delete", "S1", log, "4"}).code, 2); // that note is on channel 3
    const CliRun deleted = Run({"note", "delete", "S1", log, "4", "--channel", "3"});
    EXPECT_EQ(deleted.code, 0) << deleted.err.toStdString();
    // The note on sample 2 is the one line left.
    EXPECT_EQ(Run({"notes", "S1", log}).out.count(u'\n'), 1);
}

// The selection's end is widened as "Generate" widens it: samples 2 to 9.
// A reference made after a note holds the note, every channel and the selected samples; it is
// listed, shown and deleted by file name or name.
TEST_F(CliDataTest, AReferenceCarriesTheNotesOfItsStretch) {
    const QString log = Log.name;
    // The temporary folder's name makes the reference's name differ from run to run, so looking it
    // up by name finds this one.
    const QString name = QStringLiteral("cli %1").arg(QFileInfo(Dir.path()).fileName());
    ASSERT_EQ(Run({"note", "add", "S1", log, "5", "peak", "--channel", "2"}).code, 0);
    // Sample 10 is the first one after the widened stretch, so its note must stay out of the
    // reference.
    ASSERT_EQ(Run({"note", "add", "S1", log, "10", "outside"}).code, 0);
    // Samples are a second apart with sample 1 at 13:36:23, so the times given cover samples 2 to
    // 7; widening moves the end to sample 9 at 13:36:31, which makes 8 samples.
    const CliRun created = Run({"reference", "create", "S1", log, "--from", "2012-01-03 13:36:24",
                                "--to", "2012-01-03 13:36:29", "--name", name, "--description",
                                "from the console", "--omit", "off"});
    ASSERT_EQ(created.code, 0) << created.err.toStdString();
    const QString path = WrittenFile(created);
    ASSERT_TRUE(QFileInfo::exists(path)) << created.out.toStdString();
    const QString file = QFileInfo(path).fileName();

    // The reference file is opened directly, so this checks what was stored and not what a command
    // prints.
    const QList<TGraphNote> notes = TNotesDBManager(path).OpenNotes();
    ASSERT_EQ(notes.size(), 1);
    // The note keeps the log's sample number although the reference starts at sample 2; counted
    // from the start of the stretch it would be 4.
    EXPECT_EQ(notes[0].sampleId, 5);
    EXPECT_EQ(notes[0].text, QStringLiteral("peak"));

    const CliRun listed = Run({"references"});
    // The listed end is the widened 13:36:31, not the 13:36:29 that was asked for.
    EXPECT_TRUE(listed.out.contains(
        QStringLiteral("%1\t%2\tS1 > 0120103/133623\t2012-01-03 13:36:24.000 .. "
                       "2012-01-03 13:36:31.000\t8 samples\n")
            .arg(name, file)))
        << listed.out.toStdString();
    const CliRun info = Run({"reference", "info", name});
    ASSERT_EQ(info.code, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.contains(QStringLiteral("Filename: %1\n").arg(file)));
    EXPECT_TRUE(info.out.contains(QStringLiteral("Description: from the console\n")));
    EXPECT_TRUE(info.out.contains(QStringLiteral("Number of samples: 8\n")));
    // Both channels are there although the note was for channel 2 alone.
    EXPECT_TRUE(info.out.contains(QStringLiteral("Number of channels: 2\n")));

    // Deleted by file name here, after info found it by name; the last check asks by name again
    // and must be refused.
    EXPECT_EQ(Run({"reference", "delete", file}).code, 0);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(Run({"reference", "info", name}).code, 2);
}
