// libFuzzer target: the names in a folder that a controller exported. Each line of the input is
// a name: one starting with "/" becomes a folder of the export (without the "/"), any other a
// file. Every name that reads as a log folder must be a log name whose group and start time
// read back unchanged, since the import lists such folders in the device database; recognising
// the export and looking for its log folders never fails. Build and run with ./quorvel.sh fuzz
// [SECONDS].
#include "common/errors.h"
#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "import/folder_recognition.h"
#include "store/data_paths.h"
#include "store/log_name_converter.h"

#include <QDir>
#include <QFile>
#include <cstdint>

namespace {

// A log folder name is a log name whose parts read back as written.
void CheckName(const QString& name) {
    const TLogNameConverter converter(name);
    (void)converter.GetShortName();
    if (!IsLogName(name)) {
        FUZZ_CHECK(!IsLogFolderName(name));
        return;
    }
    try {
        QString start = TimeText(converter.GetStartTime()).left(19);
        FUZZ_CHECK(name.right(19) ==
                   start.replace(u'-', u'_').replace(u' ', u'_').replace(u':', u'_'));
        FUZZ_CHECK(converter.GetGroupNum() >= 0);
    } catch (const EError&) {
        FuzzPromiseBroken("a log name whose group or start time reads", __FILE__, __LINE__);
    }
}

bool IsPlainName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(QChar()) && name.toUtf8().size() <= 255;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
            .split(u'\n');
    const QString drive = QString::fromStdString((FuzzFolder() / "drive").string());
    const QString folder = QDir(drive).filePath(QStringLiteral("export"));
    QDir(drive).removeRecursively();
    QDir().mkpath(folder);
    for (const QString& line : lines.mid(0, 32)) {
        const bool isFolder = line.startsWith(u'/');
        const QString name = isFolder ? line.mid(1) : line;
        CheckName(name);
        if (!IsPlainName(name))
            continue;
        const QString path = QDir(folder).filePath(name);
        if (isFolder)
            QDir().mkdir(path);
        else
            QFile(path).open(QIODevice::WriteOnly);
    }

    bool needsConversion = false;
    FUZZ_CHECK(IsDeviceDir(folder, &needsConversion) == ImportFolderProblem(folder).isEmpty());
    for (const QString& name : FindUnlistedLogFolders(folder, {})) {
        FUZZ_CHECK(IsLogFolderName(name));
        CheckName(name);
    }
    const QString offered = FindExportFolderOnDrive(drive);
    FUZZ_CHECK(offered.isEmpty() || offered == folder);
    return 0;
}
