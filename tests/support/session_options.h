#pragma once

#include "session/session.h"

#include <QDir>

// A session whose registry, event log and temporary folders lie in one test folder, so that
// tests never touch the user's own; the program folder is that folder too.
inline TSessionOptions SessionOptionsIn(const QString& folder, const QString& dataFolder = {}) {
    const QDir dir(folder);
    TSessionOptions options;
    options.programFolder = folder;
    options.dataFolder = dataFolder;
    options.registryPath = dir.filePath(QStringLiteral("registry.ini"));
    options.eventLogPath = dir.filePath(QStringLiteral("EventLogU.txt"));
    options.tempFolder = dir.filePath(QStringLiteral("tmp"));
    return options;
}
