#include "platform/translations.h"

#include "platform/system_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

QStringList LanguageCodes() {
    return {QStringLiteral("en"), QStringLiteral("pl"), QStringLiteral("es"),
            QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("ru"),
            QStringLiteral("ro"), QStringLiteral("hu"), QStringLiteral("cs")};
}

QString TranslationsFolder() {
    return QDir(ProgramFolder()).filePath(QStringLiteral("translations"));
}

bool InstallTranslation(QCoreApplication& app, const QString& code) {
    if (code == QLatin1String("en"))
        return true;
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("quorvel_") + code, TranslationsFolder())) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
