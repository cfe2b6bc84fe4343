#pragma once

#include <QToolBar>

class QSlider;
class TTranslatedTexts;

// The graph window's tool bar: zoom and pan, pictures and printing, "Create reference", the
// options menu, and floating with its stay-on-top and transparency.
class TGraphToolBar : public QToolBar {
    Q_OBJECT
public:
    // showBreaksWindow offers "Breaks", the window that lists the gaps.
    explicit TGraphToolBar(bool showBreaksWindow, QWidget* parent = nullptr);

    void SetCreateReferenceVisible(bool visible);
    // "Auto choose right Y-axis" means nothing on a common scale.
    void SetAutoRightAxisEnabled(bool enabled);
    bool HighlightSelected() const;
    bool AutoRightAxis() const;
    // "Float" becomes "Dock"; stay-on-top and transparency belong to the floating window.
    void ShowFloating(bool floating);
    // Back to opaque before the window docks.
    void ResetTransparency();

signals:
    void ResetViewClicked();
    void ZoomInClicked();
    void ZoomOutClicked();
    void MoveLeftClicked();
    void MoveRightClicked();
    void PrintClicked();
    void CopyClicked();
    void SaveAsClicked();
    void CreateReferenceClicked();
    void BreaksClicked();
    void FloatClicked();
    void StayOnTopToggled(bool on);
    // The floating window's opacity picked with the transparency slider.
    void OpacityChanged(double opacity);
    void ShowBreaksToggled(bool on);
    void QuickHideToggled(bool on);
    void HighlightToggled(bool on);

protected:
    void changeEvent(QEvent* event) override;

private:
    template <class Signal>
    QAction* AddCommand(const QString& name, const char* text, Signal signal,
                        const QKeySequence& key = {});
    void AddOptionsMenu();
    QAction* AddOption(QMenu& menu, const QString& name, const char* text, bool on);
    void AddFloatingControls();

    TTranslatedTexts* FTexts;
    bool FFloating = false;
    QAction* FCreateReference = nullptr;
    QAction* FHighlight = nullptr;
    QAction* FAutoRightAxis = nullptr;
    QAction* FFloat = nullptr;
    QAction* FStayOnTop = nullptr;
    QSlider* FTransparency = nullptr;
};
