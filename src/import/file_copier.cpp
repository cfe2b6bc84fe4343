/*
 * Works through two lists in a fixed order: conversions first, then copies, whose sources may be
 * files that the conversions have just written. Run is the hub: it turns what ConvertAll or
 * CopyAll throws into a TCopyEnd and closes the progress display in either case. Stopping is
 * cooperative: Abort sets a flag, and the loops and progress callbacks throw once they see it.
 * Byte counts, level positions and detail rows are shared between the steps, so the lists must be
 * set before Run.
 */
#include "import/file_copier.h"

#include "binding/db_converter.h"
#include "common/byte_size.h"
#include "common/event_log.h"
#include "common/file_stream_progress.h"
#include "protocol/download_job.h"
#include "store/data_paths.h"
#include "store/db_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <cstdio>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Import", text);
}

} // namespace

// SourcePath is built from FileName, so FileName must stay declared before it. With source folder
// "/s/LogA" and destination "/d/LogA/part3.db", the file name is "part3.db" and the source path
// "/s/LogA/part3.db".
TCopyFileInfo::TCopyFileInfo(const QString& sourceFolder, bool needsConversion,
                             const QString& destinationPath)
    : SourceFolder(sourceFolder), NeedsConversion(needsConversion),
      DestinationPath(destinationPath), DestinationFolder(QFileInfo(destinationPath).path()),
      FileName(QFileInfo(destinationPath).fileName()),
      SourcePath(DataPaths::Join(sourceFolder, FileName)) {}

// Asks the disk at each call, and a missing file counts as 0 bytes. For a converted file the size
// therefore means something only after its conversion.
qint64 TCopyFileInfo::SourceSize() const {
    return QFileInfo(SourcePath).size();
}

QDateTime TCopyFileInfo::SourceModified() const {
    return QFileInfo(SourcePath).lastModified();
}

QString TCopyFileInfo::ShortName() const {
    return QFileInfo(DestinationFolder).fileName() + QLatin1Char('/') + FileName;
}

TFileCopier::TFileCopier(TImportSink& sink, bool serialiseConversions)
    : FSink(sink), FSerialise(serialiseConversions) {}

// Defined here because the unique_ptr needs the complete TDBConverter, which the header only
// declares.
TFileCopier::~TFileCopier() = default;

void TFileCopier::SetConversionList(QList<TCopyFileInfo> conversions) {
    FConversions = std::move(conversions);
    FConvertPhase = true;
}

QList<TLogColumn> TFileCopier::LogColumns() {
    return {
        {Tr(QT_TRANSLATE_NOOP("Import", "Info")), 0, 60, Qt::AlignLeft},
        {Tr(QT_TRANSLATE_NOOP("Import", "File")), 200, 256, Qt::AlignLeft},
        {Tr(QT_TRANSLATE_NOOP("Import", "Size")), 40, 256, Qt::AlignRight},
        {Tr(QT_TRANSLATE_NOOP("Import", "Date")), 100, 256, Qt::AlignLeft},
    };
}

QString TFileCopier::Prefix() const {
    return QStringLiteral("[%1] ").arg(FSerialNo);
}

void TFileCopier::ThrowIfAborted() const {
    if (FAbort)
        throw EAbortByUser(
            Tr(QT_TRANSLATE_NOOP("Import", "Data importing has been aborted by user.")));
}

// The flag is set before the converter is told to stop, so ConvertAll finds it as soon as Convert
// returns. While copying there is no converter, and the next CopyProgress call notices the flag.
void TFileCopier::Abort() {
    FAbort = true;
    if (FConverter)
        FConverter->TerminateConversion();
}

TCopyEnd TFileCopier::Run() {
    if (FCopies.isEmpty())
        return TCopyEnd::Done;
    FSink.LogColumns(LogColumns());
    TCopyEnd end = TCopyEnd::Done;
    try {
        if (FConvertPhase)
            ConvertAll();
        CopyAll();
    } catch (const EAbortByUser& e) {
        FSink.Event(ecInformation, Prefix() + e.Message());
        end = TCopyEnd::Aborted;
    } catch (const std::exception& e) {
        const QString message = QString::fromStdString(e.what());
        FSink.Event(ecError, Prefix() + message);
        FSink.ShowError(message);
        end = TCopyEnd::Failed;
    }
    // FCurrentConversion points into FConversions and is meant only for the conversion phase;
    // cleared, it makes ConversionProgress return without showing anything.
    FConverter.reset();
    FCurrentConversion = nullptr;
    Finish();
    return end;
}

