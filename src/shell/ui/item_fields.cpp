/*
 * Gives the item forms their common part: one Edited signal for edits in many kinds of fields,
 * captions that follow the language, and texts for read-only rows. WatchEdits connects the fields
 * to Edit, which passes a change on unless FLoading is set. It finds only the fields that exist at
 * the time, so a form calls it after creating them.
 */
#include "shell/ui/item_fields.h"

#include "widgets/translated_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The form's fields of one type, without those inside skipped.
template <class T> QList<T*> FieldsOf(const QWidget& form, const QWidget* skipped) {
    QList<T*> fields = form.findChildren<T*>();
    // The test for equality is needed because isAncestorOf is false for the widget itself.
    if (skipped)
        fields.removeIf(
            [skipped](const T* field) { return field == skipped || skipped->isAncestorOf(field); });
    return fields;
}

} // namespace

TItemFields::TItemFields(const char* context, QWidget* parent)
    : QWidget(parent), FTexts(new TTranslatedTexts(this, context)) {}

void TItemFields::WatchEdits(const QWidget* skipped) {
    // textEdited comes only from typing, while the signals of the other kinds also come when code
    // sets a value; those are what FLoading has to silence.
    for (auto* edit : FieldsOf<QLineEdit>(*this, skipped))
        connect(edit, &QLineEdit::textEdited, this, &TItemFields::Edit);
    for (auto* box : FieldsOf<QComboBox>(*this, skipped)) {
        connect(box, &QComboBox::currentIndexChanged, this, &TItemFields::Edit);
        // Text typed into an editable box can change without a change of index.
        if (box->isEditable())
            connect(box, &QComboBox::editTextChanged, this, &TItemFields::Edit);
    }
    for (auto* box : FieldsOf<QCheckBox>(*this, skipped))
        connect(box, &QCheckBox::stateChanged, this, &TItemFields::Edit);
    for (auto* box : FieldsOf<QGroupBox>(*this, skipped))
        if (box->isCheckable())
            connect(box, &QGroupBox::toggled, this, &TItemFields::Edit);
    for (auto* button : FieldsOf<QRadioButton>(*this, skipped))
        connect(button, &QRadioButton::toggled, this, &TItemFields::Edit);
    for (auto* spin : FieldsOf<QSpinBox>(*this, skipped))
        connect(spin, &QSpinBox::valueChanged, this, &TItemFields::Edit);
    for (auto* spin : FieldsOf<QDoubleSpinBox>(*this, skipped))
        connect(spin, &QDoubleSpinBox::valueChanged, this, &TItemFields::Edit);
}

void TItemFields::Edit() {
    if (!FLoading)
        emit Edited();
}

QLabel* TItemFields::Caption(const char* source) {
    return FTexts->Captioned(new QLabel(this), source, QStringLiteral("%1:"));
}

QLabel* TItemFields::ReadOnlyLabel() {
    auto* label = new QLabel(this);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString RowsText(const QList<QPair<QString, QString>>& rows) {
    QString text = QStringLiteral("<table cellspacing=\"3\">");
    // Both values go in by one arg call, so a "%2" inside a label stays as it is.
    for (const auto& [label, value] : rows)
        text += QStringLiteral("<tr><td>%1:&nbsp;&nbsp;</td><td><b>%2</b></td></tr>")
                    .arg(label.toHtmlEscaped(), value.toHtmlEscaped());
    return text + QStringLiteral("</table>");
}

QString TimeOrEmpty(TDateTime t) {
    return t > 0 ? SecondsText(t) : QString();
}

QString NumberText(double value) {
    // Fifteen significant digits keep binary noise out: 0.1 gives 0.1, where seventeen would give
    // 0.10000000000000001.
    return QLocale().toString(value, 'g', 15);
}
