#pragma once

#include <QString>
#include <QtGlobal>

struct TByteSize {
    double value = 0;
    QString unit; // translated
};

// unitName is "Auto", "kB", "MB" or "GB"; anything else counts as "Auto".
TByteSize FormatByteSize(qint64 size, const QString& unitName = QStringLiteral("Auto"));
// "12.3 MB" (with spaceBeforeUnit) or "12.3MB", the unit chosen automatically.
QString FormatByteSizeText(qint64 size, bool spaceBeforeUnit);
