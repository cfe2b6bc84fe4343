#pragma once

#include <QMultiHash>
#include <QString>

// A caption as its source text would read: no markup, accelerator or trailing colon.
QString Bare(QString text);

// Source text -> its translations, from the catalogue's .ts file in the source tree; empty when
// the file is missing or does not read.
QMultiHash<QString, QString> CatalogueEntries(const QString& code);
