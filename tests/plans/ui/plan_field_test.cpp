#include "main_window_fixture.h"
#include "plans/auto_download_list.h"
#include "qtest_registry.h"
#include "shell/ui/device_settings_page.h"
#include "store/device.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class PlanFieldTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void planFieldFollowsItsRules();
};

// The plan field takes only the notation's characters, tells where a plan breaks, shows the
// next time of a valid one, and the stored plan selects its template.
void PlanFieldTest::planFieldFollowsItsRules() {
    FForm->show();
    FForm->ShowPage(QStringLiteral("btnConf_Devices"));
    TDeviceSettingsPage* page = FForm->DeviceSettingsPage();
    FocusSettingsItem(Serial);
    QCOMPARE(page->TemplateBox()->currentIndex(), 10); // "0 0 12 * * 5 *": every Friday
    QVERIFY(!page->PlanEdit()->isEnabled());
    page->EthernetBox()->setChecked(true);
    page->AutoDownloadBox()->setChecked(true);
    QVERIFY(!page->PlanEdit()->isEnabled()); // a template is chosen
    page->TemplateBox()->setCurrentIndex(0);
    emit page->TemplateBox()->activated(0);
    QVERIFY(page->PlanEdit()->isEnabled());

    page->PlanEdit()->setFocus();
    page->PlanEdit()->end(false);
    QTest::keyClicks(page->PlanEdit(), QStringLiteral("ab"));
    QCOMPARE(page->PlanEdit()->text(), QStringLiteral("0 0 12 * * 5 *"));
    page->PlanEdit()->setText(QStringLiteral("0 0 25 * * * *"));
    QCOMPARE(page->PlanStatus()->text(),
             QStringLiteral("<html><font color=\"red\">Error!</font><br>Char: 6"));
    QCOMPARE(page->NextTimeLabel()->text(),
             QStringLiteral("<html><u>Next download time</u>: none")); // nothing stored yet

    page->PlanEdit()->setText(QStringLiteral("0 0 9 * * * *"));
    QVERIFY(page->PlanStatus()->text().isEmpty());
    QCOMPARE(page->NextTimeLabel()->text(), QStringLiteral("<html><u>Next download time</u>: ") +
                                                NextRunText(QStringLiteral("0 0 9 * * * *")));
    QVERIFY(page->SaveButton()->isEnabled());
    page->SaveButton()->click();
    const TDevice* device = FSession->FindDevice(Serial);
    QCOMPARE(device->NetDLPlan(), QStringLiteral("0 0 9 * * * *"));
    QVERIFY(device->NetAutoLDL() && device->NetSrvAct());
    QCOMPARE(page->TemplateBox()->currentIndex(), 3); // "every day at 9:00"
    QVERIFY(FSession->Plans()->Has(Serial));

    // An invalid plan is never stored: saving keeps the stored one and shows it again.
    page->TemplateBox()->setCurrentIndex(0);
    emit page->TemplateBox()->activated(0);
    page->PlanEdit()->setText(QStringLiteral("0 0 9 * * 8 *"));
    QVERIFY(page->PlanStatus()->text().endsWith(QStringLiteral("Char: 11")));
    page->AutoDownloadBox()->setChecked(false);
    page->SaveButton()->click();
    QCOMPARE(FSession->FindDevice(Serial)->NetDLPlan(), QStringLiteral("0 0 9 * * * *"));
    QCOMPARE(page->PlanEdit()->text(), QStringLiteral("0 0 9 * * * *"));
    QVERIFY(!FSession->Plans()->Has(Serial)); // automatic downloading is off
}

QUORVEL_QTEST(PlanFieldTest)
#include "plan_field_test.moc"
