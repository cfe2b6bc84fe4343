/*
 * Checks where TAppSettings puts its folders, how it reads, checks and stores the settings, and
 * how the note styles are kept. A registry file holds the data folder of each installation, the
 * installer's language and the configuration folder, while the settings and note styles are rows
 * of main.db in the data folder. SetSetting plants a raw value, ReadSettings turns the rows into
 * fields and returns warnings, and ChangeSetting and ChangeSettings apply a value only if its rule
 * takes it. A second Make() stands for the next start: it shares nothing with the first object but
 * the stored state.
 */
#include "common/errors.h"
#include "store/app_settings.h"
#include "store/data_paths.h"
#include "store/sqlite_util.h"

#include "fixture_builder.h"
#include "qt_print.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own program folder and registry file.
class AppSettingsTest : public ::testing::Test {
protected:
    // The folder's path tells one installation from another, so the same name stands for a new
    // start of the same installation and another name for a second one.
    QString Program(const char* name = "program") const {
        const QString folder = Dir.filePath(QString::fromLatin1(name));
        QDir().mkpath(folder);
        return folder;
    }
    QString Registry() const { return Dir.filePath(QStringLiteral("registry.ini")); }
    std::unique_ptr<TAppSettings> Make(const QStringList& args = {},
                                       const char* program = "program") {
        return std::make_unique<TAppSettings>(args, Program(program), QString(), Registry());
    }

    QTemporaryDir Dir;
};

TEST_F(AppSettingsTest, DefaultsWithAnEmptyRegistry) {
    auto settings = Make();
    EXPECT_EQ(settings->DataFolder, QDir(Program()).filePath(QStringLiteral("bases")));
    EXPECT_TRUE(QFileInfo(settings->DataFolder).isDir());
    EXPECT_EQ(settings->RefsFolder, QDir(Program()).filePath(QStringLiteral("refs")));
    EXPECT_TRUE(
        QFileInfo::exists(DataPaths::Join(settings->RefsFolder, QStringLiteral("main_refs.db"))));
    EXPECT_EQ(settings->Language, QStringLiteral("en"));
    EXPECT_EQ(settings->MaxMeasShow, 40000);
    EXPECT_EQ(settings->CMAskIntervalMS, 15000);
    EXPECT_TRUE(settings->TCPFirstIP.endsWith(QStringLiteral(".1")));

    TRegistry registry(Registry());
    // The data folder is written twice, under the shared Settings key and under the installation's
    // own key.
    EXPECT_EQ(registry.ReadString(QStringLiteral("Software/Quorvel/Settings"),
                                  QStringLiteral("BasesDir")),
              settings->DataFolder);
    EXPECT_EQ(registry.ReadString(settings->InstallationKey(), QStringLiteral("BasesDir")),
              settings->DataFolder);
    EXPECT_TRUE(settings->InstallationKey().contains(
        QRegularExpression(QStringLiteral("Loc_\\{[0-9A-F]{32}\\}$"))));
}

TEST_F(AppSettingsTest, TwoProgramFoldersGetTwoDataFolders) {
    auto first = Make({}, "first");
    // The first start has left its folder under the shared BasesDir by now, and the second must
    // not take it over.
    auto second = Make({}, "second");
    EXPECT_NE(first->DataFolder, second->DataFolder);
    EXPECT_NE(first->InstallationKey(), second->InstallationKey());
    EXPECT_EQ(Make({}, "first")->DataFolder, first->DataFolder);

    // A folder chosen for one installation sticks to it.
    const QString chosen = Dir.filePath(QStringLiteral("elsewhere"));
    first->SetDataFolder(chosen);
    EXPECT_EQ(Make({}, "first")->DataFolder, chosen);
    EXPECT_EQ(Make({}, "second")->DataFolder, second->DataFolder);
}

