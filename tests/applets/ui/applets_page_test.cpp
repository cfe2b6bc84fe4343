/*
 * Drives the applets page and its browser windows against a session whose one device is served
 * in-process by a simulated controller. Each test starts from the objects that init builds, acts
 * through the page's widgets or OpenApplet, and then checks the window, the page's list or the
 * stored database. The fixture's objects depend on one another, so cleanup takes them down in the
 * reverse of the order in which they were built. Web pages load asynchronously, hence the waits
 * for signals, script callbacks and repeated comparisons.
 */
#include "applets/ui/applets_page.h"
#include "applets/ui/sandbox.h"
#include "applets/ui/web_browser_form.h"
#include "modal_answers.h"
#include "qtest_registry.h"
#include "recording_sink.h"
#include "session/session.h"
#include "session_options.h"
#include "sim_server.h"
#include "store/data_paths.h"
#include "store/device.h"
#include "store/main_db_manager.h"
#include "store/sqlite_util.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWebEngineView>
#include <QWindow>
#include <QtTest>
#include <memory>

namespace {

// Milliseconds. Waits end as soon as their condition holds, so the full time passes only when
// something does not come.
constexpr int PageTimeout = 30000;

// The value of a script run in the window's page, waited for.
QVariant RunScript(TWebBrowserForm* form, const QString& script) {
    QVariant result;
    // Tells an answer apart from no answer, since a script may well have an invalid value as its
    // result.
    bool done = false;
    // The call returns at once; the callback gets the value in a later turn of the event loop,
    // which qWaitFor keeps running.
    form->View()->page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, PageTimeout))
        qWarning("the page did not answer the script");
    // After a timeout this is still an invalid QVariant, which the callers' conversions read as an
    // empty string or as 0.
    return result;
}

} // namespace

// Qt Test runs init and cleanup around each test function, and around each data row of the zoom
// test, so applets and windows do not carry over from one to the next.
class AppletsPageTest : public QObject {
    Q_OBJECT

public:
    // By Qt Test's convention initMain runs before the application object exists, so this
    // preparation comes ahead of any start of the web engine.
    static void initMain() { PrepareWebEngineSandbox(); }

private slots:
    void init();
    void cleanup();
    void demoAppletShowsTheDeviceAndItsReadings();
    void zoomSliderEndsGiveAQuarterAndFiveTimes_data();
    void zoomSliderEndsGiveAQuarterAndFiveTimes();
    void adjustingFitsTheWindowIntoTheScreen();
    void arrangementPutsTwoWindowsSideBySide();
    void aMissingDeviceIsReportedAndTheTemplateOpened();
    void contextMenuAndButtonReachTheMainWindow();
    void addChangeAndDeleteAreStored();
    void deletingClosesTheWindowAndItsNumberIsNotReused();
    void changeReachesTheOpenWindow();
    void windowsBelongToTheMainWindow();
    void unreadableAppletsLeaveTheDemoAppletAndNameTheFile();

private:
    TWebBrowserForm* OpenLoaded(int row);
    int AddApplet(const QString& name, const QString& address);
    QString DataFolder() const { return FDir->filePath(QStringLiteral("data")); }

    // Declared in the order in which they build on one another, so that plain destruction, too,
    // would go from the page down to the folder.
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TSimDevice> FSimDevice;
    std::unique_ptr<TSimServer> FSimServer;
    // Not renewed by init: one sink serves the sessions of all the tests, and it outlives FSession
    // because it is declared before it.
    TRecordingSink FMessages;
    std::unique_ptr<TSession> FSession;
    std::unique_ptr<TAppletsPage> FPage;
};

