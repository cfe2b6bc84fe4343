#include "shell/ui/device_settings_page.h"

#include "common/byte_size.h"
#include "common/errors.h"
#include "plans/plan_evaluator.h"
#include "protocol/device_actions.h"
#include "protocol/device_info.h"
#include "protocol/downloader_list.h"
#include "session/session.h"
#include "shell/ui/device_tree.h"
#include "store/device.h"
#include "widgets/colour_chooser.h"
#include "widgets/translated_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const char* const PrecisionFormats[] = {
    "0",       "0.0",      "0.00",      "0.000",      "0.0000",    "#,##0",
    "#,##0.0", "#,##0.00", "#,##0.000", "#,##0.0000", "0.#",       "0.##",
    "0.###",   "0.####",   "#,##0.#",   "#,##0.##",   "#,##0.###", "#,##0.####"};

// What the plan field takes from the keyboard.
bool IsPlanCharacter(QChar c) {
    return c.isDigit() || QStringLiteral(" *,-/?").contains(c);
}

QString TimeOrEmpty(TDateTime t) {
    return t > 0 ? SecondsText(t) : QString();
}

QString Rows(const QList<QPair<QString, QString>>& rows) {
    QString text = QStringLiteral("<table cellspacing=\"3\">");
    for (const auto& [label, value] : rows)
        text += QStringLiteral("<tr><td>%1:&nbsp;&nbsp;</td><td><b>%2</b></td></tr>")
                    .arg(label.toHtmlEscaped(), value.toHtmlEscaped());
    return text + QStringLiteral("</table>");
}