TEST_F(AppSettingsTest, WriteAndReadBack) {
    {
        auto settings = Make();
        // The order is top, left, height, width, in the struct and in the stored text alike.
        settings->WindowPos = TWindowPos{10, 20, 600, 800};
        settings->Language = QStringLiteral("pl");
        settings->OmitSamplesMode = true;
        settings->DataDisplayStyle = 3;
        settings->MaxMeasShow = 1234;
        settings->TCPDefaultPort = 8080;
        settings->WriteSettings();
        EXPECT_EQ(settings->GetSetting(QStringLiteral("AppPos")), QStringLiteral("10;20;600;800"));
        EXPECT_EQ(settings->GetSetting(QStringLiteral("AppVer")), ProgramVersionText(0));
    }
    auto settings = Make();
    settings->ReadSettings();
    EXPECT_EQ(settings->WindowPos.top, 10);
    EXPECT_EQ(settings->WindowPos.left, 20);
    EXPECT_EQ(settings->WindowPos.height, 600);
    EXPECT_EQ(settings->WindowPos.width, 800);
    EXPECT_EQ(settings->Language, QStringLiteral("pl"));
    EXPECT_TRUE(settings->OmitSamplesMode);
    EXPECT_EQ(settings->DataDisplayStyle, 3);
    EXPECT_EQ(settings->MaxMeasShow, 1234);
    EXPECT_EQ(settings->TCPDefaultPort, 8080);

    // A value that does not read leaves the default; the other rows still count.
    settings->SetSetting(QStringLiteral("MaxMeasShow"), QStringLiteral("lots"));
    auto again = Make();
    again->ReadSettings();
    // 40000 is the default; the 1234 written above is gone, since SetSetting put "lots" into the
    // same row.
    EXPECT_EQ(again->MaxMeasShow, 40000);
    EXPECT_EQ(again->TCPDefaultPort, 8080);
}

TEST_F(AppSettingsTest, FirstRunAfterInstallKeepsTheInstallerLanguage) {
    TRegistry registry(Registry());
    registry.Write(QStringLiteral("Software/Quorvel"), QStringLiteral("InstLang"),
                   QStringLiteral("de"));
    registry.Write(QStringLiteral("Software/Quorvel"), QStringLiteral("FirstRunAftInst"), 1);
    auto settings = Make();
    settings->SetSetting(QStringLiteral("Lang"), QStringLiteral("fr"));
    EXPECT_TRUE(settings->IsFirstRunAfterInstall());
    settings->ReadSettings();
    // While the first-run flag stands, the installer's "de" wins over the stored "fr". Reading
    // does not overwrite the row, so "fr" comes back once the flag is cleared.
    EXPECT_EQ(settings->Language, QStringLiteral("de"));
    settings->ClearFirstRunAfterInstall();
    EXPECT_FALSE(settings->IsFirstRunAfterInstall());
    settings->ReadSettings();
    EXPECT_EQ(settings->Language, QStringLiteral("fr"));

    registry.Write(QStringLiteral("Software/Quorvel"), QStringLiteral("FirstRunAftInst"),
                   QStringLiteral("maybe"));
    EXPECT_FALSE(settings->IsFirstRunAfterInstall());
    EXPECT_EQ(registry.Read(QStringLiteral("Software/Quorvel"), QStringLiteral("FirstRunAftInst"))
                  .toInt(),
              0);
}

TEST_F(AppSettingsTest, PollingIntervalRule) {
    // Without /hsp a stored 1000 is raised to the least interval of 3000 ms, while 0 is a value of
    // its own and stays. With /hsp the 1000 is kept.
    struct Case {
        const char* stored;
        bool hsp;
        int expected;
    } cases[] = {
        {"1000", false, 3000}, {"1000", true, 1000}, {"0", false, 0}, {"4500", false, 4500}};
    for (const Case& c : cases) {
        auto settings = Make(c.hsp ? QStringList{QStringLiteral("/hsp")} : QStringList{});
        settings->SetSetting(QStringLiteral("CMAskIntervalMS"), QString::fromLatin1(c.stored));
        settings->ReadSettings();
        EXPECT_EQ(settings->CMAskIntervalMS, c.expected) << c.stored << " hsp " << c.hsp;
    }
}

