#pragma once

#include "app/cli_commands.h"

// settings: one "NAME<tab>VALUE" line per setting; settings set NAME VALUE: change one.
int RunSettingsCommand(TCliContext& context, const QStringList& arguments);
