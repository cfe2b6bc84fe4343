/*
 * Edits a device's name, network settings, download plan and measurement switch, and tries the
 * entered address on the controller. Load fills the form and Store writes it back. A test runs
 * from StartTest through AskIdentity, which reads the identity on a worker thread, and back on the
 * form's thread to ShowTestResult, which compares the serial number received with the one shown.
 * FTestThread is set while a test runs: it bars a second one and tells the destructor what to wait
 * for.
 */
#include "shell/ui/device_fields.h"

#include "common/byte_size.h"
#include "plans/ui/plan_field.h"
#include "platform/escape_guard.h"
#include "session/controller_queries.h"
#include "session/session.h"
#include "store/data_paths.h"
#include "store/device.h"
#include "widgets/translated_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>

TDeviceFields::TDeviceFields(TSession& session, QWidget* parent)
    : TItemFields("TDeviceFields", parent), FSession(session), FSerial(ReadOnlyLabel()),
      FSize(ReadOnlyLabel()), FCreated(ReadOnlyLabel()), FName(new QLineEdit(this)) {
    FName->setObjectName(QStringLiteral("edDevName"));
    auto* form = new QFormLayout(this);
    form->addRow(Caption(QT_TR_NOOP("Serial No")), FSerial);
    form->addRow(Caption(QT_TR_NOOP("Size")), FSize);
    form->addRow(Caption(QT_TR_NOOP("Creation time")), FCreated);
    form->addRow(Caption(QT_TR_NOOP("Name")), FName);
    form->addRow(CreateEthernetBox());
    form->addRow(CreateAutoDownloadBox());
    FCurrent = FTexts->Captioned(new QCheckBox(this), QT_TR_NOOP("Current measurements"));
    form->addRow(FCurrent);
    WatchEdits(FPlanField); // the plan counts as edited only when it is valid
    // CreateAutoDownloadBox sets FPlanField, so this must stay after that call.
    connect(FPlanField, &TPlanField::Edited, this, &TDeviceFields::Edit);
}

// Deleting a QThread that still runs ends the program, and this one is a child of the form,
// deleted with it. The wait blocks the caller until the request is over. Its answer is then
// dropped, since a queued signal does not reach a destroyed receiver.
TDeviceFields::~TDeviceFields() {
    // The identity request ends within its time-outs; its thread must not outlive the form.
    if (FTestThread)
        FTestThread->wait();
}

QGroupBox* TDeviceFields::CreateEthernetBox() {
    FEthernet = FTexts->Titled(new QGroupBox(this), QT_TR_NOOP("Ethernet capabilities"));
    // Unticking this box disables everything inside it, the "Test" button included.
    FEthernet->setCheckable(true);
    auto* settings = FTexts->Titled(new QGroupBox(FEthernet), QT_TR_NOOP("Settings"));
    auto* net = new QFormLayout(settings);
    FUseIP = FTexts->Captioned(new QRadioButton(settings), QT_TR_NOOP("IP Address"));
    FUseDomain = FTexts->Captioned(new QRadioButton(settings), QT_TR_NOOP("Host Name / Domain"));
    auto* choice = new QButtonGroup(settings);
    choice->addButton(FUseIP);
    choice->addButton(FUseDomain);
    FIPAddress = new QLineEdit(settings);
    FIPAddress->setObjectName(QStringLiteral("edIPAddress"));
    FDomain = new QLineEdit(settings);
    FDomain->setObjectName(QStringLiteral("edDomain"));
    FPort = new QSpinBox(settings);
    // The range of a TCP port. The box clamps what Load sets: a stored 70000 would be shown as
    // 65535.
    FPort->setRange(0, 65535);
    FTest = FTexts->Captioned(new QPushButton(settings), QT_TR_NOOP("Test"));
    FTest->setObjectName(QStringLiteral("btnTest"));
    FTestResult = new QLabel(settings);
    FTestResult->setObjectName(QStringLiteral("lblTestResult"));
    net->addRow(FUseIP, FIPAddress);
    net->addRow(FUseDomain, FDomain);
    net->addRow(Caption(QT_TR_NOOP("Port")), FPort);
    auto* test = new QHBoxLayout;
    test->addWidget(FTest);
    test->addWidget(FTestResult, 1);
    net->addRow(test);
    (new QVBoxLayout(FEthernet))->addWidget(settings);

    // Watching one radio button is enough: the group is exclusive, so choosing the host name
    // unticks FUseIP and fires this too.
    connect(FUseIP, &QRadioButton::toggled, this, [this] {
        FIPAddress->setEnabled(FUseIP->isChecked());
        FDomain->setEnabled(!FUseIP->isChecked());
    });
    // A result holds only for the address it was got with, so editing the host, the choice or the
    // port clears it. textEdited reports the user's typing but not setText, which is why Load
    // clears the result itself.
    for (QLineEdit* edit : {FIPAddress, FDomain})
        connect(edit, &QLineEdit::textEdited, this, &TDeviceFields::HideTestResult);
    connect(FUseIP, &QRadioButton::toggled, this, &TDeviceFields::HideTestResult);
    connect(FPort, &QSpinBox::valueChanged, this, &TDeviceFields::HideTestResult);
    connect(FTest, &QPushButton::clicked, this, &TDeviceFields::StartTest);
    connect(FEthernet, &QGroupBox::toggled, this, &TDeviceFields::AutomaticChanged);
    return FEthernet;
}

