/*
 * Checks how applet addresses are built: filling in fields such as {DEV1_IP}, encoding the values
 * for a URL, and turning the finished text into a QUrl. Most tests are tables of a template and
 * its expected result, run through one small helper on a fixed list of two devices. A second
 * fixture puts a page on disk, because resolving an address depends on whether the file exists.
 */
#include "applets/applet_address.h"
#include "store/device.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two devices: the first on an IP address, the second on a domain name with a name that needs
// encoding.
class AppletAddressTest : public ::testing::Test {
protected:
    // The order of adding matters: A100 becomes DEV1 and B200 becomes DEV2. The second device has
    // both an IP address and a domain, with asking by domain switched on, so its IP field must
    // give hall.example.org and not 10.0.0.8.
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        TDevice* first = FDevices.FindOrAddBySerial(QStringLiteral("A100"));
        first->SetName(QStringLiteral("Boiler"));
        first->SetNetIP(QStringLiteral("10.0.0.7"));
        first->SetNetPort(8080);
        TDevice* second = FDevices.FindOrAddBySerial(QStringLiteral("B200"));
        second->SetName(QStringLiteral("Hall & Küche"));
        second->SetNetIP(QStringLiteral("10.0.0.8"));
        second->SetNetDomain(QStringLiteral("hall.example.org"));
        second->SetNetAskDomain(true);
        second->SetNetPort(80);
    }
    QString Expand(const QString& text, bool encode = false) const {
        return ExpandAppletAddress(text, encode, FDevices, QStringLiteral("de"));
    }

    QTemporaryDir FDir;
    // Must stay below FDir: members are initialised in the order of declaration, and this one
    // takes the folder's path.
    TDevices FDevices{FDir.path()};
};

// Both strings are UTF-8 and go through QString::fromUtf8, which keeps the umlauts and other
// non-ASCII letters intact. The UrlEncode table uses the type too, with plain text in place of a
// template.
struct TExpansionCase {
    const char* addressTemplate;
    const char* expected;
};

TEST_F(AppletAddressTest, FieldsByNumberSerialAndLanguageAreFilledIn) {
    // Field names ignore case, and devices are found by a number counted from 1 or by serial
    // number. With encoding off, values go in as they are, so the "&" and the space of the second
    // name survive.
    const TExpansionCase cases[] = {
        {"{DEV1_NAME}", "Boiler"},
        {"{DEV1_SERIAL}", "A100"},
        {"{DEV1_IP}", "10.0.0.7"},
        {"{DEV1_PORT}", "8080"},
        {"{DEV2_IP}", "hall.example.org"},
        {"{SERA100_NAME}", "Boiler"},
        {"{SERB200_SERIAL}", "B200"},
        {"{SERB200_IP}", "hall.example.org"},
        {"{SERB200_PORT}", "80"},
        {"{LANG}", "de"},
        {"{lang}", "de"},
        {"{Dev1_Ip}:{dev1_port}", "10.0.0.7:8080"},
        {"{serb200_name}", "Hall & Küche"},
        {"http://{DEV1_IP}/a?l={LANG}&n={DEV2_NAME}", "http://10.0.0.7/a?l=de&n=Hall & Küche"},
        {"{DEV1_IP}/{dev1_ip}/{DEV1_IP}", "10.0.0.7/10.0.0.7/10.0.0.7"},
    };
    for (const TExpansionCase& c : cases)
        EXPECT_EQ(Expand(QString::fromUtf8(c.addressTemplate)), QString::fromUtf8(c.expected))
            << c.addressTemplate;
}

TEST_F(AppletAddressTest, OtherBracesStayAndUnknownValuesAreEmpty) {
    // A known device with an unknown property gives empty text, while braces around anything else
    // stay. In "{{LANG}}" the first "{" starts no field and is kept, {LANG} becomes "de" and the
    // last "}" is left over, giving "{de}". A field without a "}" runs to the end of the text.
    const TExpansionCase cases[] = {
        {"{X}{DEV1_PORT}", "{X}8080"},
        {"a{b}c", "a{b}c"},
        {"{}", "{}"},
        {"{DEV1_COLOUR}!", "!"},
        {"{DEV1}!", "!"},
        {"{SERA100_}!", "!"},
        {"x{LANG", "xde"},
        {"{{LANG}}", "{de}"},
        // Found by fuzzing: upper-casing "ß" gave a field that the old expansion never found
        // again, and it looked at the same "{" for ever.
        {"{LANGß}x", "dex"},
        {"{ßLANG}", "{ßLANG}"},
        {"{{{{LANG", "{{{de"},
        {"{DEV1_NAMEß}", ""},
        {"about:blank", "about:blank"},
    };
    for (const TExpansionCase& c : cases)
        EXPECT_EQ(Expand(QString::fromUtf8(c.addressTemplate)), QString::fromUtf8(c.expected))
            << c.addressTemplate;
}

