// libFuzzer target: the values of the Settings table of main.db. Each line of the input is a
// row: its first byte picks the setting, the rest is the stored text. Whatever is stored, the
// values read are ones the settings page can save again, and reading what is saved warns of
// nothing. Build and run with ./quorvel.sh fuzz [SECONDS].
#include "common/errors.h"
#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "store/app_settings.h"

#include <QDir>
#include <cstdint>

namespace {

TAppSettings& Settings() {
    static TAppSettings settings({}, QString::fromStdString((FuzzFolder() / "program").string()),
                                 QString::fromStdString((FuzzFolder() / "data").string()),
                                 QString::fromStdString((FuzzFolder() / "registry.ini").string()));
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TAppSettings& settings = Settings();
    static const TSettingValues defaults = settings;
    static_cast<TSettingValues&>(settings) = defaults;

    const QList<TSettingDescriptor>& descriptors = SettingDescriptors();
    QList<std::pair<QString, QString>> rows;
    for (const QByteArray& line :
         QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\n'))
        if (!line.isEmpty())
            rows.emplaceBack(
                descriptors[static_cast<unsigned char>(line[0]) % descriptors.size()].name,
                QString::fromUtf8(line.mid(1)));
    settings.ReadSettingRows(rows);

    const TSettingValues read = settings;
    try {
        settings.ChangeSettings(read);
    } catch (const EError&) {
        FuzzPromiseBroken("what is read from main.db, the settings page can save", __FILE__,
                          __LINE__);
    }
    QList<std::pair<QString, QString>> saved;
    for (const QString& name : TAppSettings::SettingNames())
        saved.emplaceBack(name, settings.SettingText(name));
    FUZZ_CHECK(settings.ReadSettingRows(saved).isEmpty());
    return 0;
}