// A number as the user typed it, in the user's locale or with a point; none when it does not
// read.
std::optional<double> ReadNumber(const QString& text) {
    bool ok = false;
    double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString NumberText(double value) {
    return QLocale().toString(value, 'g', 15);
}

// The channel's place among its log's channels, which gives its automatic colour.
int PlaceInList(const TChannel& channel) {
    const TChannels* list = channel.Owner();
    for (int i = 0; list && i < list->Count(); ++i)
        if (list->Item(i) == &channel)
            return i;
    return 0;
}

QLabel* ReadOnlyLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TDeviceSettingsPage::TDeviceSettingsPage(TSession& session, QWidget* parent)
    : QWidget(parent), FSession(session), FTexts(new TTranslatedTexts(this, "TDeviceSettingsPage")),
      FTree(new QTreeWidget(this)), FTitle(new QLabel(this)), FPages(new QStackedWidget(this)),
      FAdd(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Add"))),
      FDelete(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Delete"))),
      FRefresh(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Refresh"))),
      FSave(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Save"))),
      FUndo(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Undo"))) {
    setObjectName(QStringLiteral("pgDevices"));
    FTree->setObjectName(QStringLiteral("tvDevSettings"));
    FTreeOperator =
        std::make_unique<TDeviceTree>(FTree, TTreeKind::SettingsWithCheckBoxes, FSession);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    FSave->setObjectName(QStringLiteral("btnSave"));
    FUndo->setObjectName(QStringLiteral("btnUndo"));
    FPages->addWidget(CreateBlankPage());
    FPages->addWidget(CreateDevicePage());
    FPages->addWidget(CreateGroupPage());
    FPages->addWidget(CreateLogPage());
    FPages->addWidget(CreateChannelPage());
    for (int i = 1; i < FPages->count(); ++i)
        WatchChanges(FPages->widget(i));

    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(6, 0, 0, 0);
    rightLayout->addWidget(FTitle);
    rightLayout->addWidget(FPages, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FSave);
    buttons->addWidget(FUndo);
    rightLayout->addLayout(buttons);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(CreateTreePanel());
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 700});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    connect(FTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { ItemFocused(item); });
    connect(FAdd, &QPushButton::clicked, this, &TDeviceSettingsPage::AddDevice);
    connect(FDelete, &QPushButton::clicked, this, &TDeviceSettingsPage::DeleteItem);
    connect(FRefresh, &QPushButton::clicked, this, &TDeviceSettingsPage::RefreshRequested);
    connect(FSave, &QPushButton::clicked, this, &TDeviceSettingsPage::Save);
    connect(FUndo, &QPushButton::clicked, this, &TDeviceSettingsPage::LoadFields);
    ItemFocused(nullptr);
}

QLabel* TDeviceSettingsPage::Caption(const char* source) {
    return FTexts->Captioned(new QLabel(this), source, QStringLiteral("%1:"));
}

TDeviceSettingsPage::~TDeviceSettingsPage() {
    // The identity request ends within its time-outs; its thread must not outlive the page.
    if (FTestThread)
        FTestThread->wait();
}

QWidget* TDeviceSettingsPage::CreateTreePanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        FTexts->Captioned(new QLabel(panel), QT_TR_NOOP("Devices"), QStringLiteral("<b>%1</b>")));
    layout->addWidget(FTree, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FAdd);
    buttons->addWidget(FDelete);
    buttons->addWidget(FRefresh);
    layout->addLayout(buttons);
    return panel;
}

QWidget* TDeviceSettingsPage::CreateBlankPage() {
    auto* page = new QWidget(FPages);
    auto* layout = new QVBoxLayout(page);
    auto* hint = FTexts->Captioned(new QLabel(page), QT_TR_NOOP("Click on an item on the left."));
    hint->setAlignment(Qt::AlignCenter);
    layout->addWidget(hint);
    return page;
}

QWidget* TDeviceSettingsPage::CreateDevicePage() {
    auto* page = new QWidget(FPages);
    auto* form = new QFormLayout(page);
    FDevSerial = ReadOnlyLabel(page);
    FDevSize = ReadOnlyLabel(page);
    FDevCreated = ReadOnlyLabel(page);
    FDevName = new QLineEdit(page);
    FDevName->setObjectName(QStringLiteral("edDevName"));
    form->addRow(Caption(QT_TR_NOOP("Serial No")), FDevSerial);
    form->addRow(Caption(QT_TR_NOOP("Size")), FDevSize);
    form->addRow(Caption(QT_TR_NOOP("Creation time")), FDevCreated);
    form->addRow(Caption(QT_TR_NOOP("Name")), FDevName);

    FEthernet = FTexts->Titled(new QGroupBox(page), QT_TR_NOOP("Ethernet capabilities"));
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
    form->addRow(FEthernet);

    FAutoDownload = FTexts->Titled(new QGroupBox(page), QT_TR_NOOP("Download logs automatically"));
    FAutoDownload->setCheckable(true);
    auto* plan = new QFormLayout(FAutoDownload);
    FTemplate = new QComboBox(FAutoDownload);
    FTemplate->setObjectName(QStringLiteral("cbTemplate"));
    for (const TPlanTemplate& entry : PlanTemplates())
        FTemplate->addItem(entry.caption, entry.plan);

    FPlan = new QLineEdit(FAutoDownload);
    FPlan->setObjectName(QStringLiteral("edPlan"));
    FPlan->setPlaceholderText(QStringLiteral("s m h D M wD Y"));
    FPlan->setToolTip(QStringLiteral("s m h D M wD Y"));
    FPlan->installEventFilter(this);
    auto* details =
        FTexts->Captioned(new QLabel(FAutoDownload), QT_TR_NOOP("Details"),
                          QStringLiteral("<a href=\"https://en.wikipedia.org/wiki/Cron\">%1</a>"));
    details->setOpenExternalLinks(true);
    FTexts->Text(details,
                 QT_TR_NOOP("Plan is in the nnCron format extended\n\rwith seconds. Click to see "
                            "details."),
                 [details](const QString& text) { details->setToolTip(text); });
    FPlanStatus = new QLabel(FAutoDownload);
    FPlanStatus->setObjectName(QStringLiteral("lblPlanStatus"));
    FNextTime = new QLabel(FAutoDownload);
    FNextTime->setObjectName(QStringLiteral("lblNextTime"));
    auto* planRow = new QHBoxLayout;
    planRow->addWidget(FPlan, 1);
    planRow->addWidget(details);
    plan->addRow(Caption(QT_TR_NOOP("Template")), FTemplate);
    plan->addRow(Caption(QT_TR_NOOP("Plan")), planRow);
    plan->addRow(QString(), FPlanStatus);
    plan->addRow(FNextTime);
    form->addRow(FAutoDownload);
    FCurrent = FTexts->Captioned(new QCheckBox(page), QT_TR_NOOP("Current measurements"));
    form->addRow(FCurrent);

    connect(FUseIP, &QRadioButton::toggled, this, [this] {
        FIPAddress->setEnabled(FUseIP->isChecked());
        FDomain->setEnabled(!FUseIP->isChecked());
    });
    for (QLineEdit* edit : {FIPAddress, FDomain})
        connect(edit, &QLineEdit::textEdited, this, &TDeviceSettingsPage::HideTestResult);
    connect(FUseIP, &QRadioButton::toggled, this, &TDeviceSettingsPage::HideTestResult);
    connect(FPort, &QSpinBox::valueChanged, this, &TDeviceSettingsPage::HideTestResult);
    connect(FTest, &QPushButton::clicked, this, &TDeviceSettingsPage::StartTest);
    connect(FTemplate, &QComboBox::activated, this, &TDeviceSettingsPage::TemplateChosen);
    connect(FAutoDownload, &QGroupBox::toggled, this, [this] {
        UpdatePlanEnabled();
        PlanChanged();
    });
    connect(FEthernet, &QGroupBox::toggled, this, [this] { PlanChanged(); });
    connect(FPlan, &QLineEdit::textChanged, this, &TDeviceSettingsPage::PlanChanged);
    return page;
}

QWidget* TDeviceSettingsPage::CreateGroupPage() {
    auto* page = new QWidget(FPages);
    auto* form = new QFormLayout(page);
    FGroupNum = ReadOnlyLabel(page);
    FGroupSize = ReadOnlyLabel(page);
    FGroupName = new QLineEdit(page);
    FGroupDesc = new QLineEdit(page);
    form->addRow(Caption(QT_TR_NOOP("Group No")), FGroupNum);
    form->addRow(Caption(QT_TR_NOOP("Size")), FGroupSize);
    form->addRow(Caption(QT_TR_NOOP("Name")), FGroupName);
    form->addRow(Caption(QT_TR_NOOP("Description")), FGroupDesc);
    auto* graph = FTexts->Titled(new QGroupBox(page), QT_TR_NOOP("Graph settings"));
    FGroupCommonScale =
        FTexts->Captioned(new QCheckBox(graph), QT_TR_NOOP("Common scale for all channels"));
    FGroupCommonScale->setTristate(true);
    (new QVBoxLayout(graph))->addWidget(FGroupCommonScale);
    form->addRow(graph);
    return page;
}

QWidget* TDeviceSettingsPage::CreateLogPage() {
    auto* page = new QWidget(FPages);
    auto* form = new QFormLayout(page);
    FLogRows = ReadOnlyLabel(page);
    FLogDesc = new QLineEdit(page);
    form->addRow(FLogRows);
    form->addRow(Caption(QT_TR_NOOP("Description")), FLogDesc);
    auto* graph = FTexts->Titled(new QGroupBox(page), QT_TR_NOOP("Graph settings"));
    auto* graphForm = new QFormLayout(graph);
    FBreakTime = new QDoubleSpinBox(graph);
    FBreakTime->setObjectName(QStringLiteral("edBreakTime"));
    FBreakTime->setDecimals(6);
    FBreakTime->setSingleStep(0.1);
    FTexts->Text(FBreakTime, QT_TR_NOOP("seconds"),
                 [this](const QString& text) { FBreakTime->setSuffix(u' ' + text); });
    FLogCommonScale =
        FTexts->Captioned(new QCheckBox(graph), QT_TR_NOOP("Common scale for all channels"));
    auto* breakLabel = FTexts->Captioned(
        new QLabel(graph), QT_TR_NOOP("Detect break when difference after expected time exceeds"));
    breakLabel->setWordWrap(true);
    graphForm->addRow(breakLabel, FBreakTime);
    graphForm->addRow(FLogCommonScale);
    form->addRow(graph);
    return page;
}

QWidget* TDeviceSettingsPage::CreateChannelPage() {
    auto* page = new QWidget(FPages);
    auto* form = new QFormLayout(page);
    FChanRows = ReadOnlyLabel(page);
    FChanName = new QLineEdit(page);
    FChanName->setObjectName(QStringLiteral("edChanName"));
    FUnit = new QLineEdit(page);
    FFormat = new QComboBox(page);
    FFormat->addItems({QString(), QString()});
    FTexts->Text(FFormat, QT_TR_NOOP("Numeric"),
                 [this](const QString& text) { FFormat->setItemText(0, text); });
    FTexts->Text(FFormat, QT_TR_NOOP("Binary"),
                 [this](const QString& text) { FFormat->setItemText(1, text); });
    FPrecision = new QComboBox(page);
    FPrecision->setEditable(true);
    for (const char* format : PrecisionFormats)
        FPrecision->addItem(QLatin1String(format));
    FLabelOff = new QLineEdit(page);
    FLabelOn = new QLineEdit(page);
    FLowValue = new QLineEdit(page);
    FHighValue = new QLineEdit(page);
    form->addRow(FChanRows);
    form->addRow(Caption(QT_TR_NOOP("Name")), FChanName);
    form->addRow(Caption(QT_TR_NOOP("Unit")), FUnit);
    form->addRow(Caption(QT_TR_NOOP("Display Format")), FFormat);
    form->addRow(Caption(QT_TR_NOOP("Precision")), FPrecision);
    form->addRow(Caption(QT_TR_NOOP("Label OFF")), FLabelOff);
    form->addRow(Caption(QT_TR_NOOP("Label ON")), FLabelOn);
    form->addRow(Caption(QT_TR_NOOP("Low Value")), FLowValue);
    form->addRow(Caption(QT_TR_NOOP("High Value")), FHighValue);
    FManualRange = FTexts->Titled(new QGroupBox(page), QT_TR_NOOP("Manual chart range"));
    FManualRange->setCheckable(true);
    auto* range = new QFormLayout(FManualRange);
    FChartMin = new QLineEdit(FManualRange);
    FChartMax = new QLineEdit(FManualRange);
    range->addRow(Caption(QT_TR_NOOP("Chart Minimum")), FChartMin);
    range->addRow(Caption(QT_TR_NOOP("Chart Maximum")), FChartMax);
    form->addRow(FManualRange);
    FColour = new QComboBox(page);
    FColour->setObjectName(QStringLiteral("cbChartColor"));
    FColour->setIconSize(QSize(14, 14));
    form->addRow(Caption(QT_TR_NOOP("Chart Color")), FColour);
    return page;
}

// Every edit of a page's fields enables "Save" and "Undo".
void TDeviceSettingsPage::WatchChanges(QWidget* page) {
    const auto changed = [this] {
        if (!FLoading)
            SetChanged(true);
    };
    for (auto* edit : page->findChildren<QLineEdit*>())
        if (edit != FPlan) // the plan counts as changed only when it is valid
            connect(edit, &QLineEdit::textEdited, this, changed);
    for (auto* box : page->findChildren<QComboBox*>())
        if (box != FTemplate)
            connect(box, &QComboBox::currentIndexChanged, this, changed);
    for (auto* box : page->findChildren<QComboBox*>())
        if (box->isEditable())
            connect(box, &QComboBox::editTextChanged, this, changed);
    for (auto* box : page->findChildren<QCheckBox*>())
        connect(box, &QCheckBox::stateChanged, this, changed);
    for (auto* box : page->findChildren<QGroupBox*>())
        if (box->isCheckable())
            connect(box, &QGroupBox::toggled, this, changed);
    for (auto* button : page->findChildren<QRadioButton*>())
        connect(button, &QRadioButton::toggled, this, changed);
    for (auto* spin : page->findChildren<QSpinBox*>())
        connect(spin, &QSpinBox::valueChanged, this, changed);
    for (auto* spin : page->findChildren<QDoubleSpinBox*>())
        connect(spin, &QDoubleSpinBox::valueChanged, this, changed);
}

void TDeviceSettingsPage::Rebuild(const TDevices& devices) {
    FTreeOperator->Fill(devices);
    ShowItem(FItemPath);
}

void TDeviceSettingsPage::ShowItem(const QString& path) {
    QTreeWidgetItem* item = path.isEmpty() ? nullptr : FTreeOperator->FindByPath(path);
    if (item && item == FTree->currentItem())
        ItemFocused(item);
    else
        FTree->setCurrentItem(item);
    if (!item)
        ItemFocused(nullptr);
}

TDeviceSettingsPage::TKind TDeviceSettingsPage::Kind() const {
    return static_cast<TKind>(FPages->currentIndex());
}

void TDeviceSettingsPage::ShowTitle() {
    static const char* const titles[] = {QT_TR_NOOP("Settings"), QT_TR_NOOP("Device Settings"),
                                         QT_TR_NOOP("Group Settings"), QT_TR_NOOP("Log Settings"),
                                         QT_TR_NOOP("Channel Settings")};
    FTitle->setText(QStringLiteral("<h2>%1</h2>").arg(tr(titles[Kind()])));
}

// The title and the rows made of texts follow the language; edits in progress stay.
void TDeviceSettingsPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ShowTitle();
        const QList<TPlanTemplate> templates = PlanTemplates();
        for (int i = 0; i < templates.size(); ++i)
            FTemplate->setItemText(i, templates[i].caption);
        if (!FSave->isEnabled())
            LoadFields();
    }
    QWidget::changeEvent(event);
}

