#include "platform/translations.h"

#include "platform/system_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

const QString English = QStringLiteral("en");

// The catalogue's object name names its language, so that a switch finds the one in use.
QString CatalogueName(const QString& code) {
    return QStringLiteral("quorvel_") + code;
}

std::unique_ptr<QTranslator> LoadCatalogue(const QString& code) {
    auto translator = std::make_unique<QTranslator>();
    translator->setObjectName(CatalogueName(code));
    if (!translator->load(CatalogueName(code), TranslationsFolder()))
        return nullptr;
    return translator;
}

// Qt's own texts (standard buttons, the file dialog) in the same language, when Debian's
// qt6-translations-l10n holds them.
std::unique_ptr<QTranslator> LoadQtCatalogue(const QString& code) {
    auto translator = std::make_unique<QTranslator>();
    translator->setObjectName(CatalogueName(code) + QStringLiteral("_qt"));
    if (!translator->load(QStringLiteral("qtbase_") + code,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

bool Install(QCoreApplication& app, std::unique_ptr<QTranslator> translator) {
    translator->setParent(&app);
    return QCoreApplication::installTranslator(translator.release());
}

QList<QTranslator*> InstalledCatalogues(QCoreApplication& app) {
    QList<QTranslator*> catalogues;
    for (QTranslator* translator : app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
        if (translator->objectName().startsWith(CatalogueName(QString())))
            catalogues << translator;
    return catalogues;
}

// The catalogues of code are installed (ours and perhaps Qt's). English may have none.
bool InUse(const QList<QTranslator*>& installed, const QString& code) {
    if (code == English && installed.isEmpty())
        return true;
    bool ours = false;
    for (const QTranslator* translator : installed) {
        if (!translator->objectName().startsWith(CatalogueName(code)))
            return false;
        ours = ours || translator->objectName() == CatalogueName(code);
    }
    return ours;
}

// English takes no Qt catalogue: Qt's texts are English.
bool InstallWithQtCatalogue(QCoreApplication& app, std::unique_ptr<QTranslator> catalogue,
                            const QString& code) {
    if (code != English)
        if (std::unique_ptr<QTranslator> qt = LoadQtCatalogue(code))
            Install(app, std::move(qt));
    return Install(app, std::move(catalogue));
}

void RemoveCatalogues(const QList<QTranslator*>& catalogues) {
    for (QTranslator* translator : catalogues) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

QStringList LanguageCodes() {
    return {QStringLiteral("en"), QStringLiteral("pl"), QStringLiteral("es"),
            QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("ru"),
            QStringLiteral("ro"), QStringLiteral("hu"), QStringLiteral("cs")};
}

QString TranslationsFolder() {
    return QDir(ProgramFolder()).filePath(QStringLiteral("translations"));
}

// The English catalogue only corrects the slips of a few English texts: without it the program
// speaks English all the same.
bool InstallTranslation(QCoreApplication& app, const QString& code) {
    std::unique_ptr<QTranslator> catalogue = LoadCatalogue(code);
    if (!catalogue)
        return code == English;
    return InstallWithQtCatalogue(app, std::move(catalogue), code);
}

bool SwitchTranslation(QCoreApplication& app, const QString& code) {
    const QList<QTranslator*> installed = InstalledCatalogues(app);
    if (InUse(installed, code))
        return true;
    std::unique_ptr<QTranslator> catalogue = LoadCatalogue(code);
    if (!catalogue && code != English)
        return false;
    RemoveCatalogues(installed);
    return !catalogue || InstallWithQtCatalogue(app, std::move(catalogue), code);
}