// Found by fuzzing: a stored value that the rules refuse (another version's, a hand-edited
// main.db) made every Save of the settings page fail. It is read as the nearest value in range
// or as the default, with a warning, and the next write stores what is used.
TEST_F(AppSettingsTest, StoredValuesThatTheRulesRefuseAreReplacedWithAWarning) {
    const QString defaultIP = Make()->Defaults().TCPFirstIP;
    // A number outside its range goes to the nearer end, as 9 to 5 and -3 to 10, while text that
    // does not read gives the default. 99999999999 does not fit an int, so it counts as unreadable
    // and gives 40000, where 5000000 still fits and gives the upper end of 100000. The too long
    // CMAskIntervalMS is an exception: it fits an int, yet gives the default.
    struct Case {
        const char* name;
        const char* stored;
        QString used;
    } cases[] = {
        {"DataDisplayStyle", "9", "5"},
        {"MaxMeasShow", "-3", "10"},
        {"MaxMeasShow", "5000000", "100000"},
        {"TCPDefaultPort", "70000", "65535"},
        {"CMAVGCalcMethod", "2", "0"},
        {"CMAskIntervalMS", "999999999", "15000"},
        {"Lang", "xx", "en"},
        {"TCPFirstIP", "300.1.1.1", defaultIP},
        {"OmitSamplesMode", "yes", "0"},
        {"AppPos", "1;2;x;4", "0;0;0;0"},
        {"MaxMeasShow", "99999999999", "40000"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const QString stored = QString::fromLatin1(c.stored);
        // The cases share one data folder. Each ends by writing the value used over the bad one,
        // so the next starts from rows that give no warning and its list holds just its own.
        auto settings = Make();
        settings->SetSetting(name, stored);
        EXPECT_EQ(settings->ReadSettings(),
                  QStringList(QStringLiteral("Setting %1: the stored value \"%2\" cannot be used; "
                                             "\"%3\" is used instead.")
                                  .arg(name, stored, c.used)))
            << c.name << ' ' << c.stored;
        EXPECT_EQ(settings->SettingText(name), c.used) << c.name;
        // Hands the values just read straight back, which passes only if reading left none that
        // its rule refuses.
        const TSettingValues read = *settings;
        EXPECT_NO_THROW(settings->ChangeSettings(read)) << c.name;
        settings->WriteSettings();
        EXPECT_TRUE(Make()->ReadSettings().isEmpty()) << c.name;
    }

    TRegistry(Registry())
        .Write(QStringLiteral("Software/Quorvel"), QStringLiteral("InstLang"),
               QStringLiteral("klingon"));
    EXPECT_EQ(Make()->Defaults().Language, QStringLiteral("en"));
}

TEST_F(AppSettingsTest, Switches) {
    // "/TEST" shows that case does not count and "-m" that a dash does for a slash; "ndt" has no
    // prefix and "--pc" one dash too many, so neither is a switch.
    const QStringList args{QStringLiteral("quorvel"), QStringLiteral("/TEST"), QStringLiteral("-m"),
                           QStringLiteral("ndt"), QStringLiteral("--pc")};
    EXPECT_TRUE(TAppSettings::HasSwitch(args, QStringLiteral("test")));
    EXPECT_TRUE(TAppSettings::HasSwitch({QStringLiteral("-test")}, QStringLiteral("test")));
    EXPECT_FALSE(TAppSettings::HasSwitch({QStringLiteral("test")}, QStringLiteral("test")));
    auto settings = Make(args);
    EXPECT_TRUE(settings->SwitchTest);
    EXPECT_FALSE(settings->SwitchNdt);
    EXPECT_FALSE(settings->SwitchPc);
    EXPECT_EQ(settings->SwitchCaptionText(), QStringLiteral(" [/m /test]"));
    EXPECT_EQ(Make()->SwitchCaptionText(), QString());
}

TEST_F(AppSettingsTest, ChangeSettingRanges) {
    auto settings = Make();
    // Both ends of the range belong to it: 10 to 100000 here, so 9 and 100001 are the first values
    // refused.
    settings->ChangeSetting(QStringLiteral("MaxMeasShow"), QStringLiteral("100000"));
    EXPECT_EQ(settings->MaxMeasShow, 100000);
    EXPECT_THROW(settings->ChangeSetting(QStringLiteral("MaxMeasShow"), QStringLiteral("100001")),
                 EError);
    EXPECT_THROW(settings->ChangeSetting(QStringLiteral("MaxMeasShow"), QStringLiteral("9")),
                 EError);
    EXPECT_THROW(settings->ChangeSetting(QStringLiteral("CMAskIntervalMS"), QStringLiteral("2999")),
                 EError);
    EXPECT_THROW(settings->ChangeSetting(QStringLiteral("Lang"), QStringLiteral("xx")), EError);
    EXPECT_THROW(settings->ChangeSetting(QStringLiteral("AppVer"), QStringLiteral("1")), EError);
    EXPECT_THROW(settings->ChangeSetting(QStringLiteral("DataDisplayStyle"), QStringLiteral("6")),
                 EError);
    EXPECT_EQ(settings->MaxMeasShow, 100000);

    // /test raises the upper end of MaxMeasShow to 9999999, and /hsp lets intervals below 3000 ms
    // through.
    auto test = Make({QStringLiteral("/test"), QStringLiteral("/hsp")});
    test->ChangeSetting(QStringLiteral("MaxMeasShow"), QStringLiteral("9999999"));
    test->ChangeSetting(QStringLiteral("CMAskIntervalMS"), QStringLiteral("500"));
    EXPECT_EQ(test->MaxMeasShow, 9999999);
    EXPECT_EQ(test->CMAskIntervalMS, 500);
}

TEST_F(AppSettingsTest, FirstIPMustBeAnIPv4Address) {
    // Exactly four numbers of 0 to 255 are taken. The refused texts have a number over 255, three
    // or five parts, letters, a leading space, which is not trimmed away, or nothing at all.
    struct Case {
        const char* text;
        bool taken;
    } cases[] = {
        {"10.0.0.1", true},    {"255.255.255.255", true}, {"256.1.1.1", false}, {"10.0.0", false},
        {"10.0.0.1.5", false}, {"a.b.c.d", false},        {" 10.0.0.1", false}, {"", false}};
    auto settings = Make();
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        if (c.taken) {
            settings->ChangeSetting(QStringLiteral("TCPFirstIP"), text);
            EXPECT_EQ(settings->TCPFirstIP, text);
        } else {
            EXPECT_THROW(settings->ChangeSetting(QStringLiteral("TCPFirstIP"), text), EError)
                << c.text;
        }
    }
}

