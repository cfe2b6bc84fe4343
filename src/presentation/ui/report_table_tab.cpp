/*
 * Shows a generated report in a grid and lets the user print it or export it as CSV. Showing a
 * result stores the heading, fills the model, sizes the columns and enables the two buttons;
 * printing and naming the export file read that heading, so they must come after it. The grid
 * holds only the rows fetched so far, so code that moves to a row fetches more until the row
 * exists. The CSV text is made from the model's whole buffer instead.
 */
#include "presentation/ui/report_table_tab.h"

#include "common/errors.h"
#include "presentation/csv_export.h"
#include "presentation/sample_texts.h"
#include "presentation/ui/print_banner.h"
#include "presentation/ui/report_print.h"
#include "presentation/ui/report_table_model.h"
#include "store/app_settings.h"
#include "store/device.h"
#include "widgets/please_wait_form.h"
#include "widgets/saved_file_question.h"
#include "widgets/translated_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QWheelEvent>

TReportTableTab::TReportTableTab(const TAppSettings& settings, QWidget* parent)
    : QWidget(parent), FSettings(settings), FTexts(new TTranslatedTexts(this, "TReportTableTab")),
      FPrint(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Print..."))),
      FExport(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("&Export to file..."))),
      FReportLabel(new QLabel(this)), FModel(new TReportTableModel(this)),
      FGrid(new QTableView(this)) {
    setObjectName(QStringLiteral("tsTable"));
    FPrint->setObjectName(QStringLiteral("btnPrint"));
    FExport->setObjectName(QStringLiteral("btnExport"));
    FTexts->Text(FExport, QT_TR_NOOP("Export prepared data to CSV file"),
                 [this](const QString& text) { FExport->setToolTip(text); });
    // Both wait for a generated report.
    FPrint->setEnabled(false);
    FExport->setEnabled(false);
    connect(FExport, &QPushButton::clicked, this, &TReportTableTab::AskExportFile);
    connect(FPrint, &QPushButton::clicked, this, &TReportTableTab::AskPrinter);
    FReportLabel->setObjectName(QStringLiteral("lblReport"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FPrint);
    buttons->addWidget(FExport);
    buttons->addSpacing(12);
    buttons->addWidget(FReportLabel, 1);
    FGrid->setObjectName(QStringLiteral("dbgrReport"));
    FGrid->setModel(FModel);
    // Must follow setModel, which gives the view its selection model. Mouse, keyboard, wheel and
    // ShowRow changes all reach RowChosen through this one signal; the row is -1 when there is no
    // current index.
    connect(FGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { emit RowChosen(current.row()); });
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    // Wheel events arrive at the viewport, not at the table view itself, so the filter is
    // installed there.
    FGrid->viewport()->installEventFilter(this);
    // The hidden vertical header still governs the row heights.
    FGrid->verticalHeader()->setDefaultSectionSize(FGrid->fontMetrics().height() + 6);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(FGrid, 1);
}

TReportTableTab::~TReportTableTab() = default;

// The grid's wheel moves the current row: one record a notch, ten with Ctrl held.
bool TReportTableTab::eventFilter(QObject* watched, QEvent* event) {
    // An empty model is left to the default handling; below, the clamp needs an upper bound of at
    // least 0.
    if (watched != FGrid->viewport() || event->type() != QEvent::Wheel || FModel->rowCount() == 0)
        return QWidget::eventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    // A notch is 120 units, and turning towards the user is negative, hence the sign change: -240
    // with Ctrl held gives 2 * 10, moving from row 5 to row 25.
    const int notches = -wheel->angleDelta().y() / 120;
    const int step = wheel->modifiers() & Qt::ControlModifier ? 10 : 1;
    const int current = std::max(FGrid->currentIndex().row(), 0);
    int row = current + notches * step;
    // Fetches until the target row is loaded or the result is exhausted; otherwise the clamp would
    // stop at the last fetched row.
    while (row >= FModel->rowCount() && FModel->canFetchMore(QModelIndex()))
        FModel->fetchMore(QModelIndex());
    row = std::clamp(row, 0, FModel->rowCount() - 1);
    FGrid->setCurrentIndex(FModel->index(row, std::max(FGrid->currentIndex().column(), 0)));
    // Consumes the event, so the view does not scroll by itself as well.
    return true;
}

// Needs a log whose ParentGroup and ParentDevice are set, as both names go into the label.
void TReportTableTab::ShowResult(const TGroupLog& log, const SelectionInfo& selection,
                                 std::shared_ptr<const TSampleBuffer> samples) {
    FHeading = std::make_unique<TReportHeading>(TReportHeading::Of(log, selection));
    QList<TCommonChannel> channels;
    for (const TChannel* channel : log.Channels)
        channels << *channel;
    // Must come before SizeColumns, which reads the new column count and titles from the model.
    FModel->SetResult(std::move(samples), ReportColumnTitles(log), channels);
    SizeColumns();
    const TGroup* group = log.ParentGroup;
    // The three-argument arg fills all places in one pass, so a name that itself contains "%1"
    // stays as it is.
    FReportLabel->setText(tr("Report") + QStringLiteral(":   %1 » %2 » %3")
                                             .arg(group->ParentDevice->Name(), group->Name(),
                                                  tr("Log %1").arg(log.GetShortName())));
    // Enabled only now that FHeading exists, since the print and export handlers dereference it.
    FExport->setEnabled(true);
    FPrint->setEnabled(true);
}

namespace {
constexpr int MaxTitleWidth = 480;
} // namespace

void TReportTableTab::SizeColumns() {
    FGrid->resizeColumnToContents(0);
    // The time column is measured from a sample text of full length, so its width does not depend
    // on the rows loaded.
    FGrid->setColumnWidth(1, std::max(125, FGrid->fontMetrics().horizontalAdvance(
                                               QStringLiteral("0000-00-00 00:00:00.0")) +
                                               16));
    // The channel columns share what the two fixed ones leave, each at least as wide as its
    // title (up to a limit; a longer one is elided at its end).
    const int channelColumns = FModel->columnCount() - 2;
    if (channelColumns > 0) {
        // A viewport of 1000 with fixed columns of 60 and 140 leaves 770 after the reserve of 30;
        // seven channels get 110 each.
        const int width =
            (FGrid->viewport()->width() - FGrid->columnWidth(0) - FGrid->columnWidth(1) - 30) /
            channelColumns;
        const QFontMetrics header = FGrid->horizontalHeader()->fontMetrics();
        for (int column = 2; column < FModel->columnCount(); ++column) {
            const int title =
                header.horizontalAdvance(FModel->headerData(column, Qt::Horizontal).toString()) +
                2 * header.averageCharWidth() + 8;
            // With a share of 110, a title needing 200 gets 200 and one needing 600 gets 480. In a
            // narrow window the share may even be negative, and 60 is then the floor.
            FGrid->setColumnWidth(column, std::max({width, 60, std::min(title, MaxTitleWidth)}));
        }
    }
}

// Loads rows up to the wanted one first, as an index exists only for fetched rows. A row beyond
// the result leaves the current row unchanged. A change of row emits RowChosen in turn.
void TReportTableTab::ShowRow(int row) {
    while (row >= FModel->rowCount() && FModel->canFetchMore(QModelIndex()))
        FModel->fetchMore(QModelIndex());
    if (row < FModel->rowCount())
        FGrid->setCurrentIndex(FModel->index(row, std::max(FGrid->currentIndex().column(), 0)));
}

// Takes the widths as they stand on screen, including columns the user has dragged.
QList<int> TReportTableTab::GridColumnWidths() const {
    QList<int> widths;
    for (int column = 0; column < FModel->columnCount(); ++column)
        widths << FGrid->columnWidth(column);
    return widths;
}

void TReportTableTab::AskPrinter() {
    QPrinter printer(QPrinter::HighResolution);
    // Puts the painter's origin at the corner of the paper instead of the printable area, so
    // margins count from the paper's edge.
    printer.setFullPage(true);
    printer.setDocName(FHeading->TaskTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintOn(printer);
}

// A banner that fails to load is reported, and printing goes on with the image returned. The
// message comes before the window is disabled, so the user can still answer it.
int TReportTableTab::PrintOn(QPagedPaintDevice& device) {
    QString bannerError;
    const QImage banner = LoadPrintBanner(FSettings.PrintBannerPath, &bannerError);
    if (!bannerError.isEmpty())
        QMessageBox::information(this, QCoreApplication::applicationName(), bannerError);
    auto* wait = new TPleaseWaitForm(window(), 300);
    wait->show();
    // The drawing runs in this thread and processes events in between. Disabling the window keeps
    // the user from starting another print or replacing the result that the model is being read
    // from.
    window()->setEnabled(false);
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    // The window keeps painting (the ring turns) while the pages are drawn.
    auto keepAlive = [&sinceEvents](const QString&) {
        // Progress messages can come in quick succession; handling events only after more than 50
        // ms keeps that work from slowing the drawing.
        if (sinceEvents.elapsed() > 50) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sinceEvents.restart();
        }
    };
    const int pages = PrintReport(device, *FModel, GridColumnWidths(), *FHeading, banner,
                                  NowDateTime(), keepAlive);
    window()->setEnabled(true);
    wait->close();
    return pages;
}

// Requires an earlier ShowResult, because the name is built from the heading's serial number,
// group and time span.
QString TReportTableTab::DefaultCsvName() const {
    return DefaultCsvFileName(FHeading->serialNo, FHeading->groupNum, FHeading->start,
                              FHeading->end);
}

void TReportTableTab::AskExportFile() {
    const QString chosen = QFileDialog::getSaveFileName(this, tr("Exporting prepared data..."),
                                                        QDir::current().filePath(DefaultCsvName()),
                                                        tr("CSV File (*.csv)"));
    if (chosen.isEmpty())
        return;
    // The path with its extension settled is used both for writing and for the offer to open, so
    // both mean the same file.
    const QString path = WithCsvExtension(chosen);
    if (ExportCsv(path))
        OfferToOpenSavedFile(this, path);
}

// Returns false silently when there is no result, and after a warning when EFileError is thrown;
// other exceptions pass to the caller. True means the write finished without an exception.
bool TReportTableTab::ExportCsv(const QString& path) {
    const TSampleBuffer* buffer = FModel->Buffer();
    if (!buffer)
        return false;
    try {
        WriteCsvFile(path, CsvText(*buffer, FModel->Titles(), UserDecimalSeparator()));
        return true;
    } catch (const EFileError& e) {
        QMessageBox::warning(this, QCoreApplication::applicationName(), e.Message());
        return false;
    }
}