QGroupBox* TDeviceFields::CreateAutoDownloadBox() {
    FAutoDownload = FTexts->Titled(new QGroupBox(this), QT_TR_NOOP("Download logs automatically"));
    FAutoDownload->setCheckable(true);
    FPlanField = new TPlanField(FAutoDownload);
    (new QVBoxLayout(FAutoDownload))->addWidget(FPlanField);
    connect(FAutoDownload, &QGroupBox::toggled, this, &TDeviceFields::AutomaticChanged);
    return FAutoDownload;
}

// The plan runs while both the network service and automatic downloading are on.
void TDeviceFields::AutomaticChanged() {
    // While Load runs, the boxes change one after the other and would pass on a half-loaded state;
    // Load hands the plan its values itself. With downloading ticked and Ethernet unticked, the
    // call is SetAutomatic(true, false).
    if (!FLoading)
        FPlanField->SetAutomatic(FAutoDownload->isChecked(),
                                 FEthernet->isChecked() && FAutoDownload->isChecked());
}

void TDeviceFields::Load(const TDevice& device) {
    const QScopedValueRollback loading(FLoading, true);
    FSerial->setText(device.SerialNo());
    FSize->setText(FormatByteSizeText(device.GetDiskSize(), true));
    FCreated->setText(TimeOrEmpty(device.AddTime()));
    FName->setText(device.Name());
    FEthernet->setChecked(device.NetSrvAct());
    (device.NetAskDomain() ? FUseDomain : FUseIP)->setChecked(true);
    FIPAddress->setText(device.NetIP());
    FDomain->setText(device.NetDomain());
    // Set here as well, because toggled fires only on a change. On a new form neither radio button
    // is ticked, so loading a device that uses a host name leaves FUseIP unticked and its handler
    // silent.
    FIPAddress->setEnabled(!device.NetAskDomain());
    FDomain->setEnabled(device.NetAskDomain());
    FPort->setValue(device.NetPort());
    HideTestResult();
    FAutoDownload->setChecked(device.NetAutoLDL());
    // The states come from the device, since AutomaticChanged was muted while the two boxes were
    // set.
    FPlanField->Load(device.NetDLPlan(), device.NetAutoLDL(),
                     device.NetSrvAct() && device.NetAutoLDL());
    FCurrent->setChecked(device.NetCMAct());
}

void TDeviceFields::Store(TDevice& device) const {
    device.SetName(FName->text());
    device.SetNetSrvAct(FEthernet->isChecked());
    device.SetNetAskDomain(FUseDomain->isChecked());
    // Both the address and the host name are stored, whichever is chosen, so the other one is kept
    // for a later switch. They are trimmed as in StartTest, so a test uses the same text that is
    // stored.
    device.SetNetIP(FIPAddress->text().trimmed());
    device.SetNetDomain(FDomain->text().trimmed());
    device.SetNetPort(FPort->value());
    if (FPlanField->IsValid())
        device.SetNetDLPlan(FPlanField->Plan());
    // Written even when the plan was left out as invalid; the switch then applies to the device's
    // earlier plan.
    device.SetNetAutoLDL(FAutoDownload->isChecked());
    device.SetNetCMAct(FCurrent->isChecked());
}

