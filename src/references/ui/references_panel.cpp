/*
 * Lists the session's references in a tree and opens them as graphs in a tab widget shared with
 * other pages. A tree item carries its reference's file name as user data, and that name is the
 * key for the menu actions and for FGraphs, the record of open graphs. The constructor does not
 * fill the tree: it stays empty until Rebuild() runs, directly or through the library's Changed
 * signal. Graphs enter FGraphs in ShowReference() and must leave through CloseReferenceGraph(), or
 * the map would keep a pointer to a deleted tab.
 */
#include "references/ui/references_panel.h"

#include "graph/ui/graph_form.h"
#include "references/reference_library.h"
#include "references/ui/edit_reference_form.h"
#include "references/ui/ref_log_info_dialog.h"
#include "session/session.h"
#include "widgets/please_wait_form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

TReferencesPanel::TReferencesPanel(TSession& session, QTabWidget& tabs, QWidget* parent)
    : QWidget(parent), FSession(session), FTabs(tabs), FTree(new QTreeWidget(this)) {
    FTree->setObjectName(QStringLiteral("tvRefs"));
    FTree->setHeaderHidden(true);
    FTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FTree, &QTreeWidget::customContextMenuRequested, this, &TReferencesPanel::Menu);
    connect(FTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        ShowReference(item->data(0, Qt::UserRole).toString());
    });
    connect(&FSession.References(), &TReferenceLibrary::Changed, this, &TReferencesPanel::Rebuild);
    // The index may belong to a page that is no reference graph; then no entry matches and nothing
    // is closed here. The return inside the loop is needed because CloseReferenceGraph() erases
    // the entry the loop stands on.
    connect(&FTabs, &QTabWidget::tabCloseRequested, this, [this](int index) {
        for (const auto& [file, open] : FGraphs)
            if (FTabs.widget(index) == open.first)
                return CloseReferenceGraph(file);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FTree);
}

TReferencesPanel::~TReferencesPanel() = default;

void TReferencesPanel::Rebuild() {
    // Read before clear(), which deletes the items. The file name is kept rather than the item or
    // the display name, so the choice survives a renaming; when the reference is gone, no item is
    // made current.
    const QString current =
        FTree->currentItem() ? FTree->currentItem()->data(0, Qt::UserRole).toString() : QString();
    FTree->clear();
    for (const auto& reference : FSession.References().List()) {
        auto* item = new QTreeWidgetItem(FTree, {reference->settings.name});
        item->setData(0, Qt::UserRole, reference->fileName);
        item->setToolTip(
            0, QStringLiteral("%1\n%2").arg(reference->settings.description, reference->fileName));
        if (reference->fileName == current)
            FTree->setCurrentItem(item);
    }
}

void TReferencesPanel::Menu(const QPoint& at) {
    QTreeWidgetItem* item = FTree->itemAt(at);
    if (!item)
        return;
    const QString file = item->data(0, Qt::UserRole).toString();
    QMenu menu(this);
    QAction* show = menu.addAction(tr("Show"));
    QAction* edit = menu.addAction(tr("Edit..."));
    QAction* remove = menu.addAction(tr("Delete"));
    QAction* information = menu.addAction(tr("Information"));
    // The position is relative to the viewport, hence the mapping from there. A dismissed menu
    // returns null, which equals none of the actions.
    QAction* chosen = menu.exec(FTree->viewport()->mapToGlobal(at));
    if (chosen == show)
        ShowReference(file);
    else if (chosen == edit)
        EditReference(file);
    else if (chosen == remove)
        DeleteReference(file);
    else if (chosen == information)
        ShowReferenceInformation(file);
}

// The reference with its file's settings, channels and sample count read.
std::shared_ptr<TLogReference> TReferencesPanel::DetailedReference(const QString& fileName) {
    // A negative sampleCount marks a reference whose details are still to be read, so its file is
    // not read again once the count is known. The result is null both for an unknown file name and
    // for a failed read.
    std::shared_ptr<TLogReference> reference = FSession.References().Find(fileName);
    if (reference && reference->sampleCount < 0 && !FSession.References().ReadInfo(*reference))
        return nullptr;
    return reference;
}

TGraphForm* TReferencesPanel::ReferenceGraph(const QString& fileName) const {
    const auto open = FGraphs.find(fileName);
    return open == FGraphs.end() ? nullptr : open->second.first;
}

TGraphForm* TReferencesPanel::ShowReference(const QString& fileName) {
    // One tab for each file: a second request brings the open graph to the front without reading
    // the samples again.
    if (TGraphForm* open = ReferenceGraph(fileName)) {
        FTabs.setCurrentWidget(open);
        return open;
    }
    // Qt stacks override cursors, so each way out below must restore exactly once. The catch
    // branch does it before its message box, which would otherwise appear under the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TGraphForm* graph = nullptr;
    try {
        if (std::shared_ptr<TLogReference> reference = DetailedReference(fileName)) {
            auto samples =
                std::make_shared<TSampleBuffer>(FSession.References().Samples(*reference));
            graph = new TGraphForm(FSession.Settings().SwitchTest, &FTabs);
            if (PrepareGraph)
                PrepareGraph(*graph);
            graph->ShowReference(*reference, samples, FSession.References().NotesPath(*reference));
            // Recorded before the tab is added, so whatever reacts to the tab change already finds
            // the graph through ReferenceGraph().
            FGraphs[fileName] = {graph, reference};
            FTabs.addTab(graph, reference->settings.name);
            FTabs.setCurrentWidget(graph);
        }
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        QMessageBox::warning(this, QCoreApplication::applicationName(),
                             QString::fromUtf8(e.what()));
        return nullptr;
    }
    QApplication::restoreOverrideCursor();
    return graph;
}

