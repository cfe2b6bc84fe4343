#pragma once

#include "presentation/sample_selection.h"

#include <QWidget>
#include <optional>

class QDateTimeEdit;
class QLabel;
class QPushButton;
class QToolButton;
class TGroupLog;
class TSession;
class TTranslatedTexts;
class TTimeLine;

// The "Measurements selection" panel's time filter: start and end pickers, "Earlier period" and
// "Later period", the lock-time-range and omit-samples buttons, the log's period and sample
// count, and the length and summary of the selection, recomputed at every change.
class TTimeFilter : public QWidget {
    Q_OBJECT
public:
    TTimeFilter(TSession& session, QWidget* parent = nullptr);

    // Shows the log's bounds; the selection becomes the log's last 3,000 logging periods unless
    // the range is locked (or keepRange is set).
    void SetLog(const QString& serialNo, const QString& logName, bool keepRange);
    // The selection keeps its width and moves to the end of the log's data.
    void MoveToEnd();
    // The last row of a result that holds only the first samples of the range is marked on the
    // time line; none hides the marker.
    void ShowLastRow(std::optional<TDateTime> time);
    TTimeRange Range() const { return FRange; }
    const SelectionInfo& Selection() const { return FSelection; }
    bool RangeLocked() const;

    QDateTimeEdit* StartPicker() const { return FStart; }
    QDateTimeEdit* EndPicker() const { return FEnd; }
    QPushButton* EarlierButton() const { return FEarlier; }
    QPushButton* LaterButton() const { return FLater; }
    QToolButton* LockButton() const { return FLock; }
    QToolButton* OmitButton() const { return FOmit; }
    QLabel* SummaryLabel() const { return FSummary; }
    QLabel* TimeRangeLabel() const { return FTimeRange; }
    QLabel* LogInfoLabel() const { return FLogInfo; }
    TTimeLine* TimeLine() const { return FTimeLine; }

signals:
    void SelectionChanged();
    // "Display Settings..." of the omit-samples menu.
    void DisplaySettingsRequested();

private:
    TGroupLog* Log() const;
    void SetRange(TTimeRange range);
    void UpdateSelectionSummary();
    QToolButton* CreateOmitButton();
    void SetReduction(bool omit, int mode);
    void ShowReduction();

    TSession& FSession;
    TTranslatedTexts* FTexts;
    QString FSerialNo;
    QString FLogName;
    TTimeRange FRange;
    SelectionInfo FSelection;
    QDateTimeEdit* FStart;
    QDateTimeEdit* FEnd;
    QPushButton* FEarlier;
    QPushButton* FLater;
    QToolButton* FLock;
    QToolButton* FOmit;
    QLabel* FLogInfo;
    QLabel* FTimeRange;
    QLabel* FSummary;
    TTimeLine* FTimeLine;
};
