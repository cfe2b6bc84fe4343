#pragma once

#include "platform/registry.h"
#include "platform/system_info.h"
#include "store/note_appearance.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

struct TWindowPos {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
};

// The values of the Settings table of main.db, at their built-in defaults.
struct TSettingValues {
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
};

// The installation's folders, the user's application settings (Settings table of main.db), the
// note styles and the command-line switches. One instance serves the whole program.
class TAppSettings : public TSettingValues {
public:
    // dataFolderOverride names the data folder for this run only (--data): it is neither taken
    // from nor written to the registry. Throws EError when the data folder is no folder.
    TAppSettings(const QStringList& arguments, const QString& programFolder = ::ProgramFolder(),
                 const QString& dataFolderOverride = QString(),
                 const QString& registryPath = TRegistry::DefaultPath());

    // Reads the Settings table; returns a warning for each stored value that could not be used,
    // naming the value taken instead.
    QStringList ReadSettings();
    // The reading of ReadSettings on rows of setting name and stored text. A text that does not
    // read keeps the field; afterwards a value that the settings page could not save again is
    // brought into its range, or back to its default.
    QStringList ReadSettingRows(const QList<std::pair<QString, QString>>& rows);
    void WriteSettings();
    void ReadNoteAppearances();
    void WriteNoteAppearances();
    QString GetSetting(const QString& name);
    void SetSetting(const QString& name, const QString& value);
    // " [/m /test]" for the switches that are on, empty for none.
    QString SwitchCaptionText() const;

    QString GetDataFolder();
    void SetDataFolder(const QString& folder);
    // The data folder of the next start, with the settings written there too; this run goes on
    // with its own folder.
    void SetNextDataFolder(const QString& folder);
    QString NextDataFolder() const {
        return FNextDataFolder.isEmpty() ? DataFolder : FNextDataFolder;
    }
    QString GetConfigFolder();
    QString GetInstallLanguage();
    bool IsFirstRunAfterInstall();
    // The command run at each change of a limit alarm, kept in the user's registry and never in
    // a data folder, so that a data folder from elsewhere brings none; empty for none, and when
    // someone else could have written the registry file.
    QString AlarmCommand() const;
    void SetAlarmCommand(const QString& command);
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
    // Changes every setting that can be changed to its text in values, as one: when a rule
    // refuses a value, none changes and the EError of that rule is thrown.
    void ChangeSettings(const TSettingValues& values);
    // The lowest and highest value of a whole-number setting; {0, 0} for the others.
    std::pair<int, int> SettingRange(const QString& name) const;
    // The nearest value within the setting's range.
    int ClampSetting(const QString& name, int value) const;
    // An asking interval as the user enters it: unless the switch hsp allows any, a value too
    // short to poll rounds to 3 s (up to 1 s) or to 0, asking only on request (above 1 s).
    int EnteredAskInterval(int intervalMs) const;
    // The values the settings have before anything is stored: the installer's language and the
    // machine's guess of the first controller address among them.
    TSettingValues Defaults();

    QString ProgramFolder;
    QString DataFolder;
    QString RefsFolder;
    TNoteAppearances NoteAppearances;

    bool SwitchE = false;
    bool SwitchHsp = false;
    bool SwitchNdt = false;
    bool SwitchPc = false;
    bool SwitchTest = false;

private:
    void EnsureMainTables();
    void EnsureRefsDatabase();
    // Runs work on main.db; its failures name the file.
    template <typename TWork> auto OnMainDatabase(TWork&& work);

    QStringList FArguments;
    TRegistry FRegistry;
    TSettingValues FDefaults;
    QString FDataFolderOverride;
    QString FNextDataFolder;
};

// One setting of the Settings table: how its stored text is read (false for a text that does not
// read, which keeps the field), how a user's text is checked and taken (empty when it cannot be
// changed), the text that is written and shown, and the range a whole number must keep (empty for
// other kinds).
struct TSettingDescriptor {
    QString name;
    std::function<bool(TAppSettings&, const QString&)> read;
    std::function<void(TAppSettings&, const QString&)> change;
    std::function<QString(const TSettingValues&)> text;
    std::function<std::pair<int, int>(const TAppSettings&)> range = nullptr;
};

// Every setting, in the order they are written.
const QList<TSettingDescriptor>& SettingDescriptors();
