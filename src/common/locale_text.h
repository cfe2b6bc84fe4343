#pragma once

#include <QByteArray>
#include <QString>

// The text in the locale's 8-bit encoding (the LC_CTYPE codeset); characters that the encoding
// lacks become '?'.
QByteArray EncodeLocale8Bit(const QString& text);
