/*
 * Builds the graph's tool bar and reports its use through signals, without touching the chart
 * itself. Commands come out as the bar's own signals, options come out as toggles or are read on
 * demand, and the slider comes out as a window opacity. The owner feeds state back through the
 * setters and through ShowFloating, which decides which controls can be used while the graph is
 * docked or floating. Captions are registered with FTexts under the context TGraphForm.
 */
#include "graph/ui/graph_tool_bar.h"

#include "widgets/translated_texts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <cmath>

// The texts keep the graph window's catalogue context.
TGraphToolBar::TGraphToolBar(bool showBreaksWindow, QWidget* parent)
    : QToolBar(parent), FTexts(new TTranslatedTexts(this, "TGraphForm")) {
    setObjectName(QStringLiteral("tbGraph"));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    AddCommand(QStringLiteral("actResetView"), QT_TRANSLATE_NOOP("TGraphForm", "Reset view"),
               &TGraphToolBar::ResetViewClicked);
    AddCommand(QStringLiteral("actZoomIn"), QT_TRANSLATE_NOOP("TGraphForm", "Zoom In"),
               &TGraphToolBar::ZoomInClicked, QKeySequence::ZoomIn);
    AddCommand(QStringLiteral("actZoomOut"), QT_TRANSLATE_NOOP("TGraphForm", "Zoom Out"),
               &TGraphToolBar::ZoomOutClicked, QKeySequence::ZoomOut);
    AddCommand(QStringLiteral("actMoveLeft"), QT_TRANSLATE_NOOP("TGraphForm", "Move Left"),
               &TGraphToolBar::MoveLeftClicked);
    AddCommand(QStringLiteral("actMoveRight"), QT_TRANSLATE_NOOP("TGraphForm", "Move Right"),
               &TGraphToolBar::MoveRightClicked);
    addSeparator();
    AddCommand(QStringLiteral("actPrintGraph"), QT_TRANSLATE_NOOP("TGraphForm", "Print Graph..."),
               &TGraphToolBar::PrintClicked);
    AddCommand(QStringLiteral("actCopy"), QT_TRANSLATE_NOOP("TGraphForm", "Copy"),
               &TGraphToolBar::CopyClicked);
    AddCommand(QStringLiteral("actSaveAs"), QT_TRANSLATE_NOOP("TGraphForm", "Save As..."),
               &TGraphToolBar::SaveAsClicked);
    FCreateReference = AddCommand(QStringLiteral("actCreateReference"),
                                  QT_TRANSLATE_NOOP("TGraphForm", "Create reference"),
                                  &TGraphToolBar::CreateReferenceClicked);
    // Hidden until the owner calls SetCreateReferenceVisible.
    FCreateReference->setVisible(false);
    QAction* breaks =
        AddCommand(QStringLiteral("actBreaks"), QT_TRANSLATE_NOOP("TGraphForm", "&Breaks"),
                   &TGraphToolBar::BreaksClicked);
    breaks->setVisible(showBreaksWindow);
    addSeparator();
    AddOptionsMenu();
    AddFloatingControls();
}

