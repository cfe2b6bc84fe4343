#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The catalogue codes the user can choose from, English first.
QStringList LanguageCodes();
// Folder that holds the compiled catalogues, beside the program.
QString TranslationsFolder();
// Loads and installs quorvel_<code>.qm; English needs no catalogue. False when it is missing.
bool InstallTranslation(QCoreApplication& app, const QString& code);
