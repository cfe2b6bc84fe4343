/*
 * Holds the program's settings in memory, loads them from the Settings table of main.db and writes
 * them back, and finds the folders those databases live in. The constructor settles the data
 * folder from the registry or an override, fills in the defaults and creates the tables; stored
 * values arrive only with a later ReadSettings. One descriptor table drives reading, checking,
 * changing and writing, so a setting added there takes part in all four. Reading is lenient and
 * then repaired, while changing is strict and throws. Changes stay in the fields until
 * WriteSettings stores them.
 */
#include "store/app_settings.h"

#include "common/errors.h"
#include "common/locale_text.h"
#include "platform/network_address.h"
#include "platform/translations.h"
#include "schema/refs_schema.h"
#include "store/data_paths.h"
#include "store/main_db_manager.h"
#include "store/sqlite_util.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The installer's values, InstLang and FirstRunAftInst, are looked up under this key; the folders
// and the alarm command are under the Settings key below.
const QString ProgramKey = QStringLiteral("Software/Quorvel");
const QString SettingsKey = QStringLiteral("Software/Quorvel/Settings");

// The context here must be the one given to QT_TRANSLATE_NOOP at the call sites, or the lookup
// misses and the untranslated text is shown.
QString Tr(const char* text) {
    return QCoreApplication::translate("AppSettings", text);
}

// The field is written only after a successful conversion, so a text such as "12x" returns false
// and leaves the earlier value or default standing.
bool ReadInt(const QString& text, int& field) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok)
        field = value;
    return ok;
}

QString BoolText(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Both limits are allowed values. A text that is no number and a number out of range end in the
// same error, which names the limits.
int CheckedInt(const QString& name, const QString& value, int low, int high) {
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < low || number > high)
        throw EError(
            Tr(QT_TRANSLATE_NOOP("AppSettings", "%1 must be a whole number from %2 to %3."))
                .arg(name)
                .arg(low)
                .arg(high));
    return number;
}

// The data folder, made when missing; a file in its place or a folder that cannot be made is
// named in the error rather than failing later as an unopenable main.db.
QString EnsureDataFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        throw EError(Tr(QT_TRANSLATE_NOOP("AppSettings", "The data folder \"%1\" is not a folder."))
                         .arg(folder));
    if (!QDir().mkpath(folder))
        throw EError(
            Tr(QT_TRANSLATE_NOOP("AppSettings", "Could not create \"%1\" directory!")).arg(folder));
    // mkpath also succeeds for a folder that already exists, so a read-only one gets this far and
    // has to be caught here.
    if (!QFileInfo(folder).isWritable())
        throw EFileError(folder,
                         Tr(QT_TRANSLATE_NOOP("AppSettings", "the folder cannot be written")));
    return folder;
}

} // namespace

// The order matters: main.db is opened inside DataFolder and main_refs.db inside RefsFolder, so
// both folders are settled before the two Ensure calls. FRegistry is initialised ahead of the body
// because GetDataFolder and Defaults both read it.
TAppSettings::TAppSettings(const QStringList& arguments, const QString& programFolder,
                           const QString& dataFolderOverride, const QString& registryPath)
    : ProgramFolder(programFolder), FArguments(arguments), FRegistry(registryPath),
      FDataFolderOverride(dataFolderOverride) {
    DataFolder = GetDataFolder();
    FDefaults = Defaults();
    // Assigns only the TSettingValues part of the object; folders, switches and note styles are
    // not touched.
    TSettingValues::operator=(FDefaults);
    RefsFolder = BesideProgramOrDataLocation(ProgramFolder, QStringLiteral("refs"));
    SwitchE = HasSwitch(arguments, QStringLiteral("e"));
    SwitchHsp = HasSwitch(arguments, QStringLiteral("hsp"));
    SwitchNdt = HasSwitch(arguments, QStringLiteral("ndt"));
    SwitchPc = HasSwitch(arguments, QStringLiteral("pc"));
    SwitchTest = HasSwitch(arguments, QStringLiteral("test"));
    EnsureMainTables();
    EnsureRefsDatabase();
}

