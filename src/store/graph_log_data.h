#pragma once

#include "store/channel.h"

#include <QString>

class TGroupLog;
class TLogReference;

// The data source of one graph window: a log, or a saved reference, with a copy of its
// channels. The reference side is filled by the references code.
class TGraphLogData {
public:
    TGroupLog* CurrentLog = nullptr;
    TGroupLog* PreviousLog = nullptr;
    const TLogReference* CurrentRef = nullptr;
    const TLogReference* PreviousRef = nullptr;
    TChannels Channels;
    QString DeviceName;
    QString SerialNo; // of a log's device, for picture file names
    int GroupNum = 0;
    QString ReferenceFile; // of a reference, for picture file names
    QString GroupName;
    QString LogDesc;
    bool CommonScale = false;
    double LogPeriod = 0;
    double BreakTime = 0;

    void SetLog(TGroupLog* log);
    // A reference: its channels, its name as the group's, its largest period for the gaps.
    void SetReference(const TLogReference* reference);
    // Whether the current source differs from the one before it.
    bool SourceChanged() const;
    bool HasSource() const { return CurrentLog || CurrentRef; }
    void Clear();
};