void TDeviceSettingsPage::ItemFocused(QTreeWidgetItem* item) {
    FItemPath = item ? TDeviceTree::ItemPath(item) : QString();
    const TKind kind = item ? static_cast<TKind>(TDeviceTree::Level(item) + 1) : Blank;
    FPages->setCurrentIndex(kind);
    ShowTitle();
    FDelete->setEnabled(kind == DevicePage || kind == LogPage);
    FSave->setVisible(kind != Blank);
    FUndo->setVisible(kind != Blank);
    LoadFields();
}

void TDeviceSettingsPage::LoadFields() {
    const QTreeWidgetItem* item = FTreeOperator->FindByPath(FItemPath);
    FLoading = true;
    switch (item ? Kind() : Blank) {
    case DevicePage:
        LoadDevice(*TDeviceTree::ItemDevice(item));
        break;
    case GroupPage:
        LoadGroup(*TDeviceTree::ItemGroup(item));
        break;
    case LogPage:
        LoadLog(*TDeviceTree::ItemLog(item));
        break;
    case ChannelPage:
        LoadChannel(*TDeviceTree::ItemChannel(item));
        break;
    case Blank:
        break;
    }
    FLoading = false;
    SetChanged(false);
}

void TDeviceSettingsPage::LoadDevice(const TDevice& device) {
    FDevSerial->setText(device.SerialNo());
    FDevSize->setText(FormatByteSizeText(device.GetDiskSize(), true));
    FDevCreated->setText(TimeOrEmpty(device.AddTime()));
    FDevName->setText(device.Name());
    FEthernet->setChecked(device.NetSrvAct());
    (device.NetAskDomain() ? FUseDomain : FUseIP)->setChecked(true);
    FIPAddress->setText(device.NetIP());
    FDomain->setText(device.NetDomain());
    FIPAddress->setEnabled(!device.NetAskDomain());
    FDomain->setEnabled(device.NetAskDomain());
    FPort->setValue(device.NetPort());
    HideTestResult();
    FAutoDownload->setChecked(device.NetAutoLDL());
    FPlan->setText(device.NetDLPlan());
    const int entry = FTemplate->findData(device.NetDLPlan());
    FTemplate->setCurrentIndex(entry > 0 ? entry : 0);
    FPlanStatus->clear();
    UpdatePlanEnabled();
    ShowNextTime(false);
    FCurrent->setChecked(device.NetCMAct());
}

