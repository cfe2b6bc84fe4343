#pragma once

#include "app/cli_commands.h"

// convert SOURCE_DIR DEST_DIR DBNAME [--overwrite]: one database from its text exports.
int RunConvertCommand(TCliContext& context, const QStringList& arguments);
// last-sample-id FILE: the last sample number of a part database's samples export.
int RunLastSampleIdCommand(TCliContext& context, const QStringList& arguments);
