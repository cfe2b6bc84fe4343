#pragma once

#include "converter/converter_api.h"

#include <QElapsedTimer>
#include <QLibrary>
#include <QString>
#include <functional>
#include <memory>

class QTimer;

// The program's side of libconverter.so: loads it from the program folder by name, owns one
// converter handle, converts export folders into databases, reports progress on a timer of the
// calling thread and reads the last error.
class TDBConverter {
public:
    using TConvertProgressEvent = std::function<void(TDBConverter& sender, const QString& fileName,
                                                     double position, double max)>;

    // serialise: take the program-wide conversion lock (off with the switch pc).
    explicit TDBConverter(bool serialise = true, const QString& libraryPath = DefaultLibraryPath());
    ~TDBConverter();
    TDBConverter(const TDBConverter&) = delete;
    TDBConverter& operator=(const TDBConverter&) = delete;

    static QString DefaultLibraryPath();

    bool IsLoaded() const { return FLoaded; }
    // 0 converted (or already there with overwrite off), -1 failed: a missing source folder or
    // part export is refused before the library is called (error code -1, with its reason).
    int Convert(const QString& sourceFolder, const QString& destinationFolder, bool overwrite,
                const QString& dbFileName);
    int ExportLastSampleID(const QString& dbFilePath);
    float GetProgress();
    int TerminateConversion();
    int GetErrorCode();
    QString GetErrorText();
    void SetOnProgress(TConvertProgressEvent event);
    void SetProgressInterval(int milliseconds);

    // The sample number that starts the last line of an export (eight hex digits, else
    // decimal); -1 when the file cannot be read; throws EError for a text that is no number.
    static qint64 LastIDInFile(const QString& filePath);
    // The last part number that a log folder's part list export names.
    static qint64 LastLogFilesPart(const QString& logFolder);

private:
    static void RowHook(void* context);
    int Refuse(const QString& reason);
    void ProgressTimerTick();

    QLibrary FLibrary;
    bool FLoaded = false;
    bool FSerialise;
    void* FHandle = nullptr;
    QString FCurrentDbPath;
    QString FCheckError; // why Convert refused before calling the library; empty otherwise
    TConvertProgressEvent FOnProgress;
    std::unique_ptr<QTimer> FTimer;
    QElapsedTimer FSinceEvents;
    unsigned FRowsSinceClock = 0;

    decltype(&FCInitializeConverter) FInitialize = nullptr;
    decltype(&FCFinalizeConverter) FFinalize = nullptr;
    decltype(&FCConvertToDB) FConvert = nullptr;
    decltype(&ConvertToDB) FConvertPlain = nullptr;
    decltype(&GetLastSampleID) FLastSampleID = nullptr;
    decltype(&FCGetConvertProgress) FProgress = nullptr;
    decltype(&GetConvertProgress) FProgressPlain = nullptr;
    decltype(&FCGetLastError) FLastError = nullptr;
    decltype(&GetLastError) FLastErrorPlain = nullptr;
    decltype(&FCTerminateConversion) FTerminate = nullptr;
    decltype(&FCSetRowHook) FSetRowHook = nullptr;
};