void TDeviceFields::StartTest() {
    if (FTestThread)
        return;
    FTestResult->setText(
        QStringLiteral("<font color=\"%1\">%2</font>")
            .arg(palette().color(QPalette::WindowText).name(), tr("Connecting...")));
    FTestResult->setToolTip(QString());
    FTestResult->show();
    FTest->setEnabled(false);
    // Copied now, because the form may load another device before the answer comes. If A was shown
    // at the start and B at the end, the result is cleared instead of being judged against B.
    const QString shownSerial = FSerial->text();
    FTestThread = AskIdentity(
        FUseDomain->isChecked() ? FDomain->text().trimmed() : FIPAddress->text().trimmed(),
        FPort->value(),
        [this, shownSerial](bool answered, const QString& serialNo, const QString& text) {
            // The thread object is about to be deleted, so the pointer is cleared first; the
            // destructor and the next StartTest both rely on it.
            FTestThread = nullptr;
            FTest->setEnabled(true);
            ShowTestResult(answered, serialNo, text);
            if (shownSerial != FSerial->text())
                HideTestResult(); // another device is shown by now
        });
}

// The one place where "Test" reaches the controller. Its identity is read on a worker thread so
// that the window stays responsive; done runs on this form's thread once it ends.
QThread* TDeviceFields::AskIdentity(const QString& host, int port, TIdentityAnswer done) {
    // The request is built here, on the form's thread, so the worker does not touch the session.
    // The worker's function and the finished handler share both objects, which live as long as
    // either needs them. The form reads them only after the thread has finished, so they need no
    // lock.
    auto info = std::make_shared<TWebDeviceInfo>(FSession.Queries().IdentityRequest(host, port));
    auto answered = std::make_shared<bool>(false);
    // The flag starts as false and is set only when Read returns, so a Read left by an exception
    // counts as no answer.
    QThread* thread =
        QThread::create([info, answered] { RunGuarded([&] { *answered = info->Read(); }); });
    thread->setParent(this);
    // Connected before the start, or a quick request could finish unheard. Naming this form as the
    // context makes the handler run on its thread, where widgets may be touched.
    connect(thread, &QThread::finished, this, [thread, info, answered, done = std::move(done)] {
        thread->deleteLater();
        done(*answered, info->SerialNumber, *answered ? info->RawText : info->ErrorText);
    });
    // Even a request that ends at once cannot call done before StartTest has stored the returned
    // thread, as the handler waits for this thread's event loop.
    thread->start();
    return thread;
}

void TDeviceFields::ShowTestResult(bool answered, const QString& serialNo, const QString& text) {
    if (!answered) {
        FTestResult->setText(
            QStringLiteral("<font color=\"maroon\">%1</font>").arg(tr("Connection error!")));
        FTestResult->setToolTip(text);
        return;
    }
    // Case does not count: "ab12" matches "AB12". A placeholder serial shown in the form accepts
    // whatever controller answers, as there is no real number to compare.
    const QString shown = FSerial->text();
    const bool incompatible =
        serialNo.compare(shown, Qt::CaseInsensitive) != 0 && !IsPlaceholderSerial(shown);
    FTestResult->setText(
        incompatible
            ? QStringLiteral("<font color=\"purple\">%1</font>").arg(tr("Incompatible device!"))
            : QStringLiteral("<font color=\"green\">%1</font>").arg(tr("OK")));
    // Tabs in the answer become colons for reading: "a", a tab and "b" show as "a: b". The
    // replacement works on a copy, as text is const.
    FTestResult->setToolTip(QString(text).replace(u'\t', QStringLiteral(": ")));
}

void TDeviceFields::HideTestResult() {
    // The label is emptied and not hidden, so it keeps its place beside the button. The tooltip
    // goes too, as it holds the details of the last answer.
    FTestResult->clear();
    FTestResult->setToolTip(QString());
}
