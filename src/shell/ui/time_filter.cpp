/*
 * Keeps one time range for the chosen log and brings the pickers, the time line and the summary
 * into line with it. Picker edits, the period buttons, the time line and a newly chosen log all go
 * through SetRange, which updates the controls, recounts the samples and, when there is a log,
 * ends in SelectionChanged. A drag on the time line is only a preview: FRange changes when the
 * selection is dropped. The omit-samples choice lives in the session, so the button writes it
 * there and is refreshed from SettingsChanged.
 */
#include "shell/ui/time_filter.h"

#include "widgets/translated_texts.h"

#include "common/errors.h"
#include "session/session.h"
#include "shell/ui/time_line.h"

#include <QActionGroup>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

const QString PickerFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

QDateTimeEdit* CreatePicker(const QString& name, QWidget* parent) {
    auto* picker = new QDateTimeEdit(parent);
    picker->setObjectName(name);
    picker->setDisplayFormat(PickerFormat);
    picker->setCalendarPopup(true);
    // Blank until a log gives it a time.
    picker->setSpecialValueText(QStringLiteral(" "));
    // QDateTimeEdit shows the special value text only while its value equals the minimum, so the
    // blank needs exactly this time.
    picker->setDateTime(picker->minimumDateTime());
    return picker;
}

} // namespace