// One device at a stand-in controller served in-process, named so that its name needs encoding.
void AppletsPageTest::init() {
    FDir = std::make_unique<QTemporaryDir>();
    FSimDevice = std::make_unique<TSimDevice>(TSimConfig{});
    FSimServer = std::make_unique<TSimServer>(*FSimDevice, TSimFaults{});
    // Port 0 asks for any free port; the returned one goes into the device below. If the check
    // fails, Qt Test does not run the test function.
    const int port = FSimServer->Start(0);
    QVERIFY(port > 0);
    TSessionOptions options = SessionOptionsIn(FDir->path(), DataFolder());
    options.programFolder = ProgramFolder(); // the demo applet's page lies beside the program
    FSession = std::make_unique<TSession>(options, FMessages);
    TDevice* device = FSession->Devices().FindOrAddBySerial(QStringLiteral("A100"));
    // In a URL's query a bare & would end the value after "Hall ", and the ü takes two bytes in
    // UTF-8.
    device->SetName(QStringLiteral("Hall & Küche"));
    device->SetNetSrvAct(true);
    device->SetNetIP(QStringLiteral("127.0.0.1"));
    device->SetNetPort(port);
    TMainDBManager(DataFolder()).SaveDevice(*device, false);
    FPage = std::make_unique<TAppletsPage>(*FSession);
    FPage->show();
}

// Users go before what they use: the page before the session, the server before the simulated
// device, and the folder last, since the session's data lie in it.
void AppletsPageTest::cleanup() {
    FPage.reset();
    FSession.reset();
    FSimServer.reset();
    FSimDevice.reset();
    FDir.reset();
}

// Takes the window's Adjusted signal as the sign that the page has loaded. A timeout only warns
// and the window is returned all the same, so the caller's own checks decide.
TWebBrowserForm* AppletsPageTest::OpenLoaded(int row) {
    TWebBrowserForm* form = FPage->OpenApplet(row, true);
    // Attached only once OpenApplet has returned, so this relies on the signal coming later from
    // the event loop and not from within the call.
    QSignalSpy adjusted(form, &TWebBrowserForm::Adjusted);
    if (!adjusted.wait(PageTimeout))
        qWarning("the page did not load");
    return form;
}

// Adds an applet as a user does and returns its row, relying on new ones going to the end. The
// demo applet has row 0, so the first one added in a test gets row 1.
int AppletsPageTest::AddApplet(const QString& name, const QString& address) {
    FPage->NameEdit()->setText(name);
    FPage->AddressEdit()->setText(address);
    FPage->AddButton()->click();
    return int(FPage->Applets().size()) - 1;
}

void AppletsPageTest::demoAppletShowsTheDeviceAndItsReadings() {
    QVERIFY(FPage->Applets().first().BuiltIn);
    TWebBrowserForm* form = OpenLoaded(0);
    QVERIFY(form->View()->url().isLocalFile());
    QCOMPARE(RunScript(form, QStringLiteral("document.getElementById('devName').textContent"))
                 .toString(),
             QStringLiteral("Hall & Küche"));
    QCOMPARE(RunScript(form, QStringLiteral("document.getElementById('devAddress').textContent"))
                 .toString(),
             QStringLiteral("127.0.0.1:%1").arg(FSimServer->Port()));
    // The readings arrive after the page itself, so the script is run again until the table has
    // one row for each channel.
    QTRY_COMPARE_WITH_TIMEOUT(
        RunScript(form, QStringLiteral("document.querySelectorAll('#readings tr').length")).toInt(),
        FSimDevice->Config().channels, PageTimeout);
    QCOMPARE(form->windowTitle(), FPage->Applets().first().Name + QStringLiteral(" - Demo Site"));
    QCOMPARE(FPage->OpenApplet(0, true), form); // found again by its identifier
}

// Qt Test finds this by its suffix and runs the test once for each row. The slider's halves span
// different ranges, 1 down to 0.25 and 1 up to 5, so the middle row checks that they meet at 1.0.
void AppletsPageTest::zoomSliderEndsGiveAQuarterAndFiveTimes_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("factor");
    QTest::newRow("minimum") << int(TWebBrowserForm::ZoomMinimum) << 0.25;
    QTest::newRow("middle") << 0 << 1.0;
    QTest::newRow("maximum") << int(TWebBrowserForm::ZoomMaximum) << 5.0;
}

