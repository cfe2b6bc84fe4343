#include "binding/db_converter.h"

#include "common/errors.h"
#include "common/wildcard.h"
#include "platform/system_info.h"
#include "store/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <mutex>

namespace {

// Conversions of this program run one at a time, whatever thread starts them.
std::mutex ConversionLock;

// False when the library lacks the name, which ends the && chain in the constructor.
template <class F> bool Bind(QLibrary& library, const char* name, F& function) {
    function = reinterpret_cast<F>(library.resolve(name));
    return function != nullptr;
}

QByteArray Path(const QString& path) {
    return QFile::encodeName(path);
}

// Both "/data" and "/data//" become "/data/", so that Convert can append file names directly.
QString WithDelimiter(const QString& folder) {
    QString result = folder;
    while (result.endsWith(QLatin1Char('/')) && result.size() > 1)
        result.chop(1);
    return result + QLatin1Char('/');
}

} // namespace

QString TDBConverter::DefaultLibraryPath() {
    return QDir(ProgramFolder()).filePath(QStringLiteral("libconverter.so"));
}

TDBConverter::TDBConverter(bool serialise, const QString& libraryPath)
    : FLibrary(libraryPath), FSerialise(serialise) {
    if (!FLibrary.load())
        return;
    // All or nothing: one missing function unloads the library, and no other method then calls
    // through the pointers.
    FLoaded = Bind(FLibrary, "FCInitializeConverter", FInitialize) &&
              Bind(FLibrary, "FCFinalizeConverter", FFinalize) &&
              Bind(FLibrary, "FCConvertToDB", FConvert) &&
              Bind(FLibrary, "ConvertToDB", FConvertPlain) &&
              Bind(FLibrary, "GetLastSampleID", FLastSampleID) &&
              Bind(FLibrary, "FCGetConvertProgress", FProgress) &&
              Bind(FLibrary, "GetConvertProgress", FProgressPlain) &&
              Bind(FLibrary, "FCGetLastError", FLastError) &&
              Bind(FLibrary, "GetLastError", FLastErrorPlain) &&
              Bind(FLibrary, "FCTerminateConversion", FTerminate) &&
              Bind(FLibrary, "FCSetRowHook", FSetRowHook);
    if (!FLoaded) {
        FLibrary.unload();
        return;
    }
    FInitialize(&FHandle);
    // The library keeps this object's address as the hook's context, so the object must stay where
    // it is; copying is disabled in the class.
    FSetRowHook(FHandle, &TDBConverter::RowHook, this);
}

TDBConverter::~TDBConverter() {
    if (FLoaded) {
        // The handle is released first, since FFinalize points into the library being unloaded.
        FFinalize(&FHandle);
        FLibrary.unload();
    }
}

// Runs the converting thread's events now and then, so that its timers (the progress timer
// among them) and windows keep working during a conversion. The clock is read every 64 rows
// (a few dozen microseconds): read at every row it cost 3 % of a conversion.
void TDBConverter::RowHook(void* context) {
    auto* self = static_cast<TDBConverter*>(context);
    if (++self->FRowsSinceClock < 64)
        return;
    self->FRowsSinceClock = 0;
    if (!QCoreApplication::instance() || self->FSinceEvents.elapsed() < 10)
        return;
    self->FSinceEvents.restart();
    QCoreApplication::processEvents();
}

int TDBConverter::Convert(const QString& sourceFolder, const QString& destinationFolder,
                          bool overwrite, const QString& dbFileName) {
    // Otherwise an earlier refusal would hide the library's error from this run.
    FCheckError.clear();
    if (!FLoaded)
        return -1;
    if (!QFileInfo(sourceFolder).isDir())
        return Refuse(QCoreApplication::translate("Converter", "The folder \"%1\" does not exist.")
                          .arg(sourceFolder));
    QDir().mkpath(destinationFolder);
    const QString source = WithDelimiter(sourceFolder);
    const QString destination = WithDelimiter(destinationFolder);
    const QString target = destination + dbFileName;
    // A non-empty database counts as already converted unless overwrite is set. An empty file is
    // removed and converted again even with overwrite off.
    if (QFileInfo::exists(target)) {
        if (!overwrite && QFileInfo(target).size() > 0)
            return 0;
        QFile::remove(target);
    }
    // For part12.db the source folder must hold part12.db_raster, part12.db_samples and
    // part12.db_timestamp. Only the samples must also be non-empty.
    if (MatchesWildcard(QStringLiteral("part*.db"), dbFileName)) {
        const QString exports = source + dbFileName;
        const QFileInfo samples(exports + QStringLiteral("_samples"));
        if (!QFileInfo::exists(exports + QStringLiteral("_raster")) || !samples.exists() ||
            samples.size() == 0 || !QFileInfo::exists(exports + QStringLiteral("_timestamp")))
            return Refuse(QCoreApplication::translate(
                              "Converter", "The exports of \"%1\" in \"%2\" are missing or empty.")
                              .arg(dbFileName, sourceFolder));
    }
    // The timer can only fire from within RowHook, because this thread does not return to its
    // event loop until the library is done.
    if (FTimer)
        FTimer->start();
    FCurrentDbPath = target;
    FSinceEvents.start();
    int result;
    if (FSerialise) {
        // The lock is held for the whole conversion and is not recursive, so a handler run by
        // RowHook must not start another serialised conversion on this thread.
        std::lock_guard<std::mutex> lock(ConversionLock);
        result = FConvert(FHandle, Path(source).constData(), Path(destination).constData(),
                          Path(dbFileName).constData());
    } else {
        result = FConvert(FHandle, Path(source).constData(), Path(destination).constData(),
                          Path(dbFileName).constData());
    }
    if (FTimer)
        FTimer->stop();
    return result;
}

