/*
 * Works the plan field through its own controls: a plan is loaded as stored, then the template
 * box, the text or the automatic flags change, and the labels, the enabled state and the Edited
 * signal are compared. Expected next times come from NextRunText() for the same plan instead of
 * fixed dates. A valid text replaces the plan whose next time is shown, while an invalid one
 * brings back the stored plan.
 */
#include "plans/plan_evaluator.h"
#include "plans/ui/plan_field.h"
#include "platform/translations.h"
#include "qtest_registry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// Rows of the template box. An entry put in before one of them shifts the numbers, which then have
// to follow.
constexpr int CustomPlan = 0;
constexpr int EveryDayAtNine = 3;
constexpr int EveryFriday = 10;

// The label is compared as a whole, markup included; the argument is a time or the word "none".
QString NextTimeText(const QString& next) {
    return QStringLiteral("<html><u>Next download time</u>: ") + next;
}

// Every text of the plan field and of the templates in brackets: shows which were translated,
// and from which context.
class TBracketTranslator : public QTranslator {
public:
    // The null string for other contexts makes Qt ask the next translator and in the end use the
    // source text.
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString name = QString::fromLatin1(context);
        if (name != QLatin1String("TPlanField") && name != QLatin1String("PlanTemplates"))
            return {};
        return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
    }
    // The base class answers true while no file is loaded, and installTranslator() then sends no
    // LanguageChange event, so the captions would stay as they were.
    bool isEmpty() const override { return false; }
};

} // namespace

class PlanFieldTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aStoredPlanSelectsItsTemplate();
    void onlyTheNotationsCharactersAreTyped();
    void anInvalidPlanSaysWhereItBreaks();
    void theNextTimeShowsOnlyWhileThePlanRuns();
    void aTemplateFillsTheFieldAndLocksIt();
    void captionsFollowTheLanguage();

private:
    std::unique_ptr<TPlanField> FField;
};

// QtTest calls init() before and cleanup() after each test function, so no plan or flag passes
// from one test to the next. The application's language is not reset here.
void PlanFieldTest::init() {
    FField = std::make_unique<TPlanField>();
    FField->show();
}

void PlanFieldTest::cleanup() {
    FField.reset();
}

void PlanFieldTest::aStoredPlanSelectsItsTemplate() {
    QSignalSpy edited(FField.get(), &TPlanField::Edited);
    FField->Load(QStringLiteral("0 0 12 * * 5 *"), true, true);
    QCOMPARE(FField->TemplateBox()->currentIndex(), EveryFriday);
    QVERIFY(!FField->PlanEdit()->isEnabled()); // a template is chosen
    QCOMPARE(FField->NextTimeLabel()->text(),
             NextTimeText(NextRunText(QStringLiteral("0 0 12 * * 5 *"))));
    FField->Load(QStringLiteral("0 0 7 * * * *"), true, false);
    // Seven o'clock daily matches no template, so the box falls back to the custom entry and the
    // text can be edited. The last flag is off, hence "none" for a plan that does have a next
    // time.
    QCOMPARE(FField->TemplateBox()->currentIndex(), CustomPlan);
    QVERIFY(FField->PlanEdit()->isEnabled());
    QCOMPARE(FField->NextTimeLabel()->text(), NextTimeText(QStringLiteral("none")));
    QCOMPARE(edited.count(), 0); // loading is no edit
}

void PlanFieldTest::onlyTheNotationsCharactersAreTyped() {
    FField->Load(QString(), true, true);
    FField->PlanEdit()->setFocus();
    QTest::keyClicks(FField->PlanEdit(), QStringLiteral("0a 0 x9 * * 1-5/2,? *"));
    QCOMPARE(FField->Plan(), QStringLiteral("0 0 9 * * 1-5/2,? *"));
}

void PlanFieldTest::anInvalidPlanSaysWhereItBreaks() {
    const QString stored = QStringLiteral("0 0 9 * * * *");
    FField->Load(stored, true, true);
    QSignalSpy edited(FField.get(), &TPlanField::Edited);
    FField->PlanEdit()->setText(QStringLiteral("0 0 25 * * * *"));
    QVERIFY(!FField->IsValid());
    // Positions count from 1: in "0 0 25" the 5 that makes the hour too large is the sixth
    // character.
    QCOMPARE(FField->PlanStatus()->text(),
             QStringLiteral("<html><font color=\"red\">Error!</font><br>Char: 6"));
    // The stored plan still gives the next time, and the refused text is not reported as an edit.
    QCOMPARE(FField->NextTimeLabel()->text(), NextTimeText(NextRunText(stored)));
    QCOMPARE(edited.count(), 0);

    FField->PlanEdit()->setText(QStringLiteral("0 0 10 * * * *"));
    QVERIFY(FField->IsValid());
    QVERIFY(FField->PlanStatus()->text().isEmpty());
    QCOMPARE(FField->NextTimeLabel()->text(),
             NextTimeText(NextRunText(QStringLiteral("0 0 10 * * * *"))));
    QCOMPARE(edited.count(), 1);

    // A step of 0 never matches: refused where it stands, at once.
    FField->PlanEdit()->setText(QStringLiteral("0 */0 * * * * *"));
    QVERIFY(!FField->IsValid());
    QCOMPARE(FField->PlanStatus()->text(),
             QStringLiteral("<html><font color=\"red\">Error!</font><br>Char: 5"));
    // The fallback is the loaded nine o'clock plan, not the valid ten o'clock text typed in
    // between.
    QCOMPARE(FField->NextTimeLabel()->text(), NextTimeText(NextRunText(stored)));
    // 30 February is a valid plan that never fires.
    FField->PlanEdit()->setText(QStringLiteral("0 0 0 30 2 * *"));
    QVERIFY(FField->IsValid());
    QCOMPARE(FField->NextTimeLabel()->text(), NextTimeText(QStringLiteral("none")));
    // Four texts were set, and only the two valid ones were reported.
    QCOMPARE(edited.count(), 2);
}

