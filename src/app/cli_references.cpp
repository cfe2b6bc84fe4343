/*
 * Manages the library of reference logs: listing, creating, describing and deleting them. Each
 * command loads the library through one helper before using it. The index gives names and files,
 * while further details need a separate read per reference. Info and delete accept either a file
 * name or a display name and share one lookup, which refuses an ambiguous name. Creation selects
 * samples from a log as the other range commands do and hands them to the library.
 */
#include "app/cli_commands.h"

#include "references/ref_db_manager.h"
#include "references/ref_info.h"
#include "references/reference_library.h"
#include "store/log_name_converter.h"

namespace {

TReferenceLibrary& LoadedReferences(TCliContext& context) {
    TReferenceLibrary& references = context.Session().References();
    references.Load(true);
    return references;
}

// The reference of a file name, else of a name that only one reference bears.
std::shared_ptr<TLogReference> NamedReference(const TReferenceLibrary& references,
                                              const QString& nameOrFile) {
    // A file name wins over a display name, so a reference whose display name equals another's
    // file name is reached by its own file name.
    if (std::shared_ptr<TLogReference> byFile = references.Find(nameOrFile))
        return byFile;
    std::shared_ptr<TLogReference> found;
    for (const auto& reference : references.List()) {
        if (reference->settings.name != nameOrFile)
            continue;
        // The loop runs on after the first hit to catch a second one. Taking the first would let a
        // delete remove the wrong reference when two share a name.
        if (found)
            throw ECliUsage(
                TCli::tr("several references are named %1; give the file name").arg(nameOrFile));
        found = reference;
    }
    if (!found)
        throw ECliUsage(TCli::tr("no reference %1").arg(nameOrFile));
    return found;
}

// An origin without a log name skips the name converter and leaves the part after the arrow blank:
// serial 4711 alone gives "4711 > ".
QString OriginText(const TRefOriginData& origin) {
    const QString log =
        origin.logName.isEmpty() ? QString() : TLogNameConverter(origin.logName).GetShortName();
    return QStringLiteral("%1 > %2").arg(origin.deviceSerial, log);
}

int CreateReference(TCliContext& context, TCliArguments& arguments) {
    const TCliRange range = TakeRange(context, arguments);
    const std::optional<QString> name = arguments.TakeValue(QStringLiteral("--name"));
    const QString description =
        arguments.TakeValue(QStringLiteral("--description")).value_or(QString());
    const QStringList names = arguments.Positionals(2);
    // Both ends are required here although the range itself allows them to be absent. The message
    // for an empty selection below dereferences both.
    if (!range.from || !range.to)
        throw ECliUsage(TCli::tr("--from and --to are needed"));
    if (!name || name->trimmed().isEmpty())
        throw ECliUsage(TCli::tr("--name is needed"));
    TGroupLog* log = nullptr;
    const TSelectionResult result = SelectRange(context, names, range, log);
    // Besides telling the user, this keeps the row range valid: with no rows the last index
    // further down would become -1.
    if (result.buffer.Rows().isEmpty())
        throw EError(TCli::tr("no samples between %1 and %2")
                         .arg(TimeText(*range.from), TimeText(*range.to)));
    // As "Create reference" with all generated data of a graph that shows every channel.
    TReferenceRequest request;
    // The trimmed text only served the check for emptiness; the name is stored as typed, including
    // outer spaces.
    request.name = *name;
    request.description = description;
    for (const TChannel* channel : log->Channels)
        request.channelIds << channel->ID();
    // First and last are row indexes into the buffer, both inclusive: 500 selected rows give 0 and
    // 499, which covers the whole selection.
    request.first = 0;
    request.last = int(result.buffer.Rows().size()) - 1;
    // The selection decides how many samples make a group, so the value is taken from there and
    // not from the arguments.
    request.groupSize = result.selection.groupSize;
    // The library is loaded only now, after the arguments are checked and samples are known to
    // exist.
    TReferenceLibrary& references = LoadedReferences(context);
    const std::shared_ptr<TLogReference> created = references.Create(*log, result.buffer, request);
    if (!created)
        throw EError(TCli::tr("the reference could not be created"));
    context.out << TCli::tr("written %1")
                       .arg(TRefDBManager(references.Folder()).FilePath(created->fileName))
                << '\n';
    return 0;
}

int PrintReferenceInfo(TCliContext& context, const QString& nameOrFile) {
    TReferenceLibrary& references = LoadedReferences(context);
    const std::shared_ptr<TLogReference> reference = NamedReference(references, nameOrFile);
    // The lookup supplies the library's entry, and this read fills in the details the rows below
    // print, so it has to come first.
    if (!references.ReadInfo(*reference))
        throw EError(TCli::tr("the reference %1 cannot be read").arg(reference->fileName));
    for (const auto& [label, value] : ReferenceInfoRows(*reference))
        context.out << label << ' ' << value << '\n';
    return 0;
}

int DeleteReference(TCliContext& context, const QString& nameOrFile) {
    TReferenceLibrary& references = LoadedReferences(context);
    // The name is copied out because both messages need it after the delete, when the library may
    // no longer hold the entry.
    const QString fileName = NamedReference(references, nameOrFile)->fileName;
    QString error;
    if (!references.Delete(fileName, &error))
        throw EError(QStringLiteral("%1: %2").arg(fileName, error));
    context.out << TCli::tr("deleted %1").arg(fileName) << '\n';
    return 0;
}

} // namespace

int RunReferencesCommand(TCliContext& context, TCliArguments& arguments) {
    // Asks for no words at all; the command has no arguments to pass on.
    arguments.Positionals(0);
    TReferenceLibrary& references = LoadedReferences(context);
    // The index holds names only; the origin, range and count are in each file.
    for (const auto& r : references.List()) {
        references.ReadInfo(*r);
        context.out << r->settings.name << '\t' << r->fileName << '\t' << OriginText(r->origin)
                    << '\t' << TimeText(r->startTime) << " .. " << TimeText(r->endTime) << '\t'
                    << TCli::tr("%1 samples").arg(r->sampleCount) << '\n';
    }
    return 0;
}

int RunReferenceCommand(TCliContext& context, TCliArguments& arguments) {
    // The action is taken off first, so the helpers and the calls below count only the words
    // behind it.
    const QString action = arguments.TakeFirst();
    if (action == QLatin1String("create"))
        return CreateReference(context, arguments);
    if (action == QLatin1String("info"))
        return PrintReferenceInfo(context, arguments.Positionals(1)[0]);
    if (action == QLatin1String("delete"))
        return DeleteReference(context, arguments.Positionals(1)[0]);
    throw ECliUsage(TCli::tr("expected create, info or delete"));
}