void TDeviceSettingsPage::LoadGroup(const TGroup& group) {
    FGroupNum->setText(QString::number(group.Num()));
    FGroupSize->setText(FormatByteSizeText(group.GroupDiskSize(), true));
    FGroupName->setText(group.Name());
    FGroupDesc->setText(group.Desc());
    FGroupCommonScale->setCheckState(group.CommonScale() == csChecked     ? Qt::Checked
                                     : group.CommonScale() == csUnchecked ? Qt::Unchecked
                                                                          : Qt::PartiallyChecked);
}

void TDeviceSettingsPage::LoadLog(const TGroupLog& log) {
    const double period = std::max(log.LogPeriod(), 0.0);
    FLogRows->setText(Rows({{tr("Log No"), QString::number(log.Num())},
                            {tr("Log ID"), log.GetShortName()},
                            {tr("Size"), FormatByteSizeText(log.LogDiskSize(), true)},
                            {tr("Log Name"), log.LogName()},
                            {tr("Creation time"), TimeOrEmpty(log.CreatedLogTime())},
                            {tr("First measurement time"), TimeOrEmpty(log.StartLogTimeMeas())},
                            {tr("Last measurement time"), TimeOrEmpty(log.EndLogTimeMeas())},
                            {tr("Logging period"), NumberText(period) + u' ' + tr("seconds")},
                            {tr("Number of measurements"), QString::number(log.MeasCount())}}));
    FLogDesc->setText(log.LogDesc());
    FBreakTime->setRange(0, period);
    FBreakTime->setValue(log.LogBreakTime());
    FLogCommonScale->setChecked(log.GetLogCommonScale());
}

