#pragma once

#include "common/system_info.h"
#include "shell/platform_registry.h"
#include "store/note_appearance.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TMessageSink;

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
    // from nor written to the registry.
    TAppSettings(const QStringList& arguments, TMessageSink* sink = nullptr,
                 const QString& programFolder = ::ProgramFolder(),
                 const QString& dataFolderOverride = QString(),
                 const QString& registryPath = TRegistry::DefaultPath());

    void ReadSettings();
    void WriteSettings();
    void ReadNoteAppearances();
    void WriteNoteAppearances();
    QString GetSetting(const QString& name);
    void SetSetting(const QString& name, const QString& value);
    // From then on WriteSettings takes the window's position from this source.
    void AttachMainWindow(std::function<TWindowPos()> positionSource);
    // Loads the report banner; a file that does not load is reported and leaves no banner, but
    // its path is stored all the same.
    void SetPrintBanner(const QString& path);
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
    QImage PrintBanner;
    QString PrintBannerPath;
    bool OmitSamplesMode = false;
    int DataDisplayStyle = 0;
    int MaxMeasShow = 40000;
    QString TCPDefaultDomain = QStringLiteral("localhost");
    QString TCPFirstIP = QStringLiteral("127.0.0.1");
    int TCPDefaultPort = 80;
    int CMAskIntervalMS = 15000;
    int CMAVGCalcMethod = 0;
    TWindowPos WindowPos;
    TNoteAppearances NoteAppearances;

    bool SwitchE = false;
    bool SwitchHsp = false;
    bool SwitchNdt = false;
    bool SwitchPc = false;
    bool SwitchTest = false;

private:
    void EnsureMainTables();
    void EnsureRefsDatabase();
    void ApplySetting(const QString& name, const QString& value);

    QStringList FArguments;
    TMessageSink* FSink;
    TRegistry FRegistry;
    QString FDataFolderOverride;
    std::function<TWindowPos()> FPositionSource;
};

// The machine's first non-loopback IPv4 address with its last number set to 1; empty when none.
QString FirstLocalGatewayGuess();