TEST_F(AppSettingsTest, ChangeSettingsTakesAllOrNone) {
    auto settings = Make();
    TSettingValues values = *settings;
    values.MaxMeasShow = 500;
    values.TCPDefaultPort = 8080;
    values.Language = QStringLiteral("fr");
    settings->ChangeSettings(values);
    EXPECT_EQ(settings->MaxMeasShow, 500);
    EXPECT_EQ(settings->TCPDefaultPort, 8080);
    EXPECT_EQ(settings->Language, QStringLiteral("fr"));

    values.MaxMeasShow = 600;
    values.Language = QStringLiteral("de");
    // The 600 and "de" would be taken alone; one bad address beside them makes the call refuse all
    // three, so no field may be set before all are checked.
    values.TCPFirstIP = QStringLiteral("300.1.1.1");
    EXPECT_THROW(settings->ChangeSettings(values), EError);
    EXPECT_EQ(settings->MaxMeasShow, 500);
    EXPECT_EQ(settings->Language, QStringLiteral("fr"));
    EXPECT_NE(settings->TCPFirstIP, values.TCPFirstIP);
}

TEST_F(AppSettingsTest, DefaultsAreTheValuesBeforeAnythingIsStored) {
    // InstLang alone decides the default language. The first-run flag, not set here, is needed
    // only for it to win over a stored Lang.
    TRegistry(Registry())
        .Write(QStringLiteral("Software/Quorvel"), QStringLiteral("InstLang"),
               QStringLiteral("de"));
    auto settings = Make();
    const TSettingValues fresh = *settings;
    settings->ChangeSetting(QStringLiteral("Lang"), QStringLiteral("pl"));
    settings->ChangeSetting(QStringLiteral("MaxMeasShow"), QStringLiteral("500"));
    settings->ChangeSetting(QStringLiteral("TCPFirstIP"), QStringLiteral("10.9.9.9"));
    settings->PrintBannerPath = QStringLiteral("banner.png");

    const TSettingValues defaults = settings->Defaults();
    EXPECT_EQ(defaults.Language, QStringLiteral("de"));
    EXPECT_EQ(defaults.MaxMeasShow, 40000);
    EXPECT_EQ(defaults.CMAskIntervalMS, 15000);
    EXPECT_EQ(defaults.TCPDefaultDomain, QStringLiteral("localhost"));
    EXPECT_TRUE(defaults.PrintBannerPath.isEmpty());
    // Goes by the descriptors, so a setting added to them is compared here without a change to the
    // test.
    for (const TSettingDescriptor& setting : SettingDescriptors())
        EXPECT_EQ(setting.text(defaults), setting.text(fresh)) << setting.name.toStdString();
    EXPECT_EQ(settings->MaxMeasShow, 500);
}

