/*
 * Shows the program's settings in tabs and stores them on Save. Values travel from the session's
 * settings through LoadFields into the widgets, and back through FieldValues into ChangeSettings;
 * the data folder and the alarm command take their own way beside these two. Edits stay in the
 * widgets until Save, and the enabled state of the Save button is the mark that there are some.
 * Captions are kept as untranslated source texts, so that Retranslate can fill them in at the
 * start and again after a language change.
 */
#include "shell/ui/app_settings_page.h"

#include "common/errors.h"
#include "platform/translations.h"
#include "presentation/sample_selection.h"
#include "presentation/ui/print_banner.h"
#include "session/session.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// These values are used as tab indexes, so the order here, in TabTitles and of the addTab calls in
// the constructor must stay the same.
enum TTab { ApplicationTab, DisplayTab, EthernetTab, CurrentMeasurementsTab, PrintoutTab };

// The texts are only marked for translation here; tr() looks them up in Retranslate, when the
// language is known.
const char* const TabTitles[] = {
    QT_TRANSLATE_NOOP("TAppSettingsPage", "Application"),
    QT_TRANSLATE_NOOP("TAppSettingsPage", "Display"),
    QT_TRANSLATE_NOOP("TAppSettingsPage", "Ethernet"),
    QT_TRANSLATE_NOOP("TAppSettingsPage", "Current measurements"),
    QT_TRANSLATE_NOOP("TAppSettingsPage", "Printout"),
};

// In the order of LanguageCodes().
const char* const LanguageNames[] = {
    QT_TRANSLATE_NOOP("TAppSettingsPage", "English"),
    QT_TRANSLATE_NOOP("TAppSettingsPage", "Polish"),
    QT_TRANSLATE_NOOP("TAppSettingsPage", "Spanish"),
    QT_TRANSLATE_NOOP("TAppSettingsPage", "French"),
    QT_TRANSLATE_NOOP("TAppSettingsPage", "German"),
    QT_TRANSLATE_NOOP("TAppSettingsPage", "Russian"),
    QT_TRANSLATE_NOOP("TAppSettingsPage", "Romanian"),
    QT_TRANSLATE_NOOP("TAppSettingsPage", "Hungarian"),
    QT_TRANSLATE_NOOP("TAppSettingsPage", "Czech"),
};

// By CMAVGCalcMethod.
const char* const AverageMethodNames[] = {
    QT_TRANSLATE_NOOP("TAppSettingsPage", "Arithmetic mean"),
};

const QString MaxMeasShowSetting = QStringLiteral("MaxMeasShow");
const QSize BannerPreviewSize(480, 120);

// Counts of measurements: steps of ten, and a thousand a page.
class TCountSpinBox : public QSpinBox {
public:
    explicit TCountSpinBox(QWidget* parent) : QSpinBox(parent) { setSingleStep(10); }

protected:
    // Page Up and Page Down would move a plain spin box by ten steps, here 100. With a step of 10
    // the count is 1000 / 10 = 100 steps, so 250 becomes 1250 on Page Up; on Page Down stepBy
    // stops at the field's minimum.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_PageUp && event->key() != Qt::Key_PageDown)
            return QSpinBox::keyPressEvent(event);
        const int steps = PageStep / singleStep();
        stepBy(event->key() == Qt::Key_PageUp ? steps : -steps);
        event->accept();
    }

private:
    static constexpr int PageStep = 1000;
};

// Selects by the stored value, not by position. A value that is not in the list gives index -1,
// which leaves the box with nothing selected.
void SelectData(QComboBox* box, const QVariant& data) {
    box->setCurrentIndex(box->findData(data));
}

} // namespace