// Members are built in the order of their declaration, so FSession and FTexts are ready when
// CreateOmitButton and the captions use them. Nothing is connected to the lock: SetLog reads its
// state when it needs it.
TTimeFilter::TTimeFilter(TSession& session, QWidget* parent)
    : QWidget(parent), FSession(session), FTexts(new TTranslatedTexts(this, "TTimeFilter")),
      FStart(CreatePicker(QStringLiteral("dtpStart"), this)),
      FEnd(CreatePicker(QStringLiteral("dtpEnd"), this)),
      FEarlier(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Earlier period"))),
      FLater(FTexts->Captioned(new QPushButton(this), QT_TR_NOOP("Later period"))),
      FLock(new QToolButton(this)), FOmit(CreateOmitButton()), FLogInfo(new QLabel(this)),
      FTimeRange(new QLabel(this)), FSummary(new QLabel(this)), FTimeLine(new TTimeLine(this)) {
    setObjectName(QStringLiteral("TimeFilter"));
    FEarlier->setObjectName(QStringLiteral("btnEarlier"));
    FLater->setObjectName(QStringLiteral("btnLater"));
    FLock->setObjectName(QStringLiteral("btnLockTimeRange"));
    FTexts->Captioned(FLock, QT_TR_NOOP("Lock time range"));
    FTexts->Text(FLock, QT_TR_NOOP("Keep the selected time range when another log is chosen"),
                 [this](const QString& text) { FLock->setToolTip(text); });
    FLock->setCheckable(true);
    FLogInfo->setObjectName(QStringLiteral("lblLogInfo"));
    FTimeRange->setObjectName(QStringLiteral("lblTimeRange"));
    FSummary->setObjectName(QStringLiteral("lblSelectionSummary"));

    // The range's own buttons sit beside the log's line rather than after the pickers, so that
    // long captions in some languages still fit the window's first size.
    auto* logRow = new QHBoxLayout;
    logRow->addWidget(FLogInfo);
    logRow->addStretch(1);
    logRow->addWidget(FLock);
    logRow->addWidget(FOmit);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(logRow, 0, 0, 1, 7);
    layout->addWidget(FTexts->Captioned(new QLabel(this), QT_TR_NOOP("From")), 1, 0);
    layout->addWidget(FStart, 1, 1);
    layout->addWidget(FTexts->Captioned(new QLabel(this), QT_TR_NOOP("To")), 1, 2);
    layout->addWidget(FEnd, 1, 3);
    layout->addWidget(FEarlier, 1, 4);
    layout->addWidget(FLater, 1, 5);
    // Column 6 is empty in the picker row and takes the spare width, which keeps the pickers and
    // the period buttons together.
    layout->setColumnStretch(6, 1);
    layout->addWidget(FTimeRange, 2, 0, 1, 4);
    layout->addWidget(FSummary, 2, 4, 1, 3);
    layout->addWidget(FTimeLine, 3, 0, 1, 7);

    // The reduction is a setting: it follows every change, from here or the settings page.
    connect(&FSession, &TSession::SettingsChanged, this, &TTimeFilter::ShowReduction);

    // While the selection is dragged the pickers follow; when it is dropped it is the range.
    connect(FTimeLine, &TTimeLine::SelectionDragged, this, [this](TTimeRange range) {
        const QSignalBlocker startBlocker(FStart);
        const QSignalBlocker endBlocker(FEnd);
        // Only the pickers get whole seconds. The label shows the dragged times as they are, and
        // the drop hands over the time line's own range, not the pickers' values.
        FStart->setDateTime(ToQDateTime(TruncToSecond(range.start)));
        FEnd->setDateTime(ToQDateTime(TruncToSecond(range.end)));
        FTimeRange->setText(SelectionTimeRangeText(range.start, range.end));
        FTimeLine->SetMarker(std::nullopt);
    });
    connect(FTimeLine, &TTimeLine::RangeChosen, this, &TTimeFilter::SetRange);
    connect(FTimeLine, &TTimeLine::SelectionDropped, this, [this](TTimeRange range) {
        // One grip can be dragged past the other, so the ends are put in order first. A start
        // dragged to 12 with the end at 10 gives 12 as the end and 10 as the start; the 0 only
        // fills the field for which WithStart gets the value.
        SetRange(
            WithStart({0, std::max(range.start, range.end)}, std::min(range.start, range.end)));
    });

    // editingFinished comes on Enter or when the focus leaves, so the range does not jump with
    // each digit typed.
    connect(FStart, &QDateTimeEdit::editingFinished, this,
            [this] { SetRange(WithStart(FRange, FromQDateTime(FStart->dateTime()))); });
    connect(FEnd, &QDateTimeEdit::editingFinished, this,
            [this] { SetRange(WithEnd(FRange, FromQDateTime(FEnd->dateTime()))); });
    // The log is looked up at the click, as another may have been chosen since the connection was
    // made; without one the click does nothing.
    connect(FEarlier, &QPushButton::clicked, this, [this] {
        if (const TGroupLog* log = Log())
            SetRange(EarlierPeriod(FRange, log->StartLogTimeMeas()));
    });
    connect(FLater, &QPushButton::clicked, this, [this] {
        if (const TGroupLog* log = Log())
            SetRange(LaterPeriod(FRange, log->EndLogTimeMeas()));
    });
}

QToolButton* TTimeFilter::CreateOmitButton() {
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("btnOmitSamples"));
    FTexts->Captioned(button, QT_TR_NOOP("Omit samples"));
    FTexts->Text(
        button, QT_TR_NOOP("Reduce the samples of the range to at most the number of the settings"),
        [button](const QString& text) { button->setToolTip(text); });
    button->setCheckable(true);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(button);
    auto* modes = new QActionGroup(menu);
    // The modes go in first and in order, so an action's index in the menu is its mode. The
    // lookups by DataDisplayStyle, here and in ShowReduction, count on that: an item placed before
    // them would shift the tick by one.
    for (int mode = 0; mode <= 5; ++mode) {
        QAction* item = menu->addAction(ReductionModeName(mode));
        item->setCheckable(true);
        item->setData(mode);
        modes->addAction(item);
        // triggered comes from the user's choice and not from setChecked, so ticking an item from
        // code writes no setting. Choosing a mode also switches the omission on.
        connect(item, &QAction::triggered, this, [this, mode] { SetReduction(true, mode); });
    }
    menu->addSeparator();
    QAction* settingsItem = menu->addAction(QString());
    FTexts->Text(settingsItem, QT_TR_NOOP("Display Settings..."),
                 [settingsItem](const QString& text) { settingsItem->setText(text); });
    connect(settingsItem, &QAction::triggered, this, &TTimeFilter::DisplaySettingsRequested);
    button->setMenu(menu);
    const TAppSettings& settings = FSession.Settings();
    button->setChecked(settings.OmitSamplesMode);
    if (QAction* current = menu->actions().value(settings.DataDisplayStyle))
        current->setChecked(true);
    // Connected after the initial setChecked, so building the button does not write the setting
    // back. A click keeps the stored mode and changes only whether it applies.
    connect(button, &QToolButton::toggled, this,
            [this](bool on) { SetReduction(on, FSession.Settings().DataDisplayStyle); });
    return button;
}

// Leaves the button and its menu alone; they catch up in ShowReduction when the session reports
// the change.
void TTimeFilter::SetReduction(bool omit, int mode) {
    FSession.SetReduction(omit, mode);
}