void AppletsPageTest::zoomSliderEndsGiveAQuarterAndFiveTimes() {
    QFETCH(int, position);
    QFETCH(double, factor);
    TWebBrowserForm* form =
        FPage->OpenApplet(AddApplet(QStringLiteral("Blank"), QStringLiteral("about:blank")), true);
    // A slider set to the value it already has emits no change, so without this step the middle
    // row could pass with no zooming done.
    form->ZoomSlider()->setValue(form->ZoomSlider()->maximum() / 2); // away from every case
    form->ZoomSlider()->setValue(position);
    QCOMPARE(form->View()->zoomFactor(), factor);
}

void AppletsPageTest::adjustingFitsTheWindowIntoTheScreen() {
    TWebBrowserForm* form = OpenLoaded(0);
    const QRect area = form->screen()->availableGeometry();
    // Spoils the three things that adjusting has to put right: the zoom, the position (a corner 10
    // pixels from the screen's far edges) and the size (three times the screen).
    form->ZoomSlider()->setValue(form->ZoomSlider()->maximum());
    form->move(area.right() - 10, area.bottom() - 10);
    form->resize(area.width() * 3, area.height() * 3);
    // A new spy, as the one in OpenLoaded saw the first adjustment. Its wait needs a signal that
    // comes after the click has returned.
    QSignalSpy adjusted(form, &TWebBrowserForm::Adjusted);
    form->AdjustButton()->click();
    QVERIFY(adjusted.wait(PageTimeout));
    // frameGeometry takes in the title bar and borders, so these must lie on the screen as well.
    QVERIFY2(area.contains(form->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(form->x())
                                                                  .arg(form->y())
                                                                  .arg(form->width())
                                                                  .arg(form->height())));
    QVERIFY(form->width() < area.width()); // the demo page is narrower than the screen
    QCOMPARE(form->View()->zoomFactor(), 1.0);
    QCOMPARE(form->ZoomSlider()->value(), 0);
}

void AppletsPageTest::arrangementPutsTwoWindowsSideBySide() {
    TWebBrowserForm* first = FPage->OpenApplet(0, true);
    TWebBrowserForm* second =
        FPage->OpenApplet(AddApplet(QStringLiteral("Blank"), QStringLiteral("about:blank")), true);
    // Two columns and one row. On an area 1367 wide, half is 683: the second window starts 683 to
    // the right of the first and one pixel column stays free.
    FPage->ArrangeWindows(2, 1);
    const QRect area = FPage->screen()->availableGeometry();
    const int half = area.width() / 2;
    QCOMPARE(first->frameGeometry(), QRect(area.x(), area.y(), half, area.height()));
    QCOMPARE(second->frameGeometry(), QRect(area.x() + half, area.y(), half, area.height()));
}

void AppletsPageTest::aMissingDeviceIsReportedAndTheTemplateOpened() {
    // The session has a single device, so the placeholder for a second one cannot be filled in.
    const QString addressTemplate = QStringLiteral("http://127.0.0.1:1/?ip={DEV2_IP}");
    const int row = AddApplet(QStringLiteral("Second"), addressTemplate);
    QString text;
    // Arranged beforehand because the box is modal: OpenApplet goes on only once it is answered,
    // and text is filled by then.
    AnswerNextMessageBox(QMessageBox::Ok, &text);
    TWebBrowserForm* form = FPage->OpenApplet(row, true);
    QCOMPARE(text, QStringLiteral("There is no device with specified number!\n\rAdd a new device "
                                  "to the list or modify URL and try again."));
    QCOMPARE(form->Address(), QUrl(addressTemplate));
}