TAppSettingsPage::TAppSettingsPage(TSession& session, QWidget* parent)
    : QWidget(parent), FSession(session), FTitle(new QLabel(this)), FTabs(new QTabWidget(this)) {
    setObjectName(QStringLiteral("pgSettings"));
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    FTabs->setObjectName(QStringLiteral("pcSettings"));
    FTabs->addTab(CreateApplicationTab(), QString());
    FTabs->addTab(CreateDisplayTab(), QString());
    FTabs->addTab(CreateEthernetTab(), QString());
    FTabs->addTab(CreateCurrentMeasurementsTab(), QString());
    FTabs->addTab(CreatePrintoutTab(), QString());
    // A hidden tab keeps its index, so the TTab values stay right. Its fields are still built,
    // loaded and saved with the others, which carries their settings through a Save unchanged.
    FTabs->setTabVisible(ApplicationTab, false);
    FTabs->setTabVisible(EthernetTab, false);
    FTabs->setCurrentIndex(DisplayTab);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTitle);
    layout->addWidget(FTabs, 1);
    // The buttons must exist before LoadFromSettings, which ends in SetModified and so uses Save
    // and Undo.
    layout->addLayout(CreateButtonRow());

    Retranslate();
    LoadFromSettings();
    TrackChanges();
    // A change made elsewhere (the report page's omit-samples button) shows here, unless the
    // user has edits still to save or undo: those are kept.
    connect(&FSession, &TSession::SettingsChanged, this, [this] {
        // Save is enabled exactly while SetModified last marked the page as edited.
        if (!FSave->isEnabled())
            LoadFromSettings();
    });
}

// Fields keep their size hint instead of growing with the window, which is why the longer line
// edits are given a minimum width.
QFormLayout* TAppSettingsPage::CreateForm(QWidget* parent) {
    auto* form = new QFormLayout(parent);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return form;
}

// The label stays empty until Retranslate. The caption pointer is kept for later language changes,
// so it must be a string that lives as long as the page, such as a QT_TR_NOOP literal. The field
// needs its parent already, because the label is created in the same one.
void TAppSettingsPage::AddRow(QFormLayout* form, const char* caption, QWidget* field) {
    auto* label = new QLabel(field->parentWidget());
    label->setBuddy(field);
    form->addRow(label, field);
    FRowCaptions.emplace_back(label, caption);
}

// Like AddRow, this keeps the source text and leaves the button blank until Retranslate, so a
// button made after the constructor's call of it would need its text set separately.
QPushButton* TAppSettingsPage::CreateButton(const QString& name, const char* caption,
                                            QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    FButtonCaptions.emplace_back(button, caption);
    return button;
}

QWidget* TAppSettingsPage::CreateApplicationTab() {
    auto* tab = new QWidget(FTabs);
    auto* folderField = new QWidget(tab);
    FDataFolder = new QLineEdit(folderField);
    FDataFolder->setObjectName(QStringLiteral("edBasesDir"));
    // The path changes through the folder dialog and not by typing. Setting the text from code
    // still sends textChanged, so a chosen folder counts as an edit.
    FDataFolder->setReadOnly(true);
    FDataFolder->setToolTip(tr("A new data folder is used from the next start."));
    FDataFolder->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    FChooseDataFolder = new QToolButton(folderField);
    FChooseDataFolder->setObjectName(QStringLiteral("btnBasesDir"));
    FChooseDataFolder->setText(QStringLiteral("..."));
    connect(FChooseDataFolder, &QToolButton::clicked, this, &TAppSettingsPage::ChooseDataFolder);
    auto* folderRow = new QHBoxLayout(folderField);
    folderRow->setContentsMargins(0, 0, 0, 0);
    folderRow->addWidget(FDataFolder, 1);
    folderRow->addWidget(FChooseDataFolder);

    FLanguage = new QComboBox(tab);
    FLanguage->setObjectName(QStringLiteral("cbLanguage"));
    // Retranslate names the languages by position, so a code without a name would read past the
    // end of LanguageNames. A new language needs an entry in both lists, at the same place.
    Q_ASSERT(LanguageCodes().size() == int(std::size(LanguageNames)));
    for (const QString& code : LanguageCodes())
        FLanguage->addItem(QString(), code);

    QFormLayout* form = CreateForm(tab);
    AddRow(form, QT_TR_NOOP("Bases directory"), folderField);
    AddRow(form, QT_TR_NOOP("Language"), FLanguage);
    return tab;
}

