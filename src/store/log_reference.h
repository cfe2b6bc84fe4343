#pragma once

#include "common/time_model.h"
#include "store/channel.h"

#include <QString>
#include <memory>
#include <vector>

// Where a reference's samples came from.
struct TRefOriginData {
    int deviceId = 0;
    QString deviceSerial;
    QString deviceName;
    int groupNum = 0;
    QString groupName;
    QString logName;
    QString logDesc;
    QString logStructPath;
    double minLogPeriod = 0;
    double maxLogPeriod = 0;
};

struct TRefSettings {
    QString name;
    QString description;
    bool commonScale = false;
    TChannels channels;
};

// A saved reference: one file "ref_<17 digits>.db" in the references folder, listed in its
// index. One read from the index has its ID and times only until its details are read.
class TLogReference {
public:
    qint64 groupSizeFactor = 1;
    int id = -1;
    TDateTime creationTime = 0;
    QString fileName;
    TDateTime startTime = 0;
    TDateTime endTime = 0;
    qint64 sampleCount = -1;
    TRefOriginData origin;
    TRefSettings settings;

    // "ref_" + the creation time as yyyymmddhhnnsszzz + ".db".
    static QString FileNameFor(TDateTime creationTime);
};

// Every reference of the index, in its order.
using TLogReferences = std::vector<std::shared_ptr<TLogReference>>;
