/*
 * Checks the parsing of a controller's identity answer and how reading it over HTTP copes with
 * faults. The parser tests hand bytes straight to Parse and need no server. The SimTest cases call
 * Serve first, because it provides Port and Server, and then compare the result of Read with the
 * connections or requests the server counted.
 */
#include "protocol/device_info.h"
#include "protocol/http_client.h"

#include "qt_print.h"
#include "sim_fixture.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

TWebDeviceInfo Parsed(const QByteArray& answer) {
    TWebDeviceInfo info(QStringLiteral("h"), 80, QStringLiteral("test"));
    info.Parse(answer);
    return info;
}

// One line, or two once the blank ones are dropped, is too little: the serial number is there, yet
// the field stays empty. Three lines are enough further down.
TEST(DeviceInfo, ShortAnswersReadButAreNotValid) {
    for (const QByteArray& answer : {QByteArray("Serial number\t123"),
                                     QByteArray("  \r\nSerial number\t123\nMAC address\tx\n\n")}) {
        const TWebDeviceInfo info = Parsed(answer);
        EXPECT_FALSE(info.Valid);
        EXPECT_EQ(info.SerialNumber, QString());
    }
}

TEST(DeviceInfo, KeysAnyCaseAndVersionContinuation) {
    // The line after the version is appended untrimmed, because it starts with a slash after its
    // blanks. Of the two memory lines the later one wins.
    const TWebDeviceInfo info = Parsed("device name\tBoiler House\r\n"
                                       "Mac Address\t00:11:22\r\n"
                                       "SERIAL NUMBER\t  12345\r\n"
                                       "sversion\t4.1\r\n"
                                       "  /build 7 \r\n"
                                       "HVersion\t\"A\tB\"\r\n"
                                       "Unknown\tx\r\n"
                                       "Free memory\t100 kB\r\n"
                                       "free memory\t200 kB\r\n");
    EXPECT_TRUE(info.Valid);
    EXPECT_EQ(info.DeviceName, QStringLiteral("Boiler House"));
    EXPECT_EQ(info.MacAddress, QStringLiteral("00:11:22"));
    EXPECT_EQ(info.SerialNumber, QStringLiteral("12345"));
    EXPECT_EQ(info.SoftwareVersion, QStringLiteral("4.1  /build 7 "));
    EXPECT_EQ(info.HardwareVersion, QStringLiteral("\"A\tB\""));
    EXPECT_EQ(info.FreeMemory, QStringLiteral("200 kB"));

    // Without a slash the next line is not part of the version. The filler lines bring the answer
    // to three lines, below which nothing is read.
    EXPECT_EQ(Parsed("a\tb\nc\td\nSVERSION\t4.1\nnot a build\n").SoftwareVersion,
              QStringLiteral("4.1"));
    // The version is the last line here, so there is no next line to look at.
    EXPECT_EQ(Parsed("a\tb\nc\td\nSVERSION\t4.1").SoftwareVersion, QStringLiteral("4.1"));
}

TEST(DeviceInfo, LineItems) {
    EXPECT_EQ(TWebDeviceInfo::LineItems(QStringLiteral("  a\t\t b\t'c\td'\t")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("'c\td'")}));
}

TEST_F(SimTest, ReadsTheStandInIdentity) {
    Serve();
    TWebDeviceInfo info(QStringLiteral("127.0.0.1"), Port,
                        THttpClient::UserAgent(QStringLiteral("en")));
    ASSERT_TRUE(info.Read());
    EXPECT_TRUE(info.Valid);
    EXPECT_EQ(info.SerialNumber, QStringLiteral("SIM0001"));
    EXPECT_EQ(info.SoftwareVersion, QStringLiteral("4.12.7/build 1307"));
}

TEST_F(SimTest, RefusedConnectionsAreTriedFiftyTimes) {
    TSimFaults faults;
    // More refusals than attempts, so none of the fifty gets through.
    faults.refuse = 60;
    Serve(faults);
    TWebDeviceInfo info(QStringLiteral("127.0.0.1"), Port, QStringLiteral("test"));
    info.RawText = QStringLiteral("before");
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(info.Read());
    // Fifty attempts have 49 pauses between them, so at least 2450 ms pass.
    EXPECT_GE(timer.elapsed(), 49 * 50); // 50 ms between two attempts
    EXPECT_EQ(Server->FaultedConnections(), 50);
    EXPECT_EQ(info.RawText, QStringLiteral("before"));
}

TEST_F(SimTest, AFewRefusalsAndDropsAreRetried) {
    TSimFaults faults;
    faults.refuse = 2;
    faults.drop = 2;
    Serve(faults);
    TWebDeviceInfo info(QStringLiteral("127.0.0.1"), Port, QStringLiteral("test"));
    EXPECT_TRUE(info.Read());
    EXPECT_EQ(info.SerialNumber, QStringLiteral("SIM0001"));
    EXPECT_EQ(Server->FaultedConnections(), 4);
}

TEST_F(SimTest, HttpErrorIsNotRetried) {
    TSimFaults faults;
    faults.status << Rule("cmd=info=503");
    Serve(faults);
    TWebDeviceInfo info(QStringLiteral("127.0.0.1"), Port, QStringLiteral("test"));
    EXPECT_FALSE(info.Read());
    // An error status counts as an answer, so it replaces RawText and ends the read after one
    // request.
    EXPECT_TRUE(info.RawText.contains(QStringLiteral("503"))) << info.RawText.toStdString();
    EXPECT_EQ(Server->Requests().size(), 1);
}

} // namespace
