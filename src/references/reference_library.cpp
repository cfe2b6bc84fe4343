/*
 * Holds the list of references in memory and keeps it in step with the folder, using a short-lived
 * TRefDBManager for each operation. Load replaces the whole list with new objects from the index,
 * so a pointer obtained earlier stays valid for its holder but is no longer the one in the list.
 * Create ends with such a reload, while Edit changes the object it is given and Delete takes the
 * entry out directly.
 */
#include "references/reference_library.h"

#include "presentation/sample_selection.h"
#include "references/ref_db_manager.h"
#include "store/data_paths.h"
#include "store/device.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// A log without a group or device gets zeros and empty strings for those fields.
TRefOriginData OriginOf(const TGroupLog& log, qint64 groupSize) {
    TRefOriginData origin;
    const TGroup* group = log.ParentGroup;
    const TDevice* device = group ? group->ParentDevice : nullptr;
    origin.deviceId = device ? device->DevID() : 0;
    origin.deviceSerial = device ? device->SerialNo() : QString();
    origin.deviceName = device ? device->Name() : QString();
    origin.groupNum = group ? group->Num() : 0;
    origin.groupName = group ? group->Name() : QString();
    origin.logName = log.LogName();
    origin.logDesc = log.LogDesc();
    origin.logStructPath = log.StructPath();
    // Each result row stands for groupSize samples, so the period grows with it: 2 seconds in
    // groups of 10 are stored as 20.
    origin.minLogPeriod = log.GetLogMinPeriod() * static_cast<double>(groupSize);
    origin.maxLogPeriod = log.GetLogMaxPeriod() * static_cast<double>(groupSize);
    return origin;
}

} // namespace

void TReferenceLibrary::Load(bool scan) {
    const TRefDBManager refs(FFolder);
    // The result of the scan is not used: an empty folder or a scan that stopped early still leads
    // to the list being read.
    if (scan)
        refs.ScanReferenceFolder(true);
    FReferences = refs.LoadReferenceList();
    emit Changed();
}

std::shared_ptr<TLogReference> TReferenceLibrary::Find(const QString& fileName) const {
    for (const auto& reference : FReferences)
        if (reference->fileName == fileName)
            return reference;
    return nullptr;
}

std::shared_ptr<TLogReference> TReferenceLibrary::Create(TGroupLog& log,
                                                         const TSampleBuffer& samples,
                                                         const TReferenceRequest& request) {
    const TRefDBManager refs(FFolder);
    TLogReference r;
    r.creationTime = NowDateTime();
    // Two references made within a millisecond still get files of their own.
    while (QFileInfo::exists(refs.FilePath(TLogReference::FileNameFor(r.creationTime))))
        r.creationTime += 0.001 / SecondsPerDay;
    // Taken only after the loop has settled the time, because the file name and the stored
    // creation time must agree.
    r.fileName = TLogReference::FileNameFor(r.creationTime);
    r.groupSizeFactor = request.groupSize;
    r.origin = OriginOf(log, request.groupSize);
    r.settings.name = request.name;
    r.settings.description = request.description;
    r.settings.commonScale = log.CommonScale();
    // Collects positions, not IDs: with channel IDs 4, 7 and 9 and a request for 4 and 9 it holds
    // 0 and 2. WriteSamples uses them as indexes into a row's values, so those must follow the
    // order of log.Channels.
    QList<int> valueIndexes;
    for (int k = 0; k < log.Channels.Count(); ++k)
        if (request.channelIds.contains(log.Channels.Item(k)->ID()))
            valueIndexes << k;
    // No channel at all leaves no filter: an empty set must not mean every channel.
    if (!valueIndexes.isEmpty())
        r.settings.channels.CopyFrom(log.Channels, false, request.channelIds);
    refs.WriteReference(r, samples, request.first, request.last, valueIndexes,
                        DataPaths::NotesDatabase(log.DevLogConfDir()));
    // Registering reads the finished file, so it has to follow the write; an exception there
    // leaves index and list untouched. The object returned comes from the reloaded list and
    // carries only index data until ReadInfo is called.
    refs.RegisterReference(r.fileName);
    Load(false);
    return Find(r.fileName);
}

bool TReferenceLibrary::ReadInfo(TLogReference& reference) const {
    return TRefDBManager(FFolder).ReadReferenceInfo(reference);
}

TSampleBuffer TReferenceLibrary::Samples(const TLogReference& reference) const {
    return TRefDBManager(FFolder).ReadSamples(reference);
}

QString TReferenceLibrary::NotesPath(const TLogReference& reference) const {
    return TRefDBManager(FFolder).FilePath(reference.fileName);
}

bool TReferenceLibrary::Edit(TLogReference& reference, const QString& name,
                             const QString& description) {
    const TRefDBManager refs(FFolder);
    bool changed = false;
    if (name != reference.settings.name) {
        reference.settings.name = name;
        refs.WriteReferenceSetting(reference, QStringLiteral("Settings.Name"), name);
        changed = true;
    }
    if (description != reference.settings.description) {
        reference.settings.description = description;
        refs.WriteReferenceSetting(reference, QStringLiteral("Settings.Description"), description);
        changed = true;
    }
    // One registration after both writes brings the index up to date for name and description
    // together.
    if (changed && refs.RegisterReference(reference.fileName))
        emit Changed();
    return changed;
}

bool TReferenceLibrary::Delete(const QString& fileName, QString* error) {
    QFile file(TRefDBManager(FFolder).FilePath(fileName));
    // On failure the reason is written through error, which must therefore not be null; the list
    // stays as it was.
    if (!file.remove()) {
        *error = file.errorString();
        return false;
    }
    // The index row may remain because LoadReferenceList skips rows whose file is gone.
    FReferences.erase(std::remove_if(FReferences.begin(), FReferences.end(),
                                     [&](const auto& r) { return r->fileName == fileName; }),
                      FReferences.end());
    emit Changed();
    return true;
}
