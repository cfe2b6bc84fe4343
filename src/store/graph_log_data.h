#pragma once

#include "store/channel.h"

#include <QString>

class TGroupLog;
class TReference;

// The data source of one graph window: a log, or a saved reference, with a copy of its
// channels. The reference side is filled by the references code.
class TGraphLogData {
public:
    TGroupLog* CurrentLog = nullptr;
    TGroupLog* PreviousLog = nullptr;
    TReference* CurrentRef = nullptr;
    TReference* PreviousRef = nullptr;
    TChannels Channels;
    QString DeviceName;
    QString SerialNo; // of a log's device, for picture file names
    int GroupNum = 0;
    QString GroupName;
    QString LogDesc;
    bool CommonScale = false;
    double LogPeriod = 0;
    double BreakTime = 0;

    void SetLog(TGroupLog* log);
    // Whether the current source differs from the one before it.
    bool SourceChanged() const;
    bool HasSource() const { return CurrentLog || CurrentRef; }
    void Clear();
};
