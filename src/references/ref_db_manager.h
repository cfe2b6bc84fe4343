#pragma once

#include "store/log_reference.h"

#include <QList>
#include <QString>

class TSampleBuffer;

// The references folder: the reference files and their index main_refs.db.
class TRefDBManager {
public:
    explicit TRefDBManager(const QString& folder);

    QString FilePath(const QString& fileName) const;
    void CreateReferenceFile(const QString& path, int channels) const;
    // The reference's settings, channels and the result rows first..last (from 0) in one
    // transaction, value m of a row taken from samples' value valueIndexes[m]; then the notes of
    // notesSource that fall on them. Written beside the final name and renamed when complete,
    // so a failure leaves no reference behind.
    void WriteReference(const TLogReference& reference, const TSampleBuffer& samples, int first,
                        int last, const QList<int>& valueIndexes, const QString& notesSource) const;
    // Refreshes the file's index row (keeping its ID); false when the file is missing.
    bool RegisterReference(const QString& fileName) const;
    // Registers the reference files of the folder (only those not yet listed, with onlyNew).
    bool ScanReferenceFolder(bool onlyNew) const;
    // The listed references whose files exist, in index order.
    TLogReferences LoadReferenceList() const;
    // Settings, sample count and channels from the reference's file; false when it is missing.
    bool ReadReferenceInfo(TLogReference& reference) const;
    void WriteReferenceSetting(const TLogReference& reference, const QString& name,
                               const QString& value) const;
    // The reference's samples as a result set.
    TSampleBuffer ReadSamples(const TLogReference& reference) const;

private:
    QString FFolder;
};