void TTimeFilter::ShowReduction() {
    const bool omit = FSession.Settings().OmitSamplesMode;
    const int mode = FSession.Settings().DataDisplayStyle;
    // Without the blocker setChecked would emit toggled, which would send the setting back to the
    // session it has just come from.
    const QSignalBlocker blocker(FOmit);
    FOmit->setChecked(omit);
    if (QAction* current = FOmit->menu()->actions().value(mode))
        current->setChecked(true);
    // The range is the same, but its summary is computed with the reduction and has to be renewed.
    UpdateSelectionSummary();
}

bool TTimeFilter::RangeLocked() const {
    return FLock->isChecked();
}

// Searches by name at each call instead of keeping a pointer, so callers must be ready for null.
TGroupLog* TTimeFilter::Log() const {
    return FSession.FindLog(FSerialNo, FLogName);
}

// The names are stored before the lookup because Log() reads them, both here and in the SetRange
// that follows. When the log is not found, the range, the labels and the time line stay as they
// were.
void TTimeFilter::SetLog(const QString& serialNo, const QString& logName, bool keepRange) {
    FSerialNo = serialNo;
    FLogName = logName;
    const TGroupLog* log = Log();
    if (!log)
        return;
    FTimeLine->SetBounds(log->StartLogTimeMeas(), log->EndLogTimeMeas());
    FLogInfo->setText(QStringLiteral("<html>%1: <b>%2</b>&nbsp;&nbsp;&nbsp;%3: <b>%4</b>")
                          .arg(tr("Logging period"), LoggingPeriodText(log->LogPeriod()),
                               tr("Total logged samples"), QLocale().toString(log->MeasCount())));
    // Setting the same range again is not idle: its samples have to be counted in the new log.
    if (keepRange || RangeLocked())
        SetRange(FRange);
    else
        SetRange(
            InitialSelection(log->StartLogTimeMeas(), log->EndLogTimeMeas(), log->LogPeriod()));
    // SetRange rescales only when the range leaves the visible window, so a window left from the
    // previous log could stay. This call fits it to the selection in either case.
    FTimeLine->ShowSelectionScale();
}

// Call this after the range is set, since SetRange removes the marker.
void TTimeFilter::ShowLastRow(std::optional<TDateTime> time) {
    FTimeLine->SetMarker(time);
}

void TTimeFilter::MoveToEnd() {
    if (const TGroupLog* log = Log()) {
        // The width is taken from the old range: 10 to 12, with data ending at 20, gives an end of
        // 20 and a start of 18.
        const TDateTime width = FRange.end - FRange.start;
        SetRange(WithStart({0, log->EndLogTimeMeas()}, log->EndLogTimeMeas() - width));
    }
}

void TTimeFilter::SetRange(TTimeRange range) {
    FRange = range;
    const QSignalBlocker startBlocker(FStart);
    const QSignalBlocker endBlocker(FEnd);
    FStart->setDateTime(ToQDateTime(range.start));
    FEnd->setDateTime(ToQDateTime(range.end));
    FTimeRange->setText(SelectionTimeRangeText(range.start, range.end));
    // The marker belongs to a result of the earlier range, so it goes. The selection must then
    // reach the time line before ShowSelectionScale, which fits the window to it.
    FTimeLine->SetMarker(std::nullopt);
    FTimeLine->SetSelection(range);
    const TTimeRange visible = FTimeLine->Visible();
    // A range inside the window leaves the view alone. With 10 to 20 visible, 12 to 18 keeps the
    // scale, while 8 to 12 starts before the window and refits it.
    if (range.start < visible.start || range.end > visible.end)
        FTimeLine->ShowSelectionScale();
    UpdateSelectionSummary();
}

// Without a log it returns early, with no signal and the old summary in place. Otherwise
// SelectionChanged follows even when the counting fails, so listeners can read the emptied
// selection.
void TTimeFilter::UpdateSelectionSummary() {
    TGroupLog* log = Log();
    if (!log)
        return;
    const TReduction reduction = FSession.DefaultReduction();
    try {
        // If this throws, FSelection still holds the counts of the previous range, which is why
        // the handler empties it.
        FSelection = ComputeSelectionInfo(*log, FRange.start, FRange.end, reduction);
        FSummary->setText(SelectionSummaryText(FSelection, reduction));
    } catch (const EError& e) {
        // A damaged file of the log: the summary names it instead of counting samples.
        FSelection = SelectionInfo();
        // The label renders this as HTML, so a character such as < in the message is escaped to
        // appear as text.
        FSummary->setText(
            QStringLiteral("<html><font color=\"red\">%1</font>").arg(e.Message().toHtmlEscaped()));
    }
    emit SelectionChanged();
}