// The display style only matters while samples are omitted; the count limits every result.
QWidget* TAppSettingsPage::CreateDisplayTab() {
    auto* tab = new QWidget(FTabs);
    FOmitSamples = new QGroupBox(tab);
    FOmitSamples->setObjectName(QStringLiteral("gbOmitSamples"));
    // Qt disables the children of an unchecked group box, so the style cannot be changed while
    // samples are not omitted. The box keeps its selection, and FieldValues still reads it.
    FOmitSamples->setCheckable(true);
    FDisplayStyle = new QComboBox(FOmitSamples);
    FDisplayStyle->setObjectName(QStringLiteral("cbDataDisplayStyle"));
    const auto [firstStyle, lastStyle] =
        FSession.Settings().SettingRange(QStringLiteral("DataDisplayStyle"));
    // Both ends of the range are included, and the style number is stored as item data. A range of
    // 1 to 3, for example, would give three items at indexes 0 to 2, so index and style must not
    // be mixed up.
    for (int style = firstStyle; style <= lastStyle; ++style)
        FDisplayStyle->addItem(QString(), style);
    FMaxMeasShow = new TCountSpinBox(tab);
    FMaxMeasShow->setObjectName(QStringLiteral("seMaxMeasShow"));
    // Any count can be typed; it is clamped to the setting's range once entered.
    FMaxMeasShow->setRange(0, std::numeric_limits<int>::max());
    FMaxMeasShow->setGroupSeparatorShown(true);
    // The clamp waits for Enter or the loss of focus. Clamping at every keystroke would change a
    // number while its first digits are being typed.
    connect(FMaxMeasShow, &QSpinBox::editingFinished, this, &TAppSettingsPage::ClampMaxMeasShow);

    QFormLayout* omitForm = CreateForm(FOmitSamples);
    AddRow(omitForm, QT_TR_NOOP("Data display style"), FDisplayStyle);
    auto* countRow = new QWidget(tab);
    QFormLayout* countForm = CreateForm(countRow);
    countForm->setContentsMargins(0, 0, 0, 0);
    AddRow(countForm, QT_TR_NOOP("Maximum number of measurements to show"), FMaxMeasShow);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(FOmitSamples);
    layout->addWidget(countRow);
    layout->addStretch();
    return tab;
}

QWidget* TAppSettingsPage::CreateEthernetTab() {
    auto* tab = new QWidget(FTabs);
    FDomain = new QLineEdit(tab);
    FDomain->setObjectName(QStringLiteral("edDefaultDomain"));
    FDomain->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    FFirstIP = new QLineEdit(tab);
    FFirstIP->setObjectName(QStringLiteral("edFirstIP"));
    FFirstIP->setMinimumWidth(fontMetrics().averageCharWidth() * 20);
    FPort = new QSpinBox(tab);
    FPort->setObjectName(QStringLiteral("sePort"));
    const auto [lowestPort, highestPort] =
        FSession.Settings().SettingRange(QStringLiteral("TCPDefaultPort"));
    // The limits come from the settings, so the spin box itself keeps the port within what they
    // accept.
    FPort->setRange(lowestPort, highestPort);

    QFormLayout* form = CreateForm(tab);
    AddRow(form, QT_TR_NOOP("Default Domain"), FDomain);
    AddRow(form, QT_TR_NOOP("First IP Address"), FFirstIP);
    AddRow(form, QT_TR_NOOP("Default Port"), FPort);
    return tab;
}

QWidget* TAppSettingsPage::CreateCurrentMeasurementsTab() {
    auto* tab = new QWidget(FTabs);
    FAskInterval = new QTimeEdit(tab);
    FAskInterval->setObjectName(QStringLiteral("teAskInterval"));
    // The format is chosen once, when the page is built. An interval of 1500 ms reads 00:00:01.500
    // with milliseconds and 00:00:01 without them.
    FAskInterval->setDisplayFormat(FSession.Settings().SwitchHsp ? QStringLiteral("hh:mm:ss.zzz")
                                                                 : QStringLiteral("hh:mm:ss"));
    connect(FAskInterval, &QTimeEdit::editingFinished, this,
            &TAppSettingsPage::ApplyEnteredAskInterval);
    FAverageMethod = new QComboBox(tab);
    FAverageMethod->setObjectName(QStringLiteral("cbAVGCalcMethod"));
    // The item data is the method's number, which is also its index in AverageMethodNames; a name
    // added there brings its own item.
    for (int method = 0; method < int(std::size(AverageMethodNames)); ++method)
        FAverageMethod->addItem(QString(), method);

    // Kept in the user's registry, not in the data folder, like the data folder's own place.
    FAlarmCommand = new QLineEdit(tab);
    FAlarmCommand->setObjectName(QStringLiteral("edAlarmCommand"));
    // The example shows only while the field is empty and is not part of its text, so it is never
    // stored as a command.
    FAlarmCommand->setPlaceholderText(QStringLiteral("/usr/local/bin/page-me --urgent"));
    // A command line with its arguments: room for it, where the other fields keep their size.
    FAlarmCommand->setMinimumWidth(FAlarmCommand->fontMetrics().averageCharWidth() * 60);

    QFormLayout* form = CreateForm(tab);
    AddRow(form, QT_TR_NOOP("Device asking interval"), FAskInterval);
    AddRow(form, QT_TR_NOOP("Method of calculating the average value"), FAverageMethod);
    AddRow(form, QT_TR_NOOP("Alarm command"), FAlarmCommand);
    return tab;
}

