/*
 * Shows one log's facts as a table and lets the user edit its description, break time and common
 * scale. Load fills the fields with FLoading set, so that filling them is not told as an edit;
 * Store writes the three editable values back to the log it is given.
 */
#include "shell/ui/log_fields.h"

#include "common/byte_size.h"
#include "store/device.h"
#include "widgets/translated_texts.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

TLogFields::TLogFields(QWidget* parent)
    : TItemFields("TLogFields", parent), FRows(ReadOnlyLabel()), FDesc(new QLineEdit(this)) {
    auto* form = new QFormLayout(this);
    form->addRow(FRows);
    form->addRow(Caption(QT_TR_NOOP("Description")), FDesc);
    form->addRow(CreateGraphBox());
    // Last, since only fields that exist by now are connected.
    WatchEdits();
}

QGroupBox* TLogFields::CreateGraphBox() {
    auto* graph = FTexts->Titled(new QGroupBox(this), QT_TR_NOOP("Graph settings"));
    auto* form = new QFormLayout(graph);
    FBreakTime = new QDoubleSpinBox(graph);
    FBreakTime->setObjectName(QStringLiteral("edBreakTime"));
    FBreakTime->setDecimals(6);
    FBreakTime->setSingleStep(0.1);
    // The unit is the spin box's suffix, so it goes through a setter that puts a space before the
    // word.
    FTexts->Text(FBreakTime, QT_TR_NOOP("seconds"),
                 [this](const QString& text) { FBreakTime->setSuffix(u' ' + text); });
    FCommonScale =
        FTexts->Captioned(new QCheckBox(graph), QT_TR_NOOP("Common scale for all channels"));
    auto* breakLabel = FTexts->Captioned(
        new QLabel(graph), QT_TR_NOOP("Detect break when difference after expected time exceeds"));
    breakLabel->setWordWrap(true);
    form->addRow(breakLabel, FBreakTime);
    form->addRow(FCommonScale);
    return graph;
}

void TLogFields::Load(const TGroupLog& log) {
    // Set back on leaving the method, however it is left.
    const QScopedValueRollback loading(FLoading, true);
    // A negative period counts as zero, so the range below cannot be turned round.
    const double period = std::max(log.LogPeriod(), 0.0);
    FRows->setText(RowsText({{tr("Log No"), QString::number(log.Num())},
                             {tr("Log ID"), log.GetShortName()},
                             {tr("Size"), FormatByteSizeText(log.LogDiskSize(), true)},
                             {tr("Log Name"), log.LogName()},
                             {tr("Creation time"), TimeOrEmpty(log.CreatedLogTime())},
                             {tr("First measurement time"), TimeOrEmpty(log.StartLogTimeMeas())},
                             {tr("Last measurement time"), TimeOrEmpty(log.EndLogTimeMeas())},
                             {tr("Logging period"), NumberText(period) + u' ' + tr("seconds")},
                             {tr("Number of measurements"), QString::number(log.MeasCount())}}));
    FDesc->setText(log.LogDesc());
    // The range comes before the value, which is clamped to it: with a period of 60, a break time
    // of 90 would show as 60, and under the previous log's range a valid value could be cut.
    FBreakTime->setRange(0, period);
    FBreakTime->setValue(log.LogBreakTime());
    FCommonScale->setChecked(log.GetLogCommonScale());
}

void TLogFields::Store(TGroupLog& log) const {
    log.SetLogDesc(FDesc->text());
    log.SetCommonScale(FCommonScale->isChecked());
    // The limit is the period of the log passed in: for a period of 10 a value of 10 is stored,
    // and 12 leaves the log's own break time unchanged.
    if (FBreakTime->value() <= std::max(log.LogPeriod(), 0.0))
        log.SetLogBreakTime(FBreakTime->value());
}
