/*
 * Edits note types in the private copy FCopy, with one set of controls serving whichever type is
 * selected. FShown is the index whose values the controls hold; StoreItem writes them back to it
 * and ShowItem loads another. Whatever replaces the controls' contents must store first, or the
 * edits are lost, which is why selecting, adding and Edited all begin with StoreItem. Removing is
 * the exception, since the values belong to the type that goes. Item 0 can be viewed and used as a
 * pattern for a new type, but not edited or removed.
 */
#include "graph/ui/note_appear_editor_form.h"

#include "widgets/colour_chooser.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The dynamic property under which each colour button keeps its value; the button's text and style
// only display it.
const char* ColourProperty = "colourRef";

} // namespace

// ColourButton already runs in the initializer list. It may use only the QDialog base there; its
// click handler reads FBackColour later, when all members are set.
TNoteAppearEditorForm::TNoteAppearEditorForm(const TNoteAppearances& appearances, QWidget* parent)
    : QDialog(parent), FList(new QListWidget(this)), FName(new QLineEdit(this)),
      FShape(new QComboBox(this)), FBorderWidth(new QSpinBox(this)),
      FBorderRound(new QSpinBox(this)), FLineColour(ColourButton(QStringLiteral("btnLineColor"))),
      FBackColour(ColourButton(QStringLiteral("btnBkColor"))),
      FFontColour(ColourButton(QStringLiteral("btnFontColor"))), FOffsetX(new QSpinBox(this)),
      FOffsetY(new QSpinBox(this)), FAdd(new QPushButton(tr("Add"), this)),
      FRemove(new QPushButton(tr("Remove"), this)), FControls(new QWidget(this)) {
    setObjectName(QStringLiteral("NoteAppearEditorForm"));
    setWindowTitle(tr("Note types editor"));
    FCopy.CopyFrom(appearances);
    // The order is part of the stored data: the index is saved as Shape and must match
    // TNoteBox::TShape, so "Balloon" has to stay at 3.
    FShape->addItems(
        {tr("Rectangle"), tr("Circle"), tr("Round rectangle"), tr("Balloon"), tr("Line")});
    // The spin boxes clamp what ShowItem loads, and StoreItem writes the clamped value back: a
    // border width of 25 would show, and then be stored, as 20.
    FBorderWidth->setRange(0, 20);
    FBorderRound->setRange(0, 500);
    FOffsetX->setRange(-200, 200);
    FOffsetY->setRange(-200, 200);
    auto* offsets = new QHBoxLayout;
    offsets->addWidget(FOffsetX);
    offsets->addWidget(FOffsetY);
    auto* form = new QFormLayout(FControls);
    form->addRow(tr("Name"), FName);
    form->addRow(tr("Shape"), FShape);
    form->addRow(tr("Border width"), FBorderWidth);
    form->addRow(tr("Border round"), FBorderRound);
    form->addRow(tr("Line color"), FLineColour);
    form->addRow(tr("Background color"), FBackColour);
    form->addRow(tr("Font color"), FFontColour);
    form->addRow(tr("Offset"), offsets);
    // textEdited ignores setText, so loading a type does not rewrite its list entry. Only the list
    // text changes here; the name reaches FCopy through StoreItem.
    connect(FName, &QLineEdit::textEdited, this, [this](const QString& name) {
        if (QListWidgetItem* item = FList->item(FShown))
            item->setText(QStringLiteral("%1: %2").arg(FCopy.Item(FShown)->ID).arg(name));
    });
    connect(FList, &QListWidget::currentRowChanged, this, [this](int row) {
        // FShown still names the row being left, so its values must be stored before ShowItem
        // overwrites both the controls and FShown.
        StoreItem(FShown);
        ShowItem(row);
    });
    connect(FAdd, &QPushButton::clicked, this, &TNoteAppearEditorForm::AddType);
    connect(FRemove, &QPushButton::clicked, this, &TNoteAppearEditorForm::RemoveType);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(FAdd);
    listButtons->addWidget(FRemove);
    auto* left = new QVBoxLayout;
    left->addWidget(FList, 1);
    left->addLayout(listButtons);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(FControls, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);
    FillList(0);
    resize(560, 340);
}

QPushButton* TNoteAppearEditorForm::ColourButton(const QString& name) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, [this, button] {
        const TColorRef current = button->property(ColourProperty).value<TColorRef>();
        const QColor chosen = QColorDialog::getColor(
            current == clNone ? palette().color(QPalette::Base) : ToQColor(current), this);
        // The dialog was cancelled; the button keeps its colour.
        if (!chosen.isValid())
            return;
        // The background's "none" is offered as the window colour and taken back as none.
        const bool none = button == FBackColour && chosen == palette().color(QPalette::Base);
        SetButtonColour(button, none ? clNone : FromQColor(chosen));
    });
    return button;
}

