#pragma once

#include <QString>

class QWidget;

// After an export: "File ... has been saved." and the offer to open it with the desktop's
// program for its type (No is the default).
void OfferToOpenSavedFile(QWidget* parent, const QString& path);
