#pragma once

#include <QImage>
#include <QString>

// The picture printed across the top of a report's first page (the setting PrintBannerPath);
// a null image for no path, and with the reason in error when the file does not load.
QImage LoadPrintBanner(const QString& path, QString* error);
