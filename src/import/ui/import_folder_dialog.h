#pragma once

#include <QFileDialog>

// "Choose a directory with new measurements.": a folder chooser that hides log folders, whose
// "Import" button takes only a folder that a controller exported, and that says so when a typed
// folder does not exist.
class TImportFolderDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit TImportFolderDialog(QWidget* parent, const QString& initialFolder = QString());

    // The folder to import after the checks of a chosen one; empty when there is none (a
    // message told why).
    static QString Choose(QWidget* parent, const QString& initialFolder);
    QPushButton* ImportButton() const;

public slots:
    void accept() override;

private:
    void UpdateImportButton(const QString& folder);
};
