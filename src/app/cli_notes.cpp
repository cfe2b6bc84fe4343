/*
 * Lists, adds and deletes the notes of one log, named by device serial and log name. The note
 * command takes its action word first and leaves the remaining arguments to the chosen action.
 * Listing and both actions work through a TLogNotes built on the log in the loaded session.
 */
#include "app/cli_commands.h"

#include "graph/log_notes.h"

namespace {

// Expects the serial in names[0] and the log name in names[1], so callers take their positional
// arguments first. The log is not a copy but the one FindLog returned.
TGroupLog& NamedLog(TCliContext& context, const QStringList& names) {
    TGroupLog* log = context.LoadedSession().FindLog(names[0], names[1]);
    if (!log)
        throw ECliUsage(TCli::tr("no log %1 of device %2").arg(names[1], names[0]));
    return *log;
}

// Accepts 0 and above; "-1", "abc" and an empty text all end in the same error.
qint64 SampleNumber(const QString& text) {
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    if (!ok || id < 0)
        throw ECliUsage(TCli::tr("sample number %1 is not a whole number").arg(text));
    return id;
}

// Gives 0 when the option is absent. The range starts at 1, so a typed 0 is refused instead of
// passing for a missing option.
int ChannelOption(TCliArguments& arguments) {
    return arguments.TakeInt(QStringLiteral("--channel"), 1, 9999).value_or(0);
}

// The note's channel as the legend numbers it, or "all channels".
QString ChannelText(const TLogNotes& notes, const TGraphNote& note) {
    const int number = notes.ChannelNumber(note);
    return number > 0 ? TCli::tr("channel %1").arg(number) : TCli::tr("all channels");
}

// An id that the settings do not hold is shown as the bare number, so the note is still listed.
QString TypeText(const TNoteAppearances& types, int id) {
    const TNoteAppearance* type = types.FindByID(id);
    return type ? QStringLiteral("%1 %2").arg(id).arg(type->Name) : QString::number(id);
}

// Without --type the first appearance in the settings is used, or 0 when there is none. The four
// positional arguments are serial, log, sample number and text; they are taken after the options
// because Positionals accepts nothing else in what is left.
int AddNote(TCliContext& context, TCliArguments& arguments) {
    const int channel = ChannelOption(arguments);
    const TNoteAppearances& types = context.Session().Settings().NoteAppearances;
    const int firstType = types.Count() > 0 ? types.Item(0)->ID : 0;
    const int type = arguments.TakeInt(QStringLiteral("--type"), 0, 9999).value_or(firstType);
    const QStringList names = arguments.Positionals(4);
    const qint64 sample = SampleNumber(names[2]);
    TLogNotes notes(NamedLog(context, names));
    // A file error passes through unchanged, while any other EError becomes a mistake in the
    // command line, which changes the exit code. The EFileError handler has to stay first, or the
    // general one would catch it.
    try {
        notes.Add(sample, channel, type, names[3], types);
    } catch (const EFileError&) {
        throw;
    } catch (const EError& e) {
        throw ECliUsage(e.Message());
    }
    context.out << TCli::tr("note added on sample %1").arg(sample) << '\n';
    return 0;
}

// Takes the same arguments as adding, less the text and --type, and sorts errors the same way.
int DeleteNote(TCliContext& context, TCliArguments& arguments) {
    const int channel = ChannelOption(arguments);
    const QStringList names = arguments.Positionals(3);
    const qint64 sample = SampleNumber(names[2]);
    TLogNotes notes(NamedLog(context, names));
    try {
        notes.Delete(sample, channel);
    } catch (const EFileError&) {
        throw;
    } catch (const EError& e) {
        throw ECliUsage(e.Message());
    }
    context.out << TCli::tr("note deleted on sample %1").arg(sample) << '\n';
    return 0;
}

} // namespace

int RunNotesCommand(TCliContext& context, TCliArguments& arguments) {
    const QStringList names = arguments.Positionals(2);
    const TLogNotes notes(NamedLog(context, names));
    const TNoteAppearances& types = context.Session().Settings().NoteAppearances;
    // One line per note with five tab-separated fields: sample number, time, channel, type and
    // text.
    for (const TGraphNote& note : notes.List())
        context.out << note.sampleId << '\t' << TimeText(note.timeStamp) << '\t'
                    << ChannelText(notes, note) << '\t' << TypeText(types, note.apprId) << '\t'
                    << note.text << '\n';
    return 0;
}

int RunNoteCommand(TCliContext& context, TCliArguments& arguments) {
    const QString action = arguments.TakeFirst();
    if (action == QLatin1String("add"))
        return AddNote(context, arguments);
    if (action == QLatin1String("delete"))
        return DeleteNote(context, arguments);
    throw ECliUsage(TCli::tr("expected add or delete"));
}
