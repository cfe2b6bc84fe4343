#pragma once

#include <QWidget>

class QPushButton;
class TTranslatedTexts;

// What the report page shows instead of an empty logs tree: where to begin when no device is
// registered. The window acts on the panel's requests.
class TFirstRunPanel : public QWidget {
    Q_OBJECT
public:
    explicit TFirstRunPanel(QWidget* parent = nullptr);

    QPushButton* AddDeviceButton() const { return FAddDevice; }
    QPushButton* ImportButton() const { return FImport; }
    QPushButton* DemoButton() const { return FDemo; }

signals:
    void AddDeviceRequested();
    void ImportRequested();
    void DemoRequested();

private:
    TTranslatedTexts* FTexts;
    QPushButton* FAddDevice;
    QPushButton* FImport;
    QPushButton* FDemo;
};