QWidget* TAppSettingsPage::CreatePrintoutTab() {
    auto* tab = new QWidget(FTabs);
    QFormLayout* form = CreateForm(tab);
    AddRow(form, QT_TR_NOOP("First Page Banner"), CreateBannerField(tab));
    return tab;
}

QWidget* TAppSettingsPage::CreateBannerField(QWidget* parent) {
    auto* field = new QWidget(parent);
    FBannerPicture = new QLabel(field);
    FBannerPicture->setObjectName(QStringLiteral("imgBanner"));
    FBannerPicture->setFixedSize(BannerPreviewSize);
    FBannerPicture->setAlignment(Qt::AlignCenter);
    FBannerPicture->setFrameShape(QFrame::StyledPanel);
    FBannerPathLabel = new QLabel(field);
    FBannerPathLabel->setObjectName(QStringLiteral("lblBannerPath"));
    FBannerPathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FOpenBanner = CreateButton(QStringLiteral("btnOpenBanner"), QT_TR_NOOP("Open..."), field);
    connect(FOpenBanner, &QPushButton::clicked, this, &TAppSettingsPage::OpenBanner);
    FDeleteBanner =
        CreateButton(QStringLiteral("btnDeleteBanner"), QT_TR_NOOP("Delete Banner"), field);
    // Only the path held by the page is cleared; the picture file stays, and the setting changes
    // on Save. The banner has no edit signal for TrackChanges to follow, so the mark is set by
    // hand here and in OpenBanner.
    connect(FDeleteBanner, &QPushButton::clicked, this, [this] {
        ShowBanner(QString(), nullptr);
        SetModified(true);
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FOpenBanner);
    buttons->addWidget(FDeleteBanner);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(field);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FBannerPicture);
    layout->addWidget(FBannerPathLabel);
    layout->addLayout(buttons);
    return field;
}

QLayout* TAppSettingsPage::CreateButtonRow() {
    FSave = CreateButton(QStringLiteral("btnSave"), QT_TR_NOOP("Save"), this);
    FDefault = CreateButton(QStringLiteral("btnDefault"), QT_TR_NOOP("Default"), this);
    FUndo = CreateButton(QStringLiteral("btnUndo"), QT_TR_NOOP("Undo"), this);
    connect(FSave, &QPushButton::clicked, this, &TAppSettingsPage::Save);
    connect(FDefault, &QPushButton::clicked, this, &TAppSettingsPage::LoadDefaults);
    connect(FUndo, &QPushButton::clicked, this, &TAppSettingsPage::Undo);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(FSave);
    row->addWidget(FDefault);
    row->addWidget(FUndo);
    return row;
}

// Every edit can be saved or undone; loading the fields clears the mark again.
void TAppSettingsPage::TrackChanges() {
    // These signals are sent for values set by code as well as by the user. Loading the fields
    // therefore raises the mark, and whoever loads them must set it as needed afterwards.
    auto changed = [this] { SetModified(true); };
    connect(FDataFolder, &QLineEdit::textChanged, this, changed);
    connect(FLanguage, &QComboBox::currentIndexChanged, this, changed);
    connect(FOmitSamples, &QGroupBox::toggled, this, changed);
    connect(FDisplayStyle, &QComboBox::currentIndexChanged, this, changed);
    connect(FMaxMeasShow, &QSpinBox::valueChanged, this, changed);
    connect(FDomain, &QLineEdit::textChanged, this, changed);
    connect(FFirstIP, &QLineEdit::textChanged, this, changed);
    connect(FPort, &QSpinBox::valueChanged, this, changed);
    connect(FAskInterval, &QTimeEdit::timeChanged, this, changed);
    connect(FAverageMethod, &QComboBox::currentIndexChanged, this, changed);
    connect(FAlarmCommand, &QLineEdit::textChanged, this, changed);
}

// Qt sends LanguageChange when a translator is installed or removed, so the switch made in Save
// comes back here and renews the captions.
void TAppSettingsPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

