#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The catalogue codes the user can choose from, English first.
QStringList LanguageCodes();
// Folder that holds the compiled catalogues, beside the program.
QString TranslationsFolder();
// Loads and installs quorvel_<code>.qm (English's corrects a few English texts and may be
// missing). False when a catalogue other than English's is missing.
bool InstallTranslation(QCoreApplication& app, const QString& code);
// Changes the language while the program runs: the catalogue installed before gives way to the
// one of code, and Qt tells every widget QEvent::LanguageChange. False when
// the catalogue is missing; the language in use then stays.
bool SwitchTranslation(QCoreApplication& app, const QString& code);