void AppletsPageTest::contextMenuAndButtonReachTheMainWindow() {
    int shown = 0;
    FPage->ShowMainWindow = [&shown] { ++shown; };
    TWebBrowserForm* form =
        FPage->OpenApplet(AddApplet(QStringLiteral("Blank"), QStringLiteral("about:blank")), true);
    QStringList menu;
    // The context menu is made of the view's own actions, so its entries can be read without
    // opening it. An entry without a shortcut ends in the bar.
    for (const QAction* action : form->View()->actions())
        menu << action->text() + u'|' + action->shortcut().toString();
    QCOMPARE(menu, QStringList({"Refresh|F5", "Download again|Ctrl+F5", "Open in a web browser|",
                                "Show main window|"}));
    QCOMPARE(form->View()->contextMenuPolicy(), Qt::ActionsContextMenu);
    form->View()->actions().last()->trigger();
    form->ShowMainButton()->click();
    // Once from the last menu entry and once from the button.
    QCOMPARE(shown, 2);
}

void AppletsPageTest::addChangeAndDeleteAreStored() {
    // Reads the database through a manager of its own, so it shows what was written and not what
    // the page holds in memory.
    auto stored = [this] {
        QStringList rows;
        for (const TAppletItem& applet : TMainDBManager(DataFolder()).LoadApplets())
            if (!applet.BuiltIn)
                rows << QStringLiteral("%1 %2 %3").arg(applet.ID).arg(applet.Name, applet.URL);
        return rows;
    };
    AddApplet(QStringLiteral("One"), QStringLiteral("http://{DEV1_IP}/"));
    AddApplet(QStringLiteral("Two"), QStringLiteral("two.html"));
    // The stored numbers start at 0 while the rows of the list start at 1, after the demo applet.
    // Placeholders are stored unreplaced.
    QCOMPARE(stored(), QStringList({"0 One http://{DEV1_IP}/", "1 Two two.html"}));

    // Selecting a row fills the edit fields, and the Change and Delete buttons then act on that
    // row.
    FPage->List()->setCurrentItem(FPage->List()->topLevelItem(1));
    QCOMPARE(FPage->NameEdit()->text(), QStringLiteral("One"));
    FPage->NameEdit()->setText(QStringLiteral("First"));
    FPage->ChangeButton()->click();
    QCOMPARE(stored(), QStringList({"0 First http://{DEV1_IP}/", "1 Two two.html"}));

    FPage->DeleteButton()->click();
    QCOMPARE(stored(), QStringList({"1 Two two.html"}));
    QCOMPARE(FPage->List()->topLevelItemCount(), 2);
    // The selection moves on to the applet that took the deleted one's row.
    QCOMPARE(FPage->List()->currentItem()->text(0), QStringLiteral("Two"));

    FPage->List()->setCurrentItem(FPage->List()->topLevelItem(0));
    QVERIFY(!FPage->DeleteButton()->isEnabled()); // the demo applet is never stored
    QVERIFY(!FPage->ChangeButton()->isEnabled());
}

void AppletsPageTest::deletingClosesTheWindowAndItsNumberIsNotReused() {
    const int row = AddApplet(QStringLiteral("One"), QStringLiteral("about:blank"));
    // Copied now, because the entry is gone after the deletion.
    const int id = FPage->Applets()[row].ID;
    // A QPointer becomes null when its object is destroyed, so the check after the click shows
    // that the window is deleted by then and not merely hidden.
    QPointer<TWebBrowserForm> form = FPage->OpenApplet(row, true);
    QVERIFY(form && form->isVisible());
    FPage->List()->setCurrentItem(FPage->List()->topLevelItem(row));
    FPage->DeleteButton()->click();
    QVERIFY(form.isNull());

    const QUrl other(QStringLiteral("about:blank#two"));
    const int added = AddApplet(QStringLiteral("Two"), other.toString());
    // Open windows are found by this number; a higher one cannot lead to a window of the deleted
    // applet.
    QVERIFY(FPage->Applets()[added].ID > id);
    TWebBrowserForm* second = FPage->OpenApplet(added, true);
    QCOMPARE(second->AppletId(), FPage->Applets()[added].ID);
    QCOMPARE(second->Address(), other);
}

