/*
 * Drives the application settings page through its widgets and checks what reaches disk. A test
 * opens a session over a temporary folder, builds the page on it, edits fields as a user would and
 * clicks Save, Undo or Default. Results are read back through a fresh settings object on the same
 * folder and registry file, so a value held just in the page or session can't pass for a saved
 * one. One table of field cases feeds the round-trip, Default and Undo tests. Dialog answers have
 * to be armed before the click that opens the dialog, because the click doesn't return until the
 * dialog closes.
 */
#include "common/errors.h"
#include "modal_answers.h"
#include "platform/translations.h"
#include "qtest_registry.h"
#include "recording_sink.h"
#include "session/session.h"
#include "session_options.h"
#include "shell/ui/app_settings_page.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// Filled in when the box appears, so it has to outlive the click that opens it. An icon still at
// NoIcon and an empty text mean that no box was answered.
struct TAnsweredBox {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the next message box with OK and keeps what it said.
void AnswerNextMessageBox(TAnsweredBox* answered) {
    OnNextModal<QMessageBox>([answered](QMessageBox& box) {
        // Text and icon are copied before the click on OK, since that click ends the box.
        answered->text = box.text();
        answered->icon = box.icon();
        box.button(QMessageBox::Ok)->click();
    });
}

void TypeInto(QAbstractSpinBox* box, const QString& text) {
    // Selecting first makes the typed keys replace the old value instead of being inserted into
    // it. Key events take the same path as a user's typing, which a plain setValue() would bypass.
    box->selectAll();
    QTest::keyClicks(box, text);
}

void TypeInto(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The count takes input only while samples are omitted.
void TypeCount(TAppSettingsPage& page, const QString& text) {
    // Ticking the box is an edit of its own: a Save after this helper stores OmitSamplesMode along
    // with the count.
    page.OmitSamplesBox()->setChecked(true);
    TypeInto(page.MaxMeasShowBox(), text);
}

void Choose(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    // A failed check returns from this helper alone: the calling test is marked failed but runs on
    // with the old choice. The text is looked up as the list shows it, so it depends on the
    // current language.
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

QString TitleText(const TAppSettingsPage& page) {
    // Looked up afresh at each call, so that a title changed by retranslation is seen. The label
    // has to exist under this object name, as the result is dereferenced unchecked.
    return page.findChild<QLabel*>(QStringLiteral("lblTitle"))->text();
}

// One field of the page: how the user changes it, the stored text that gives, and what the
// field shows.
struct TFieldCase {
    // Serves both as the settings key and as the name of the test row, hence plain Latin-1 text.
    const char* setting;
    std::function<void(TAppSettingsPage&)> edit;
    // Has to differ from what a new folder gives for the setting; the round-trip test checks this
    // before it edits.
    QString stored;
    // QVariant lets one comparison serve check boxes, numbers, texts and times alike.
    std::function<QVariant(const TAppSettingsPage&)> shown;
};

} // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after it, once per
// row where a slot of the same name ending in _data supplies rows. Tests therefore share no
// folder, but they do share the application's translation.
class AppSettingsPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shipsWithoutTheApplicationAndEthernetTabs();
    void everyFieldRoundTripsThroughSave_data();
    void everyFieldRoundTripsThroughSave();
    void dataFolderIsChosenAndStored();
    void defaultShowsTheDefaultsWithoutWriting();
    void undoBringsBackTheStoredValues();
    void unsavedEditsOutliveLeavingThePage();
    void askIntervalIsZeroOrAtLeastThreeSeconds_data();
    void askIntervalIsZeroOrAtLeastThreeSeconds();
    void maxMeasShowIsClamped_data();
    void maxMeasShowIsClamped();
    void maxMeasShowStepsByTensAndThousands();
    void refusedValueIsSaidAndNothingIsSaved();
    void bannerThatIsNoPictureIsRefused();
    void pageSpeaksTheSavedLanguage();
    void alarmCommandIsSavedInTheRegistryOnly();

private:
    // Sessions opened within one test work over the same folder, so a second one sees what the
    // first one saved.
    std::unique_ptr<TSession> OpenSession(const QStringList& arguments = {});
    // The settings as the next start reads them.
    std::unique_ptr<TAppSettings> StoredSettings(const QStringList& arguments = {}) const;
    QString WritePicture(const QString& name) const;
    static const QList<TFieldCase>& FieldCases();

    std::unique_ptr<QTemporaryDir> FDir;
    // Sessions are handed this sink and live as locals of the tests, so the sink, being a member,
    // outlives them.
    TRecordingSink FMessages;
};

// "Alarm command" goes to the user's registry with "Save", never into the data folder; "Undo"
// and "Default" treat it like the other fields.
void AppSettingsPageTest::alarmCommandIsSavedInTheRegistryOnly() {
    const auto session = OpenSession();
    TAppSettingsPage page(*session);
    const QString command = QStringLiteral("/usr/local/bin/page-me --urgent");
    TypeInto(page.AlarmCommandEdit(), command);
    QVERIFY(page.SaveButton()->isEnabled());
    page.SaveButton()->click();
    // Read back through a new settings object, so this shows that the command was written and not
    // merely kept by the session.
    QCOMPARE(StoredSettings()->AlarmCommand(), command);
    QCOMPARE(session->Settings().GetSetting(QStringLiteral("AlarmCommand")), QString());

    // An unsaved edit on top of a saved command: Undo has to return to the saved one, not to the
    // empty default.
    TypeInto(page.AlarmCommandEdit(), QStringLiteral("elsewhere"));
    page.UndoButton()->click();
    QCOMPARE(page.AlarmCommandEdit()->text(), command);
    page.DefaultButton()->click();
    QCOMPARE(page.AlarmCommandEdit()->text(), QString());
    // Default changes just the field; the stored command goes away with this Save.
    page.SaveButton()->click();
    QCOMPARE(StoredSettings()->AlarmCommand(), QString());
}

void AppSettingsPageTest::init() {
    FDir = std::make_unique<QTemporaryDir>();
}

void AppSettingsPageTest::cleanup() {
    // The translation belongs to the application, not to the page. Tests that save Czech or Polish
    // would otherwise leave it in place, and later ones look up English captions such as "[Max -
    // Min]".
    SwitchTranslation(*QCoreApplication::instance(), QStringLiteral("en"));
    FDir.reset();
}

std::unique_ptr<TSession> AppSettingsPageTest::OpenSession(const QStringList& arguments) {
    TSessionOptions options = SessionOptionsIn(FDir->path());
    options.arguments = arguments;
    return std::make_unique<TSession>(options, FMessages);
}

std::unique_ptr<TAppSettings>
AppSettingsPageTest::StoredSettings(const QStringList& arguments) const {
    // The folder and registry file have to be those the sessions use, or the tests would read
    // settings that nobody wrote. The object is separate from any session, so changing it leaves
    // the session's own settings alone.
    auto settings = std::make_unique<TAppSettings>(arguments, FDir->path(), QString(),
                                                   FDir->filePath(QStringLiteral("registry.ini")));
    settings->ReadSettings();
    return settings;
}

QString AppSettingsPageTest::WritePicture(const QString& name) const {
    const QString path = FDir->filePath(name);
    QImage picture(40, 10, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // An empty path tells the caller that the picture could not be written. The 40 by 10 size is
    // what the banner test later expects to see on the page.
    return picture.save(path) ? path : QString();
}

const QList<TFieldCase>& AppSettingsPageTest::FieldCases() {
    // Built once and handed out by reference. The round-trip rows refer to cases by index, so the
    // order has to stay the same throughout a run, which a static list ensures.
    static const QList<TFieldCase> cases{
        {"Lang",
         [](TAppSettingsPage& page) { Choose(page.LanguageBox(), QStringLiteral("Czech")); },
         QStringLiteral("cs"),
         [](const TAppSettingsPage& page) { return page.LanguageBox()->currentData(); }},
        {"OmitSamplesMode", [](TAppSettingsPage& page) { page.OmitSamplesBox()->setChecked(true); },
         QStringLiteral("1"),
         [](const TAppSettingsPage& page) { return QVariant(page.OmitSamplesBox()->isChecked()); }},
        {"DataDisplayStyle",
         [](TAppSettingsPage& page) {
             // The stored "4" is the item's data, not its text. The list is disabled while samples
             // are not omitted, but setting its index from code works regardless, so this case
             // needs no tick first.
             Choose(page.DisplayStyleBox(), QStringLiteral("[Max - Min]"));
         },
         QStringLiteral("4"),
         [](const TAppSettingsPage& page) { return page.DisplayStyleBox()->currentData(); }},
        {"MaxMeasShow", [](TAppSettingsPage& page) { TypeCount(page, QStringLiteral("2500")); },
         QStringLiteral("2500"),
         [](const TAppSettingsPage& page) { return QVariant(page.MaxMeasShowBox()->value()); }},
        {"TCPDefaultDomain",
         [](TAppSettingsPage& page) { TypeInto(page.DomainEdit(), QStringLiteral("plant.lan")); },
         QStringLiteral("plant.lan"),
         [](const TAppSettingsPage& page) { return QVariant(page.DomainEdit()->text()); }},
        {"TCPFirstIP",
         [](TAppSettingsPage& page) { TypeInto(page.FirstIPEdit(), QStringLiteral("10.20.30.1")); },
         QStringLiteral("10.20.30.1"),
         [](const TAppSettingsPage& page) { return QVariant(page.FirstIPEdit()->text()); }},
        {"TCPDefaultPort",
         [](TAppSettingsPage& page) { TypeInto(page.PortBox(), QStringLiteral("8080")); },
         QStringLiteral("8080"),
         [](const TAppSettingsPage& page) { return QVariant(page.PortBox()->value()); }},
        {"CMAskIntervalMS",
         [](TAppSettingsPage& page) {
             // One minute and thirty seconds are 90 s, stored as 90000 ms. The Return key then
             // finishes the edit as a user would.
             page.AskIntervalEdit()->setTime(QTime(0, 1, 30));
             QTest::keyClick(page.AskIntervalEdit(), Qt::Key_Return);
         },
         QStringLiteral("90000"),
         [](const TAppSettingsPage& page) { return QVariant(page.AskIntervalEdit()->time()); }},
    };
    return cases;
}

void AppSettingsPageTest::shipsWithoutTheApplicationAndEthernetTabs() {
    const auto session = OpenSession();
    TAppSettingsPage page(*session);
    QCOMPARE(page.objectName(), QStringLiteral("pgSettings"));
    QTabWidget* tabs = page.Tabs();
    QStringList shown;
    QStringList hidden;
    for (int tab = 0; tab < tabs->count(); ++tab)
        (tabs->isTabVisible(tab) ? shown : hidden) << tabs->tabText(tab);
    // Both lists keep the order of the tabs, so these comparisons also fix the order in which the
    // visible tabs appear.
    QCOMPARE(shown, (QStringList{QStringLiteral("Display"), QStringLiteral("Current measurements"),
                                 QStringLiteral("Printout")}));
    QCOMPARE(hidden, (QStringList{QStringLiteral("Application"), QStringLiteral("Ethernet")}));
    // Hiding tabs must not leave the page opened on one of the hidden ones.
    QVERIFY(tabs->isTabVisible(tabs->currentIndex()));
    QVERIFY(TitleText(page).contains(QStringLiteral("Settings")));
}

void AppSettingsPageTest::everyFieldRoundTripsThroughSave_data() {
    // The rows carry just an index; the functions of a case stay in the shared list.
    QTest::addColumn<int>("index");
    for (int index = 0; index < FieldCases().size(); ++index)
        QTest::addRow("%s", FieldCases()[index].setting) << index;
}

void AppSettingsPageTest::everyFieldRoundTripsThroughSave() {
    QFETCH(int, index);
    const TFieldCase& field = FieldCases()[index];
    const QString setting = QString::fromLatin1(field.setting);
    const auto session = OpenSession();
    TAppSettingsPage page(*session);
    QVERIFY(!page.SaveButton()->isEnabled());
    QVERIFY(!page.UndoButton()->isEnabled());
    // Guards the test itself: if the stored text were already the expected one, the check after
    // Save would pass even if nothing had been written.
    QVERIFY(StoredSettings()->SettingText(setting) != field.stored);

    field.edit(page);
    QVERIFY(page.SaveButton()->isEnabled());
    QVERIFY(page.UndoButton()->isEnabled());
    page.SaveButton()->click();
    QVERIFY(!page.SaveButton()->isEnabled());
    QVERIFY(!page.UndoButton()->isEnabled());
    QCOMPARE(StoredSettings()->SettingText(setting), field.stored);

    // A second session reads the settings from disk, so the comparison covers the way back from
    // stored text to widget as well as the way out.
    const auto reopened = OpenSession();
    TAppSettingsPage again(*reopened);
    QCOMPARE(field.shown(again), field.shown(page));
}

void AppSettingsPageTest::dataFolderIsChosenAndStored() {
    const auto session = OpenSession();
    TAppSettingsPage page(*session);
    QCOMPARE(page.DataFolderEdit()->text(), session->Settings().DataFolder);
    const QString chosen = FDir->filePath(QStringLiteral("other bases"));
    QVERIFY(QDir().mkpath(chosen));
    AnswerNextFileDialog(chosen);
    page.DataFolderButton()->click();
    QCOMPARE(page.DataFolderEdit()->text(), chosen);
    QVERIFY(page.SaveButton()->isEnabled());
    // A second setting is changed together with the folder, to find out in which folder it is
    // saved.
    TypeCount(page, QStringLiteral("1230"));
    page.SaveButton()->click();

    // The next start works in the chosen folder, with the settings saved there.
    const auto stored = StoredSettings();
    // StoredSettings() is given the original folder and still ends up in the chosen one, so the
    // choice has to be found from there, and the count of 1230 is read from the new folder.
    QCOMPARE(stored->DataFolder, chosen);
    QCOMPARE(stored->MaxMeasShow, 1230);
    // A new page on the running session shows the stored choice, although the session itself still
    // works in the old folder.
    QCOMPARE(TAppSettingsPage(*session).DataFolderEdit()->text(), chosen);
    // This run keeps its own folder, and the settings written at exit keep the choice.
    QVERIFY(session->Settings().DataFolder != chosen);
    session->Settings().WriteSettings();
    QCOMPARE(StoredSettings()->DataFolder, chosen);
}

void AppSettingsPageTest::defaultShowsTheDefaultsWithoutWriting() {
    // Makes the default language German, so that Default can be told apart from a fixed fallback
    // to English. It is written before the session opens, so the session starts with it in place.
    TRegistry(FDir->filePath(QStringLiteral("registry.ini")))
        .Write(QStringLiteral("Software/Quorvel"), QStringLiteral("InstLang"),
               QStringLiteral("de"));
    const auto session = OpenSession();
    TAppSettingsPage page(*session);
    for (const TFieldCase& field : FieldCases())
        field.edit(page);
    // The banner is not among the field cases, so it gets a value here; otherwise the later check
    // that Default clears it would prove nothing.
    AnswerNextFileDialog(WritePicture(QStringLiteral("banner.png")));
    page.OpenBannerButton()->click();
    page.SaveButton()->click();
    // This is the 2500 from the field cases. Default then shows 40000 while the stored value and
    // the session's stay at 2500, and the Save at the end writes the 40000.
    const QString storedBefore = StoredSettings()->SettingText(QStringLiteral("MaxMeasShow"));

    page.DefaultButton()->click();
    QCOMPARE(page.LanguageBox()->currentData().toString(), QStringLiteral("de"));
    QVERIFY(!page.OmitSamplesBox()->isChecked());
    QCOMPARE(page.DisplayStyleBox()->currentIndex(), 0);
    QCOMPARE(page.MaxMeasShowBox()->value(), 40000);
    QCOMPARE(page.DomainEdit()->text(), QStringLiteral("localhost"));
    // The address guessed from this machine, as a first start has it.
    QTemporaryDir elsewhere;
    // The address depends on the machine, so it can't be written down here. Settings built over an
    // empty folder and registry of their own supply the expected one.
    const TAppSettings firstStart({}, elsewhere.path(), QString(),
                                  elsewhere.filePath(QStringLiteral("registry.ini")));
    QCOMPARE(page.FirstIPEdit()->text(), firstStart.TCPFirstIP);
    QCOMPARE(page.PortBox()->value(), 80);
    QCOMPARE(page.AskIntervalEdit()->time(), QTime(0, 0, 15));
    QCOMPARE(page.AverageMethodBox()->currentText(), QStringLiteral("Arithmetic mean"));
    QVERIFY(page.BannerPathLabel()->text().isEmpty());
    QVERIFY(page.BannerPicture()->pixmap().isNull());
    QVERIFY(page.SaveButton()->isEnabled());
    QVERIFY(page.UndoButton()->isEnabled());
    QCOMPARE(StoredSettings()->SettingText(QStringLiteral("MaxMeasShow")), storedBefore);
    QCOMPARE(session->Settings().MaxMeasShow, storedBefore.toInt());

    page.SaveButton()->click();
    QCOMPARE(StoredSettings()->MaxMeasShow, 40000);
    QVERIFY(StoredSettings()->PrintBannerPath.isEmpty());
}

void AppSettingsPageTest::undoBringsBackTheStoredValues() {
    const auto session = OpenSession();
    TAppSettingsPage page(*session);
    for (const TFieldCase& field : FieldCases())
        field.edit(page);
    page.SaveButton()->click();
    QList<QVariant> saved;
    // Taken after Save, so these are the values that Undo has to return to.
    for (const TFieldCase& field : FieldCases())
        saved << field.shown(page);

    TypeCount(page, QStringLiteral("777"));
    TypeInto(page.DomainEdit(), QStringLiteral("elsewhere"));
    // Default on top of typed edits: the count goes from 2500 to 777 to 40000, and a single Undo
    // has to bring back 2500 rather than the 777 before Default.
    page.DefaultButton()->click();
    page.UndoButton()->click();
    for (int index = 0; index < FieldCases().size(); ++index)
        QCOMPARE(FieldCases()[index].shown(page), saved[index]);
    QVERIFY(!page.SaveButton()->isEnabled());
    QVERIFY(!page.UndoButton()->isEnabled());
}

// The user looks at another page, where the omit-samples button changes a setting, and comes
// back: the edits are still there to save; without edits the page shows the change.
void AppSettingsPageTest::unsavedEditsOutliveLeavingThePage() {
    const auto session = OpenSession();
    TAppSettingsPage page(*session);
    page.show();
    TypeCount(page, QStringLiteral("2500"));
    TypeInto(page.DomainEdit(), QStringLiteral("plant.lan"));
    page.hide();
    // Changes the stored display style behind the hidden page. With edits pending, showing the
    // page again must not reload the fields and lose them.
    session->SetReduction(true, 3);
    page.show();
    QCOMPARE(page.MaxMeasShowBox()->value(), 2500);
    QCOMPARE(page.DomainEdit()->text(), QStringLiteral("plant.lan"));
    QVERIFY(page.SaveButton()->isEnabled());
    page.SaveButton()->click();
    QCOMPARE(StoredSettings()->MaxMeasShow, 2500);
    QCOMPARE(StoredSettings()->TCPDefaultDomain, QStringLiteral("plant.lan"));

    // The page is visible now and has no edits, so it follows the session at once. The new style
    // counts as stored, not as an edit, and Save stays disabled.
    session->SetReduction(true, 4);
    QCOMPARE(page.DisplayStyleBox()->currentData().toInt(), 4);
    QVERIFY(!page.SaveButton()->isEnabled());
}

void AppSettingsPageTest::askIntervalIsZeroOrAtLeastThreeSeconds_data() {
    QTest::addColumn<bool>("hsp");
    QTest::addColumn<QTime>("entered");
    QTest::addColumn<int>("expected");
    // Without /hsp, values below 3 s go two ways: exactly 2 s becomes 0, which switches the
    // regular asking off, while 1 s and 0.5 s are raised to 3000 ms. With /hsp they are kept as
    // entered.
    QTest::newRow("2 s asks on request only") << false << QTime(0, 0, 2) << 0;
    QTest::newRow("1 s becomes 3 s") << false << QTime(0, 0, 1) << 3000;
    QTest::newRow("0.5 s becomes 3 s") << false << QTime(0, 0, 0, 500) << 3000;
    QTest::newRow("5 s stays") << false << QTime(0, 0, 5) << 5000;
    QTest::newRow("2 s stays with hsp") << true << QTime(0, 0, 2) << 2000;
    QTest::newRow("0.5 s stays with hsp") << true << QTime(0, 0, 0, 500) << 500;
}

void AppSettingsPageTest::askIntervalIsZeroOrAtLeastThreeSeconds() {
    QFETCH(bool, hsp);
    QFETCH(QTime, entered);
    QFETCH(int, expected);
    const QStringList arguments = hsp ? QStringList{QStringLiteral("/hsp")} : QStringList{};
    const auto session = OpenSession(arguments);
    TAppSettingsPage page(*session);
    // Milliseconds are part of the field just with /hsp; without them in the format a user could
    // not enter half a second.
    QCOMPARE(page.AskIntervalEdit()->displayFormat().endsWith(QStringLiteral(".zzz")), hsp);
    page.AskIntervalEdit()->setTime(entered);
    QTest::keyClick(page.AskIntervalEdit(), Qt::Key_Return);
    // The field itself shows the corrected time as soon as the edit is finished, before anything
    // is saved.
    QCOMPARE(page.AskIntervalEdit()->time().msecsSinceStartOfDay(), expected);
    page.SaveButton()->click();
    // Read back with the same arguments as the session, so that both work in the same mode.
    QCOMPARE(StoredSettings(arguments)->CMAskIntervalMS, expected);
}

void AppSettingsPageTest::maxMeasShowIsClamped_data() {
    QTest::addColumn<bool>("test");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("leaveField");
    QTest::addColumn<int>("expected");
    // The normal range is 10 to 100000; /test raises the upper end to 9999999, so 200000 is kept
    // there and 99999999 is cut. Rows that don't leave the field check that Save corrects the
    // value by itself.
    QTest::newRow("5 on leaving") << false << QStringLiteral("5") << true << 10;
    QTest::newRow("200000 on leaving") << false << QStringLiteral("200000") << true << 100000;
    QTest::newRow("200000 on saving") << false << QStringLiteral("200000") << false << 100000;
    QTest::newRow("5 on saving") << false << QStringLiteral("5") << false << 10;
    QTest::newRow("200000 with test") << true << QStringLiteral("200000") << true << 200000;
    QTest::newRow("99999999 with test") << true << QStringLiteral("99999999") << true << 9999999;
}

void AppSettingsPageTest::maxMeasShowIsClamped() {
    QFETCH(bool, test);
    QFETCH(QString, typed);
    QFETCH(bool, leaveField);
    QFETCH(int, expected);
    const QStringList arguments = test ? QStringList{QStringLiteral("/test")} : QStringList{};
    const auto session = OpenSession(arguments);
    TAppSettingsPage page(*session);
    TypeCount(page, typed);
    // While being typed the number is still held as entered, even 5 or 200000. The box therefore
    // has to accept more than the allowed range and be corrected later, on Return or on Save.
    QCOMPARE(page.MaxMeasShowBox()->value(), typed.toInt());
    if (leaveField) {
        QTest::keyClick(page.MaxMeasShowBox(), Qt::Key_Return);
        QCOMPARE(page.MaxMeasShowBox()->value(), expected);
    }
    page.SaveButton()->click();
    QCOMPARE(page.MaxMeasShowBox()->value(), expected);
    QCOMPARE(StoredSettings(arguments)->MaxMeasShow, expected);
}

void AppSettingsPageTest::maxMeasShowStepsByTensAndThousands() {
    const auto session = OpenSession();
    TAppSettingsPage page(*session);
    QSpinBox* box = page.MaxMeasShowBox();
    QVERIFY(box->isEnabled()); // it limits every result, reduced or not
    QVERIFY(!page.DisplayStyleBox()->isEnabled());
    page.OmitSamplesBox()->setChecked(true);
    QVERIFY(page.DisplayStyleBox()->isEnabled());
    const int start = box->value();
    // From 40000 the keys give 40010, 41010, 40010 and 40000 again. Qt's spin box takes ten single
    // steps for a page key, which would be 100 here, so the thousands need handling of their own.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Up, 10}, {Qt::Key_PageUp, 1000}, {Qt::Key_PageDown, -1000}, {Qt::Key_Down, -10}};
    int expected = start;
    for (const auto& [key, step] : steps) {
        QTest::keyClick(box, key);
        expected += step;
        QCOMPARE(box->value(), expected);
    }
}

void AppSettingsPageTest::refusedValueIsSaidAndNothingIsSaved() {
    const auto session = OpenSession();
    TAppSettingsPage page(*session);
    const int before = session->Settings().MaxMeasShow;
    TypeCount(page, QStringLiteral("2500"));
    TypeInto(page.FirstIPEdit(), QStringLiteral("10.300.0.1"));
    QString refusal;
    try {
        // Gets the expected wording from the settings' own check, on an object that is thrown
        // away, so that the test need not repeat the text. The address is refused because 300
        // doesn't fit into one of its parts.
        StoredSettings()->ChangeSetting(QStringLiteral("TCPFirstIP"), page.FirstIPEdit()->text());
    } catch (const EError& e) {
        refusal = e.Message();
    }
    // Still empty if nothing was thrown, in which case the comparison with the box below would
    // mean little.
    QVERIFY(!refusal.isEmpty());

    TAnsweredBox box;
    AnswerNextMessageBox(&box);
    page.SaveButton()->click();
    QCOMPARE(box.text, refusal);
    QCOMPARE(box.icon, QMessageBox::Warning);
    // The count of 2500 was valid, yet it is not taken either: one refused field stops the whole
    // Save, in the session as well as on disk.
    QCOMPARE(session->Settings().MaxMeasShow, before);
    QCOMPARE(StoredSettings()->MaxMeasShow, before);
    // The edits stay on the page, wrong address included, so the user can correct it and save
    // again.
    QVERIFY(page.SaveButton()->isEnabled());
    QCOMPARE(page.FirstIPEdit()->text(), QStringLiteral("10.300.0.1"));
}

void AppSettingsPageTest::bannerThatIsNoPictureIsRefused() {
    const auto session = OpenSession();
    TAppSettingsPage page(*session);
    QVERIFY(!page.DeleteBannerButton()->isEnabled());
    const QString picture = WritePicture(QStringLiteral("banner.png"));
    AnswerNextFileDialog(picture);
    page.OpenBannerButton()->click();
    QCOMPARE(page.BannerPicture()->pixmap().size(), QSize(40, 10));
    page.SaveButton()->click();
    const auto reopened = OpenSession();
    TAppSettingsPage again(*reopened);
    QCOMPARE(again.BannerPathLabel()->text(), picture);
    QCOMPARE(again.BannerPicture()->pixmap().size(), QSize(40, 10));

    // The name ends like a picture's, so the content alone shows that it is none.
    const QString text = FDir->filePath(QStringLiteral("notes.png"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no picture here");
    // Closing writes out the buffered text before the page opens the file.
    file.close();
    TAnsweredBox box;
    AnswerNextFileDialog(text);
    AnswerNextMessageBox(&box);
    page.OpenBannerButton()->click();
    QCOMPARE(box.icon, QMessageBox::Information);
    QVERIFY2(box.text.contains(text), qPrintable(box.text));
    QVERIFY(page.BannerPicture()->pixmap().isNull());
    // The message doesn't drop the choice: the path stays on the page and Save stores it, while
    // the preview is empty. Clearing it takes the delete button.
    QCOMPARE(page.BannerPathLabel()->text(), text);
    page.SaveButton()->click();
    QCOMPARE(StoredSettings()->PrintBannerPath, text);

    page.DeleteBannerButton()->click();
    QVERIFY(page.BannerPathLabel()->text().isEmpty());
    page.SaveButton()->click();
    QVERIFY(StoredSettings()->PrintBannerPath.isEmpty());
}

void AppSettingsPageTest::pageSpeaksTheSavedLanguage() {
    const auto session = OpenSession();
    TAppSettingsPage page(*session);
    const QString englishTitle = TitleText(page);
    Choose(page.LanguageBox(), QStringLiteral("Polish"));
    page.SaveButton()->click();
    // Qt posts language changes to windows instead of delivering them at once, and no event loop
    // runs here, so they are delivered by hand before the captions are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QVERIFY2(TitleText(page).contains(QStringLiteral("Ustawienia")), qPrintable(TitleText(page)));
    // The page's own captions follow; retranslating changes no field.
    QCOMPARE(page.SaveButton()->text(), QStringLiteral("Zapisz"));
    QCOMPARE(page.LanguageBox()->currentData().toString(), QStringLiteral("pl"));
    QVERIFY(!page.SaveButton()->isEnabled());

    // In Polish the list names English in Polish: chosen by its code.
    page.LanguageBox()->setCurrentIndex(page.LanguageBox()->findData(QStringLiteral("en")));
    page.SaveButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Exactly the first title again, so switching back leaves nothing of the Polish one behind.
    QCOMPARE(TitleText(page), englishTitle);
}

// The .moc include below brings in the meta-object code for the class; one with Q_OBJECT defined
// in a .cpp file doesn't link without it.
QUORVEL_QTEST(AppSettingsPageTest)
#include "app_settings_page_test.moc"
