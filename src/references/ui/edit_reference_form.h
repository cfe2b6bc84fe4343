/*
 * Declares the dialog for a reference's name and description; its widgets belong to Qt's parent
 * tree, so the pointers are valid only while the dialog lives.
 */
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "Create reference" (with the source of data and "Show after creation") or "Edit reference".
class TEditReferenceForm : public QDialog {
    Q_OBJECT
public:
    TEditReferenceForm(bool create, const QString& name, const QString& description,
                       QWidget* parent = nullptr);

    QString Name() const;
    QString Description() const;
    bool FromCurrentView() const;
    bool ShowAfterCreation() const;

    QLineEdit* NameEdit() const { return FName; }
    // Null in edit mode, so callers must test it.
    QCheckBox* ShowAfterCreationBox() const { return FShowAfter; }
    QPushButton* OkButton() const { return FOk; }

private:
    QLineEdit* FName;
    QPlainTextEdit* FDescription;
    // This pointer and the next two are set only in create mode.
    QRadioButton* FCurrentView = nullptr;
    QRadioButton* FAllData = nullptr;
    QCheckBox* FShowAfter = nullptr;
    QPushButton* FOk = nullptr;
};
