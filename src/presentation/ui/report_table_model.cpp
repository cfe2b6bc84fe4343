/*
 * Serves a shared, read-only sample buffer to a table view and makes the text of a cell only when
 * it is asked for. SetResult swaps buffer, titles and channels together within a model reset and
 * starts again with no rows fetched. The view then calls canFetchMore and fetchMore, which raise
 * FFetched, the row count it sees. CellText serves both the view and the print, so the two show
 * the same text.
 */
#include "presentation/ui/report_table_model.h"

#include "presentation/sample_texts.h"

#include <QColor>
#include <cmath>

namespace {

const QColor EvenRowColour(240, 247, 255);

} // namespace

TReportTableModel::TReportTableModel(QObject* parent)
    : QAbstractTableModel(parent), FDecimalSeparator(UserDecimalSeparator()) {}

void TReportTableModel::SetResult(std::shared_ptr<const TSampleBuffer> buffer,
                                  const QStringList& titles,
                                  const QList<TCommonChannel>& channels) {
    beginResetModel();
    FBuffer = std::move(buffer);
    FTitles = titles;
    FChannels = channels;
    // Read once per result, so all its cells use the same separator.
    FDecimalSeparator = UserDecimalSeparator();
    FFetched = 0;
    endResetModel();
}

int TReportTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FFetched;
}

int TReportTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FTitles.size());
}

bool TReportTableModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && FBuffer && FFetched < FBuffer->Rows().size();
}

void TReportTableModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    // A result of 2500 rows arrives as 1000, 1000 and 500. canFetchMore has made sure that at
    // least one row is left, so the inclusive range announced below is not empty.
    const int more = std::min<int>(FetchChunk, static_cast<int>(FBuffer->Rows().size()) - FFetched);
    beginInsertRows(QModelIndex(), FFetched, FFetched + more - 1);
    FFetched += more;
    endInsertRows();
}

QString TReportTableModel::CellText(const TSampleRow& row, int column) const {
    if (column == 0)
        return QString::number(row.id);
    if (column == 1)
        return SampleTimeText(ParseTimeText(row.sampleTime), FDecimalSeparator);
    // The sample number and the time take the first two columns, so column 2 shows channel 0. A
    // row with fewer values, or NaN as a value, leaves the cell empty.
    const int channel = column - 2;
    if (channel >= row.values.size() || channel >= FChannels.size() ||
        std::isnan(row.values[channel]))
        return {};
    return SampleValueText(FChannels[channel], row.values[channel], FDecimalSeparator);
}

QVariant TReportTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !FBuffer || index.row() >= FFetched)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return CellText(FBuffer->Rows()[index.row()], index.column());
    case Qt::TextAlignmentRole:
        return int(index.column() == 1 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // Record numbers count from 1: every second record is tinted.
        return index.row() % 2 == 1 ? QVariant(EvenRowColour) : QVariant();
    default:
        return {};
    }
}

QVariant TReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and sections without a title are left to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= FTitles.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return FTitles[section];
    if (role == Qt::TextAlignmentRole)
        return int((section == 1 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
    return {};
}