void AppletsPageTest::changeReachesTheOpenWindow() {
    const int row = AddApplet(QStringLiteral("One"), QStringLiteral("about:blank"));
    TWebBrowserForm* form = FPage->OpenApplet(row, true);
    FPage->List()->setCurrentItem(FPage->List()->topLevelItem(row));
    FPage->NameEdit()->setText(QStringLiteral("Renamed"));
    const QUrl changed(QStringLiteral("about:blank#changed"));
    FPage->AddressEdit()->setText(changed.toString());
    FPage->ChangeButton()->click();
    // Opening the applet again must find the same window, already changed, and not make a second
    // one.
    QCOMPARE(FPage->OpenApplet(row, true), form);
    QCOMPARE(form->Address(), changed);
    QVERIFY2(form->windowTitle().startsWith(QStringLiteral("Renamed")),
             qPrintable(form->windowTitle()));
    // Address() has the new value at once, but the view's own URL follows only when the engine has
    // navigated.
    QTRY_COMPARE_WITH_TIMEOUT(form->View()->url(), changed, PageTimeout);
}

// A window of the main window does not keep the program running once the main window is
// closed (Qt counts only windows without a transient parent), and goes with it.
void AppletsPageTest::windowsBelongToTheMainWindow() {
    QPointer<TWebBrowserForm> form;
    {
        // Lives on the stack of this block: its destructor deletes the page, its child, so the
        // page needs no delete of its own.
        QWidget mainWindow;
        auto* page = new TAppletsPage(*FSession, &mainWindow);
        mainWindow.show();
        form = page->OpenApplet(0, true);
        QVERIFY(form->isWindow());
        // The handle is null until the native window exists, so it is checked before use.
        QVERIFY(form->windowHandle());
        QCOMPARE(form->windowHandle()->transientParent(), mainWindow.windowHandle());
    }
    QVERIFY(form.isNull());
}

// A main.db whose applets table is damaged (and the rest reads) gives the page the demo applet
// alone, and the event log names the file.
void AppletsPageTest::unreadableAppletsLeaveTheDemoAppletAndNameTheFile() {
    // A stored applet, so that a list with one item shows that the table was not read.
    AddApplet(QStringLiteral("One"), QStringLiteral("about:blank"));
    FPage.reset();
    const QString mainDb = DataPaths::MainDatabase(DataFolder());
    qint64 offset = 0;
    {
        // The block closes the database before the file is altered underneath SQLite.
        auto db = OpenExisting(mainDb);
        SQLite::Statement q(*db, "select rootpage from sqlite_master where name='Applets';");
        QVERIFY(q.executeStep());
        // SQLite numbers its pages from 1: root page 5 with pages of 4096 bytes starts at 4 * 4096
        // = 16384.
        offset = (q.getColumn(0).getInt64() - 1) * db->execAndGet("pragma page_size").getInt();
    }
    QFile file(mainDb);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(offset));
    // Destroys the header of the table's root page, since 0xff is no valid page type. SQLite's
    // smallest page has 512 bytes, so the write never reaches into the next page.
    file.write(QByteArray(512, '\xff'));
    file.close();

    QStringList events;
    // Connected before the page is made, because the event has to be there as soon as the
    // constructor returns.
    connect(FSession.get(), &TSession::EventAdded, this,
            [&](const TEventLogEntry& entry, bool) { events << entry.description; });
    FPage = std::make_unique<TAppletsPage>(*FSession);
    QCOMPARE(FPage->List()->topLevelItemCount(), 1);
    QVERIFY(FPage->Applets().first().BuiltIn);
    QCOMPARE(events.size(), 1);
    QVERIFY2(events.first().contains(mainDb), qPrintable(events.first()));
}

QUORVEL_QTEST(AppletsPageTest)
#include "applets_page_test.moc"