void TDeviceSettingsPage::LoadChannel(const TChannel& channel) {
    FChanRows->setText(Rows(
        {{tr("Channel No"), QString::number(channel.Num())}, {tr("Mode"), channel.GetModeText()}}));
    FChanName->setText(channel.Name());
    FUnit->setText(channel.ValueUnit());
    FFormat->setCurrentIndex(channel.Format() == 1 ? 1 : 0);
    FPrecision->setCurrentText(channel.Precision());
    FLabelOff->setText(channel.LabelOFF());
    FLabelOn->setText(channel.LabelON());
    FLowValue->setText(NumberText(channel.LoValue()));
    FHighValue->setText(NumberText(channel.HiValue()));
    FManualRange->setChecked(channel.ChartManualRange());
    FChartMin->setText(NumberText(channel.ChartMin()));
    FChartMax->setText(NumberText(channel.ChartMax()));
    FillChartColourChooser(*FColour, DefaultChartColour(PlaceInList(channel)));
    SelectChartColour(*FColour, channel.ChartColor());
}

void TDeviceSettingsPage::SetChanged(bool changed) {
    FSave->setEnabled(changed);
    FUndo->setEnabled(changed);
}

// The focused item takes the page's fields and is stored alone; the trees are rebuilt.
void TDeviceSettingsPage::Save() {
    QTreeWidgetItem* item = FTreeOperator->FindByPath(FItemPath);
    if (!item)
        return;
    try {
        switch (Kind()) {
        case DevicePage:
            if (!StoreDevice(*TDeviceTree::ItemDevice(item)))
                return;
            break;
        case GroupPage: {
            TGroup& group = *TDeviceTree::ItemGroup(item);
            group.SetName(FGroupName->text());
            group.SetDesc(FGroupDesc->text());
            const Qt::CheckState scale = FGroupCommonScale->checkState();
            group.SetCommonScale(scale == Qt::Checked     ? csChecked
                                 : scale == Qt::Unchecked ? csUnchecked
                                                          : csGrayed);
            FSession.SaveItem(group);
            break;
        }
        case LogPage: {
            TGroupLog& log = *TDeviceTree::ItemLog(item);
            log.SetLogDesc(FLogDesc->text());
            log.SetCommonScale(FLogCommonScale->isChecked());
            // A break longer than the logging period would hide every gap.
            if (FBreakTime->value() <= std::max(log.LogPeriod(), 0.0))
                log.SetLogBreakTime(FBreakTime->value());
            FSession.SaveItem(log);
            break;
        }
        case ChannelPage:
            if (!StoreChannel(*TDeviceTree::ItemChannel(item)))
                return;
            break;
        case Blank:
            return;
        }
    } catch (const std::exception& e) {
        QMessageBox::warning(this, QCoreApplication::applicationName(),
                             QString::fromUtf8(e.what()));
        return;
    }
    SetChanged(false);
}

