/*
 * Shows one web page in its own window and fits the window to the page. A finished load leads to
 * AdjustToPage, which resets the zoom and asks the page for its body metrics. The answer arrives
 * later in a callback, and ResizeForBody turns it into a window size and position. The slider, the
 * buttons and the context menu act on the same view, and FFitGrowth decides whether later changes
 * of the page's size repeat the fit.
 */
#include "applets/ui/web_browser_form.h"

#include "applets/applet_geometry.h"
#include "widgets/translated_texts.h"

#include <QAction>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <cmath>

namespace {

// The body's scroll size and its offset from the document's corner, in CSS pixels.
const char BodyMetricsScript[] =
    "(function() { var b = document.body; if (!b) return null;"
    " var r = b.getBoundingClientRect();"
    " return [b.scrollWidth, b.scrollHeight, Math.round(r.left + window.scrollX),"
    " Math.round(r.top + window.scrollY)]; })()";

} // namespace

// Qt::Window makes this a top-level window although it has a parent, which still destroys it.
// FTexts must stay declared before the buttons, because their initialisers call it and members are
// initialised in declaration order.
TWebBrowserForm::TWebBrowserForm(int appletId, const QString& appletName, const QUrl& address,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window), FAppletId(appletId), FAppletName(appletName), FAddress(address),
      FTexts(new TTranslatedTexts(this, "TWebBrowserForm")), FView(new QWebEngineView(this)),
      FZoom(new QSlider(Qt::Vertical, this)),
      FShowMain(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Show main window"))),
      FRefresh(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Refresh"))),
      FAdjust(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Adjust window size"))) {
    setObjectName(QStringLiteral("WebBrowserForm"));
    setWindowTitle(appletName);
    FView->setObjectName(QStringLiteral("wbBrowser"));
    // Local applet pages ask their devices for data over HTTP.
    FView->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    FZoom->setObjectName(QStringLiteral("tbZoom"));
    FZoom->setRange(ZoomMinimum, ZoomMaximum);
    FZoom->setValue(0);
    FShowMain->setObjectName(QStringLiteral("btnShowMain"));
    FRefresh->setObjectName(QStringLiteral("btnRefresh"));
    FAdjust->setObjectName(QStringLiteral("btnAdjust"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FShowMain);
    buttons->addWidget(FRefresh);
    buttons->addWidget(FAdjust);
    buttons->addStretch();
    auto* browser = new QHBoxLayout;
    browser->addWidget(FView, 1);
    browser->addWidget(FZoom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(browser, 1);
    layout->addLayout(buttons);
    CreateContextMenu();

    connect(FZoom, &QSlider::valueChanged, this, &TWebBrowserForm::ZoomMoved);
    connect(FShowMain, &QPushButton::clicked, this, &TWebBrowserForm::ShowMainWindowRequested);
    connect(FRefresh, &QPushButton::clicked, FView, &QWebEngineView::reload);
    connect(FAdjust, &QPushButton::clicked, this, &TWebBrowserForm::AdjustToPage);
    connect(FView, &QWebEngineView::titleChanged, this, &TWebBrowserForm::ShowTitle);
    // A failed load leaves the size and zoom alone. After a good one, FFitGrowth stays on for
    // three seconds.
    connect(FView, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (!ok)
            return;
        AdjustToPage();
        // A page that fills itself right after loading (its first readings) is fitted again.
        FFitGrowth = true;
        QTimer::singleShot(3000, this, [this] { FFitGrowth = false; });
    });
    // Once FFitGrowth is off, a page that changes its size no longer overrides the size and zoom
    // the user has chosen.
    connect(FView->page(), &QWebEnginePage::contentsSizeChanged, this, [this] {
        if (FFitGrowth)
            AdjustToPage();
    });
    resize(640, 480);
    FView->load(address);
}

void TWebBrowserForm::ShowApplet(const QString& appletName, const QUrl& address) {
    FAppletName = appletName;
    setWindowTitle(appletName);
    // An unchanged address is not loaded again, so renaming an applet keeps the state of its page.
    if (address == FAddress)
        return;
    FAddress = address;
    FView->load(address);
}

// The actions belong to the view, and Qt::ActionsContextMenu builds the menu from them in the
// order they are added. Being added to the widget also makes their shortcuts work without opening
// the menu.
void TWebBrowserForm::CreateContextMenu() {
    auto add = [this](const char* text, const QKeySequence& keys, auto slot) {
        auto* action = new QAction(FView);
        FTexts->Text(action, text, [action](const QString& caption) { action->setText(caption); });
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        FView->addAction(action);
    };
    add(QT_TR_NOOP("Refresh"), QKeySequence(Qt::Key_F5), [this] { FView->reload(); });
    add(QT_TR_NOOP("Download again"), QKeySequence(Qt::CTRL | Qt::Key_F5),
        [this] { FView->triggerPageAction(QWebEnginePage::ReloadAndBypassCache); });
    add(QT_TR_NOOP("Open in a web browser"), QKeySequence(),
        [this] { QDesktopServices::openUrl(FView->url()); });
    add(QT_TR_NOOP("Show main window"), QKeySequence(), [this] { emit ShowMainWindowRequested(); });
    FView->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// The factor is rounded to a whole percent: 1.237 becomes 124 and is set as 1.24.
void TWebBrowserForm::ZoomMoved(int position) {
    const double percent = std::round(AppletZoomFactor(position, ZoomMinimum, ZoomMaximum) * 100);
    FView->setZoomFactor(percent / 100);
}

void TWebBrowserForm::ShowTitle(const QString& title) {
    setWindowTitle(title.isEmpty() ? FAppletName
                                   : QStringLiteral("%1 - %2").arg(FAppletName, title));
}

void TWebBrowserForm::AdjustToPage() {
    FZoom->setValue(0);
    // setValue emits nothing when the slider is already at 0, so the factor is also set directly.
    // The metrics are in CSS pixels and match widget pixels only at 100 %.
    ZoomMoved(0);
    FView->page()->runJavaScript(QString::fromLatin1(BodyMetricsScript), [this](const QVariant& v) {
        // A page without a body returns null, which gives an empty list: no resize and no Adjusted
        // signal.
        const QVariantList metrics = v.toList();
        if (metrics.size() == 4)
            ResizeForBody(QSize(metrics[0].toInt(), metrics[1].toInt()),
                          QPoint(metrics[2].toInt(), metrics[3].toInt()));
    });
}

// The offset is counted on both sides and room is left for scroll bars. A body 600 wide at offset
// 8 with a 16 pixel scroll bar needs 600 + 16 + 16 = 632.
void TWebBrowserForm::ResizeForBody(const QSize& body, const QPoint& offset) {
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize page = body + QSize(2 * offset.x() + scrollBar, 2 * offset.y() + scrollBar);
    // Everything around the view: title bar, borders, margins, slider and buttons.
    const QSize frame = frameGeometry().size() - FView->size();
    const QRect wanted(frameGeometry().topLeft(), page + frame);
    const QRect area = screen()->availableGeometry();
    const QRect fitted = FitIntoArea(wanted, area);
    // resize takes the size without the window decorations while move takes the corner with them,
    // so only the size has them subtracted.
    resize(fitted.size() - (frameGeometry().size() - size()));
    move(fitted.topLeft());
    emit Adjusted();
}
