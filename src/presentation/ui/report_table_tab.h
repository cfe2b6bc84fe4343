#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QTableView;
class TAppSettings;
class TGroupLog;
class TReportTableModel;
class TSampleBuffer;
class TTranslatedTexts;
struct SelectionInfo;
struct TReportHeading;

// The report's "Table" tab: the generated samples in a grid, "Print..." and "&Export to
// file...". The wheel over the grid moves the current row.
class TReportTableTab : public QWidget {
    Q_OBJECT
public:
    TReportTableTab(const TAppSettings& settings, QWidget* parent = nullptr);
    ~TReportTableTab() override;

    // The log's generated samples of the selection, in the grid and ready to print or export.
    void ShowResult(const TGroupLog& log, const SelectionInfo& selection,
                    std::shared_ptr<const TSampleBuffer> samples);
    // Makes the row current, fetching the rows up to it; a row past the result is ignored.
    void ShowRow(int row);

    // Writes the generated result as CSV (the file of "&Export to file..."); false with the
    // reason in a message box.
    bool ExportCsv(const QString& path);
    // The name "&Export to file..." offers: serial, group and range of the generated report.
    QString DefaultCsvName() const;
    // The generated report as pages on a printer or PDF writer, behind the please-wait window;
    // returns the number of pages.
    int PrintOn(QPagedPaintDevice& device);

    QTableView* Grid() const { return FGrid; }
    TReportTableModel* Model() const { return FModel; }
    QPushButton* ExportButton() const { return FExport; }
    QPushButton* PrintButton() const { return FPrint; }
    QLabel* ReportLabel() const { return FReportLabel; }

signals:
    // The current row of the grid changed.
    void RowChosen(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SizeColumns();
    void AskExportFile();
    void AskPrinter();
    QList<int> GridColumnWidths() const;

    const TAppSettings& FSettings;
    TTranslatedTexts* FTexts;
    std::unique_ptr<TReportHeading> FHeading;
    QPushButton* FPrint;
    QPushButton* FExport;
    QLabel* FReportLabel;
    TReportTableModel* FModel;
    QTableView* FGrid;
};