// Exactly one leading character is dropped and the rest must match as a whole: "-e" and "/E" both
// turn on "e", while "--e" and "-ex" do not.
bool TAppSettings::HasSwitch(const QStringList& arguments, const QString& name) {
    for (const QString& a : arguments)
        if ((a.startsWith(QLatin1Char('-')) || a.startsWith(QLatin1Char('/'))) &&
            a.mid(1).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The path is cleaned first, so "C:/App/" and "C:/App" give the same key. Letter case is kept and
// the bytes depend on the locale's encoding; changing any step of this gives existing
// installations a new key, and their own BasesDir is no longer found.
QString TAppSettings::InstallationKey() const {
    const QByteArray digest = QCryptographicHash::hash(
        EncodeLocale8Bit(QDir::cleanPath(ProgramFolder)), QCryptographicHash::Md5);
    return SettingsKey + QStringLiteral("/Loc_{") + QString::fromLatin1(digest.toHex().toUpper()) +
           QLatin1Char('}');
}

// Each program folder gets its own data folder; the shared value only stands when the
// installation's own key cannot be used.
QString TAppSettings::GetDataFolder() {
    // Returns before any registry access, which keeps an override from being stored or mixed with
    // a registered folder.
    if (!FDataFolderOverride.isEmpty())
        return EnsureDataFolder(FDataFolderOverride);
    const QString defaultFolder =
        BesideProgramOrDataLocation(ProgramFolder, QStringLiteral("bases"));
    QString folder = defaultFolder;
    // The first installation to run without a shared value stores its own default folder as the
    // shared one.
    const QString shared = FRegistry.ReadString(SettingsKey, QStringLiteral("BasesDir"));
    if (!shared.isEmpty())
        folder = shared;
    else
        FRegistry.Write(SettingsKey, QStringLiteral("BasesDir"), folder);
    const QString own = FRegistry.ReadString(InstallationKey(), QStringLiteral("BasesDir"));
    // With the shared value "D:/Data" and no value of its own, an installation registers its
    // default folder and uses that; "D:/Data" is used only if that write fails.
    if (!own.isEmpty())
        folder = own;
    else if (FRegistry.Write(InstallationKey(), QStringLiteral("BasesDir"), defaultFolder))
        folder = defaultFolder;
    return EnsureDataFolder(folder);
}

// Registers the folder for the next start and makes it, but leaves DataFolder as it is. Under an
// override the registry is left alone.
void TAppSettings::SetDataFolder(const QString& folder) {
    QDir().mkpath(folder);
    if (FDataFolderOverride.isEmpty())
        FRegistry.Write(InstallationKey(), QStringLiteral("BasesDir"), folder);
}

// Choosing the folder already in use drops a pending choice, and the next WriteSettings registers
// the current folder again.
void TAppSettings::SetNextDataFolder(const QString& folder) {
    if (folder == DataFolder) {
        FNextDataFolder.clear();
        return;
    }
    const QString current = DataFolder;
    const QString pending = FNextDataFolder;
    // WriteSettings takes the database path from DataFolder and the folder to register from
    // NextDataFolder(), so both have to name the new folder while it runs.
    FNextDataFolder = DataFolder = folder;
    try {
        WriteSettings();
    } catch (...) {
        // Both members go back to their earlier values before the error travels on, so this run
        // keeps working on its own main.db.
        DataFolder = current;
        FNextDataFolder = pending;
        throw;
    }
    // FNextDataFolder stays set: later calls of WriteSettings keep registering the new folder
    // while their rows go to the current one.
    DataFolder = current;
}

QString TAppSettings::GetConfigFolder() {
    QString folder = QDir(AppDataFolder()).filePath(QStringLiteral("Quorvel"));
    const QString configured = FRegistry.ReadString(SettingsKey, QStringLiteral("ConfigDir"));
    if (!configured.isEmpty())
        folder = configured;
    QDir().mkpath(folder);
    return folder;
}

TSettingValues TAppSettings::Defaults() {
    TSettingValues values;
    values.Language = GetInstallLanguage();
    const QString firstIP = FirstLocalGatewayGuess();
    if (!firstIP.isEmpty())
        values.TCPFirstIP = firstIP;
    return values;
}

QString TAppSettings::GetInstallLanguage() {
    // A missing or unknown language code becomes "en", so the default language passes the rule for
    // Lang.
    const QString language = FRegistry.ReadString(ProgramKey, QStringLiteral("InstLang"));
    return LanguageCodes().contains(language) ? language : QStringLiteral("en");
}

bool TAppSettings::IsFirstRunAfterInstall() {
    // Tested first so that the clearing below does not create the key where no installer made it.
    if (!FRegistry.KeyExists(ProgramKey))
        return false;
    const QVariant value = FRegistry.Read(ProgramKey, QStringLiteral("FirstRunAftInst"));
    bool ok = false;
    const int number = value.toInt(&ok);
    // Anything but 0 or 1 is reset to 0 and counts as no first run, so a damaged value cannot make
    // every start look like the first.
    if (!ok || (number != 0 && number != 1)) {
        ClearFirstRunAfterInstall();
        return false;
    }
    return number == 1;
}

// Who can write the registry is tested at each call rather than when the command is stored, so
// permissions changed later take effect at once.
QString TAppSettings::AlarmCommand() const {
    const QString command = FRegistry.ReadString(SettingsKey, QStringLiteral("AlarmCommand"));
    return !command.isEmpty() && FRegistry.OnlyUserCanWrite() ? command : QString();
}

// The command is trimmed, so a text of blanks is stored as empty and means no command. A failed
// write throws, because the user would otherwise believe the command was stored.
void TAppSettings::SetAlarmCommand(const QString& command) {
    if (!FRegistry.Write(SettingsKey, QStringLiteral("AlarmCommand"), command.trimmed()))
        throw EError(Tr(QT_TRANSLATE_NOOP("AppSettings", "The registry %1 cannot be written."))
                         .arg(FRegistry.Path()));
}

void TAppSettings::ClearFirstRunAfterInstall() {
    FRegistry.Write(ProgramKey, QStringLiteral("FirstRunAftInst"), 0);
}

// The return type is deduced, so this definition has to stand before the first use in the file.
template <typename TWork> auto TAppSettings::OnMainDatabase(TWork&& work) {
    return OnDatabaseFile(DataPaths::MainDatabase(DataFolder), std::forward<TWork>(work));
}

// Also called before writing, since SetNextDataFolder may have pointed DataFolder at a folder that
// has no main.db yet.
void TAppSettings::EnsureMainTables() {
    QDir().mkpath(DataFolder);
    OnMainDatabase([this] {
        auto db = OpenOrCreate(DataPaths::MainDatabase(DataFolder));
        TMainDBManager::EnsureTables(*db, {"Settings", "NoteAppearances"});
    });
}

void TAppSettings::EnsureRefsDatabase() {
    QDir().mkpath(RefsFolder);
    const QString path = DataPaths::Join(RefsFolder, QStringLiteral("main_refs.db"));
    OnDatabaseFile(path, [&] {
        auto db = OpenOrCreate(path);
        // These run at every start, so each statement has to succeed on a database that already
        // holds its table or index.
        for (const char* statement : {RefsSchema::Refs, RefsSchema::RefsIndex, RefsSchema::Settings,
                                      RefsSchema::SettingsIndex})
            db->exec(statement);
    });
}

namespace {

// Names are compared with their case. The pointer stays valid because the list is a static that is
// never changed; an unknown name gives nullptr.
const TSettingDescriptor* FindSetting(const QString& name) {
    for (const TSettingDescriptor& setting : SettingDescriptors())
        if (setting.name == name)
            return &setting;
    return nullptr;
}

QString SettingProblem(const QString& name, const QString& stored, const QString& used) {
    return Tr(QT_TRANSLATE_NOOP("AppSettings",
                                "Setting %1: the stored value \"%2\" cannot be used; \"%3\" is "
                                "used instead."))
        .arg(name, stored, used);
}

} // namespace

QStringList TAppSettings::ReadSettings() {
    QList<std::pair<QString, QString>> rows;
    // Rows are collected first and applied after the database is closed. A null value is skipped
    // and leaves its field as it was.
    OnMainDatabase([&] {
        auto db = OpenOrCreate(DataPaths::MainDatabase(DataFolder));
        SQLite::Statement q(*db, "select * from Settings;");
        while (q.executeStep())
            if (!q.getColumn("SettingValue").isNull())
                rows.emplaceBack(ColumnText(q.getColumn("SettingName")),
                                 ColumnText(q.getColumn("SettingValue")));
    });
    const QStringList problems = ReadSettingRows(rows);
    // The folder comes from the registry or the override, not from the rows, so one registered
    // since the constructor takes effect here.
    DataFolder = GetDataFolder();
    return problems;
}

// Works in two passes: each row is read leniently, then every changeable field is put through its
// own change rule. For MaxMeasShow, "abc" fails the first pass and keeps the field; "5" reads as
// 5, is refused in the second pass and becomes 10. Either way one warning results. Unknown names
// and AppVer, which has no read function, are passed over silently.
QStringList TAppSettings::ReadSettingRows(const QList<std::pair<QString, QString>>& rows) {
    QStringList problems;
    for (const auto& [name, text] : rows) {
        const TSettingDescriptor* setting = FindSetting(name);
        if (setting && setting->read && !setting->read(*this, text))
            problems << SettingProblem(name, text, setting->text(*this));
    }
    // Another version or a hand-edited main.db may hold what the rules refuse; left as it is,
    // the settings page could never save.
    for (const TSettingDescriptor& setting : SettingDescriptors()) {
        if (!setting.change)
            continue;
        const QString stored = setting.text(*this);
        try {
            setting.change(*this, stored);
        } catch (const EError&) {
            // A setting with a range moves to the nearest limit; its text is a number, so toInt is
            // sure to work. Others take their default, which must satisfy the same rule or the
            // error leaves this method. A CMAskIntervalMS of 90000000 has no range to clamp to and
            // becomes 15000.
            setting.change(*this, setting.range
                                      ? QString::number(ClampSetting(setting.name, stored.toInt()))
                                      : setting.text(FDefaults));
            problems << SettingProblem(setting.name, stored, setting.text(*this));
        }
    }
    return problems;
}

QStringList TAppSettings::SettingNames() {
    QStringList names;
    for (const TSettingDescriptor& setting : SettingDescriptors())
        names << setting.name;
    return names;
}

QString TAppSettings::SettingText(const QString& name) const {
    const TSettingDescriptor* setting = FindSetting(name);
    return setting ? setting->text(*this) : QString();
}

// AppVer and AppPos have no change function, so they end in the same error as an unknown name.
// Only the field changes here; WriteSettings stores it.
void TAppSettings::ChangeSetting(const QString& name, const QString& value) {
    const TSettingDescriptor* setting = FindSetting(name);
    if (setting && setting->change)
        return setting->change(*this, value);
    QStringList changeable;
    for (const TSettingDescriptor& setting : SettingDescriptors())
        if (setting.change)
            changeable << setting.name;
    throw EError(Tr(QT_TRANSLATE_NOOP("AppSettings",
                                      "Unknown setting \"%1\"; settings that can be changed: %2."))
                     .arg(name, changeable.join(QStringLiteral(", "))));
}

// Each value is turned into text and put through the same rule as a user's input. The change
// functions write only TSettingValues fields, so restoring that part undoes the settings already
// taken when a later one is refused.
void TAppSettings::ChangeSettings(const TSettingValues& values) {
    const TSettingValues before = *this;
    try {
        for (const TSettingDescriptor& setting : SettingDescriptors())
            if (setting.change)
                setting.change(*this, setting.text(values));
    } catch (const EError&) {
        TSettingValues::operator=(before);
        throw;
    }
}

std::pair<int, int> TAppSettings::SettingRange(const QString& name) const {
    const TSettingDescriptor* setting = FindSetting(name);
    return setting && setting->range ? setting->range(*this) : std::pair{0, 0};
}

// A setting without a range has {0, 0} and would always give 0, so callers check for a range
// first, as ReadSettingRows does.
int TAppSettings::ClampSetting(const QString& name, int value) const {
    const auto [low, high] = SettingRange(name);
    return std::clamp(value, low, high);
}

namespace {

using TIntField = int TSettingValues::*;
using TRange = std::function<std::pair<int, int>(const TAppSettings&)>;

TRange Fixed(int low, int high) {
    return [low, high](const TAppSettings&) { return std::pair{low, high}; };
}

// Reading takes any whole number and leaves the range to the second pass of ReadSettingRows. The
// range is a function called at each check because it may depend on a switch. The name is captured
// as a pointer, so it must be a string literal or live as long.
TSettingDescriptor IntSetting(const char* name, TIntField field, TRange range) {
    return {QLatin1String(name),
            [field](TAppSettings& s, const QString& text) { return ReadInt(text, s.*field); },
            [name, field, range](TAppSettings& s, const QString& text) {
                const auto [low, high] = range(s);
                s.*field = CheckedInt(QLatin1String(name), text, low, high);
            },
            [field](const TSettingValues& s) { return QString::number(s.*field); }, range};
}

// Any text is accepted by both reading and changing, so such a setting never causes a warning.
TSettingDescriptor TextSetting(const char* name, QString TSettingValues::*field) {
    auto take = [field](TAppSettings& s, const QString& text) { s.*field = text; };
    return {QLatin1String(name),
            [take](TAppSettings& s, const QString& text) {
                take(s, text);
                return true;
            },
            take, [field](const TSettingValues& s) { return s.*field; }};
}

// Four numbers from 0 to 255 with dots between them.
bool IsIPv4Address(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    for (int part = 1; part <= 4; ++part)
        if (match.captured(part).toInt() > 255)
            return false;
    return true;
}

// The error text for CMAskIntervalMS spells out 3000, so the two have to change together.
const int ShortestAskIntervalMs = 3000;

// The polling interval: 0 (only on request) or at least 3 s, unless the switch hsp allows less.
bool IntervalTooShort(const TAppSettings& s, int interval) {
    // Negative intervals count as too short as well.
    return interval != 0 && interval < ShortestAskIntervalMs && !s.SwitchHsp;
}

} // namespace

// Built once, at the first call. The order of the entries is the order of writing and of checking.
// An entry without a change function is written but cannot be set by name.
const QList<TSettingDescriptor>& SettingDescriptors() {
    static const QList<TSettingDescriptor> settings{
        {QStringLiteral("AppVer"), nullptr, nullptr,
         [](const TSettingValues&) { return ProgramVersionText(0); }},
        {QStringLiteral("AppPos"),
         [](TAppSettings& s, const QString& text) {
             const QStringList parts = text.split(QLatin1Char(';'));
             // The parts are read into a copy, so "10;20;x;400" fails at the third one and leaves
             // the whole position unchanged.
             TWindowPos p = s.WindowPos;
             if (parts.size() != 4 || !ReadInt(parts[0], p.top) || !ReadInt(parts[1], p.left) ||
                 !ReadInt(parts[2], p.height) || !ReadInt(parts[3], p.width))
                 return false;
             s.WindowPos = p;
             return true;
         },
         nullptr,
         [](const TSettingValues& s) {
             const TWindowPos& p = s.WindowPos;
             return QStringLiteral("%1;%2;%3;%4").arg(p.top).arg(p.left).arg(p.height).arg(p.width);
         }},
        {QStringLiteral("Lang"),
         [](TAppSettings& s, const QString& text) {
             // On the first run after an installation the stored language is passed over and the
             // installer's choice from Defaults stays. That is no problem to report, hence true in
             // both cases.
             if (!s.IsFirstRunAfterInstall())
                 s.Language = text;
             return true;
         },
         [](TAppSettings& s, const QString& text) {
             if (!LanguageCodes().contains(text))
                 throw EError(Tr(QT_TRANSLATE_NOOP("AppSettings", "Lang must be one of %1."))
                                  .arg(LanguageCodes().join(QStringLiteral(", "))));
             s.Language = text;
         },
         [](const TSettingValues& s) { return s.Language; }},
        {QStringLiteral("OmitSamplesMode"),
         [](TAppSettings& s, const QString& text) {
             int flag = 0;
             if (!ReadInt(text, flag))
                 return false;
             // Any number but 0 reads as true here, while a change accepts only 0 and 1.
             s.OmitSamplesMode = flag != 0;
             return true;
         },
         [](TAppSettings& s, const QString& text) {
             s.OmitSamplesMode = CheckedInt(QStringLiteral("OmitSamplesMode"), text, 0, 1) != 0;
         },
         [](const TSettingValues& s) { return BoolText(s.OmitSamplesMode); }},
        IntSetting("DataDisplayStyle", &TSettingValues::DataDisplayStyle, Fixed(0, 5)),
        IntSetting("MaxMeasShow", &TSettingValues::MaxMeasShow,
                   [](const TAppSettings& s) {
                       // A limit of 500000 saved with the switch test is cut to 100000, with a
                       // warning, when a run without it reads the settings.
                       return std::pair{10, s.SwitchTest ? 9999999 : 100000};
                   }),
        TextSetting("TCPDefaultDomain", &TSettingValues::TCPDefaultDomain),
        {QStringLiteral("TCPFirstIP"),
         [](TAppSettings& s, const QString& text) {
             // Taken unchecked; a text that is no IPv4 address is replaced by the default in the
             // second pass of ReadSettingRows.
             s.TCPFirstIP = text;
             return true;
         },
         [](TAppSettings& s, const QString& text) {
             if (!IsIPv4Address(text))
                 throw EError(Tr(QT_TRANSLATE_NOOP(
                     "AppSettings", "TCPFirstIP must be an IPv4 address such as 192.168.1.1.")));
             s.TCPFirstIP = text;
         },
         [](const TSettingValues& s) { return s.TCPFirstIP; }},
        IntSetting("TCPDefaultPort", &TSettingValues::TCPDefaultPort, Fixed(1, 65535)),
        {QStringLiteral("CMAskIntervalMS"),
         [](TAppSettings& s, const QString& text) {
             if (!ReadInt(text, s.CMAskIntervalMS))
                 return false;
             // A stored 1000 is raised to 3000 without a warning, whereas the change function
             // below refuses the same value. After this the second pass has nothing to object to
             // for short intervals.
             if (IntervalTooShort(s, s.CMAskIntervalMS))
                 s.CMAskIntervalMS = ShortestAskIntervalMs;
             return true;
         },
         [](TAppSettings& s, const QString& text) {
             const int interval = CheckedInt(QStringLiteral("CMAskIntervalMS"), text, 0, 86400000);
             if (IntervalTooShort(s, interval))
                 throw EError(Tr(QT_TRANSLATE_NOOP("AppSettings",
                                                   "CMAskIntervalMS must be 0 or at least 3000.")));
             s.CMAskIntervalMS = interval;
         },
         [](const TSettingValues& s) { return QString::number(s.CMAskIntervalMS); }},
        IntSetting("CMAVGCalcMethod", &TSettingValues::CMAVGCalcMethod, Fixed(0, 0)),
        TextSetting("PrintBannerPath", &TSettingValues::PrintBannerPath),
    };
    return settings;
}

// Without the switch hsp, 1000 gives 3000, 1001 gives 0, and 3000 stays. The results pass the
// change rule for CMAskIntervalMS, which would refuse the short values themselves.
int TAppSettings::EnteredAskInterval(int intervalMs) const {
    if (!IntervalTooShort(*this, intervalMs))
        return intervalMs;
    return intervalMs <= 1000 ? ShortestAskIntervalMs : 0;
}

// The registry gets the folder of the next start, while the rows go to main.db in DataFolder; the
// two differ while a new folder is pending.
void TAppSettings::WriteSettings() {
    SetDataFolder(NextDataFolder());
    EnsureMainTables();
    OnMainDatabase([this] {
        auto db = OpenOrCreate(DataPaths::MainDatabase(DataFolder));
        // Without the commit the destructor rolls back, so a failure at any row leaves the stored
        // settings as they were.
        SQLite::Transaction transaction(*db);
        SQLite::Statement q(*db, "replace into Settings values(:SettingName,:SettingValue);");
        for (const QString& name : SettingNames()) {
            // SQLite refuses to bind to a statement that has been stepped and not reset. Both
            // parameters are bound anew for each row.
            q.reset();
            q.bind(":SettingName", Utf8(name));
            q.bind(":SettingValue", Utf8(SettingText(name)));
            q.exec();
        }
        transaction.commit();
    });
}

void TAppSettings::ReadNoteAppearances() {
    OnMainDatabase([this] {
        auto db = OpenOrCreate(DataPaths::MainDatabase(DataFolder));
        NoteAppearances.Read(*db);
    });
}

void TAppSettings::WriteNoteAppearances() {
    EnsureMainTables();
    OnMainDatabase([this] {
        auto db = OpenOrCreate(DataPaths::MainDatabase(DataFolder));
        NoteAppearances.Write(*db);
    });
}

// Reads the table, not the fields, so a change made by ChangeSetting shows up only after
// WriteSettings. A name without a row gives an empty string.
QString TAppSettings::GetSetting(const QString& name) {
    return OnMainDatabase([&] {
        auto db = OpenOrCreate(DataPaths::MainDatabase(DataFolder));
        SQLite::Statement q(*db,
                            "select SettingValue from Settings where SettingName=:SettingName;");
        q.bind(":SettingName", Utf8(name));
        return q.executeStep() ? ColumnText(q.getColumn(0)) : QString();
    });
}

// Writes the row at once and leaves the field alone. For a name in the descriptor list the next
// WriteSettings puts the field's value back over it.
void TAppSettings::SetSetting(const QString& name, const QString& value) {
    OnMainDatabase([&] {
        auto db = OpenOrCreate(DataPaths::MainDatabase(DataFolder));
        SQLite::Statement q(*db, "replace into Settings values(:SettingName,:SettingValue);");
        q.bind(":SettingName", Utf8(name));
        q.bind(":SettingValue", Utf8(value));
        q.exec();
    });
}

QString TAppSettings::SwitchCaptionText() const {
    QString text;
    // The caption follows this order, not that of the command line. The switch m has no field of
    // its own, so it is looked up in the arguments.
    const std::pair<bool, const char*> switches[] = {
        {HasSwitch(FArguments, QStringLiteral("m")), "m"},
        {SwitchE, "e"},
        {SwitchHsp, "hsp"},
        {SwitchNdt, "ndt"},
        {SwitchPc, "pc"},
        {SwitchTest, "test"}};
    for (const auto& [on, name] : switches)
        if (on)
            text += QStringLiteral(" /") + QString::fromLatin1(name);
    // Each switch brings a leading blank; the first is removed here so that none follows the
    // opening bracket.
    text = text.trimmed();
    return text.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(text);
}
