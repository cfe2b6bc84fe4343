#include "graph/ui/custom_note_form.h"

#include "store/note_appearance.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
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
    FTarget = new QLabel(tr("Create note at %1").arg(timeText), this);
    FForChannel = new QRadioButton(
        tr("for channel \"%1\"").arg(channelText.isEmpty() ? tr("(none)") : channelText), this);
    FForChannel->setObjectName(QStringLiteral("rbForChannel"));
    FForAll = new QRadioButton(tr("for all channels"), this);
    FForAll->setObjectName(QStringLiteral("rbForAll"));
    FForChannel->setEnabled(!channelText.isEmpty() && !channelTaken);
    FForAll->setEnabled(!allTaken);
    (FForChannel->isEnabled() ? FForChannel : FForAll)->setChecked(true);
    Build(appearances, 0);
    FOk->setText(tr("Add"));
    FOk->setEnabled(FForChannel->isEnabled() || FForAll->isEnabled());
}

TCustomNoteForm::TCustomNoteForm(const TNoteAppearances& appearances, int apprId,
                                 const QString& text, QWidget* parent)
    : QDialog(parent), FAppearances(appearances) {
    setWindowTitle(tr("Edit note"));
    Build(appearances, apprId);
    FText->setPlainText(text);
    FText->selectAll();
    FOk->setText(tr("OK"));
}

void TCustomNoteForm::Build(const TNoteAppearances& appearances, int apprId) {
    setObjectName(QStringLiteral("CustomNoteForm"));
    FType = new QComboBox(this);
    FType->setObjectName(QStringLiteral("cbNoteType"));
    for (int i = 0; i < appearances.Count(); ++i)
        FType->addItem(appearances.Item(i)->Name, appearances.Item(i)->ID);
    FType->setCurrentIndex(std::max(appearances.IndexOfID(apprId), 0));
    FText = new QPlainTextEdit(this);
    FText->setObjectName(QStringLiteral("memNoteText"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    FOk = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout;
    form->addRow(tr("Note type"), FType);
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

int TCustomNoteForm::AppearanceId() const {
    return FType->currentIndex() >= 0 ? FType->currentData().toInt() : 0;
}

QString TCustomNoteForm::Text() const {
    return FText->toPlainText();
}

bool TCustomNoteForm::ForAllChannels() const {
    return FForAll && FForAll->isChecked();
}
