#pragma once

#include "presentation/sample_selection.h"
#include "store/channel.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <memory>

// The report grid's rows: the generated result set with the display texts of its fields. Rows
// are handed to the view in chunks as it scrolls, so that a large result opens at once.
class TReportTableModel : public QAbstractTableModel {
public:
    static constexpr int FetchChunk = 1000;

    explicit TReportTableModel(QObject* parent = nullptr);

    // A new result: its rows, the column titles and the display settings of its channels (a
    // copy: the tree they came from may be reloaded while the table shows them).
    void SetResult(std::shared_ptr<const TSampleBuffer> buffer, const QStringList& titles,
                   const QList<TCommonChannel>& channels);
    const TSampleBuffer* Buffer() const { return FBuffer.get(); }
    const QStringList& Titles() const { return FTitles; }
    // Every row of the result, fetched or not (the print takes them all).
    int TotalRows() const { return FBuffer ? static_cast<int>(FBuffer->Rows().size()) : 0; }
    QString Text(int row, int column) const { return CellText(FBuffer->Rows()[row], column); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    QString CellText(const TSampleRow& row, int column) const;

    std::shared_ptr<const TSampleBuffer> FBuffer;
    QStringList FTitles;
    QList<TCommonChannel> FChannels;
    QChar FDecimalSeparator;
    int FFetched = 0;
};