bool TDeviceSettingsPage::StoreDevice(TDevice& device) {
    device.SetName(FDevName->text());
    device.SetNetSrvAct(FEthernet->isChecked());
    device.SetNetAskDomain(FUseDomain->isChecked());
    device.SetNetIP(FIPAddress->text().trimmed());
    device.SetNetDomain(FDomain->text().trimmed());
    device.SetNetPort(FPort->value());
    // An invalid plan is never stored: the stored one stays and is shown again.
    if (TPlanEvaluator::Validate(FPlan->text()) == 0)
        device.SetNetDLPlan(FPlan->text());
    device.SetNetAutoLDL(FAutoDownload->isChecked());
    device.SetNetCMAct(FCurrent->isChecked());
    FSession.SaveItem(device);
    return true;
}

bool TDeviceSettingsPage::StoreChannel(TChannel& channel) {
    const std::optional<double> low = ReadNumber(FLowValue->text());
    const std::optional<double> high = ReadNumber(FHighValue->text());
    const std::optional<double> chartMin = ReadNumber(FChartMin->text());
    const std::optional<double> chartMax = ReadNumber(FChartMax->text());
    for (const auto& [value, edit] :
         {std::pair{low, FLowValue}, std::pair{high, FHighValue}, std::pair{chartMin, FChartMin},
          std::pair{chartMax, FChartMax}})
        if (!value) {
            QMessageBox::warning(this, QCoreApplication::applicationName(),
                                 tr("\"%1\" is not a valid number.").arg(edit->text()));
            edit->setFocus();
            return false;
        }
    channel.SetName(FChanName->text());
    channel.SetValueUnit(FUnit->text());
    channel.SetFormat(FFormat->currentIndex());
    channel.SetPrecision(FPrecision->currentText());
    channel.SetLabelOFF(FLabelOff->text());
    channel.SetLabelON(FLabelOn->text());
    channel.SetLoValue(*low);
    channel.SetHiValue(*high);
    channel.SetChartManualRange(FManualRange->isChecked());
    channel.SetChartMin(*chartMin);
    channel.SetChartMax(*chartMax);
    channel.SetChartColor(ChosenChartColour(*FColour));
    FSession.SaveItem(channel);
    return true;
}

