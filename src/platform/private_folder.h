#pragma once

#include <QString>

// Scratch folders of downloads and imports hold files that end up in the user's data, so only
// the user may enter them: another account could otherwise plant files there.

// The user's scratch root: "quorvel" in $XDG_RUNTIME_DIR when that folder is the user's own,
// else "quorvel-<uid>" in the system's temporary folder.
QString PrivateScratchRoot();
// Makes the folder (mode 0700) when it is missing; then why it cannot serve as a private
// folder: a link or a file in its place, another owner, or write access for others. Empty when
// it can.
QString PreparePrivateFolder(const QString& folder);
