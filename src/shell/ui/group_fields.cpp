/*
 * Moves a group's properties between a TGroup and the form's widgets. Load fills the widgets, and
 * Store writes the editable ones back into the object without saving it, which is left to the
 * caller.
 */
#include "shell/ui/group_fields.h"

#include "common/byte_size.h"
#include "store/device.h"
#include "widgets/translated_texts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QVBoxLayout>

TGroupFields::TGroupFields(QWidget* parent)
    : TItemFields("TGroupFields", parent), FNum(ReadOnlyLabel()), FSize(ReadOnlyLabel()),
      FName(new QLineEdit(this)), FDesc(new QLineEdit(this)) {
    auto* form = new QFormLayout(this);
    form->addRow(Caption(QT_TR_NOOP("Group No")), FNum);
    form->addRow(Caption(QT_TR_NOOP("Size")), FSize);
    form->addRow(Caption(QT_TR_NOOP("Name")), FName);
    form->addRow(Caption(QT_TR_NOOP("Description")), FDesc);
    auto* graph = FTexts->Titled(new QGroupBox(this), QT_TR_NOOP("Graph settings"));
    FCommonScale =
        FTexts->Captioned(new QCheckBox(graph), QT_TR_NOOP("Common scale for all channels"));
    // The setting has three values, and the partly checked state stands for the third.
    FCommonScale->setTristate(true);
    (new QVBoxLayout(graph))->addWidget(FCommonScale);
    form->addRow(graph);
    // Comes last, when all the fields exist.
    WatchEdits();
}

void TGroupFields::Load(const TGroup& group) {
    // FLoading is true while the fields are filled and gets its old value back on leaving, even
    // through an exception.
    const QScopedValueRollback loading(FLoading, true);
    FNum->setText(QString::number(group.Num()));
    FSize->setText(FormatByteSizeText(group.GroupDiskSize(), true));
    FName->setText(group.Name());
    FDesc->setText(group.Desc());
    // A value that is neither csChecked nor csUnchecked shows as partly checked.
    FCommonScale->setCheckState(group.CommonScale() == csChecked     ? Qt::Checked
                                : group.CommonScale() == csUnchecked ? Qt::Unchecked
                                                                     : Qt::PartiallyChecked);
}

// The number and the size are read-only and are not written back.
void TGroupFields::Store(TGroup& group) const {
    group.SetName(FName->text());
    group.SetDesc(FDesc->text());
    const Qt::CheckState scale = FCommonScale->checkState();
    // The reverse of the mapping in Load: csGrayed shows as partly checked and is stored as
    // csGrayed again, so an untouched box keeps its value.
    group.SetCommonScale(scale == Qt::Checked     ? csChecked
                         : scale == Qt::Unchecked ? csUnchecked
                                                  : csGrayed);
}