TEST_F(AppSettingsTest, ClampKeepsTheRangeOfTheSetting) {
    // The upper end of MaxMeasShow depends on the switches: 200000 is cut to 100000 in a normal
    // run and kept with /test, where the end is 9999999. A port goes from 1 to 65535.
    struct Case {
        const char* name;
        bool test;
        int value;
        int expected;
    } cases[] = {{"MaxMeasShow", false, 5, 10},
                 {"MaxMeasShow", false, 200000, 100000},
                 {"MaxMeasShow", false, 5000, 5000},
                 {"MaxMeasShow", true, 200000, 200000},
                 {"MaxMeasShow", true, 10000000, 9999999},
                 {"TCPDefaultPort", false, 0, 1},
                 {"TCPDefaultPort", false, 70000, 65535}};
    for (const Case& c : cases) {
        auto settings = Make(c.test ? QStringList{QStringLiteral("/test")} : QStringList{});
        const QString name = QString::fromLatin1(c.name);
        const int clamped = settings->ClampSetting(name, c.value);
        EXPECT_EQ(clamped, c.expected) << c.name << ' ' << c.value << " test " << c.test;
        // What the clamp gives is what the rule takes.
        EXPECT_NO_THROW(settings->ChangeSetting(name, QString::number(clamped)));
    }
    // A setting that is no number has no range and gives a pair of zeros.
    EXPECT_EQ(Make()->SettingRange(QStringLiteral("Lang")), (std::pair{0, 0}));
}

TEST_F(AppSettingsTest, EnteredAskIntervalIsZeroOrAtLeastThreeSeconds) {
    // Without /hsp no result lies between 0 and 3000: entries of 1 to 1000 go up to 3000 and those
    // of 1001 to 2999 go down to 0. A step of 1000 up from 0 or down from 3000 thus lands on the
    // far side of the gap. With /hsp the entry is kept.
    struct Case {
        int entered;
        bool hsp;
        int expected;
    } cases[] = {{0, false, 0},         {1, false, 3000}, {1000, false, 3000},
                 {1001, false, 0},      {2999, false, 0}, {3000, false, 3000},
                 {60000, false, 60000}, {500, true, 500}, {2000, true, 2000}};
    for (const Case& c : cases) {
        auto settings = Make(c.hsp ? QStringList{QStringLiteral("/hsp")} : QStringList{});
        const int interval = settings->EnteredAskInterval(c.entered);
        EXPECT_EQ(interval, c.expected) << c.entered << " hsp " << c.hsp;
        EXPECT_NO_THROW(
            settings->ChangeSetting(QStringLiteral("CMAskIntervalMS"), QString::number(interval)));
    }
}

