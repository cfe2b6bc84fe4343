#pragma once

#include "protocol/request_budget.h"

#include <QString>
#include <QStringList>
#include <functional>

// The controller's identity (cmd=info).
class TWebDeviceInfo {
public:
    TWebDeviceInfo(const QString& host, int port, const QString& userAgent);

    QString Host;
    int Port;
    QString RawText;   // the trimmed answer, or the reason of a failure that ended the retries
    QString ErrorText; // why the last Read failed, whatever the kind of failure
    bool Valid = false;
    TControllerLimits Limits;
    // Asked at least once a second while the controller is waited for: true ends Read.
    std::function<bool()> Cancelled;
    QString DeviceName;
    QString MacAddress;
    QString SerialNumber;
    QString HardwareVersion;
    QString SoftwareVersion;
    QString FreeMemory;

    // True when the controller answered within Limits, at most ControllerAnswerCapBytes (Valid
    // only with more than two lines).
    bool Read();
    // Reads an answer's text into the fields.
    void Parse(const QByteArray& answer);

    // Items of one identity line: split at tabs outside quotes, leading spaces skipped, empty
    // items dropped, quotes kept.
    static QStringList LineItems(const QString& line);

private:
    QString FUserAgent;
};
