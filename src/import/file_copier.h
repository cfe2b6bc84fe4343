#pragma once

#include "import/import_sink.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

class TDBConverter;
class TFileStreamProgress;

// One entry of an import's work list: the database at DestinationPath, made from the text
// exports in SourceFolder (a conversion) or copied from the file of the same name there (a copy).
struct TCopyFileInfo {
    TCopyFileInfo(const QString& sourceFolder, bool needsConversion,
                  const QString& destinationPath);

    QString SourceFolder;
    bool NeedsConversion = false;
    QString DestinationPath;
    QString DestinationFolder;
    QString FileName;
    QString SourcePath; // SourceFolder and FileName
    // A log database that must not replace the destination's: only the rows that the
    // destination lacks are added to it.
    bool AddOnlyNewRows = false;

    qint64 SourceSize() const;
    QDateTime SourceModified() const;
    // The destination folder's own name and the file name: how lists and messages name it.
    QString ShortName() const;
};

enum class TCopyEnd { Done, Failed, Aborted };

// Carries out an import's work lists: converts the listed databases into the scratch folder,
// then copies the listed files into the data folder, each written beside its target and renamed
// over it when complete. A failed conversion leaves its file out of the copies; a failed copy
// ends the copying and keeps what was copied before it.
class TFileCopier {
public:
    TFileCopier(TImportSink& sink, bool serialiseConversions);
    ~TFileCopier();
    TFileCopier(const TFileCopier&) = delete;
    TFileCopier& operator=(const TFileCopier&) = delete;

    void SetSerialNo(const QString& serialNo) { FSerialNo = serialNo; }
    void SetSourceFolder(const QString& folder) { FSourceFolder = folder; }
    void SetConversionList(QList<TCopyFileInfo> conversions);
    void SetCopyList(QList<TCopyFileInfo> copies) { FCopies = std::move(copies); }

    // Does nothing without copies.
    TCopyEnd Run();
    // From an event handler while Run goes on: the running conversion or copy stops.
    void Abort();
    // Moves the imported folder to the desktop's trash; false, with an error box, when it stays.
    bool DeleteSource();

    static QList<TLogColumn> LogColumns();
    // "Updated" for each copied file, "Conversion error" for each file left out.
    const QList<QStringList>& Details() const { return FDetails; }
    int CopiedFiles() const { return FCopiedFiles; }

private:
    void ConvertAll();
    void LeaveOut(const TCopyFileInfo& conversion, const QString& error);
    void ConversionProgress(double position);
    void CopyAll();
    void CopyOne(const TCopyFileInfo& copy);
    void CopyProgress(const TCopyFileInfo& copy, const TFileStreamProgress& stream);
    void Finish();
    void ShowLevel(int level, const QString& task, double position);
    void AddDetail(const QStringList& texts);
    void ThrowIfAborted() const;
    QString Prefix() const;

    TImportSink& FSink;
    bool FSerialise;
    QString FSerialNo;
    QString FSourceFolder;
    bool FConvertPhase = false;
    QList<TCopyFileInfo> FConversions;
    QList<TCopyFileInfo> FCopies;
    std::unique_ptr<TDBConverter> FConverter; // only while converting
    const TCopyFileInfo* FCurrentConversion = nullptr;
    int FLastShownProgress = -1;
    qint64 FTotalBytes = 0;
    qint64 FCopiedBytes = 0;
    double FPositions[2] = {0, 0};
    int FCopiedFiles = 0;
    QList<QStringList> FDetails;
    std::atomic<bool> FAbort{false};
};
