/*
 * Moves a channel's settings between a TChannel and a form of edits, boxes and a colour list. The
 * constructor builds the form, Load fills it from a channel and Store writes the fields back.
 * Numbers stand in the edits as text, so Store first lets NumbersRead check the four numeric edits
 * through ReadNumber and touches the channel only when they all read.
 */
#include "shell/ui/channel_fields.h"

#include "store/device.h"
#include "widgets/colour_chooser.h"
#include "widgets/translated_texts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <optional>

namespace {

// Suggestions for the precision box, in the order it lists them. Keep them ASCII, as they are
// added as Latin-1.
const char* const PrecisionFormats[] = {
    "0",       "0.0",      "0.00",      "0.000",      "0.0000",    "#,##0",
    "#,##0.0", "#,##0.00", "#,##0.000", "#,##0.0000", "0.#",       "0.##",
    "0.###",   "0.####",   "#,##0.#",   "#,##0.##",   "#,##0.###", "#,##0.####"};

// A number as the user typed it, in the user's locale or with a point; none when it does not
// read.
std::optional<double> ReadNumber(const QString& text) {
    // The user's locale goes first. In a German locale "2,5" reads here as 2.5, while "2.5" fails,
    // since a point groups thousands there, and the C locale then reads it as 2.5. Empty text
    // fails both ways and gives none.
    bool ok = false;
    double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// The channel's place among its log's channels, which gives its automatic colour.
int PlaceInList(const TChannel& channel) {
    // Compares addresses, so a copy of a listed channel is not found. A channel without a list, or
    // not found in it, gets 0, the same place as the first channel.
    const TChannels* list = channel.Owner();
    for (int i = 0; list && i < list->Count(); ++i)
        if (list->Item(i) == &channel)
            return i;
    return 0;
}

} // namespace

// The fields are made in the order of the form, which is their tab order.
TChannelFields::TChannelFields(QWidget* parent)
    : TItemFields("TChannelFields", parent), FRows(ReadOnlyLabel()), FName(new QLineEdit(this)),
      FUnit(new QLineEdit(this)) {
    FName->setObjectName(QStringLiteral("edChanName"));
    CreateFormatBoxes();
    FLabelOff = new QLineEdit(this);
    FLabelOn = new QLineEdit(this);
    FLowValue = new QLineEdit(this);
    FHighValue = new QLineEdit(this);
    auto* form = new QFormLayout(this);
    form->addRow(FRows);
    form->addRow(Caption(QT_TR_NOOP("Name")), FName);
    form->addRow(Caption(QT_TR_NOOP("Unit")), FUnit);
    form->addRow(Caption(QT_TR_NOOP("Display Format")), FFormat);
    form->addRow(Caption(QT_TR_NOOP("Precision")), FPrecision);
    form->addRow(Caption(QT_TR_NOOP("Label OFF")), FLabelOff);
    form->addRow(Caption(QT_TR_NOOP("Label ON")), FLabelOn);
    form->addRow(Caption(QT_TR_NOOP("Low Value")), FLowValue);
    form->addRow(Caption(QT_TR_NOOP("High Value")), FHighValue);
    form->addRow(CreateRangeBox());
    FColour = new QComboBox(this);
    FColour->setObjectName(QStringLiteral("cbChartColor"));
    FColour->setIconSize(QSize(14, 14));
    form->addRow(Caption(QT_TR_NOOP("Chart Color")), FColour);
    WatchEdits();
}

void TChannelFields::CreateFormatBoxes() {
    FFormat = new QComboBox(this);
    // The two items must exist before their texts are set, as setItemText changes only existing
    // items. Their order is the stored format: Store writes the index, 0 for numeric and 1 for
    // binary.
    FFormat->addItems({QString(), QString()});
    FTexts->Text(FFormat, QT_TR_NOOP("Numeric"),
                 [this](const QString& text) { FFormat->setItemText(0, text); });
    FTexts->Text(FFormat, QT_TR_NOOP("Binary"),
                 [this](const QString& text) { FFormat->setItemText(1, text); });
    FPrecision = new QComboBox(this);
    // Editable, so that a precision outside the list can be typed, and one that a channel already
    // has is shown and stored unchanged.
    FPrecision->setEditable(true);
    for (const char* format : PrecisionFormats)
        FPrecision->addItem(QLatin1String(format));
}

QGroupBox* TChannelFields::CreateRangeBox() {
    FManualRange = FTexts->Titled(new QGroupBox(this), QT_TR_NOOP("Manual chart range"));
    // Unticking the box greys both limits but keeps their text. NumbersRead and Store still handle
    // them, so the limits are stored whether the manual range is on or off.
    FManualRange->setCheckable(true);
    auto* range = new QFormLayout(FManualRange);
    FChartMin = new QLineEdit(FManualRange);
    FChartMax = new QLineEdit(FManualRange);
    range->addRow(Caption(QT_TR_NOOP("Chart Minimum")), FChartMin);
    range->addRow(Caption(QT_TR_NOOP("Chart Maximum")), FChartMax);
    return FManualRange;
}

void TChannelFields::Load(const TChannel& channel) {
    const QScopedValueRollback loading(FLoading, true);
    // Num counts from 0 and the form from 1: channel 0 is shown as 1.
    FRows->setText(RowsText({{tr("Channel No"), QString::number(channel.Num() + 1)},
                             {tr("Mode"), channel.GetModeText()}}));
    FName->setText(channel.Name());
    FUnit->setText(channel.ValueUnit());
    // Any format other than 1 is shown as numeric.
    FFormat->setCurrentIndex(channel.Format() == 1 ? 1 : 0);
    FPrecision->setCurrentText(channel.Precision());
    FLabelOff->setText(channel.LabelOFF());
    FLabelOn->setText(channel.LabelON());
    FLowValue->setText(NumberText(channel.LoValue()));
    FHighValue->setText(NumberText(channel.HiValue()));
    FManualRange->setChecked(channel.ChartManualRange());
    FChartMin->setText(NumberText(channel.ChartMin()));
    FChartMax->setText(NumberText(channel.ChartMax()));
    // Filled anew at each load, because the automatic colour depends on the channel's place: the
    // third in its list passes 2. This comes before the channel's own colour is selected among the
    // entries.
    FillChartColourChooser(*FColour, DefaultChartColour(PlaceInList(channel)));
    SelectChartColour(*FColour, channel.ChartColor());
}

bool TChannelFields::Store(TChannel& channel) {
    // Checked before the first setter, so a refused form leaves the channel as it was.
    if (!NumbersRead())
        return false;
    channel.SetName(FName->text());
    channel.SetValueUnit(FUnit->text());
    channel.SetFormat(FFormat->currentIndex());
    channel.SetPrecision(FPrecision->currentText());
    channel.SetLabelOFF(FLabelOff->text());
    channel.SetLabelON(FLabelOn->text());
    // NumbersRead has just read these same texts, so each optional holds a value here.
    // Dereferencing an empty one would be undefined behaviour, so a new numeric field must join
    // the list in NumbersRead too.
    channel.SetLoValue(*ReadNumber(FLowValue->text()));
    channel.SetHiValue(*ReadNumber(FHighValue->text()));
    channel.SetChartManualRange(FManualRange->isChecked());
    channel.SetChartMin(*ReadNumber(FChartMin->text()));
    channel.SetChartMax(*ReadNumber(FChartMax->text()));
    channel.SetChartColor(ChosenChartColour(*FColour));
    return true;
}

// The first number that does not read is named and focused.
bool TChannelFields::NumbersRead() {
    for (QLineEdit* edit : {FLowValue, FHighValue, FChartMin, FChartMax})
        if (!ReadNumber(edit->text())) {
            // The message quotes the typed text but not the field. The focus, set once the message
            // is closed, shows which edit is meant.
            QMessageBox::warning(this, QCoreApplication::applicationName(),
                                 tr("\"%1\" is not a valid number.").arg(edit->text()));
            edit->setFocus();
            return false;
        }
    return true;
}
