#include "captions.h"
#include "catalogue.h"
#include "main_window_fixture.h"
#include "modal_answers.h"
#include "page_walk.h"
#include "plans/auto_download_list.h"
#include "platform/system_info.h"
#include "platform/translations.h"
#include "qtest_registry.h"
#include "session/download_plans.h"
#include "shell/ui/event_log_panel.h"
#include "shell/ui/report_page.h"
#include "store/device.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

// The main window itself: its page buttons, caption and languages, and what it does on its
// own (closing, planned downloads).
class MainFormTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void pageButtonsShowTheirPages();
    void captionNamesTheProgramVersionAndSwitches();
    void windowSpeaksTheChosenLanguage();
    void languageSwitchRecaptionsTheWindow();
    void everyPageSpeaksEachLanguage();
    void nothingIsClippedInTheLongestLanguages();
    void closingWhileDownloadingAsks();
    void aPlannedDeviceDownloadsByItself();
};

void MainFormTest::pageButtonsShowTheirPages() {
    struct Case {
        const char* button;
        const char* page;
    };
    const Case cases[] = {{"btnCM_CurrTable", "pgCurrTable"}, {"btnCM_Applets", "pgApplets"},
                          {"btnRepTable_Report", "pgReport"}, {"btnConf_Devices", "pgDevices"},
                          {"btnConf_Settings", "pgSettings"}, {"btnInfo_About", "pgAbout"},
                          {"btnRepRefs_Report", "pgReport"},  {"btnRepGraph_Report", "pgReport"}};
    for (const Case& c : cases) {
        auto* button = FForm->findChild<QToolButton*>(QLatin1String(c.button));
        QVERIFY2(button, c.button);
        button->click();
        QCOMPARE(FForm->CurrentPageName(), QLatin1String(c.page));
        QVERIFY(button->isChecked());
    }
    TReportPage* page = FForm->ReportPage();
    QVERIFY(!page->ShowsLogsTree()); // References last chosen
    QCOMPARE(page->Tabs()->currentIndex(), 1);
    FForm->findChild<QToolButton*>(QStringLiteral("btnRepLogs_Report"))->click();
    QVERIFY(page->ShowsLogsTree());
    FForm->findChild<QToolButton*>(QStringLiteral("btnRepTable_Report"))->click();
    QCOMPARE(page->Tabs()->tabText(page->Tabs()->currentIndex()), QStringLiteral("Table"));

    FForm->show();
    QVERIFY(FForm->EventLogPanel()->isVisible());
    FForm->ShowEventLog(false);
    QVERIFY(!FForm->EventLogPanel()->isVisible());
}

void MainFormTest::captionNamesTheProgramVersionAndSwitches() {
    QCOMPARE(FForm->windowTitle(), QStringLiteral("Quorvel  ") + ProgramVersionText(3));
    const auto switched = OpenSession({QStringLiteral("/m"), QStringLiteral("-test")});
    TMainForm form(*switched);
    QCOMPARE(form.windowTitle(), QStringLiteral("Quorvel  ") + ProgramVersionText(3) +
                                     switched->Settings().SwitchCaptionText());
    QVERIFY(form.windowTitle().endsWith(QStringLiteral(" [/m /test]")));
}

void MainFormTest::windowSpeaksTheChosenLanguage() {
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral("quorvel_pl"), TranslationsFolder()));
    QCoreApplication::installTranslator(&polish);
    TMainForm form(*FSession);
    form.RefreshDeviceLists();
    QCoreApplication::removeTranslator(&polish);
    QCOMPARE(form.findChild<QToolButton*>(QStringLiteral("btnConf_Devices"))->text(),
             QStringLiteral("Urządzenia"));
    QVERIFY(form.ReportPage()->LogsTree()->topLevelItem(0)->toolTip(0).contains(
        QStringLiteral("<u>Numer seryjny</u>: ")));
}

// A language chosen while the window is up re-captions it at once, trees included.
void MainFormTest::languageSwitchRecaptionsTheWindow() {
    FForm->show();
    auto* devices = FForm->findChild<QToolButton*>(QStringLiteral("btnConf_Devices"));
    QCOMPARE(devices->text(), QStringLiteral("Devices"));
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral("quorvel_pl"), TranslationsFolder()));
    QCoreApplication::installTranslator(&polish);
    QCoreApplication::processEvents();
    QCOMPARE(devices->text(), QStringLiteral("Urządzenia"));
    QVERIFY(FForm->ReportPage()->LogsTree()->topLevelItem(0)->toolTip(0).contains(
        QStringLiteral("<u>Numer seryjny</u>: ")));
    QCoreApplication::removeTranslator(&polish);
    QCoreApplication::processEvents();
    QCOMPARE(devices->text(), QStringLiteral("Devices"));
    QVERIFY(FForm->ReportPage()->LogsTree()->topLevelItem(0)->toolTip(0).contains(
        QStringLiteral("<u>Serial</u>: ")));
}

