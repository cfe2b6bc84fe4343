#pragma once

#include "common/time_model.h"

#include <QString>

// Paths of the data folder. Serial numbers and log names come from controllers and from folders
// that others wrote: they reach a path only after IsSafeSerialNumber / IsLogName accepted them.
namespace DataPaths {

QString Join(const QString& folder, const QString& name);
QString DeviceFolder(const QString& dataFolder, const QString& serialNo);
QString DeviceDatabase(const QString& deviceFolder);
QString LogFolder(const QString& deviceFolder, const QString& logName);
QString LogDatabase(const QString& logFolder);
QString PartDatabase(const QString& logFolder, int partNumber);
QString NotesDatabase(const QString& logFolder);
QString MainDatabase(const QString& dataFolder);

} // namespace DataPaths

// A serial number that names a folder inside the data folder: not empty, not "." or "..", no
// path separator, NUL or other control character.
bool IsSafeSerialNumber(const QString& serialNo);
// Throws EError with a message naming the serial number when it is not safe.
void CheckSerialNumber(const QString& serialNo);
// "g", the group number, "_" and the start time as yyyy_mm_dd_hh_nn_ss, all of which read: a
// name whose time cannot be (month 13, 30 February) or whose group number overflows is none.
bool IsLogName(const QString& name);

// The serial number of a device entered by hand: "Net" and the time as yymmddhhnnsszzz.
QString PlaceholderSerial(TDateTime created);
// Whether the serial number is such a placeholder: the device never answered yet.
bool IsPlaceholderSerial(const QString& serialNo);
