/*
 * Asks for the type and text of one note, either a new one or an existing one. The two
 * constructors share Build, and the one for adding first makes the choice between one channel and
 * all channels, which Build lays out if it is there. The dialog stores nothing itself: after it is
 * accepted, the caller reads AppearanceId, Text and ForAllChannels. Edited note types go out
 * through the function given to SetNoteTypesSaver.
 */
#include "graph/ui/custom_note_form.h"

#include "graph/ui/note_appear_editor_form.h"
#include "store/note_appearance.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TCustomNoteForm::TCustomNoteForm(const TNoteAppearances& appearances, const QString& timeText,
                                 const QString& channelText, bool channelTaken, bool allTaken,
                                 QWidget* parent)
    : QDialog(parent), FAppearances(appearances) {
    setWindowTitle(tr("Add note"));
    // The label and both buttons must exist before Build runs, since Build decides by FTarget
    // whether to lay them out.
    FTarget = new QLabel(tr("Create note at %1").arg(timeText), this);
    FForChannel = new QRadioButton(
        tr("for channel \"%1\"").arg(channelText.isEmpty() ? tr("(none)") : channelText), this);
    FForChannel->setObjectName(QStringLiteral("rbForChannel"));
    FForAll = new QRadioButton(tr("for all channels"), this);
    FForAll->setObjectName(QStringLiteral("rbForAll"));
    // A target that already has its note cannot be chosen, nor can a channel when the click hit
    // none.
    FForChannel->setEnabled(!channelText.isEmpty() && !channelTaken);
    FForAll->setEnabled(!allTaken);
    (FForChannel->isEnabled() ? FForChannel : FForAll)->setChecked(true);
    Build(0);
    FOk->setText(tr("Add"));
    // With both targets taken there is nothing to add, and the dialog can only be cancelled.
    FOk->setEnabled(FForChannel->isEnabled() || FForAll->isEnabled());
}

TCustomNoteForm::TCustomNoteForm(const TNoteAppearances& appearances, int apprId,
                                 const QString& text, QWidget* parent)
    : QDialog(parent), FAppearances(appearances) {
    setWindowTitle(tr("Edit note"));
    Build(apprId);
    // The text field is made in Build, so it can be filled only now; selecting the text lets
    // typing replace it.
    FText->setPlainText(text);
    FText->selectAll();
    FOk->setText(tr("OK"));
}

void TCustomNoteForm::Build(int apprId) {
    setObjectName(QStringLiteral("CustomNoteForm"));
    FType = new QComboBox(this);
    FType->setObjectName(QStringLiteral("cbNoteType"));
    FillTypes(apprId);
    FEditTypes = new QPushButton(tr("Edit..."), this);
    FEditTypes->setObjectName(QStringLiteral("btnEditTypes"));
    // Hidden until a saver is set, because EditTypes calls the saver without testing it.
    FEditTypes->setVisible(false);
    connect(FEditTypes, &QPushButton::clicked, this, &TCustomNoteForm::EditTypes);
    FText = new QPlainTextEdit(this);
    FText->setObjectName(QStringLiteral("memNoteText"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    FOk = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(FType, 1);
    typeRow->addWidget(FEditTypes);
    auto* form = new QFormLayout;
    form->addRow(tr("Note type"), typeRow);
    auto* layout = new QVBoxLayout(this);
    if (FTarget) {
        layout->addWidget(FTarget);
        layout->addWidget(FForChannel);
        layout->addWidget(FForAll);
    }
    layout->addLayout(form);
    layout->addWidget(FText, 1);
    layout->addWidget(buttons);
    resize(380, 260);
    FText->setFocus();
}

void TCustomNoteForm::FillTypes(int apprId) {
    FType->clear();
    // Each entry carries its type's ID, so AppearanceId does not depend on the order of the list.
    for (int i = 0; i < FAppearances.Count(); ++i)
        FType->addItem(FAppearances.Item(i)->Name, FAppearances.Item(i)->ID);
    // An ID that is not found falls back to the first type.
    FType->setCurrentIndex(std::max(FAppearances.IndexOfID(apprId), 0));
}

void TCustomNoteForm::SetNoteTypesSaver(std::function<void(const TNoteAppearances&)> save) {
    FSaveTypes = std::move(save);
    FEditTypes->setVisible(bool(FSaveTypes));
}

// The chosen type stays chosen when it survives the editor; the first one otherwise.
void TCustomNoteForm::EditTypes() {
    TNoteAppearEditorForm editor(FAppearances, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    // Read before FillTypes empties the box and loses the choice. The box is refilled from
    // FAppearances after the saver has run, not from the editor's result.
    const int chosen = AppearanceId();
    FSaveTypes(editor.Edited());
    FillTypes(chosen);
}

int TCustomNoteForm::AppearanceId() const {
    // With no types to choose from, the answer is 0.
    return FType->currentIndex() >= 0 ? FType->currentData().toInt() : 0;
}

QString TCustomNoteForm::Text() const {
    return FText->toPlainText();
}

bool TCustomNoteForm::ForAllChannels() const {
    // The buttons exist only when adding, so a dialog that edits a note answers false.
    return FForAll && FForAll->isChecked();
}
