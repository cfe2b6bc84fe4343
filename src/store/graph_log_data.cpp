#include "store/graph_log_data.h"

#include "store/device.h"

void TGraphLogData::SetLog(TGroupLog* log) {
    Channels.CopyFrom(log->Channels, false);
    Channels.Log = log;
    const TGroup* group = log->ParentGroup;
    DeviceName = group && group->ParentDevice ? group->ParentDevice->Name() : QString();
    GroupName = group ? group->Name() : QString();
    SerialNo = group && group->ParentDevice ? group->ParentDevice->SerialNo() : QString();
    GroupNum = group ? group->Num() : 0;
    CommonScale = log->CommonScale();
    LogDesc = log->LogDesc();
    LogPeriod = log->LogPeriod();
    BreakTime = log->LogBreakTime();
    PreviousLog = CurrentLog;
    CurrentLog = log;
    CurrentRef = nullptr;
    PreviousRef = nullptr;
}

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
    GroupName.clear();
    LogDesc.clear();
    CommonScale = false;
    LogPeriod = 0;
    BreakTime = 0;
}
