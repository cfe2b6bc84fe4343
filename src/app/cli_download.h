#pragma once

#include "app/cli_commands.h"

// add-device HOST PORT [--name NAME] [--domain]: registers a device as the settings page's "Add".
int RunAddDeviceCommand(TCliContext& context, const QStringList& arguments);
// download SERIAL [--log NAME]... [--planned]: runs a download job headless.
int RunDownloadCommand(TCliContext& context, const QStringList& arguments);
