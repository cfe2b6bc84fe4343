#pragma once

#include "platform/registry.h"
#include "platform/system_info.h"
#include "store/note_appearance.h"

#include <QString>
#include <QStringList>
#include <functional>

struct TWindowPos {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
};

// The installation's folders, the user's application settings (Settings table of main.db), the
// note styles and the command-line switches. One instance serves the whole program.
class TAppSettings {
public:
    // dataFolderOverride names the data folder for this run only (--data): it is neither taken
    // from nor written to the registry. Throws EError when the data folder is no folder.
    TAppSettings(const QStringList& arguments, const QString& programFolder = ::ProgramFolder(),
                 const QString& dataFolderOverride = QString(),
                 const QString& registryPath = TRegistry::DefaultPath());

    void ReadSettings();
    void WriteSettings();
    void ReadNoteAppearances();
    void WriteNoteAppearances();
    QString GetSetting(const QString& name);
    void SetSetting(const QString& name, const QString& value);
    // " [/m /test]" for the switches that are on, empty for none.
    QString SwitchCaptionText() const;

    QString GetDataFolder();
    void SetDataFolder(const QString& folder);
    QString GetConfigFolder();
    QString GetInstallLanguage();
    bool IsFirstRunAfterInstall();
    void ClearFirstRunAfterInstall();

    // "-name" or "/name", any case.
    static bool HasSwitch(const QStringList& arguments, const QString& name);
    // Registry key of this installation: "Loc_{" + MD5 of the program folder + "}".
    QString InstallationKey() const;

    // The Settings keys that can be listed and changed, in the order they are written.
    static QStringList SettingNames();
    QString SettingText(const QString& name) const;
    // Changes one setting by its key, with the range rules of the settings page; throws EError
    // for an unknown key or a value out of range.
    void ChangeSetting(const QString& name, const QString& value);

    QString ProgramFolder;
    QString DataFolder;
    QString RefsFolder;
    QString Language;
    QString PrintBannerPath; // the picture itself is loaded where reports are printed
    bool OmitSamplesMode = false;
    int DataDisplayStyle = 0;
    int MaxMeasShow = 40000;
    QString TCPDefaultDomain = QStringLiteral("localhost");
    QString TCPFirstIP = QStringLiteral("127.0.0.1");
    int TCPDefaultPort = 80;
    int CMAskIntervalMS = 15000;
    int CMAVGCalcMethod = 0;
    TWindowPos WindowPos; // the desktop program sets it from its window before writing
    TNoteAppearances NoteAppearances;

    bool SwitchE = false;
    bool SwitchHsp = false;
    bool SwitchNdt = false;
    bool SwitchPc = false;
    bool SwitchTest = false;

private:
    void EnsureMainTables();
    void EnsureRefsDatabase();

    QStringList FArguments;
    TRegistry FRegistry;
    QString FDataFolderOverride;
};

// One setting of the Settings table: how its stored text is read (a text that does not read
// keeps the field), how a user's text is checked and taken (empty when it cannot be changed),
// and the text that is written and shown.
struct TSettingDescriptor {
    QString name;
    std::function<void(TAppSettings&, const QString&)> read;
    std::function<void(TAppSettings&, const QString&)> change;
    std::function<QString(const TAppSettings&)> text;
};

// Every setting, in the order they are written.
const QList<TSettingDescriptor>& SettingDescriptors();
