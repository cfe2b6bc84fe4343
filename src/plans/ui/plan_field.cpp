/*
 * Edits one download plan and shows at once whether the text holds and when it next fires. Typing,
 * choosing a template and SetAutomatic() all end in Check(), which validates the text, updates
 * both labels and emits Edited() when the plan is valid. Load() goes round Check(), so showing a
 * stored plan does not count as an edit; it also keeps that plan for the next-time label to fall
 * back on while the typed text is broken. The template index and FOn together decide whether the
 * field takes typing.
 */
#include "plans/ui/plan_field.h"

#include "plans/plan_evaluator.h"
#include "widgets/translated_texts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// What the plan field takes from the keyboard.
bool IsPlanCharacter(QChar c) {
    return c.isDigit() || QStringLiteral(" *,-/?").contains(c);
}

} // namespace

TPlanField::TPlanField(QWidget* parent)
    : QWidget(parent), FTexts(new TTranslatedTexts(this, "TPlanField")),
      FTemplate(new QComboBox(this)), FPlan(new QLineEdit(this)), FStatus(new QLabel(this)),
      FNextTime(new QLabel(this)) {
    FTemplate->setObjectName(QStringLiteral("cbTemplate"));
    // The box keeps the order of PlanTemplates(), with entry 0 as the custom plan;
    // TemplateChosen(), UpdateEnabled() and changeEvent() rely on these positions.
    for (const TPlanTemplate& entry : PlanTemplates())
        FTemplate->addItem(entry.caption, entry.plan);
    FPlan->setObjectName(QStringLiteral("edPlan"));
    FPlan->setPlaceholderText(QStringLiteral("s m h D M wD Y"));
    FPlan->setToolTip(QStringLiteral("s m h D M wD Y"));
    FPlan->installEventFilter(this);
    FStatus->setObjectName(QStringLiteral("lblPlanStatus"));
    FNextTime->setObjectName(QStringLiteral("lblNextTime"));

    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(FTexts->Captioned(new QLabel(this), QT_TR_NOOP("Template"), QStringLiteral("%1:")),
                 FTemplate);
    form->addRow(FTexts->Captioned(new QLabel(this), QT_TR_NOOP("Plan"), QStringLiteral("%1:")),
                 CreatePlanRow());
    form->addRow(QString(), FStatus);
    form->addRow(FNextTime);

    // activated comes only from the user's choice, so setCurrentIndex() in Load() does not run
    // TemplateChosen(). textChanged also comes from setText(), which is why Load() has to block
    // it.
    connect(FTemplate, &QComboBox::activated, this, &TPlanField::TemplateChosen);
    connect(FPlan, &QLineEdit::textChanged, this, &TPlanField::Check);
}

// The field and the "Details" link to the notation.
QLayout* TPlanField::CreatePlanRow() {
    auto* details =
        FTexts->Captioned(new QLabel(this), QT_TR_NOOP("Details"),
                          QStringLiteral("<a href=\"https://en.wikipedia.org/wiki/Cron\">%1</a>"));
    details->setOpenExternalLinks(true);
    FTexts->Text(details,
                 QT_TR_NOOP("Plan is in the nnCron format extended\n\rwith seconds. Click to see "
                            "details."),
                 [details](const QString& text) { details->setToolTip(text); });
    auto* row = new QHBoxLayout;
    row->addWidget(FPlan, 1);
    row->addWidget(details);
    return row;
}

void TPlanField::Load(const QString& plan, bool on, bool runs) {
    FOn = on;
    FRuns = runs;
    FStoredPlan = plan;
    FStoredRuns = runs;
    {
        // Without the blocker, setText() would reach Check() and emit Edited() for a plan that was
        // merely loaded.
        const QSignalBlocker quiet(FPlan);
        FPlan->setText(plan);
    }
    // findData() gives -1 for a plan no template has; that becomes entry 0, the custom plan, which
    // leaves the field open to typing.
    const int entry = FTemplate->findData(plan);
    FTemplate->setCurrentIndex(entry > 0 ? entry : 0);
    FStatus->clear();
    UpdateEnabled();
    ShowNextTime(runs, plan);
}

QString TPlanField::Plan() const {
    return FPlan->text();
}

bool TPlanField::IsValid() const {
    return TPlanEvaluator::Validate(FPlan->text()) == 0;
}

// Check() emits Edited() here even though the text is unchanged, so a slot of Edited() that called
// this method would loop. The values stored by Load() stay as they were.
void TPlanField::SetAutomatic(bool on, bool runs) {
    FOn = on;
    FRuns = runs;
    UpdateEnabled();
    Check();
}

// Entry 0 keeps the present text as the start of a custom plan. The closing Check() covers this
// case and a template chosen again, where the text does not change and textChanged stays silent.
void TPlanField::TemplateChosen(int entry) {
    if (entry > 0)
        FPlan->setText(FTemplate->itemData(entry).toString());
    UpdateEnabled();
    Check();
}

void TPlanField::UpdateEnabled() {
    FPlan->setEnabled(FOn && FTemplate->currentIndex() == 0);
}

// An invalid plan shows where it breaks and the stored plan's next time; a valid one its own.
void TPlanField::Check() {
    const int position = TPlanEvaluator::Validate(FPlan->text());
    if (position != 0) {
        // The first arg() fills %1 and %2, the second %3: a plan that breaks at its third
        // character shows "Error!" and below it "Char: 3".
        FStatus->setText(QStringLiteral("<html><font color=\"red\">%1</font><br>%2 %3")
                             .arg(tr("Error!"), tr("Char:"))
                             .arg(position));
        ShowNextTime(FStoredRuns, FStoredPlan);
        return;
    }
    FStatus->clear();
    ShowNextTime(FRuns, FPlan->text());
    emit Edited();
}

void TPlanField::ShowNextTime(bool runs, const QString& plan) {
    // An empty text stands both for a plan that does not run and for one with no future time;
    // either shows as "none".
    const QString text = runs ? NextRunText(plan) : QString();
    FNextTime->setText(QStringLiteral("<html><u>%1</u>: %2")
                           .arg(tr("Next download time"), text.isEmpty() ? tr("none") : text));
}

// The plan field takes only the characters of the notation from the keyboard.
bool TPlanField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FPlan && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Arrow keys carry no text and Backspace a control character, so both pass, as do
        // shortcuts such as Ctrl+V. Pasted text is not filtered here; Check() judges it
        // afterwards.
        if (!text.isEmpty() && text[0].isPrint() && !IsPlanCharacter(text[0]))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The templates' captions follow the language.
void TPlanField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        const QList<TPlanTemplate> templates = PlanTemplates();
        // Only the captions are replaced, so the chosen entry and the plans held as item data
        // survive a change of language.
        for (int i = 0; i < templates.size(); ++i)
            FTemplate->setItemText(i, templates[i].caption);
    }
    QWidget::changeEvent(event);
}
