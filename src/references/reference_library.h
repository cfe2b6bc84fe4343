#pragma once

#include "store/log_reference.h"

#include <QObject>
#include <QSet>
#include <memory>

class TGroupLog;
class TSampleBuffer;

// What "Create reference" takes from a generated result.
struct TReferenceRequest {
    QString name;
    QString description;
    QSet<int> channelIds; // of the shown channels
    int first = 0;        // result rows, from 0
    int last = -1;
    qint64 groupSize = 1;
};

// The references folder as the program and quorvel-cli use it: the index read into a list, and
// the creation, editing and deletion of reference files. Tells Changed after each change.
class TReferenceLibrary : public QObject {
    Q_OBJECT
public:
    explicit TReferenceLibrary(QString folder) : FFolder(std::move(folder)) {}

    const QString& Folder() const { return FFolder; }
    // The index read again, scanning the folder for new files first with scan.
    void Load(bool scan);
    const TLogReferences& List() const { return FReferences; }
    std::shared_ptr<TLogReference> Find(const QString& fileName) const;
    // A new reference file from a generated result of the log, with the notes of its samples;
    // the list is read again and holds it.
    std::shared_ptr<TLogReference> Create(TGroupLog& log, const TSampleBuffer& samples,
                                          const TReferenceRequest& request);
    bool ReadInfo(TLogReference& reference) const;
    TSampleBuffer Samples(const TLogReference& reference) const;
    // A reference keeps its notes in its own file.
    QString NotesPath(const TLogReference& reference) const;
    // A new name or description: written into the file and the index; false when unchanged.
    bool Edit(TLogReference& reference, const QString& name, const QString& description);
    // Deletes the file; false with the system's reason in error. Its index row stays.
    bool Delete(const QString& fileName, QString* error);

signals:
    void Changed();

private:
    QString FFolder;
    TLogReferences FReferences;
};
