/*
 * Lets the user pick an export folder and checks the choice in three stages. While browsing,
 * UpdateImportButton enables the button by IsDeviceDir; accept() then keeps the dialog open if the
 * folder is missing; after it closes, Choose applies ImportFolderProblem, which has the last word.
 */
#include "import/ui/import_folder_dialog.h"

#include "import/folder_recognition.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTimer>

namespace {

// Log folders are never offered: an import takes a device's whole export.
class TNoLogFolders : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // Row and parent belong to the source model, so the name is read there, not through the proxy.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        return !IsLogFolderName(index.data().toString());
    }
};

} // namespace

TImportFolderDialog::TImportFolderDialog(QWidget* parent, const QString& initialFolder)
    : QFileDialog(parent, tr("Choose a directory with new measurements."), initialFolder) {
    setObjectName(QStringLiteral("ImportFolderDialog"));
    // The proxy model and the button lookup need Qt's own widgets, which a native dialog does not
    // have, so this comes first.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::ShowDirsOnly);
    setOption(QFileDialog::ReadOnly); // no folders are made here
    setFileMode(QFileDialog::Directory);
    setLabelText(QFileDialog::Accept, tr("Import"));
    setProxyModel(new TNoLogFolders(this));
    // The dialog sets its button after each change; ours comes after it.
    connect(this, &QFileDialog::currentChanged, this, [this](const QString& folder) {
        QTimer::singleShot(0, this, [this, folder] { UpdateImportButton(folder); });
    });
    connect(this, &QFileDialog::directoryEntered, this, [this](const QString& folder) {
        QTimer::singleShot(0, this, [this, folder] { UpdateImportButton(folder); });
    });
    // The starting folder is checked too, without waiting for the user to move.
    QTimer::singleShot(0, this, [this] { UpdateImportButton(directory().absolutePath()); });
}

// Setting the label to "Import" changes only the text; the button is still found under its
// standard role, Open. Callers must expect null.
QPushButton* TImportFolderDialog::ImportButton() const {
    const auto* box = findChild<QDialogButtonBox*>();
    return box ? box->button(QDialogButtonBox::Open) : nullptr;
}

// The path length is not tested here, so Choose can still refuse a folder for which the button was
// enabled.
void TImportFolderDialog::UpdateImportButton(const QString& folder) {
    if (QPushButton* button = ImportButton())
        button->setEnabled(IsDeviceDir(folder));
}

void TImportFolderDialog::accept() {
    const QStringList chosen = selectedFiles();
    const QString folder = chosen.isEmpty() ? directory().absolutePath() : chosen.first();
    if (!QFileInfo(folder).isDir()) {
        QMessageBox::information(this, QString(), tr("Selected directory does not exists!"));
        return;
    }
    QFileDialog::accept();
}

QString TImportFolderDialog::Choose(QWidget* parent, const QString& initialFolder) {
    TImportFolderDialog dialog(parent, initialFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The path is cleaned before the check, so the folder returned is exactly the one that passed.
    // A cancelled dialog returns empty above without a message.
    const QString folder = QDir::cleanPath(dialog.selectedFiles().first());
    if (const QString problem = ImportFolderProblem(folder); !problem.isEmpty()) {
        QMessageBox::information(parent, QString(), problem);
        return {};
    }
    return folder;
}