void TFileCopier::ConvertAll() {
    FSink.TaskCaption(Prefix() + Tr(QT_TRANSLATE_NOOP("Import", "Data converting")));
    FSink.TaskDescription(
        Tr(QT_TRANSLATE_NOOP("Import", "Please wait to finish data converting...")));
    FSink.LevelNames(Tr(QT_TRANSLATE_NOOP("Import", "Current file")), QString());
    FConverter = std::make_unique<TDBConverter>(FSerialise);
    FConverter->SetOnProgress([this](TDBConverter&, const QString&, double position, double) {
        ConversionProgress(position);
    });
    FConverter->SetProgressInterval(100);
    for (const TCopyFileInfo& conversion : FConversions) {
        ThrowIfAborted();
        FCurrentConversion = &conversion;
        const int result = FConverter->Convert(
            conversion.SourceFolder, conversion.DestinationFolder, false, conversion.FileName);
        // Tested before the result, so that a conversion stopped by the user ends the run instead
        // of being reported as a conversion error.
        ThrowIfAborted();
        if (result != 0)
            LeaveOut(conversion, FConverter->GetErrorText());
    }
}

// The copy of an unconverted file would bring a missing or broken database into the data folder.
void TFileCopier::LeaveOut(const TCopyFileInfo& conversion, const QString& error) {
    const QString name = conversion.ShortName();
    const QString what = Tr(QT_TRANSLATE_NOOP("Import", "Conversion error"));
    FSink.Event(ecError, Prefix() + what + QStringLiteral(": \"%1\" (%2)").arg(name, error));
    FSink.ShowError(what + QStringLiteral(": \"%1\"\n%2").arg(name, error));
    AddDetail({what, name, QString(), QString()});
    // A conversion writes the very path that its copy reads, and the match is by exact string, so
    // both entries must build that path the same way. Removing entries is possible here because
    // CopyAll has not started its loop yet.
    FCopies.removeIf(
        [&](const TCopyFileInfo& copy) { return copy.SourcePath == conversion.DestinationPath; });
}

void TFileCopier::ConversionProgress(double position) {
    const int rounded = static_cast<int>(std::lround(position));
    // Progress such as 41.2 and then 41.4 rounds to 41 both times and is shown once.
    if (rounded == FLastShownProgress || !FCurrentConversion)
        return;
    FLastShownProgress = rounded;
    ShowLevel(0, FCurrentConversion->ShortName(), rounded);
}

void TFileCopier::CopyAll() {
    FSink.TaskCaption(Prefix() + Tr(QT_TRANSLATE_NOOP("Import", "Data importing")));
    FSink.TaskDescription(
        Tr(QT_TRANSLATE_NOOP("Import", "Please wait to finish data importing...")));
    FSink.LevelNames(Tr(QT_TRANSLATE_NOOP("Import", "All files")),
                     Tr(QT_TRANSLATE_NOOP("Import", "Current file")));
    // The sizes are summed only now because converted files did not exist before ConvertAll; an
    // earlier total would have counted them as zero.
    FTotalBytes = 0;
    for (const TCopyFileInfo& copy : FCopies)
        FTotalBytes += copy.SourceSize();
    FCopiedBytes = 0;
    for (const TCopyFileInfo& copy : FCopies) {
        ThrowIfAborted();
        CopyOne(copy);
    }
}

