#pragma once

#include "app/cli_commands.h"

// watch SERIAL [--interval MS] [--count N]: polls a device's current readings as the program
// does and prints the table after every successful request.
int RunWatchCommand(TCliContext& context, const QStringList& arguments);
