#pragma once

#include "app/cli_commands.h"

// select SERIAL LOG [--from T] [--to T] [--omit MODE|off] [--max N] [--csv FILE]
int RunSelectCommand(TCliContext& context, const QStringList& arguments);
