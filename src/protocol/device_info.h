#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// How long the program waits for a controller to take an identity request: on a network where
// it answers in milliseconds, a silent address is an error well before the system gives up.
constexpr int IdentityConnectTimeoutMs = 10000;

// The controller's identity (cmd=info).
class TWebDeviceInfo {
public:
    TWebDeviceInfo(const QString& host, int port, const QString& userAgent);

    QString Host;
    int Port;
    QString RawText;   // the trimmed answer, or the reason of a failure that ended the retries
    QString ErrorText; // why the last Read failed, whatever the kind of failure
    bool Valid = false;
    int ConnectTimeoutMs = 0; // 0: the HTTP client's default
    // Asked at least once a second while the controller is waited for: true ends Read.
    std::function<bool()> Cancelled;
    QString DeviceName;
    QString MacAddress;
    QString SerialNumber;
    QString HardwareVersion;
    QString SoftwareVersion;
    QString FreeMemory;

    // True when the controller answered (Valid only with more than two lines).
    bool Read();
    // Reads an answer's text into the fields.
    void Parse(const QByteArray& answer);

    // Items of one identity line: split at tabs outside quotes, leading spaces skipped, empty
    // items dropped, quotes kept.
    static QStringList LineItems(const QString& line);

private:
    QString FUserAgent;
};
