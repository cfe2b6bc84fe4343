#pragma once

#include "store/note_appearance.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// "Note types editor": edits a copy of the note types; the caller takes the copy over on OK.
class TNoteAppearEditorForm : public QDialog {
    Q_OBJECT
public:
    explicit TNoteAppearEditorForm(const TNoteAppearances& appearances, QWidget* parent = nullptr);

    // The edited copy, with the controls of the selected type stored.
    const TNoteAppearances& Edited();
    QListWidget* List() const { return FList; }
    QLineEdit* NameEdit() const { return FName; }
    QPushButton* AddButton() const { return FAdd; }
    QPushButton* RemoveButton() const { return FRemove; }

private:
    void FillList(int select);
    void ShowItem(int index);
    void StoreItem(int index);
    QPushButton* ColourButton(const QString& name);
    void SetButtonColour(QPushButton* button, TColorRef colour);
    void AddType();
    void RemoveType();

    TNoteAppearances FCopy;
    int FShown = -1;
    QListWidget* FList;
    QLineEdit* FName;
    QComboBox* FShape;
    QSpinBox* FBorderWidth;
    QSpinBox* FBorderRound;
    QPushButton* FLineColour;
    QPushButton* FBackColour;
    QPushButton* FFontColour;
    QSpinBox* FOffsetX;
    QSpinBox* FOffsetY;
    QPushButton* FAdd;
    QPushButton* FRemove;
    QWidget* FControls;
};
