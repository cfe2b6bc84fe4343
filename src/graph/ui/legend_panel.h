#pragma once

#include "common/colour.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QToolButton;
class TChartMan;
class TTranslatedTexts;

// The legend beside the chart: per channel the three-state box (hidden, shown with its axis,
// shown without), the "Yc" box of the common right axis, the colour and the caption; "Y" and
// "Yc" set all boxes at once; a box's menu offers visibility, axis and grid.
class TLegendPanel : public QWidget {
    Q_OBJECT
public:
    explicit TLegendPanel(TChartMan& chart, QWidget* parent = nullptr);

    int RowCount() const { return FRows.size(); }
    // A new source: one row per channel, the automatic colour first in each selector.
    void Build();
    // The boxes, colours and captions from the model.
    void ShowState();

    QCheckBox* ChannelBox(int channel) const;
    QCheckBox* CommonBox(int channel) const;
    QToolButton* YButton() const { return FYButton; }

signals:
    // The user changed the legend's state in the model.
    void Changed();
    // A colour picked for the channel at this place.
    void ColourPicked(int channel, TColorRef colour);
    // The mouse entered a shown channel's box.
    void ChannelEntered(int channel);
    // "Settings..." of a log's channel.
    void ChannelSettingsRequested(int channel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TChannelRow {
        QCheckBox* box = nullptr;
        QCheckBox* common = nullptr;
        QComboBox* colour = nullptr;
        QLabel* caption = nullptr;
    };
    void AddRow(int channel);
    void ChannelMenu(int channel, const QPoint& at);
    void BoxClicked(int channel);
    void CommonBoxClicked(int channel);
    void ColourChosen(int channel, int entry);
    // The model changed here: the rows show it and the chart follows.
    void StateChanged();

    TChartMan& FChart;
    TTranslatedTexts* FTexts;
    QGridLayout* FGrid;
    QToolButton* FYButton;
    QToolButton* FYcButton;
    QList<TChannelRow> FRows;
};
