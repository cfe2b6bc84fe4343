#pragma once

#include "shell/ui/item_fields.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class TChannel;

// A channel's form: its number and mode, name, unit, display format and precision, the labels
// of a binary channel, the value range, the manual chart range and the chart colour.
class TChannelFields : public TItemFields {
    Q_OBJECT
public:
    explicit TChannelFields(QWidget* parent = nullptr);

    void Load(const TChannel& channel);
    // Stores nothing and says why when a number does not read.
    bool Store(TChannel& channel);

    QLineEdit* NameEdit() const { return FName; }
    QLineEdit* UnitEdit() const { return FUnit; }
    QLineEdit* LowValueEdit() const { return FLowValue; }
    QComboBox* PrecisionBox() const { return FPrecision; }
    QComboBox* ColourBox() const { return FColour; }

private:
    void CreateFormatBoxes();
    QGroupBox* CreateRangeBox();
    bool NumbersRead();

    QLabel* FRows;
    QLineEdit* FName;
    QLineEdit* FUnit;
    QComboBox* FFormat;
    QComboBox* FPrecision;
    QLineEdit* FLabelOff;
    QLineEdit* FLabelOn;
    QLineEdit* FLowValue;
    QLineEdit* FHighValue;
    QGroupBox* FManualRange;
    QLineEdit* FChartMin;
    QLineEdit* FChartMax;
    QComboBox* FColour;
};