void TAppSettingsPage::Retranslate() {
    // The title is the page's caption in the navigation, so it comes from there.
    FTitle->setText(QStringLiteral("<h2>%1</h2>")
                        .arg(QCoreApplication::translate("TMainForm", "Settings").toHtmlEscaped()));
    for (int tab = 0; tab < FTabs->count(); ++tab)
        FTabs->setTabText(tab, tr(TabTitles[tab]));
    for (const auto& [label, caption] : FRowCaptions)
        label->setText(tr(caption));
    for (const auto& [button, caption] : FButtonCaptions)
        button->setText(tr(caption));
    FOmitSamples->setTitle(tr("Omit samples mode"));
    // Changing an item's text leaves the current index alone, so a new language does not mark the
    // page as edited.
    for (int language = 0; language < FLanguage->count(); ++language)
        FLanguage->setItemText(language, tr(LanguageNames[language]));
    // The name is looked up by the style number in the item data, because the range of styles need
    // not begin at 0.
    for (int style = 0; style < FDisplayStyle->count(); ++style)
        FDisplayStyle->setItemText(style,
                                   ReductionModeName(FDisplayStyle->itemData(style).toInt()));
    for (int method = 0; method < FAverageMethod->count(); ++method)
        FAverageMethod->setItemText(method, tr(AverageMethodNames[method]));
}

// The data folder and the alarm command are loaded here and not in LoadFields, which LoadDefaults
// also uses: defaults leave the chosen data folder as it is.
void TAppSettingsPage::LoadFromSettings() {
    FDataFolder->setText(FSession.Settings().NextDataFolder());
    FAlarmCommand->setText(FSession.Settings().AlarmCommand());
    LoadFields(FSession.Settings());
    // This comes last, since filling the fields has just raised the mark through TrackChanges.
    SetModified(false);
}

// The counterpart of FieldValues: a setting added to one of them belongs in the other too, or it
// would be shown without being saved, or saved without being shown.
void TAppSettingsPage::LoadFields(const TSettingValues& values) {
    SelectData(FLanguage, values.Language);
    FOmitSamples->setChecked(values.OmitSamplesMode);
    SelectData(FDisplayStyle, values.DataDisplayStyle);
    FMaxMeasShow->setValue(values.MaxMeasShow);
    FDomain->setText(values.TCPDefaultDomain);
    FFirstIP->setText(values.TCPFirstIP);
    FPort->setValue(values.TCPDefaultPort);
    ShowAskInterval(values.CMAskIntervalMS);
    SelectData(FAverageMethod, values.CMAVGCalcMethod);
    // Without a place for the error, a banner that does not load stays silent here; the user is
    // told only when choosing one.
    ShowBanner(values.PrintBannerPath, nullptr);
}

TSettingValues TAppSettingsPage::FieldValues() const {
    // Starting from the current settings keeps the values that have no field on this page; an
    // empty TSettingValues would reset them on Save.
    TSettingValues values = FSession.Settings();
    values.Language = FLanguage->currentData().toString();
    values.OmitSamplesMode = FOmitSamples->isChecked();
    values.DataDisplayStyle = FDisplayStyle->currentData().toInt();
    values.MaxMeasShow = FMaxMeasShow->value();
    values.TCPDefaultDomain = FDomain->text();
    values.TCPFirstIP = FFirstIP->text();
    values.TCPDefaultPort = FPort->value();
    values.CMAskIntervalMS = AskIntervalMs();
    values.CMAVGCalcMethod = FAverageMethod->currentData().toInt();
    values.PrintBannerPath = FBannerPath;
    return values;
}

// The Default button is left out, so defaults can be loaded at any time.
void TAppSettingsPage::SetModified(bool modified) {
    FSave->setEnabled(modified);
    FUndo->setEnabled(modified);
}

void TAppSettingsPage::Save() {
    // Save may come before the count field has reported the end of its editing, so the typed count
    // is brought into range here as well.
    ClampMaxMeasShow();
    TAppSettings& settings = FSession.Settings();
    // When a value is refused, the message is shown and nothing goes on to SaveSettings. The
    // fields keep what was typed and the mark stays, so the user can correct it and save again.
    try {
        settings.ChangeSettings(FieldValues());
        settings.SetAlarmCommand(FAlarmCommand->text());
    } catch (const EError& e) {
        QMessageBox::warning(this, QCoreApplication::applicationName(), e.Message());
        return;
    }
    // Saving reloads the fields.
    const QString nextDataFolder = FDataFolder->text();
    FSession.SaveSettings();
    // The devices, downloads and references of this run stay with the folder they were read
    // from: a new data folder is stored for the next start.
    settings.SetNextDataFolder(nextDataFolder);
    SwitchTranslation(*QCoreApplication::instance(), settings.Language);
    // The fields are loaded again to show the values as the settings hold them. The
    // SettingsChanged handler does not do this, since Save is still enabled at this point; this
    // call also clears the mark.
    LoadFromSettings();
}