TEST_F(AppSettingsTest, NoteStylesStorage) {
    auto settings = Make();
    // A reference to the settings' own list, so WriteNoteAppearances stores what is changed
    // through it.
    TNoteAppearances& styles = settings->NoteAppearances;
    ASSERT_EQ(styles.Count(), 1);
    EXPECT_EQ(styles.Item(0)->Name, QStringLiteral("(default)"));
    // Put in out of order, since InsertSorted has to sort by ID; the default style has ID 0 and
    // stays first.
    for (int id : {3, 1, 2}) {
        auto style = std::make_unique<TNoteAppearance>();
        style->ID = id;
        style->Name = QStringLiteral("Style %1").arg(id);
        style->OffsetX = -id;
        style->OffsetY = 10 * id;
        styles.InsertSorted(std::move(style));
    }
    EXPECT_EQ(styles.IDListText(), QStringLiteral("0,1,2,3"));
    EXPECT_EQ(styles.MaxID(), 3);
    settings->WriteNoteAppearances();

    {
        auto db = OpenExisting(DataPaths::MainDatabase(settings->DataFolder));
        // The inner select sorts the rows, because group_concat joins them as they come. Offset is
        // stored as "x;y", so style 1 gives "1:-1;10", and the default style has no row.
        SQLite::Statement q(*db, "select group_concat(ID||':'||Offset) from (select * from "
                                 "NoteAppearances order by ID)");
        ASSERT_TRUE(q.executeStep());
        EXPECT_EQ(ColumnText(q.getColumn(0)), QStringLiteral("1:-1;10,2:-2;20,3:-3;30"));
    }

    // Deleting a style in the editor and syncing removes its row on the next write.
    TNoteAppearances edited;
    edited.CopyFrom(styles);
    TNoteAppearances kept;
    kept.CopyFrom(edited);
    // Drops styles 1 to 3 from the copy; 1 and 3 then go back in as new objects, which leaves 2 as
    // the deleted one and lets the rename touch only kept.
    kept.KeepDefaultOnly();
    for (int id : {1, 3})
        kept.InsertSorted(std::make_unique<TNoteAppearance>(*edited.FindByID(id)));
    kept.FindByID(3)->Name = QStringLiteral("Renamed");
    styles.SyncFrom(kept);
    EXPECT_EQ(styles.IDListText(), QStringLiteral("0,1,3"));
    settings->WriteNoteAppearances();

    auto again = Make();
    again->ReadNoteAppearances();
    EXPECT_EQ(again->NoteAppearances.IDListText(), QStringLiteral("0,1,3"));
    EXPECT_EQ(again->NoteAppearances.FindByID(3)->Name, QStringLiteral("Renamed"));
    EXPECT_EQ(again->NoteAppearances.FindByID(3)->FontColor, clWindowText);
    EXPECT_EQ(again->NoteAppearances.FindByID(3)->BkColor, clNone);
}

TEST_F(AppSettingsTest, ConfigFolder) {
    auto settings = Make();
    EXPECT_EQ(settings->GetConfigFolder(),
              QDir(AppDataFolder()).filePath(QStringLiteral("Quorvel")));
    const QString chosen = Dir.filePath(QStringLiteral("config here"));
    TRegistry(Registry())
        .Write(QStringLiteral("Software/Quorvel/Settings"), QStringLiteral("ConfigDir"), chosen);
    // The same object sees the new value, so ConfigDir is read at the call and not remembered from
    // the first one. The call also makes the folder, which the test has not.
    EXPECT_EQ(settings->GetConfigFolder(), chosen);
    EXPECT_TRUE(QFileInfo(chosen).isDir());
}

TEST(NoteAppearance, OffsetTexts) {
    // One number alone is the vertical offset, so "5" gives 0 and 5. With a semicolon the parts
    // are x and y, and a part that does not read counts as 0 while the other holds: "4;b" gives 4
    // and 0.
    struct Case {
        const char* text;
        int x, y;
    } cases[] = {{"5", 0, 5}, {"-3;12", -3, 12}, {"a;7", 0, 7}, {"4;b", 4, 0}, {"", 0, 0}};
    for (const Case& c : cases) {
        TNoteAppearance style;
        style.SetOffsetText(QString::fromLatin1(c.text));
        EXPECT_EQ(style.OffsetX, c.x) << c.text;
        EXPECT_EQ(style.OffsetY, c.y) << c.text;
    }
}

} // namespace
