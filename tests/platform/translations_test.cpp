/*
 * Checks the list of languages, the catalogue files and the change of texts while the program
 * runs. Translators are installed in the application object, so the tests that translate first
 * make a QCoreApplication of their own. InstallTranslation and SwitchTranslation return whether
 * the catalogue could be used, and later translate calls then give its texts.
 */
#include "platform/translations.h"

#include "common/event_log.h"

#include "qt_print.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(Translations, NineLanguagesEnglishFirst) {
    const QStringList codes = LanguageCodes();
    EXPECT_EQ(codes.size(), 9);
    EXPECT_EQ(codes.first(), QStringLiteral("en"));
}

TEST(Translations, CataloguesAreBuiltBesideTheProgram) {
    for (const QString& code : LanguageCodes())
        EXPECT_TRUE(QFile::exists(
            QDir(TranslationsFolder()).filePath(QStringLiteral("quorvel_%1.qm").arg(code))))
            << code.toStdString();
}

// The English catalogue shows English texts whose source has a slip as they are meant.
TEST(Translations, EnglishCatalogueCorrectsSlips) {
    // QCoreApplication keeps a reference to argc and uses argv, so both must outlive it.
    int argc = 1;
    char name[] = "translations_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    // The text is looked up at each call, so one lambda shows whichever catalogue is installed at
    // that moment. The source text is the key and must match the catalogue's entry letter for
    // letter.
    const auto caption = [] {
        return QCoreApplication::translate("TAppletsPage", "Windows arragement");
    };
    ASSERT_TRUE(InstallTranslation(app, QStringLiteral("en")));
    EXPECT_EQ(caption(), QStringLiteral("Windows arrangement"));
    EXPECT_EQ(EventCategoryCaption(ecError), QStringLiteral("Error"));
    ASSERT_TRUE(SwitchTranslation(app, QStringLiteral("pl")));
    // Going back to English has to load its catalogue again; just removing the Polish one would
    // show the raw source text.
    ASSERT_TRUE(SwitchTranslation(app, QStringLiteral("en")));
    EXPECT_EQ(caption(), QStringLiteral("Windows arrangement"));
}

TEST(Translations, InstallsAChosenCatalogueAndRefusesAMissingOne) {
    int argc = 1;
    char name[] = "translations_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    EXPECT_TRUE(InstallTranslation(app, QStringLiteral("en")));
    EXPECT_EQ(EventCategoryCaption(ecError), QStringLiteral("Error"));
    EXPECT_TRUE(InstallTranslation(app, QStringLiteral("pl")));
    EXPECT_EQ(EventCategoryCaption(ecError), QStringLiteral("Błąd"));
    EXPECT_FALSE(InstallTranslation(app, QStringLiteral("xx")));
}

// Qt's own standard texts switch with ours, and go with them back to English.
TEST(Translations, QtTextsFollowTheLanguage) {
    int argc = 1;
    char name[] = "translations_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    // This context belongs to Qt, so the text comes from Qt's own catalogue.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    ASSERT_TRUE(SwitchTranslation(app, QStringLiteral("pl")));
    EXPECT_EQ(cancel(), QStringLiteral("Anuluj"));
    ASSERT_TRUE(SwitchTranslation(app, QStringLiteral("en")));
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
}

} // namespace