// In every language each page shows no English caption that its catalogue translates.
void MainFormTest::everyPageSpeaksEachLanguage() {
    FForm->show();
    QStringList english;
    for (const QString& code : LanguageCodes().mid(1)) {
        const QMultiHash<QString, QString> catalogue = CatalogueEntries(code);
        QVERIFY2(!catalogue.isEmpty(), qPrintable(code));
        QVERIFY(SwitchTranslation(*qApp, code));
        QCoreApplication::processEvents();
        VisitPages(*FForm, [&](const QToolButton& page) {
            for (const QString& caption : VisibleCaptions(*FForm)) {
                const QString text = Bare(caption);
                if (catalogue.contains(text) && !catalogue.values(text).contains(text))
                    english << QStringLiteral("%1 %2: %3").arg(code, page.objectName(), text);
            }
        });
    }
    QVERIFY(SwitchTranslation(*qApp, QStringLiteral("en")));
    english.removeDuplicates();
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
}

// German and Hungarian make the longest captions; at the window's first size each fits.
void MainFormTest::nothingIsClippedInTheLongestLanguages() {
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    const QSize firstSize = FForm->size();
    QStringList clipped;
    for (const QString& code : {QStringLiteral("de"), QStringLiteral("hu")}) {
        QSet<QString> translated;
        for (const QString& text : CatalogueEntries(code))
            translated << text;
        QVERIFY(SwitchTranslation(*qApp, code));
        QCoreApplication::processEvents();
        VisitPages(*FForm, [&](const QToolButton& page) {
            VisitTabs(*FForm, [&] {
                QCoreApplication::processEvents();
                if (FForm->size() != firstSize)
                    clipped << QStringLiteral("%1 %2: the window grew to %3x%4")
                                   .arg(code, page.objectName())
                                   .arg(FForm->width())
                                   .arg(FForm->height());
                for (const QString& text : ClippedCaptions(*FForm, translated))
                    clipped << QStringLiteral("%1 %2: %3").arg(code, page.objectName(), text);
            });
        });
    }
    QVERIFY(SwitchTranslation(*qApp, QStringLiteral("en")));
    clipped.removeDuplicates();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
}

void MainFormTest::closingWhileDownloadingAsks() {
    TSimFaults slow;
    slow.pause << TSimFaults::TRule{QRegularExpression(QStringLiteral("cmd=part")), 4000};
    const QString placeholder = RegisterSimDevice(slow);
    FForm->show();
    FForm->StartDeviceAction(*FForm->Devices().FindBySerial(placeholder), daDownload, true);
    QVERIFY(FForm->Devices().AnyDownloading());
    QString question;
    AnswerNextMessageBox(QMessageBox::No, &question);
    QVERIFY(!FForm->close());
    QCOMPARE(question,
             QStringLiteral("At least one device still downloads the data.\r\n\r\nAre you "
                            "sure you want to abort this operation and close the application?"));
    QVERIFY(FForm->isVisible());
    AnswerNextMessageBox(QMessageBox::Yes, nullptr);
    QVERIFY(FForm->close());
    QVERIFY(!FForm->isVisible());
}

// With the window up, a device whose plan falls due every two seconds downloads by itself.
void MainFormTest::aPlannedDeviceDownloadsByItself() {
    FForm->show();
    const QString placeholder = RegisterSimDevice({}, SmallConfig());
    TDevice* device = FForm->Devices().FindBySerial(placeholder);
    device->SetChecked(true);
    QSignalSpy finished(FSession.get(), &TSession::DownloadFinished);
    FSession->Plans().SetDevicePlan(*device, true, QStringLiteral("*/2 * * * * * *"));
    FForm->RefreshDeviceLists();
    QVERIFY(FSession->Plans().List()->Has(placeholder));
    QVERIFY(finished.wait(8000));
    QCOMPARE(finished.first().at(0).toString(), FSimDevice->Config().serial);
    QVERIFY(finished.first().at(1).toBool());
    WaitForDownloads();
}

QUORVEL_QTEST(MainFormTest)
#include "main_form_test.moc"
