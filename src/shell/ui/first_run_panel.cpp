/*
 * Stacks a title, a hint and three buttons, and passes each button's click on as a signal of its
 * own. The panel takes no action itself, so its owner has to connect the signals.
 */
#include "shell/ui/first_run_panel.h"

#include "widgets/translated_texts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// FTexts comes before the buttons in the header, so it exists when their captions are set.
TFirstRunPanel::TFirstRunPanel(QWidget* parent)
    : QWidget(parent), FTexts(new TTranslatedTexts(this, "TFirstRunPanel")),
      FAddDevice(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Add a device…"))),
      FImport(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Import measurements…"))),
      FDemo(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Try the demo controller"))) {
    setObjectName(QStringLiteral("pnlFirstRun"));
    FAddDevice->setObjectName(QStringLiteral("btnFirstRunAddDevice"));
    FImport->setObjectName(QStringLiteral("btnFirstRunImport"));
    FDemo->setObjectName(QStringLiteral("btnFirstRunDemo"));
    auto* title = FTexts->Captioned(new QLabel(this), QT_TR_NOOP("No device is registered yet."),
                                    QStringLiteral("<b>%1</b>"));
    auto* hint = FTexts->Captioned(
        new QLabel(this),
        QT_TR_NOOP("Point Quorvel at a controller on the network, bring in the measurements a "
                   "controller exported, or look around with a simulated controller."));
    // Without wrapping, the long sentence would stay on one line and force the panel to that
    // width.
    hint->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(hint);
    for (QPushButton* button : {FAddDevice, FImport, FDemo})
        layout->addWidget(button);
    // Takes up the spare height, which keeps the texts and buttons together at the top.
    layout->addStretch();
    // The clicks are connected straight to signals, with no slot between; the checked argument of
    // clicked is dropped.
    connect(FAddDevice, &QPushButton::clicked, this, &TFirstRunPanel::AddDeviceRequested);
    connect(FImport, &QPushButton::clicked, this, &TFirstRunPanel::ImportRequested);
    connect(FDemo, &QPushButton::clicked, this, &TFirstRunPanel::DemoRequested);
}
