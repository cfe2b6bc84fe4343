#pragma once

#include "app/cli_commands.h"

// info HOST:PORT: the controller's identity.
int RunInfoCommand(TCliContext& context, const QStringList& arguments);
// logs HOST:PORT: the controller's list of logs.
int RunLogsCommand(TCliContext& context, const QStringList& arguments);