template <class Signal>
QAction* TGraphToolBar::AddCommand(const QString& name, const char* text, Signal signal,
                                   const QKeySequence& key) {
    // Connecting the action to a signal of this bar passes a click straight on; a signal with a
    // bool gets the checked state, as StayOnTopToggled does. The caption is empty until the
    // callback given to FTexts sets it.
    QAction* action = addAction(QString(), this, signal);
    FTexts->Text(action, text, [action](const QString& t) { action->setText(t); });
    action->setObjectName(name);
    if (!key.isEmpty()) {
        action->setShortcut(key);
        // The keys work while the focus is in a widget that carries the action or in its children.
        // Window-wide keys would become ambiguous with two of these bars in one window.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    return action;
}

void TGraphToolBar::AddOptionsMenu() {
    auto* options = new QToolButton(this);
    options->setObjectName(QStringLiteral("btnGraphOptions"));
    FTexts->Captioned(options, QT_TRANSLATE_NOOP("TGraphForm", "Options"));
    options->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(options);
    QAction* showBreaks = AddOption(*menu, QStringLiteral("actShowBreaks"),
                                    QT_TRANSLATE_NOOP("TGraphForm", "Show breaks"), true);
    QAction* quickHide = AddOption(*menu, QStringLiteral("actQuickHide"),
                                   QT_TRANSLATE_NOOP("TGraphForm", "Quick hide channels"), false);
    FHighlight = AddOption(*menu, QStringLiteral("actHighlight"),
                           QT_TRANSLATE_NOOP("TGraphForm", "Highlight selected channel"), false);
    FTexts->Text(FHighlight, QT_TRANSLATE_NOOP("TGraphForm", "Drawing may be slow with much data"),
                 [this](const QString& t) { FHighlight->setToolTip(t); });
    FAutoRightAxis = AddOption(*menu, QStringLiteral("actAutoRightAxis"),
                               QT_TRANSLATE_NOOP("TGraphForm", "Auto choose right Y-axis"), false);
    // The options got their starting states before these connections, so no signal tells a
    // receiver that "Show breaks" begins checked. "Auto choose right Y-axis" is not connected; its
    // state is read through AutoRightAxis() when needed.
    connect(showBreaks, &QAction::toggled, this, &TGraphToolBar::ShowBreaksToggled);
    connect(quickHide, &QAction::toggled, this, &TGraphToolBar::QuickHideToggled);
    connect(FHighlight, &QAction::toggled, this, &TGraphToolBar::HighlightToggled);
    options->setMenu(menu);
    addWidget(options);
}

QAction* TGraphToolBar::AddOption(QMenu& menu, const QString& name, const char* text, bool on) {
    QAction* action = menu.addAction(QString());
    FTexts->Text(action, text, [action](const QString& t) { action->setText(t); });
    action->setObjectName(name);
    action->setCheckable(true);
    action->setChecked(on);
    return action;
}

void TGraphToolBar::AddFloatingControls() {
    FFloat = AddCommand(QStringLiteral("actFloat"), QT_TRANSLATE_NOOP("TGraphForm", "Float"),
                        &TGraphToolBar::FloatClicked);
    FStayOnTop =
        AddCommand(QStringLiteral("actStayOnTop"), QT_TRANSLATE_NOOP("TGraphForm", "Stay on top"),
                   &TGraphToolBar::StayOnTopToggled);
    FStayOnTop->setCheckable(true);
    // The bar starts in the docked state; ShowFloating(true) enables this and the slider.
    FStayOnTop->setEnabled(false);
    addWidget(FTexts->Captioned(new QLabel(this), QT_TRANSLATE_NOOP("TGraphForm", "Transparency")));
    FTransparency = new QSlider(Qt::Horizontal, this);
    FTransparency->setObjectName(QStringLiteral("tbTransparency"));
    FTransparency->setRange(0, 30);
    FTransparency->setValue(30);
    FTransparency->setMaximumWidth(90);
    FTransparency->setEnabled(false); // the floating window's own
    // Maps the slider to an opacity between 105/255 and 255/255: position 0 gives about 0.41, 15
    // gives 180/255 or about 0.71, and 30 gives 1.0. Even the lowest position leaves the window
    // visible. The starting value was set before this connection and sends nothing.
    connect(FTransparency, &QSlider::valueChanged, this, [this](int position) {
        emit OpacityChanged((std::lround(position * 150 / 30.0) + 105) / 255.0);
    });
    addWidget(FTransparency);
}

void TGraphToolBar::SetCreateReferenceVisible(bool visible) {
    FCreateReference->setVisible(visible);
}

void TGraphToolBar::SetAutoRightAxisEnabled(bool enabled) {
    FAutoRightAxis->setEnabled(enabled);
}

bool TGraphToolBar::HighlightSelected() const {
    return FHighlight->isChecked();
}

bool TGraphToolBar::AutoRightAxis() const {
    // A disabled option counts as off but keeps its check mark, so the choice holds again once the
    // option is enabled.
    return FAutoRightAxis->isChecked() && FAutoRightAxis->isEnabled();
}

void TGraphToolBar::ShowFloating(bool floating) {
    // Kept for changeEvent, which needs the state when the language changes: the caption
    // registered with FTexts is "Float", whichever state the bar is in.
    FFloating = floating;
    FFloat->setText(floating ? QCoreApplication::translate("TGraphForm", "Dock")
                             : QCoreApplication::translate("TGraphForm", "Float"));
    FStayOnTop->setEnabled(floating);
    FTransparency->setEnabled(floating);
}

// Moving the slider to its maximum emits OpacityChanged(1.0) through valueChanged; if it is there
// already, nothing is emitted. The call belongs before docking, since the form applies the opacity
// to whatever window holds it at that moment.
void TGraphToolBar::ResetTransparency() {
    FTransparency->setValue(FTransparency->maximum());
}

// The caption follows the state, not only the language.
void TGraphToolBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && FFloating)
        FFloat->setText(QCoreApplication::translate("TGraphForm", "Dock"));
    QToolBar::changeEvent(event);
}