void TNoteAppearEditorForm::SetButtonColour(QPushButton* button, TColorRef colour) {
    // The property keeps the symbolic values clNone and clWindowText, while the display uses the
    // palette's colours for them. StoreItem reads the property, so an untouched symbolic colour
    // survives editing.
    button->setProperty(ColourProperty, QVariant::fromValue(colour));
    const QColor shown = colour == clNone         ? palette().color(QPalette::Base)
                         : colour == clWindowText ? palette().color(QPalette::WindowText)
                                                  : ToQColor(colour);
    button->setText(colour == clNone ? tr("(none)") : shown.name());
    // The text contrasts with the fill: lightness runs from 0 to 255, so black gets white text and
    // white gets black.
    button->setStyleSheet(QStringLiteral("background-color: %1; color: %2")
                              .arg(shown.name(), shown.lightness() < 128 ? "white" : "black"));
}

void TNoteAppearEditorForm::FillList(int select) {
    // Rebuilding the list would otherwise report row changes and store the controls into whatever
    // type now has the old index. Signals are therefore blocked and FShown is cleared, and
    // ShowItem is called directly at the end.
    FShown = -1;
    FList->blockSignals(true);
    FList->clear();
    for (int i = 0; i < FCopy.Count(); ++i)
        FList->addItem(QStringLiteral("%1: %2").arg(FCopy.Item(i)->ID).arg(FCopy.Item(i)->Name));
    FList->setCurrentRow(select);
    FList->blockSignals(false);
    ShowItem(select);
}

void TNoteAppearEditorForm::ShowItem(int index) {
    FShown = index;
    // Index 0 is loaded below but stays disabled. With an index out of range the controls keep
    // their old contents, also disabled.
    const bool editable = index > 0 && index < FCopy.Count();
    FControls->setEnabled(editable);
    FRemove->setEnabled(editable);
    if (index < 0 || index >= FCopy.Count())
        return;
    const TNoteAppearance* a = FCopy.Item(index);
    FName->setText(a->Name);
    FShape->setCurrentIndex(a->Shape);
    FBorderWidth->setValue(a->BorderW);
    FBorderRound->setValue(a->BorderRnd);
    SetButtonColour(FLineColour, a->LineColor);
    SetButtonColour(FBackColour, a->BkColor);
    SetButtonColour(FFontColour, a->FontColor);
    FOffsetX->setValue(a->OffsetX);
    FOffsetY->setValue(a->OffsetY);
}

// The default type (item 0) is never changed.
void TNoteAppearEditorForm::StoreItem(int index) {
    if (index <= 0 || index >= FCopy.Count())
        return;
    TNoteAppearance* a = FCopy.Item(index);
    a->Name = FName->text();
    a->Shape = FShape->currentIndex();
    a->BorderW = FBorderWidth->value();
    a->BorderRnd = FBorderRound->value();
    a->LineColor = FLineColour->property(ColourProperty).value<TColorRef>();
    a->BkColor = FBackColour->property(ColourProperty).value<TColorRef>();
    a->FontColor = FFontColour->property(ColourProperty).value<TColorRef>();
    a->OffsetX = FOffsetX->value();
    a->OffsetY = FOffsetY->value();
}

// The new type starts as a copy of the shown one, including edits just stored, or with default
// values if none is shown.
void TNoteAppearEditorForm::AddType() {
    StoreItem(FShown);
    auto added = std::make_unique<TNoteAppearance>();
    if (FShown >= 0 && FShown < FCopy.Count())
        added->Assign(*FCopy.Item(FShown));
    // Set after Assign so that the new type has its own number and name. With 7 as the highest ID
    // it becomes 8.
    added->ID = FCopy.MaxID() + 1;
    added->Name = tr("Note type %1").arg(added->ID);
    // Kept aside because the pointer is empty after the move. The sorted insertion decides the
    // place, so the index is looked up by ID.
    const int id = added->ID;
    FCopy.InsertSorted(std::move(added));
    FillList(FCopy.IndexOfID(id));
}

void TNoteAppearEditorForm::RemoveType() {
    const int index = FShown;
    if (index <= 0)
        return;
    FCopy.RemoveAt(index);
    // Selects the type that moved up into the gap, or the new last one: removing index 3 of 4
    // leaves 3 types and selects 2.
    FillList(std::min(index, FCopy.Count() - 1));
}

// Not const, since it first stores pending edits. The reference points into the dialog and is
// valid only as long as the dialog lives.
const TNoteAppearances& TNoteAppearEditorForm::Edited() {
    StoreItem(FShown);
    return FCopy;
}
