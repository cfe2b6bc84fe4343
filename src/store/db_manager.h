#pragma once

#include "common/time_model.h"

#include <QString>

class TCommonDevice;
class TGroupLog;

struct TPartBounds {
    qint64 FirstID = 0;
    TDateTime FirstTime = 0;
    qint64 LastID = 0;
    TDateTime LastTime = 0;
};

// Short-lived access to the device databases of a data folder, optionally for one log. Result
// codes: 0 done, 1 the needed file does not exist, -1 failure; SQL errors propagate.
class TDBManager {
public:
    explicit TDBManager(const QString& dataFolder, TGroupLog* log = nullptr);

    // First and last timed sample of one part database: 0, or -1 when the file is missing or
    // has no timed sample.
    int ReadPartBounds(int partNumber, TPartBounds& bounds) const;
    // Refills the log's parts with its first and last part (with their bounds when readBounds).
    void LoadEndParts(bool readBounds);
    // Sets the last group settings' LogPeriod from the first two samples of part 0; leaves it
    // when part 0 is missing or has fewer than two timed samples.
    void DerivePeriodFromSamples();

    // Registers the device of a folder holding a device database in main.db: a new row for an
    // unknown serial number, else the stored row's address is brought up to date. Throws EError
    // for a serial number that cannot name a folder.
    void RegisterDevice(const QString& deviceDatabaseFolder);
    void AddDevice(const TCommonDevice& device);
    void UpdateDeviceAddress(const TCommonDevice& device);
    void MarkDeviceDeleted(const TCommonDevice& device);
    // Rows with Active = 1; 0 when main.db does not exist.
    int CountActiveDevices() const;

private:
    QString FDataFolder;
    TGroupLog* FLog;
};