// Does nothing for a file without an open graph, so DeleteReference() can call it without asking
// first.
void TReferencesPanel::CloseReferenceGraph(const QString& fileName) {
    const auto open = FGraphs.find(fileName);
    if (open == FGraphs.end())
        return;
    TGraphForm* graph = open->second.first;
    // removeTab() takes the page out but does not delete it, hence the delete that follows.
    FTabs.removeTab(FTabs.indexOf(graph));
    delete graph;
    // Erased last: the entry holds a share of the reference, which therefore outlives the graph
    // showing it.
    FGraphs.erase(open);
}

void TReferencesPanel::CloseGraphsOf(const QString& serialNo, const QString& logName) {
    // The names are collected first because closing a graph erases its entry from FGraphs, which
    // would break the iteration below. With logs A and B of one device open, an empty logName
    // collects both, while "A" collects only the first.
    QStringList closing;
    for (const auto& [file, open] : FGraphs) {
        const TRefOriginData& origin = open.second->origin;
        if (origin.deviceSerial == serialNo && (logName.isEmpty() || origin.logName == logName))
            closing << file;
    }
    for (const QString& file : closing)
        CloseReferenceGraph(file);
}

bool TReferencesPanel::CreateReference(TGroupLog& log, const TSampleBuffer& samples,
                                       TGraphForm& source) {
    // An empty chart has no points to take, so the dialog is not even shown.
    if (source.Chart().IsEmpty())
        return false;
    const TDateTime now = NowDateTime();
    TEditReferenceForm dialog(
        true,
        QStringLiteral("Ref %1").arg(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), now)),
        QString(), this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const TChartMan& chart = source.Chart();
    TReferenceRequest request;
    request.name = dialog.Name();
    request.description = dialog.Description();
    // Only channels shown in the chart go into the reference; hidden ones are left out for either
    // source of data.
    for (int i = 0; i < chart.ChannelCount(); ++i)
        if (chart.Shown(i))
            request.channelIds << source.Source().Channels.Item(i)->ID();
    // The visible range may reach past the data, so it is cut to the points that exist. With 1000
    // points, a view from -5 to 1200 gives 0 to 999, the same as all data, and a view from 200 to
    // 300 stays as it is. Both ends are inclusive.
    request.first = dialog.FromCurrentView() ? std::max(chart.Visible().from, 0) : 0;
    request.last = dialog.FromCurrentView() ? std::min(chart.Visible().to, chart.Points() - 1)
                                            : chart.Points() - 1;
    request.groupSize = chart.GroupSize();
    auto* wait = new TPleaseWaitForm(window());
    wait->show();
    // Create() runs on this thread, so the window is disabled for its duration. The one round of
    // events lets the wait window appear, and leaving out user input keeps clicks from starting
    // something else before the work begins.
    window()->setEnabled(false);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::shared_ptr<TLogReference> created;
    QString error;
    // The exception is caught here so that the window is enabled again and the wait window closed
    // after a failure too.
    try {
        created = FSession.References().Create(log, samples, request);
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    window()->setEnabled(true);
    wait->close();
    // Failure comes in two forms: an exception leaves its text in error, while a null result
    // leaves it empty and gets the general message.
    if (!created) {
        QMessageBox::warning(this, QCoreApplication::applicationName(),
                             error.isEmpty() ? tr("The reference could not be created.") : error);
        return false;
    }
    if (dialog.ShowAfterCreation())
        ShowReference(created->fileName);
    return true;
}

void TReferencesPanel::EditReference(const QString& fileName) {
    // Name and description are part of the settings the list already holds, so Find() is enough
    // and the file's details are not read.
    std::shared_ptr<TLogReference> reference = FSession.References().Find(fileName);
    if (!reference)
        return;
    TEditReferenceForm dialog(false, reference->settings.name, reference->settings.description,
                              this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        FSession.References().Edit(*reference, dialog.Name(), dialog.Description());
    } catch (const std::exception& e) {
        QMessageBox::warning(this, QCoreApplication::applicationName(),
                             QString::fromUtf8(e.what()));
    }
}

void TReferencesPanel::DeleteReference(const QString& fileName) {
    // No is the default button, so pressing Enter by habit deletes nothing.
    const auto answer =
        QMessageBox::question(this, QCoreApplication::applicationName(),
                              tr("Are you sure you want to delete the selected reference?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // Its graph goes first: the window reads the file it shows.
    CloseReferenceGraph(fileName);
    // Handles events still queued after the graph closed before the file is deleted.
    QCoreApplication::processEvents();
    QString error;
    // Delete() reports failure through its result and the error text, which is shown under the
    // file name.
    if (!FSession.References().Delete(fileName, &error)) {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                        tr("Unable to delete \"%1\" file.").arg(fileName) +
                            QStringLiteral("\n\r\n\r\"%1\"").arg(error),
                        QMessageBox::Ok, this);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
    }
}

// Reads the details first when they are missing; without them no dialog opens.
void TReferencesPanel::ShowReferenceInformation(const QString& fileName) {
    if (std::shared_ptr<TLogReference> reference = DetailedReference(fileName))
        TRefLogInfoDialog(*reference, this).exec();
}