int TDBConverter::Refuse(const QString& reason) {
    FCheckError = reason;
    return -1;
}

int TDBConverter::ExportLastSampleID(const QString& dbFilePath) {
    if (!FLoaded)
        return -1;
    return FLastSampleID(Path(dbFilePath).constData());
}

float TDBConverter::GetProgress() {
    return FLoaded ? FProgress(FHandle) : -1.0f;
}

int TDBConverter::TerminateConversion() {
    return FLoaded ? FTerminate(FHandle) : -1;
}

int TDBConverter::GetErrorCode() {
    if (!FLoaded || !FCheckError.isEmpty())
        return -1;
    return FLastError(FHandle, nullptr);
}

// The order matters: without the library there is no handle to ask, and after a refusal the
// library knows nothing of the failure.
QString TDBConverter::GetErrorText() {
    if (!FLoaded)
        return QCoreApplication::translate("Converter", "The conversion library \"%1\" could not "
                                                        "be loaded: %2")
            .arg(FLibrary.fileName(), FLibrary.errorString());
    if (!FCheckError.isEmpty())
        return FCheckError;
    const char* text = nullptr;
    FLastError(FHandle, &text);
    return text ? QString::fromLocal8Bit(text) : QString();
}

// An empty event destroys the timer and with it the interval. Replacing one event by another keeps
// both.
void TDBConverter::SetOnProgress(TConvertProgressEvent event) {
    if (!event) {
        FTimer.reset();
        FOnProgress = nullptr;
        return;
    }
    if (!FTimer) {
        FTimer = std::make_unique<QTimer>();
        QObject::connect(FTimer.get(), &QTimer::timeout, [this] { ProgressTimerTick(); });
    }
    FOnProgress = std::move(event);
}

// Has an effect only after SetOnProgress has created the timer.
void TDBConverter::SetProgressInterval(int milliseconds) {
    if (FTimer)
        FTimer->setInterval(milliseconds);
}

void TDBConverter::ProgressTimerTick() {
    if (!FOnProgress)
        return;
    const float progress = GetProgress();
    // -1 is GetProgress's value for a library that is not loaded and is not reported as progress.
    if (progress != -1.0f)
        FOnProgress(*this, FCurrentDbPath, progress, 100.0);
}

// Searches backwards for the line break before the last line. Each round steps back two, reads one
// byte and ends one past it, a net step of one. The search starts at the second last byte, so a
// closing line break is skipped. In "1\ta\n2\tb\n" the break at offset 3 is found, and reading
// starts at offset 4.
qint64 TDBConverter::LastIDInFile(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 1)
        return -1;
    qint64 position = file.size() - 1;
    bool lineBreak = false;
    char c = 0;
    while (!lineBreak && position >= 2) {
        position -= 2;
        file.seek(position);
        lineBreak = file.getChar(&c) && c == '\n';
        ++position;
    }
    // No break was found, so the file's first line is also its last.
    if (!lineBreak)
        position = 0;
    file.seek(position);
    // Ten bytes bound the number; it ends at the first tab among them, or takes all of them when
    // there is none.
    const QByteArray bytes = file.read(10);
    const QByteArray text =
        bytes.left(bytes.indexOf('\t') < 0 ? bytes.size() : bytes.indexOf('\t'));
    bool ok = false;
    // The length alone chooses the base: "0000001F" is read as hexadecimal 31, "31" as decimal.
    const qint64 value = text.toLongLong(&ok, text.size() == 8 ? 16 : 10);
    if (!ok)
        throw EError(QCoreApplication::translate("Converter", "'%1' is not a valid sample number")
                         .arg(QString::fromLatin1(text)));
    return value;
}

// Takes the number from the last line of log.db_log_files, with LastIDInFile's -1 and exception.
qint64 TDBConverter::LastLogFilesPart(const QString& logFolder) {
    return LastIDInFile(DataPaths::Join(logFolder, QStringLiteral("log.db_log_files")));
}
