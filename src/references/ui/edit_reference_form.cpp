/*
 * Builds the dialog that asks for a reference's name and description, in one of two shapes chosen
 * by the create flag. The create shape adds the choice of data and the box for showing the result;
 * the edit shape leaves those pointers null, so the getters test them before use. Callers run
 * exec() and read the getters after it returns, because nothing is written back to the strings
 * passed in.
 */
#include "references/ui/edit_reference_form.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TEditReferenceForm::TEditReferenceForm(bool create, const QString& name, const QString& description,
                                       QWidget* parent)
    : QDialog(parent), FName(new QLineEdit(name, this)),
      FDescription(new QPlainTextEdit(description, this)) {
    setObjectName(QStringLiteral("EditReferenceForm"));
    setWindowTitle(create ? tr("Create reference") : tr("Edit reference"));
    FName->setObjectName(QStringLiteral("edName"));
    FDescription->setObjectName(QStringLiteral("memDescription"));
    auto* layout = new QVBoxLayout(this);
    if (create) {
        auto* source = new QGroupBox(tr("Source of data"), this);
        // Both buttons have the group box as parent, which makes them exclusive: checking one
        // clears the other, so FromCurrentView() has to ask only this one.
        FCurrentView = new QRadioButton(tr("from current view"), source);
        FAllData = new QRadioButton(tr("from all generated data"), source);
        FCurrentView->setChecked(true);
        auto* sourceLayout = new QVBoxLayout(source);
        sourceLayout->addWidget(FCurrentView);
        sourceLayout->addWidget(FAllData);
        layout->addWidget(source);
        FShowAfter = new QCheckBox(tr("Show after creation"), this);
        layout->addWidget(FShowAfter);
    }
    auto* fields = new QFormLayout;
    fields->addRow(tr("Name"), FName);
    fields->addRow(tr("Description"), FDescription);
    // Stretch 1 gives the extra height to the fields when the dialog grows.
    layout->addLayout(fields, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    FOk = buttons->button(QDialogButtonBox::Ok);
    FOk->setText(create ? tr("Create") : tr("OK"));
    FOk->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    FName->selectAll();
    FName->setFocus();
    resize(420, create ? 340 : 240);
}

QString TEditReferenceForm::Name() const {
    return FName->text();
}
QString TEditReferenceForm::Description() const {
    return FDescription->toPlainText();
}
// Also false in edit mode, so false means "all data" only for a dialog built with create set.
bool TEditReferenceForm::FromCurrentView() const {
    return FCurrentView && FCurrentView->isChecked();
}
bool TEditReferenceForm::ShowAfterCreation() const {
    return FShowAfter && FShowAfter->isChecked();
}