// The edited plan's next time shows while the device's boxes say it would run; an invalid one
// falls back to the stored plan, which shows only when it ran.
void PlanFieldTest::theNextTimeShowsOnlyWhileThePlanRuns() {
    FField->Load(QStringLiteral("0 0 9 * * * *"), false, false);
    QVERIFY(!FField->PlanEdit()->isEnabled()); // automatic downloading is off
    FField->SetAutomatic(true, false);
    // Automatic downloading alone is not enough; the second flag must be on as well before a time
    // shows.
    QCOMPARE(FField->NextTimeLabel()->text(), NextTimeText(QStringLiteral("none")));
    FField->SetAutomatic(true, true);
    QCOMPARE(FField->NextTimeLabel()->text(),
             NextTimeText(NextRunText(QStringLiteral("0 0 9 * * * *"))));
    FField->TemplateBox()->setCurrentIndex(CustomPlan);
    // QComboBox emits activated() only for a choice by the user, so a change from code has to be
    // followed by the signal. The loaded plan matches a template, and the custom entry is what
    // opens the text for editing.
    emit FField->TemplateBox()->activated(CustomPlan);
    FField->PlanEdit()->setText(QStringLiteral("0 0 9 * * 8 *"));
    // Weekday 8 is invalid, so the stored plan counts. It was loaded with both flags off, and
    // turning them on later does not make it one that ran.
    QCOMPARE(FField->NextTimeLabel()->text(), NextTimeText(QStringLiteral("none")));
}

void PlanFieldTest::aTemplateFillsTheFieldAndLocksIt() {
    FField->Load(QStringLiteral("0 0 7 * * * *"), true, true);
    QSignalSpy edited(FField.get(), &TPlanField::Edited);
    FField->TemplateBox()->setCurrentIndex(EveryDayAtNine);
    emit FField->TemplateBox()->activated(EveryDayAtNine);
    QCOMPARE(FField->Plan(), QStringLiteral("0 0 9 * * * *"));
    QVERIFY(!FField->PlanEdit()->isEnabled());
    QVERIFY(edited.count() > 0);
    FField->TemplateBox()->setCurrentIndex(CustomPlan);
    emit FField->TemplateBox()->activated(CustomPlan);
    QCOMPARE(FField->Plan(), QStringLiteral("0 0 9 * * * *")); // the custom plan starts from it
    QVERIFY(FField->PlanEdit()->isEnabled());
}

void PlanFieldTest::captionsFollowTheLanguage() {
    // Searches all labels below the field, so the check does not depend on where a caption sits.
    const auto caption = [this](const QString& text) {
        for (const QLabel* label : FField->findChildren<QLabel*>())
            if (label->text() == text)
                return true;
        return false;
    };
    FField->Load(QString(), true, false);
    QVERIFY(caption(QStringLiteral("Template:")));
    TBracketTranslator brackets;
    QCoreApplication::installTranslator(&brackets);
    // QApplication passes a language change on to the windows as posted events; the captions
    // change only once these are delivered.
    QCoreApplication::processEvents();
    // The colon stands outside the brackets: the field adds it after translating.
    QVERIFY(caption(QStringLiteral("[Template]:")));
    QCOMPARE(FField->TemplateBox()->itemText(EveryFriday),
             QStringLiteral("[every Friday at 12:00]"));
    // Removed first, so that no bracketed text mixes with the Polish and English captions below.
    QCoreApplication::removeTranslator(&brackets);

    QVERIFY(SwitchTranslation(*qApp, QStringLiteral("pl")));
    QCoreApplication::processEvents();
    QVERIFY(caption(QStringLiteral("Szablon:")));
    // The language belongs to the application and outlives this field, so English is put back for
    // whatever runs next.
    QVERIFY(SwitchTranslation(*qApp, QStringLiteral("en")));
    QCoreApplication::processEvents();
    QVERIFY(caption(QStringLiteral("Template:")));
    QCOMPARE(FField->TemplateBox()->itemText(EveryFriday), QStringLiteral("every Friday at 12:00"));
}

QUORVEL_QTEST(PlanFieldTest)
#include "plan_field_test.moc"
