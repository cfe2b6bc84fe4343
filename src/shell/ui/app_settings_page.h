#pragma once

#include <QWidget>
#include <utility>
#include <vector>

class QAbstractButton;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimeEdit;
class QToolButton;
class TSession;
struct TSettingValues;

// "Configuration" → "Settings": the application settings in tabs, with "Save", "Default" and
// "Undo". Values go into the settings through the rules of their descriptors, so the page takes
// what "quorvel-cli settings set" takes. The tabs "Application" and "Ethernet" are hidden; their
// fields still load and save.
class TAppSettingsPage : public QWidget {
    Q_OBJECT
public:
    TAppSettingsPage(TSession& session, QWidget* parent = nullptr);

    // Shows the session's settings as they are now; nothing is left to save or undo.
    void LoadFromSettings();

    QTabWidget* Tabs() const { return FTabs; }
    QLineEdit* DataFolderEdit() const { return FDataFolder; }
    QToolButton* DataFolderButton() const { return FChooseDataFolder; }
    QComboBox* LanguageBox() const { return FLanguage; }
    QGroupBox* OmitSamplesBox() const { return FOmitSamples; }
    QComboBox* DisplayStyleBox() const { return FDisplayStyle; }
    QSpinBox* MaxMeasShowBox() const { return FMaxMeasShow; }
    QLineEdit* DomainEdit() const { return FDomain; }
    QLineEdit* FirstIPEdit() const { return FFirstIP; }
    QSpinBox* PortBox() const { return FPort; }
    QTimeEdit* AskIntervalEdit() const { return FAskInterval; }
    QComboBox* AverageMethodBox() const { return FAverageMethod; }
    QLineEdit* AlarmCommandEdit() const { return FAlarmCommand; }
    QLabel* BannerPicture() const { return FBannerPicture; }
    QLabel* BannerPathLabel() const { return FBannerPathLabel; }
    QPushButton* OpenBannerButton() const { return FOpenBanner; }
    QPushButton* DeleteBannerButton() const { return FDeleteBanner; }
    QPushButton* SaveButton() const { return FSave; }
    QPushButton* DefaultButton() const { return FDefault; }
    QPushButton* UndoButton() const { return FUndo; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* CreateApplicationTab();
    QWidget* CreateDisplayTab();
    QWidget* CreateEthernetTab();
    QWidget* CreateCurrentMeasurementsTab();
    QWidget* CreatePrintoutTab();
    QWidget* CreateBannerField(QWidget* parent);
    QLayout* CreateButtonRow();
    QFormLayout* CreateForm(QWidget* parent);
    void AddRow(QFormLayout* form, const char* caption, QWidget* field);
    QPushButton* CreateButton(const QString& name, const char* caption, QWidget* parent);
    void TrackChanges();
    void Retranslate();

    void LoadFields(const TSettingValues& values);
    TSettingValues FieldValues() const;
    void SetModified(bool modified);
    void Save();
    void LoadDefaults();
    void Undo();

    void ChooseDataFolder();
    void ClampMaxMeasShow();
    void ApplyEnteredAskInterval();
    int AskIntervalMs() const;
    void ShowAskInterval(int intervalMs);
    void OpenBanner();
    // Shows the banner of path; error receives why a file does not load.
    void ShowBanner(const QString& path, QString* error);

    TSession& FSession;
    QString FBannerPath;
    // Texts set again at every language change, untranslated.
    std::vector<std::pair<QLabel*, const char*>> FRowCaptions;
    std::vector<std::pair<QAbstractButton*, const char*>> FButtonCaptions;

    QLabel* FTitle;
    QTabWidget* FTabs;
    QLineEdit* FDataFolder = nullptr;
    QLineEdit* FAlarmCommand = nullptr;
    QToolButton* FChooseDataFolder = nullptr;
    QComboBox* FLanguage = nullptr;
    QGroupBox* FOmitSamples = nullptr;
    QComboBox* FDisplayStyle = nullptr;
    QSpinBox* FMaxMeasShow = nullptr;
    QLineEdit* FDomain = nullptr;
    QLineEdit* FFirstIP = nullptr;
    QSpinBox* FPort = nullptr;
    QTimeEdit* FAskInterval = nullptr;
    QComboBox* FAverageMethod = nullptr;
    QLabel* FBannerPicture = nullptr;
    QLabel* FBannerPathLabel = nullptr;
    QPushButton* FOpenBanner = nullptr;
    QPushButton* FDeleteBanner = nullptr;
    QPushButton* FSave = nullptr;
    QPushButton* FDefault = nullptr;
    QPushButton* FUndo = nullptr;
};