void TDeviceSettingsPage::AddDevice() {
    const TDevice& device = FSession.AddDevice();
    ShowItem(device.SerialNo());
}

void TDeviceSettingsPage::DeleteItem() {
    QTreeWidgetItem* item = FTreeOperator->FindByPath(FItemPath);
    if (!item)
        return;
    if (TDeviceTree::Level(item) == tlDevice)
        DeleteDevice(*TDeviceTree::ItemDevice(item));
    else if (TDeviceTree::Level(item) == tlLog)
        DeleteLog(*TDeviceTree::ItemLog(item));
}

void TDeviceSettingsPage::DeleteDevice(TDevice& device) {
    const QString title = QCoreApplication::applicationName();
    if (FSession.Downloaders().IsDownloading(device.SerialNo())) {
        QMessageBox::information(this, title,
                                 tr("You can not delete this device during data downloading!"));
        return;
    }
    const QString serial = device.SerialNo();
    bool fromDisk = false;
    // A device that never answered has no data of its own: it goes without questions.
    if (!HasPlaceholderSerial(device)) {
        if (QMessageBox::question(this, title,
                                  tr("Are you sure you want to delete the selected device from "
                                     "list?"),
                                  QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) != QMessageBox::Yes)
            return;
        fromDisk = QMessageBox::question(
                       this, title, tr("Do you want to delete it from your hard drive also?"),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    }
    QString error;
    if (!FSession.DeleteDevice(serial, fromDisk, &error))
        QMessageBox::warning(this, title, error);
    ShowItem(QString());
}

void TDeviceSettingsPage::DeleteLog(TGroupLog& log) {
    const QString title = QCoreApplication::applicationName();
    const QString serial = log.ParentGroup->ParentDevice->SerialNo();
    if (FSession.Downloaders().IsDownloading(serial)) {
        QMessageBox::information(this, title,
                                 tr("You can not delete this device during data downloading!"));
        return;
    }
    if (QMessageBox::question(this, title,
                              tr("Are you sure you want to delete the selected Data Log from hard "
                                 "drive?"),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;
    QString error;
    if (!FSession.DeleteLog(serial, log.LogName(), &error))
        QMessageBox::warning(this, title, error);
    ShowItem(QString());
}

// The controller is asked on a worker thread: the window stays responsive meanwhile.
void TDeviceSettingsPage::StartTest() {
    if (FTestThread)
        return;
    const TDevice* device = TDeviceTree::ItemDevice(FTreeOperator->FindByPath(FItemPath));
    if (!device)
        return;
    FTestResult->setText(
        QStringLiteral("<font color=\"%1\">%2</font>")
            .arg(palette().color(QPalette::WindowText).name(), tr("Connecting...")));
    FTestResult->setToolTip(QString());
    FTestResult->show();
    FTest->setEnabled(false);
    auto info = std::make_shared<TWebDeviceInfo>(
        FUseDomain->isChecked() ? FDomain->text().trimmed() : FIPAddress->text().trimmed(),
        FPort->value(), FSession.UserAgent());
    info->ConnectTimeoutMs = FTestConnectTimeoutMs;
    auto answered = std::make_shared<bool>(false);
    FTestThread = QThread::create([info, answered] { *answered = info->Read(); });
    FTestThread->setParent(this);
    const QString storedSerial = device->SerialNo();
    connect(FTestThread, &QThread::finished, this, [=, this] {
        FTestThread->deleteLater();
        FTestThread = nullptr;
        FTest->setEnabled(true);
        ShowTestResult(*answered, info->SerialNumber, *answered ? info->RawText : info->ErrorText);
        if (storedSerial != FDevSerial->text())
            HideTestResult(); // another device is shown by now
    });
    FTestThread->start();
}

void TDeviceSettingsPage::ShowTestResult(bool answered, const QString& serialNo,
                                         const QString& text) {
    if (!answered) {
        FTestResult->setText(
            QStringLiteral("<font color=\"maroon\">%1</font>").arg(tr("Connection error!")));
        FTestResult->setToolTip(text);
        return;
    }
    const QString stored = FDevSerial->text();
    const bool incompatible = serialNo.compare(stored, Qt::CaseInsensitive) != 0 &&
                              !stored.contains(QLatin1String("NET"), Qt::CaseInsensitive);
    FTestResult->setText(
        incompatible
            ? QStringLiteral("<font color=\"purple\">%1</font>").arg(tr("Incompatible device!"))
            : QStringLiteral("<font color=\"green\">%1</font>").arg(tr("OK")));
    FTestResult->setToolTip(QString(text).replace(u'\t', QStringLiteral(": ")));
}

void TDeviceSettingsPage::HideTestResult() {
    FTestResult->clear();
    FTestResult->setToolTip(QString());
}

void TDeviceSettingsPage::TemplateChosen(int entry) {
    if (entry > 0)
        FPlan->setText(FTemplate->itemData(entry).toString());
    UpdatePlanEnabled();
    PlanChanged();
}

void TDeviceSettingsPage::UpdatePlanEnabled() {
    FPlan->setEnabled(FAutoDownload->isChecked() && FTemplate->currentIndex() == 0);
}

void TDeviceSettingsPage::PlanChanged() {
    if (FLoading || Kind() != DevicePage)
        return;
    const int position = TPlanEvaluator::Validate(FPlan->text());
    if (position != 0) {
        FPlanStatus->setText(QStringLiteral("<html><font color=\"red\">%1</font><br>%2 %3")
                                 .arg(tr("Error!"), tr("Char:"))
                                 .arg(position));
        ShowNextTime(false);
        return;
    }
    FPlanStatus->clear();
    ShowNextTime(true);
    SetChanged(true);
}

// From the stored plan while the device downloads by plan, or from the edited one while the
// page's boxes say it would.
void TDeviceSettingsPage::ShowNextTime(bool editedPlan) {
    QString text;
    if (const TDevice* device = TDeviceTree::ItemDevice(FTreeOperator->FindByPath(FItemPath))) {
        if (editedPlan && FEthernet->isChecked() && FAutoDownload->isChecked())
            text = NextRunText(FPlan->text());
        else if (!editedPlan && device->NetSrvAct() && device->NetAutoLDL())
            text = NextRunText(device->NetDLPlan());
    }
    FNextTime->setText(QStringLiteral("<html><u>%1</u>: %2")
                           .arg(tr("Next download time"), text.isEmpty() ? tr("none") : text));
}

// The plan field takes only the characters of the notation from the keyboard.
bool TDeviceSettingsPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FPlan && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty() && text[0].isPrint() && !IsPlanCharacter(text[0]))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
