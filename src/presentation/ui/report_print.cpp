/*
 * Turns a report model and its heading into a print job for TPrintGrid. TReportHeading::Of gathers
 * the values for the page header and job title from the log and the selection, so that printing
 * needs neither of them again. PrintReport fills a grid with the heading lines and the columns,
 * then Render fetches the text of each cell from the model through a callback.
 */
#include "presentation/ui/report_print.h"

#include "common/time_range_text.h"
#include "presentation/ui/print_grid.h"
#include "presentation/ui/report_table_model.h"
#include "store/device.h"

#include <QCoreApplication>
#include <QTransform>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("ReportPrint", text);
}

QString RangeText(TDateTime start, TDateTime end) {
    TTimeRangeOptions options;
    options.tenths = true;
    options.between = QStringLiteral(" ... ");
    // A fixed point, whatever separator the table cells use.
    options.decimalSeparator = QLatin1Char('.');
    return TimeRangeText(start, end, options);
}

void AddHeading(TPrintGrid& grid, const TReportHeading& heading, TDateTime printedOn) {
    grid.AddLine(true, 0,
                 Tr(QT_TRANSLATE_NOOP("ReportPrint", "Report of log number")) +
                     QStringLiteral(" %1 (%2 - ").arg(heading.logShortName, heading.serialNo) +
                     Tr(QT_TRANSLATE_NOOP("ReportPrint", "Group")) +
                     QStringLiteral(" %1)").arg(heading.groupNum + 1),
                 12, true, Qt::AlignLeft);
    // Also in row 0, so the print time stands at the right on the same line as the title.
    grid.AddLine(true, 0,
                 Tr(QT_TRANSLATE_NOOP("ReportPrint", "Printed on")) + QLatin1Char(' ') +
                     FormatDateTime(QStringLiteral("yyyy.mm.dd hh:nn"), printedOn),
                 8, false, Qt::AlignRight);
    // Rows are counted as lines are added: without a description the time range moves up to row 1
    // and leaves no gap.
    int row = 1;
    if (!heading.description.trimmed().isEmpty())
        grid.AddLine(true, row++,
                     Tr(QT_TRANSLATE_NOOP("ReportPrint", "Description")) + QStringLiteral(": ") +
                         heading.description,
                     8, true, Qt::AlignLeft);
    grid.AddLine(true, row++,
                 Tr(QT_TRANSLATE_NOOP("ReportPrint", "Time range")) + QStringLiteral(": ") +
                     RangeText(heading.start, heading.end),
                 8, true, Qt::AlignLeft);
    // Holds just a blank, which keeps one line's height free between the heading and the table.
    grid.AddLine(true, row, QStringLiteral(" "), 8, false, Qt::AlignLeft);
    grid.AddLine(false, 0, Tr(QT_TRANSLATE_NOOP("ReportPrint", "End of report")), 8, true,
                 Qt::AlignLeft);
}

// A banner higher than wide is turned a quarter clockwise.
QImage Upright(const QImage& banner) {
    // A picture of 300 by 900 becomes 900 by 300, and a square one stays as it is.
    return banner.height() > banner.width() ? banner.transformed(QTransform().rotate(90)) : banner;
}

} // namespace

TReportHeading TReportHeading::Of(const TGroupLog& log, const SelectionInfo& generated) {
    TReportHeading heading;
    heading.logShortName = log.GetShortName();
    heading.serialNo = log.ParentGroup->ParentDevice->SerialNo();
    heading.groupNum = log.ParentGroup->Num();
    heading.logNum = log.Num();
    heading.description = log.LogDesc();
    heading.start = generated.start;
    heading.end = generated.end;
    heading.firstId = generated.firstId;
    heading.lastId = generated.lastId;
    return heading;
}

// The group number is stored one lower than it is shown, the log number as shown: groupNum 0 and
// logNum 3 give "G1:L3".
QString TReportHeading::TaskTitle() const {
    return QStringLiteral("%1 - %2 G%3:L%4 (%5-%6)")
        .arg(QCoreApplication::applicationName(), serialNo)
        .arg(groupNum + 1)
        .arg(logNum)
        .arg(firstId)
        .arg(lastId);
}

int PrintReport(QPagedPaintDevice& device, const TReportTableModel& model,
                const QList<int>& columnWidths, const TReportHeading& heading, const QImage& banner,
                TDateTime printedOn, const std::function<void(const QString&)>& progress) {
    // A new grid for each job, so no heading lines of an earlier one are left in it.
    TPrintGrid grid;
    grid.PageText = Tr(QT_TRANSLATE_NOOP("ReportPrint", "Page"));
    grid.OnProgress = progress;
    if (!banner.isNull())
        grid.Banner = Upright(banner);
    AddHeading(grid, heading, printedOn);
    QList<TPrintColumn> columns;
    // A column without an entry in columnWidths gets 64. Vertical flags are masked off, since the
    // grid centres its cells vertically by itself.
    for (int column = 0; column < model.columnCount(); ++column)
        columns << TPrintColumn{
            model.headerData(column, Qt::Horizontal).toString(), columnWidths.value(column, 64),
            Qt::Alignment(model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt()) &
                Qt::AlignHorizontal_Mask};
    // TotalRows and not rowCount, which counts just the rows the view has fetched so far, perhaps
    // 1000 of 2500. The callback holds a reference, so the model must keep its result until Render
    // returns.
    return grid.Render(device, columns, model.TotalRows(),
                       [&model](int row, int column) { return model.Text(row, column); });
}
