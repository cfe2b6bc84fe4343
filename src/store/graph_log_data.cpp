/*
 * Describes the source of one graph window, taken from either a log or a saved reference. Each
 * setter copies the channels and captions, clears the pointers of the other kind and moves the
 * current source of its own kind to the previous one, which SourceChanged then compares. Logs and
 * references are held by plain pointer and not owned.
 */
#include "store/graph_log_data.h"

#include "store/device.h"
#include "store/log_reference.h"

void TGraphLogData::SetLog(TGroupLog* log) {
    Channels.CopyFrom(log->Channels, false);
    Channels.Log = log;
    // The log may lack a group and the group a device; the texts are then empty and the number 0.
    const TGroup* group = log->ParentGroup;
    DeviceName = group && group->ParentDevice ? group->ParentDevice->Name() : QString();
    GroupName = group ? group->Name() : QString();
    SerialNo = group && group->ParentDevice ? group->ParentDevice->SerialNo() : QString();
    GroupNum = group ? group->Num() : 0;
    CommonScale = log->CommonScale();
    LogDesc = log->LogDesc();
    LogPeriod = log->LogPeriod();
    BreakTime = log->LogBreakTime();
    // Has to precede the new CurrentLog, or the two would always be equal.
    PreviousLog = CurrentLog;
    CurrentLog = log;
    CurrentRef = nullptr;
    ReferenceFile.clear();
    PreviousRef = nullptr;
}

void TGraphLogData::SetReference(const TLogReference* reference) {
    Channels.CopyFrom(reference->settings.channels, false);
    Channels.Log = nullptr;
    DeviceName = reference->origin.deviceName;
    GroupName = reference->settings.name;
    SerialNo = reference->origin.deviceSerial;
    GroupNum = reference->origin.groupNum;
    ReferenceFile = reference->fileName;
    CommonScale = reference->settings.commonScale;
    LogDesc = reference->settings.description;
    // A reference has no break time of its own: twice its largest period counts as a gap.
    LogPeriod = BreakTime = reference->origin.maxLogPeriod;
    PreviousLog = CurrentLog = nullptr;
    PreviousRef = CurrentRef;
    CurrentRef = reference;
}

// Setting log A twice gives false. Log A, a reference, then A again gives true, because
// SetReference clears PreviousLog. Without a source it is true.
bool TGraphLogData::SourceChanged() const {
    if (CurrentLog)
        return CurrentLog != PreviousLog;
    return !CurrentRef || CurrentRef != PreviousRef;
}

void TGraphLogData::Clear() {
    Channels.Clear();
    Channels.Log = nullptr;
    CurrentLog = PreviousLog = nullptr;
    CurrentRef = PreviousRef = nullptr;
    DeviceName.clear();
    SerialNo.clear();
    GroupNum = 0;
    ReferenceFile.clear();
    GroupName.clear();
    LogDesc.clear();
    CommonScale = false;
    LogPeriod = 0;
    BreakTime = 0;
}
