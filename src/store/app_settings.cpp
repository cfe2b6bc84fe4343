#include "store/app_settings.h"

#include "common/errors.h"
#include "common/locale_text.h"
#include "common/message_sink.h"
#include "shell/translations.h"
#include "store/data_paths.h"
#include "store/main_db_manager.h"
#include "store/refs_schema.h"
#include "store/sqlite_util.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

namespace {

const QString ProgramKey = QStringLiteral("Software/Quorvel");
const QString SettingsKey = QStringLiteral("Software/Quorvel/Settings");

QString Tr(const char* text) {
    return QCoreApplication::translate("AppSettings", text);
}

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

} // namespace

QString FirstLocalGatewayGuess() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return {};
    QString result;
    for (ifaddrs* a = list; a && result.isEmpty(); a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET)
            continue;
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        const quint32 address = ntohl(in->sin_addr.s_addr);
        if ((address >> 24) == 127)
            continue;
        result = QStringLiteral("%1.%2.%3.1")
                     .arg(address >> 24)
                     .arg((address >> 16) & 0xFF)
                     .arg((address >> 8) & 0xFF);
    }
    freeifaddrs(list);
    return result;
}

TAppSettings::TAppSettings(const QStringList& arguments, TMessageSink* sink,
                           const QString& programFolder, const QString& dataFolderOverride,
                           const QString& registryPath)
    : ProgramFolder(programFolder), FArguments(arguments), FSink(sink), FRegistry(registryPath),
      FDataFolderOverride(dataFolderOverride) {
    DataFolder = GetDataFolder();
    Language = GetInstallLanguage();
    RefsFolder = BesideProgramOrDataLocation(ProgramFolder, QStringLiteral("refs"));
    const QString firstIP = FirstLocalGatewayGuess();
    if (!firstIP.isEmpty())
        TCPFirstIP = firstIP;
    SwitchE = HasSwitch(arguments, QStringLiteral("e"));
    SwitchHsp = HasSwitch(arguments, QStringLiteral("hsp"));
    SwitchNdt = HasSwitch(arguments, QStringLiteral("ndt"));
    SwitchPc = HasSwitch(arguments, QStringLiteral("pc"));
    SwitchTest = HasSwitch(arguments, QStringLiteral("test"));
    EnsureMainTables();
    EnsureRefsDatabase();
}

