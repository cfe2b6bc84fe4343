#pragma once

#include "shell/ui/item_fields.h"

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class TGroupLog;

// A log's form: its rows (times, period, number of measurements), description and the chart
// settings: the break detection time and the common scale.
class TLogFields : public TItemFields {
    Q_OBJECT
public:
    explicit TLogFields(QWidget* parent = nullptr);

    void Load(const TGroupLog& log);
    // A break time longer than the logging period is not stored: it would hide every gap.
    void Store(TGroupLog& log) const;

private:
    QGroupBox* CreateGraphBox();

    QLabel* FRows;
    QLineEdit* FDesc;
    QDoubleSpinBox* FBreakTime;
    QCheckBox* FCommonScale;
};