// Only the fields change: the defaults take effect on Save, and Undo goes back to the stored
// settings. The alarm command is cleared separately because LoadFields does not cover it.
void TAppSettingsPage::LoadDefaults() {
    LoadFields(FSession.Settings().Defaults());
    FAlarmCommand->clear();
    SetModified(true);
}

// Reading the stored settings again also drops changes made for this run only, such as a reduction
// set through SetReduction. The fields are loaded explicitly because the SettingsChanged handler
// leaves an edited page alone.
void TAppSettingsPage::Undo() {
    FSession.ReloadSettings();
    LoadFromSettings();
}

void TAppSettingsPage::ChooseDataFolder() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Bases directory"), FDataFolder->text());
    // A cancelled dialog returns an empty string, and the folder shown stays.
    if (!folder.isEmpty())
        FDataFolder->setText(folder);
}

// A count already in range is set to itself, which sends no valueChanged and so does not mark the
// page as edited.
void TAppSettingsPage::ClampMaxMeasShow() {
    FMaxMeasShow->setValue(
        FSession.Settings().ClampSetting(MaxMeasShowSetting, FMaxMeasShow->value()));
}

// The settings decide which interval the entered time stands for, and the field then shows that
// result, so the user sees what a Save would store.
void TAppSettingsPage::ApplyEnteredAskInterval() {
    ShowAskInterval(FSession.Settings().EnteredAskInterval(AskIntervalMs()));
}

// The time of day serves as a duration counted from midnight: 00:01:30 gives 90000 ms.
int TAppSettingsPage::AskIntervalMs() const {
    return FAskInterval->time().msecsSinceStartOfDay();
}

// An interval the field cannot hold (a day or more) shows as its longest time.
void TAppSettingsPage::ShowAskInterval(int intervalMs) {
    // With Qt's default maximum of 23:59:59.999 the longest is 86399999 ms, so 90000000 ms (25
    // hours) shows as that. Unlimited, it would make an invalid QTime, which setTime ignores, and
    // the field would keep its former time.
    const int longest = FAskInterval->maximumTime().msecsSinceStartOfDay();
    FAskInterval->setTime(QTime::fromMSecsSinceStartOfDay(std::min(intervalMs, longest)));
}

void TAppSettingsPage::OpenBanner() {
    const QString path =
        QFileDialog::getOpenFileName(this, tr("First Page Banner"), QFileInfo(FBannerPath).path(),
                                     tr("Pictures (*.png *.bmp *.jpg *.jpeg)"));
    if (path.isEmpty())
        return;
    QString error;
    // The page takes the new path before the error is shown, so the message box appears over the
    // updated preview. A picture that fails to load is still an edit.
    ShowBanner(path, &error);
    SetModified(true);
    if (!error.isEmpty())
        QMessageBox::information(this, QCoreApplication::applicationName(), error);
}

// A file that does not load shows no picture, but its path stays to be saved.
void TAppSettingsPage::ShowBanner(const QString& path, QString* error) {
    // FBannerPath is what FieldValues saves; the label and the preview only show it, so a change
    // of the banner must go through this method.
    FBannerPath = path;
    const QImage picture = LoadPrintBanner(path, error);
    // Bounding by the picture's own size keeps small pictures from being enlarged: 200 x 50 stays
    // as it is. One of 1000 x 500 is bounded to 480 x 120, and keeping its proportions then gives
    // 240 x 120.
    const QSize shown = picture.size().boundedTo(BannerPreviewSize);
    FBannerPicture->setPixmap(picture.isNull()
                                  ? QPixmap()
                                  : QPixmap::fromImage(picture.scaled(shown, Qt::KeepAspectRatio,
                                                                      Qt::SmoothTransformation)));
    FBannerPathLabel->setText(path);
    // This goes by the path and not by the picture, so a banner whose file no longer loads can
    // still be removed.
    FDeleteBanner->setEnabled(!path.isEmpty());
}