bool TAppSettings::HasSwitch(const QStringList& arguments, const QString& name) {
    for (const QString& a : arguments)
        if ((a.startsWith(QLatin1Char('-')) || a.startsWith(QLatin1Char('/'))) &&
            a.mid(1).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString TAppSettings::InstallationKey() const {
    const QByteArray digest = QCryptographicHash::hash(
        EncodeLocale8Bit(QDir::cleanPath(ProgramFolder)), QCryptographicHash::Md5);
    return SettingsKey + QStringLiteral("/Loc_{") + QString::fromLatin1(digest.toHex().toUpper()) +
           QLatin1Char('}');
}

// Each program folder gets its own data folder; the shared value only stands when the
// installation's own key cannot be used.
QString TAppSettings::GetDataFolder() {
    if (!FDataFolderOverride.isEmpty()) {
        QDir().mkpath(FDataFolderOverride);
        return FDataFolderOverride;
    }
    const QString defaultFolder =
        BesideProgramOrDataLocation(ProgramFolder, QStringLiteral("bases"));
    QString folder = defaultFolder;
    const QString shared = FRegistry.ReadString(SettingsKey, QStringLiteral("BasesDir"));
    if (!shared.isEmpty())
        folder = shared;
    else
        FRegistry.Write(SettingsKey, QStringLiteral("BasesDir"), folder);
    const QString own = FRegistry.ReadString(InstallationKey(), QStringLiteral("BasesDir"));
    if (!own.isEmpty())
        folder = own;
    else if (FRegistry.Write(InstallationKey(), QStringLiteral("BasesDir"), defaultFolder))
        folder = defaultFolder;
    QDir().mkpath(folder);
    return folder;
}

void TAppSettings::SetDataFolder(const QString& folder) {
    QDir().mkpath(folder);
    if (FDataFolderOverride.isEmpty())
        FRegistry.Write(InstallationKey(), QStringLiteral("BasesDir"), folder);
}

QString TAppSettings::GetConfigFolder() {
    QString folder = QDir(AppDataFolder()).filePath(QStringLiteral("Quorvel"));
    const QString configured = FRegistry.ReadString(SettingsKey, QStringLiteral("ConfigDir"));
    if (!configured.isEmpty())
        folder = configured;
    QDir().mkpath(folder);
    return folder;
}

QString TAppSettings::GetInstallLanguage() {
    const QString language = FRegistry.ReadString(ProgramKey, QStringLiteral("InstLang"));
    return language.isEmpty() ? QStringLiteral("en") : language;
}

bool TAppSettings::IsFirstRunAfterInstall() {
    if (!FRegistry.KeyExists(ProgramKey))
        return false;
    const QVariant value = FRegistry.Read(ProgramKey, QStringLiteral("FirstRunAftInst"));
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || (number != 0 && number != 1)) {
        ClearFirstRunAfterInstall();
        return false;
    }
    return number == 1;
}

void TAppSettings::ClearFirstRunAfterInstall() {
    FRegistry.Write(ProgramKey, QStringLiteral("FirstRunAftInst"), 0);
}

void TAppSettings::EnsureMainTables() {
    QDir().mkpath(DataFolder);
    auto db = OpenOrCreate(DataPaths::MainDatabase(DataFolder));
    TMainDBManager::EnsureTables(*db, {"Settings", "NoteAppearances"});
}

void TAppSettings::EnsureRefsDatabase() {
    QDir().mkpath(RefsFolder);
    auto db = OpenOrCreate(DataPaths::Join(RefsFolder, QStringLiteral("main_refs.db")));
    for (const char* statement :
         {RefsSchema::Refs, RefsSchema::RefsIndex, RefsSchema::Settings, RefsSchema::SettingsIndex})
        db->exec(statement);
}

void TAppSettings::ReadSettings() {
    {
        auto db = OpenOrCreate(DataPaths::MainDatabase(DataFolder));
        SQLite::Statement q(*db, "select * from Settings;");
        while (q.executeStep())
            if (!q.getColumn("SettingValue").isNull())
                ApplySetting(ColumnText(q.getColumn("SettingName")),
                             ColumnText(q.getColumn("SettingValue")));
    }
    DataFolder = GetDataFolder();
}

void TAppSettings::ApplySetting(const QString& name, const QString& value) {
    if (name == QLatin1String("AppPos")) {
        const QStringList parts = value.split(QLatin1Char(';'));
        if (parts.size() == 4) {
            ReadInt(parts[0], WindowPos.top);
            ReadInt(parts[1], WindowPos.left);
            ReadInt(parts[2], WindowPos.height);
            ReadInt(parts[3], WindowPos.width);
        }
    } else if (name == QLatin1String("Lang")) {
        if (!IsFirstRunAfterInstall())
            Language = value;
    } else if (name == QLatin1String("OmitSamplesMode")) {
        int flag = 0;
        if (ReadInt(value, flag))
            OmitSamplesMode = flag != 0;
    } else if (name == QLatin1String("DataDisplayStyle")) {
        ReadInt(value, DataDisplayStyle);
    } else if (name == QLatin1String("MaxMeasShow")) {
        ReadInt(value, MaxMeasShow);
    } else if (name == QLatin1String("TCPDefaultPort")) {
        ReadInt(value, TCPDefaultPort);
    } else if (name == QLatin1String("CMAVGCalcMethod")) {
        ReadInt(value, CMAVGCalcMethod);
    } else if (name == QLatin1String("TCPDefaultDomain")) {
        TCPDefaultDomain = value;
    } else if (name == QLatin1String("TCPFirstIP")) {
        TCPFirstIP = value;
    } else if (name == QLatin1String("CMAskIntervalMS")) {
        if (ReadInt(value, CMAskIntervalMS) && CMAskIntervalMS != 0 && CMAskIntervalMS < 3000 &&
            !SwitchHsp)
            CMAskIntervalMS = 3000;
    } else if (name == QLatin1String("PrintBannerPath")) {
        SetPrintBanner(value);
    }
}

QStringList TAppSettings::SettingNames() {
    return {QStringLiteral("AppVer"),
            QStringLiteral("AppPos"),
            QStringLiteral("Lang"),
            QStringLiteral("OmitSamplesMode"),
            QStringLiteral("DataDisplayStyle"),
            QStringLiteral("MaxMeasShow"),
            QStringLiteral("TCPDefaultDomain"),
            QStringLiteral("TCPFirstIP"),
            QStringLiteral("TCPDefaultPort"),
            QStringLiteral("CMAskIntervalMS"),
            QStringLiteral("CMAVGCalcMethod"),
            QStringLiteral("PrintBannerPath")};
}

QString TAppSettings::SettingText(const QString& name) const {
    if (name == QLatin1String("AppVer"))
        return ProgramVersionText(0);
    if (name == QLatin1String("AppPos"))
        return QStringLiteral("%1;%2;%3;%4")
            .arg(WindowPos.top)
            .arg(WindowPos.left)
            .arg(WindowPos.height)
            .arg(WindowPos.width);
    if (name == QLatin1String("Lang"))
        return Language;
    if (name == QLatin1String("OmitSamplesMode"))
        return BoolText(OmitSamplesMode);
    if (name == QLatin1String("DataDisplayStyle"))
        return QString::number(DataDisplayStyle);
    if (name == QLatin1String("MaxMeasShow"))
        return QString::number(MaxMeasShow);
    if (name == QLatin1String("TCPDefaultDomain"))
        return TCPDefaultDomain;
    if (name == QLatin1String("TCPFirstIP"))
        return TCPFirstIP;
    if (name == QLatin1String("TCPDefaultPort"))
        return QString::number(TCPDefaultPort);
    if (name == QLatin1String("CMAskIntervalMS"))
        return QString::number(CMAskIntervalMS);
    if (name == QLatin1String("CMAVGCalcMethod"))
        return QString::number(CMAVGCalcMethod);
    if (name == QLatin1String("PrintBannerPath"))
        return PrintBannerPath;
    return {};
}

void TAppSettings::ChangeSetting(const QString& name, const QString& value) {
    if (name == QLatin1String("Lang")) {
        if (!LanguageCodes().contains(value))
            throw EError(Tr(QT_TRANSLATE_NOOP("AppSettings", "Lang must be one of %1."))
                             .arg(LanguageCodes().join(QStringLiteral(", "))));
        Language = value;
    } else if (name == QLatin1String("OmitSamplesMode")) {
        OmitSamplesMode = CheckedInt(name, value, 0, 1) != 0;
    } else if (name == QLatin1String("DataDisplayStyle")) {
        DataDisplayStyle = CheckedInt(name, value, 0, 5);
    } else if (name == QLatin1String("MaxMeasShow")) {
        MaxMeasShow = CheckedInt(name, value, 10, SwitchTest ? 9999999 : 100000);
    } else if (name == QLatin1String("TCPDefaultPort")) {
        TCPDefaultPort = CheckedInt(name, value, 1, 65535);
    } else if (name == QLatin1String("CMAskIntervalMS")) {
        const int interval = CheckedInt(name, value, 0, 86400000);
        if (interval != 0 && interval < 3000 && !SwitchHsp)
            throw EError(Tr(
                QT_TRANSLATE_NOOP("AppSettings", "CMAskIntervalMS must be 0 or at least 3000.")));
        CMAskIntervalMS = interval;
    } else if (name == QLatin1String("CMAVGCalcMethod")) {
        CMAVGCalcMethod = CheckedInt(name, value, 0, 0);
    } else if (name == QLatin1String("TCPDefaultDomain")) {
        TCPDefaultDomain = value;
    } else if (name == QLatin1String("TCPFirstIP")) {
        TCPFirstIP = value;
    } else if (name == QLatin1String("PrintBannerPath")) {
        SetPrintBanner(value);
    } else {
        throw EError(
            Tr(QT_TRANSLATE_NOOP("AppSettings",
                                 "Unknown setting \"%1\"; settings that can be changed: %2."))
                .arg(name, SettingNames().mid(2).join(QStringLiteral(", "))));
    }
}

void TAppSettings::WriteSettings() {
    if (FPositionSource)
        WindowPos = FPositionSource();
    SetDataFolder(DataFolder);
    EnsureMainTables();
    auto db = OpenOrCreate(DataPaths::MainDatabase(DataFolder));
    SQLite::Transaction transaction(*db);
    SQLite::Statement q(*db, "replace into Settings values(:SettingName,:SettingValue);");
    for (const QString& name : SettingNames()) {
        q.reset();
        q.bind(":SettingName", Utf8(name));
        q.bind(":SettingValue", Utf8(SettingText(name)));
        q.exec();
    }
    transaction.commit();
}

void TAppSettings::ReadNoteAppearances() {
    auto db = OpenOrCreate(DataPaths::MainDatabase(DataFolder));
    NoteAppearances.Read(*db);
}

void TAppSettings::WriteNoteAppearances() {
    EnsureMainTables();
    auto db = OpenOrCreate(DataPaths::MainDatabase(DataFolder));
    NoteAppearances.Write(*db);
}

QString TAppSettings::GetSetting(const QString& name) {
    auto db = OpenOrCreate(DataPaths::MainDatabase(DataFolder));
    SQLite::Statement q(*db, "select SettingValue from Settings where SettingName=:SettingName;");
    q.bind(":SettingName", Utf8(name));
    return q.executeStep() ? ColumnText(q.getColumn(0)) : QString();
}

void TAppSettings::SetSetting(const QString& name, const QString& value) {
    auto db = OpenOrCreate(DataPaths::MainDatabase(DataFolder));
    SQLite::Statement q(*db, "replace into Settings values(:SettingName,:SettingValue);");
    q.bind(":SettingName", Utf8(name));
    q.bind(":SettingValue", Utf8(value));
    q.exec();
}

void TAppSettings::AttachMainWindow(std::function<TWindowPos()> positionSource) {
    FPositionSource = std::move(positionSource);
}

void TAppSettings::SetPrintBanner(const QString& path) {
    if (path == PrintBannerPath)
        return;
    PrintBannerPath = path;
    PrintBanner = QImage();
    if (path.isEmpty())
        return;
    QImageReader reader(path);
    QImage picture = reader.read();
    if (picture.isNull()) {
        if (FSink)
            FSink->Information(
                Tr(QT_TRANSLATE_NOOP("AppSettings",
                                     "The printing banner \"%1\" could not be loaded: %2"))
                    .arg(path, reader.errorString()));
        return;
    }
    PrintBanner = picture;
}

QString TAppSettings::SwitchCaptionText() const {
    QString text;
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
    text = text.trimmed();
    return text.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(text);
}
