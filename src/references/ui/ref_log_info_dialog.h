#pragma once

#include <QDialog>

class TLogReference;

// "Reference information": one row of label and value each.
class TRefLogInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit TRefLogInfoDialog(const TLogReference& reference, QWidget* parent = nullptr);
};
