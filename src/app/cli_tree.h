#pragma once

#include "app/cli_commands.h"

class TDevices;

// The tree as text: one line per device, group, log and channel, indented by level.
void PrintTree(const TDevices& devices, QTextStream& out);

int RunTreeCommand(TCliContext& context, const QStringList& arguments);
