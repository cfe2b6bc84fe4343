#pragma once

#include <QUrl>
#include <QWidget>

class QPushButton;
class QSlider;
class QWebEngineView;
class TTranslatedTexts;

// The browser window of one applet: the page, a vertical zoom slider and the buttons "Show main
// window", "Refresh" and "Adjust window size". It fits itself to the page when a page loads.
class TWebBrowserForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int ZoomMinimum = -15;
    static constexpr int ZoomMaximum = 20;

    TWebBrowserForm(int appletId, const QString& appletName, const QUrl& address,
                    QWidget* parent = nullptr);

    int AppletId() const { return FAppletId; }
    // The address the window was opened with, or last changed to.
    const QUrl& Address() const { return FAddress; }
    QWebEngineView* View() const { return FView; }
    QSlider* ZoomSlider() const { return FZoom; }
    QPushButton* ShowMainButton() const { return FShowMain; }
    QPushButton* RefreshButton() const { return FRefresh; }
    QPushButton* AdjustButton() const { return FAdjust; }

    // The applet was changed: its name and the page at its new address.
    void ShowApplet(const QString& appletName, const QUrl& address);
    // Zoom 100 % and the window sized to the page's body, inside the screen's work area.
    void AdjustToPage();

signals:
    void ShowMainWindowRequested();
    // The window took its size from the page (tests wait for it).
    void Adjusted();

private:
    void CreateContextMenu();
    void ZoomMoved(int position);
    void ShowTitle(const QString& title);
    void ResizeForBody(const QSize& body, const QPoint& offset);

    int FAppletId;
    QString FAppletName;
    QUrl FAddress;
    TTranslatedTexts* FTexts;
    QWebEngineView* FView;
    bool FFitGrowth = false;
    QSlider* FZoom;
    QPushButton* FShowMain;
    QPushButton* FRefresh;
    QPushButton* FAdjust;
};
