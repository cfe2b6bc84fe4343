#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TNoteAppearances;

// "Add note" / "Edit note": the note's type, its text and, when adding, whether it belongs to
// the channel or to all channels.
class TCustomNoteForm : public QDialog {
    Q_OBJECT
public:
    // Add mode: at the point's time text, for the named channel (none: empty) unless that
    // channel or the whole sample already has a note.
    TCustomNoteForm(const TNoteAppearances& appearances, const QString& timeText,
                    const QString& channelText, bool channelTaken, bool allTaken,
                    QWidget* parent = nullptr);
    // Edit mode: the note's type and text.
    TCustomNoteForm(const TNoteAppearances& appearances, int apprId, const QString& text,
                    QWidget* parent = nullptr);

    // "Edit..." opens the note types editor and hands its result to this, when set.
    void SetNoteTypesSaver(std::function<void(const TNoteAppearances&)> save);

    int AppearanceId() const;
    QString Text() const;
    bool ForAllChannels() const;
    QPlainTextEdit* TextEdit() const { return FText; }
    QRadioButton* ChannelChoice() const { return FForChannel; }
    QPushButton* OkButton() const { return FOk; }

private:
    void Build(int apprId);
    void FillTypes(int apprId);
    void EditTypes();

    const TNoteAppearances& FAppearances;
    QComboBox* FType = nullptr;
    QPlainTextEdit* FText = nullptr;
    QRadioButton* FForChannel = nullptr;
    QRadioButton* FForAll = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FEditTypes = nullptr;
    std::function<void(const TNoteAppearances&)> FSaveTypes;
    QLabel* FTarget = nullptr;
};
