#pragma once

#include "common/time_model.h"

#include <QList>
#include <QSet>
#include <QString>
#include <map>

class TCurrMeasDevice;

// One change of a channel's alarm: its reading left the channel's range, or came back.
struct TLimitAlarm {
    enum TKind { Above, Below, Back };
    TKind kind = Above;
    int channel = 0; // index in the device's channel list
    QString channelName;
    double value = 0;
    double limit = 0; // the high or low value that was crossed (for Back: crossed before)
    QString precision;
    TDateTime time = 0; // of the reading

    // "[SERIAL] Channel "Name" (3): 120.0 above the high value 100.0", and the like.
    QString Text(const QString& serialNo) const;
};

// Readings that leave their channel's range: the test that colours a numeric cell of the
// current-measurement table (below the low value or above the high value). Each channel
// reports once when it leaves and once when it returns; nothing while it stays out.
class TLimitAlarms {
public:
    // The changes of the device's numeric, active channels since its last check, from their
    // last readings.
    QList<TLimitAlarm> Check(TCurrMeasDevice& device);
    bool Active(const QString& serialNo) const;
    // A device no longer polled: its alarms are forgotten.
    void Forget(const QString& serialNo);

private:
    std::map<QString, std::map<int, TLimitAlarm::TKind>> FOut; // serial -> channel -> side
};
