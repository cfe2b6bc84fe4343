#pragma once

#include "shell/ui/item_fields.h"

class QCheckBox;
class QLineEdit;
class TGroup;

// A group's form: its number and size, name, description and the common scale of its charts
// (partly checked while its logs differ).
class TGroupFields : public TItemFields {
    Q_OBJECT
public:
    explicit TGroupFields(QWidget* parent = nullptr);

    void Load(const TGroup& group);
    void Store(TGroup& group) const;

private:
    QLabel* FNum;
    QLabel* FSize;
    QLineEdit* FName;
    QLineEdit* FDesc;
    QCheckBox* FCommonScale;
};