TEST_F(AppletAddressTest, MissingDevicesTurnTheWholeAddressIntoAMarker) {
    // One missing device replaces the whole address, even when other fields could be filled in:
    // "{LANG}/{DEV9_NAME}" gives "1", not "de/1". The marker is "1" for a bad device number and
    // "2" for an unknown serial number. Numbers start at 1, so DEV0 is missing as well.
    const TExpansionCase cases[] = {
        {"http://{DEV0_IP}/", "1"}, {"http://{DEV3_IP}/", "1"},     {"{DEV-1_IP}", "1"},
        {"{DEVx_IP}", "1"},         {"{LANG}/{DEV9_NAME}", "1"},    {"{SERC300_IP}", "2"},
        {"{SER_IP}", "2"},          {"{DEV1_IP}/{SERZ_NAME}", "2"},
    };
    for (const TExpansionCase& c : cases)
        EXPECT_EQ(Expand(QString::fromUtf8(c.addressTemplate)), QString::fromUtf8(c.expected))
            << c.addressTemplate;
}

TEST_F(AppletAddressTest, EncodedValuesUsePlusAndUtf8Escapes) {
    // Only the inserted values are encoded. The "=" and "&" of the template must stay, as they
    // separate the parameters of the query.
    EXPECT_EQ(Expand(QStringLiteral("n={DEV2_NAME}&l={LANG}"), true),
              QStringLiteral("n=Hall+%26+K%c3%bcche&l=de"));
    EXPECT_EQ(Expand(QStringLiteral("n={DEV2_NAME}"), false), QStringLiteral("n=Hall & Küche"));
}

TEST_F(AppletAddressTest, AValueHoldingAFieldIsNotExpandedAgain) {
    // Item counts from 0, so this is DEV1. Its name is now its own field, which would never come
    // to an end if results were expanded again.
    FDevices.Item(0)->SetName(QStringLiteral("{DEV1_NAME}"));
    EXPECT_EQ(Expand(QStringLiteral("{DEV1_NAME}-{LANG}")), QStringLiteral("{DEV1_NAME}-de"));
}

// Each "{" without a "}" after it is looked at once, not once for every later "{".
TEST_F(AppletAddressTest, LongTemplatesExpandInOnePass) {
    // Searching for a "}" from each brace to the end would take about 200000 * 200000 / 2, or 20
    // billion, steps.
    const QString braces(200000, u'{');
    EXPECT_EQ(Expand(braces + QStringLiteral("{LANG")), braces + QStringLiteral("de"));
    // Here every field is closed and shrinks from 11 characters to 4.
    EXPECT_EQ(Expand(QStringLiteral("{DEV1_PORT}").repeated(20000)),
              QStringLiteral("8080").repeated(20000));
}

TEST(UrlEncode, KeepsSafeCharactersAndEscapesTheRest) {
    // A space becomes "+", so a real "+" has to be escaped as %2b. Other characters are escaped
    // byte by byte in UTF-8 with lower-case hex digits: "€" has three bytes and gives %e2%82%ac.
    const TExpansionCase cases[] = {
        {"AZaz09", "AZaz09"},
        {"!()*-.\\_~", "!()*-.\\_~"},
        {"a b", "a+b"},
        {"&=?/:#%+", "%26%3d%3f%2f%3a%23%25%2b"},
        {"{}\"'", "%7b%7d%22%27"},
        {"\t", "%09"},
        {"é", "%c3%a9"},
        {"Ж ж", "%d0%96+%d0%b6"},
        {"€", "%e2%82%ac"},
        {"", ""},
    };
    for (const TExpansionCase& c : cases)
        EXPECT_EQ(UrlEncode(QString::fromUtf8(c.addressTemplate)), QString::fromUtf8(c.expected))
            << c.addressTemplate;
}

class ResolveAppletAddressTest : public ::testing::Test {
protected:
    // The page stays empty, since only its existence counts.
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        ASSERT_TRUE(QDir().mkpath(FDir.filePath(QStringLiteral("Sites/Demo"))));
        QFile page(PagePath());
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }
    QString PagePath() const { return FDir.filePath(QStringLiteral("Sites/Demo/index.html")); }

    QTemporaryDir FDir;
};

TEST_F(ResolveAppletAddressTest, LocalPagesBecomeFileUrlsWithTheirQuery) {
    const QString page = QUrl::fromLocalFile(PagePath()).toString();
    const struct {
        QString address;
        QString expected;
    } cases[] = {
        {QStringLiteral("Sites\\Demo\\index.html?l=de&n=a+b%c3%bc"),
         page + QStringLiteral("?l=de&n=a+b%c3%bc")},
        {QStringLiteral("Sites/Demo/index.html"), page},
        {PagePath() + QStringLiteral("?x=1"), page + QStringLiteral("?x=1")},
        {QStringLiteral("http://10.0.0.7:80/index.html?l=de"),
         QStringLiteral("http://10.0.0.7:80/index.html?l=de")},
        {QStringLiteral("http://10.0.0.7/?ip={DEV9_IP}"),
         QStringLiteral("http://10.0.0.7/?ip=%7BDEV9_IP%7D")},
        {QStringLiteral("example.org/page"), QStringLiteral("http://example.org/page")},
        {QStringLiteral("Sites/Demo/missing.html?x=1"), QString()},
        {QStringLiteral("Sites/Demo?x=1"), QString()},
    };
    for (const auto& c : cases) {
        const QUrl url = ResolveAppletAddress(c.address, FDir.path());
        // An empty expectation means only that no local page may come back, as for a missing file
        // or a folder.
        if (c.expected.isEmpty())
            EXPECT_FALSE(url.isLocalFile()) << c.address.toStdString();
        else
            EXPECT_EQ(url, QUrl(c.expected)) << url.toString().toStdString();
    }
}

} // namespace