void TFileCopier::CopyOne(const TCopyFileInfo& copy) {
    if (copy.AddOnlyNewRows) {
        TDBManager(QString()).AddNewLogRows(copy.SourcePath, copy.DestinationPath);
        // The whole size is added although only some rows were taken over, because FTotalBytes
        // counted the whole file too.
        FCopiedBytes += copy.SourceSize();
        ++FCopiedFiles;
        AddDetail({Tr(QT_TRANSLATE_NOOP("Import", "Updated")), copy.ShortName(), QString(),
                   FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn"),
                                  FromQDateTime(copy.SourceModified()))});
        return;
    }
    QFile source(copy.SourcePath);
    if (!source.open(QIODevice::ReadOnly))
        throw EError(Tr(QT_TRANSLATE_NOOP("Import", "Could not read \"%1\": %2"))
                         .arg(QDir::toNativeSeparators(copy.SourcePath), source.errorString()));
    if (!QDir().mkpath(copy.DestinationFolder))
        throw EError(Tr(QT_TRANSLATE_NOOP("Import", "Could not create a directory")) +
                     QStringLiteral(": %1").arg(QDir::toNativeSeparators(copy.DestinationFolder)));
    // A temporary in the destination's own folder can be renamed without crossing file systems.
    // Truncate discards what an interrupted import may have left under this name.
    const QString temporary = copy.DestinationPath + QStringLiteral(".import~");
    TFileStreamProgress target(temporary);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EError(Tr(QT_TRANSLATE_NOOP("Import", "Could not write \"%1\": %2"))
                         .arg(QDir::toNativeSeparators(temporary), target.errorString()));
    // The callback may throw out of the running copy, which is how an abort takes effect in the
    // middle of a large file.
    target.SetOnProgress(
        [this, &copy](const TFileStreamProgress& stream) { CopyProgress(copy, stream); });
    qint64 copied = 0;
    try {
        copied = target.CopyAllOrRemove(source);
    } catch (const EFileError& e) {
        // The destination is the file the user knows, not its temporary.
        throw EFileError(copy.DestinationPath, e.Reason());
    }
    ReplaceFile(temporary, copy.DestinationPath);
    // Counted only after the replacement, so CopiedFiles covers finished files only. Adding the
    // bytes earlier would count them twice, as CopyProgress adds the stream position itself.
    FCopiedBytes += copied;
    ++FCopiedFiles;
    AddDetail(
        {Tr(QT_TRANSLATE_NOOP("Import", "Updated")), copy.ShortName(),
         FormatByteSizeText(copied, true),
         FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn"), FromQDateTime(copy.SourceModified()))});
}

void TFileCopier::CopyProgress(const TCopyFileInfo& copy, const TFileStreamProgress& stream) {
    ThrowIfAborted();
    // With 3000 of 10000 bytes finished and the stream at 1234, the result is 42.34, shown as
    // 42.3. A total of zero gives 100 rather than a division by zero.
    const double overall =
        FTotalBytes > 0 ? static_cast<double>(FCopiedBytes + stream.Position()) / FTotalBytes * 100
                        : 100;
    ShowLevel(0, QFileInfo(copy.DestinationFolder).fileName(), std::round(overall * 10) / 10);
    ShowLevel(1, copy.FileName, stream.Percent());
}

void TFileCopier::Finish() {
    const QString finished = Tr(QT_TRANSLATE_NOOP("Import", "Finished"));
    // The last positions are sent again with a new text, so a run stopped at 42.3 keeps its bar
    // there.
    ShowLevel(0, finished, FPositions[0]);
    ShowLevel(1, finished, FPositions[1]);
    FSink.TaskDescription(Tr(QT_TRANSLATE_NOOP("Import", "Data importing has been completed!")));
    FSink.TaskFinished();
}

void TFileCopier::ShowLevel(int level, const QString& task, double position) {
    // Remembered for Finish; level must be 0 or 1, the bounds of FPositions.
    FPositions[level] = position;
    FSink.LevelProgress(level, task, position);
}

void TFileCopier::AddDetail(const QStringList& texts) {
    FDetails << texts;
    FSink.LogLine(texts);
}

bool TFileCopier::DeleteSource() {
    const QString folder = QDir::toNativeSeparators(FSourceFolder);
    // Needs the folder from SetSourceFolder. The native separators are for the messages only; the
    // move uses the path as it was set.
    if (QFile::moveToTrash(FSourceFolder)) {
        const QString text =
            Tr(QT_TRANSLATE_NOOP("Import", "Folder \"%1\" with source data was deleted."))
                .arg(folder);
        FSink.Event(ecOperation, text);
        FSink.Information(text);
        return true;
    }
    FSink.ShowError(
        Tr(QT_TRANSLATE_NOOP("Import", "Folder \"%1\" with source data can not be deleted!"))
            .arg(folder));
    return false;
}
