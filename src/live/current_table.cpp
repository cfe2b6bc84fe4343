/*
 * Turns a device's channel settings and reading buffers into display rows and hint texts.
 * CurrentTableRows holds the device lock while Row formats one channel after another, and Row
 * takes the channel's own lock inside it to read the buffer. ApplyShowInactive then works on the
 * finished rows without a lock, so it can be run again on existing rows when only the filter
 * changes. ExtremeHint takes no lock either, so its caller must hold the channel's.
 */
#include "live/current_table.h"

#include "live/curr_meas_device.h"
#include "presentation/sample_texts.h"

#include <QCoreApplication>
#include <cmath>

namespace {

constexpr TColorRef Grey = RGBColor(0x80, 0x80, 0x80);
constexpr TColorRef Blue = RGBColor(0, 0, 0xFF);
constexpr TColorRef Red = RGBColor(0xFF, 0, 0);
constexpr TColorRef Lime = RGBColor(0, 0xFF, 0);
constexpr TColorRef Green = RGBColor(0, 0x80, 0);
constexpr TColorRef White = RGBColor(0xFF, 0xFF, 0xFF);
constexpr TColorRef Black = RGBColor(0, 0, 0);
constexpr TColorRef Stripe = 0xFFF9F9;

QString Tr(const char* text) {
    return QCoreApplication::translate("CurrentMeasurements", text);
}

// The unit arrives as text from the controller, so words of other languages are recognised besides
// the program's own translation; the comparison is exact, including case.
bool IsNoUnit(const QString& unit) {
    return unit == Tr(QT_TRANSLATE_NOOP("CurrentMeasurements", "none")) ||
           unit == QLatin1String("brak") || unit == QLatin1String("ninguno") ||
           unit == QLatin1String("ohne");
}

void Dashes(TCurrentCell& cell) {
    cell.text = QStringLiteral("--");
    cell.grey = true;
    cell.textColor = Grey;
}

// The ON or OFF label of a binary value; nothing for NaN.
void BinaryCell(TCurrentCell& cell, const TCommonChannel& channel, double value) {
    if (std::isnan(value))
        return;
    const bool on = value > 0;
    cell.text = QStringLiteral(" %1 ").arg(on ? channel.LabelON() : channel.LabelOFF());
    cell.background = on ? Lime : Green;
    cell.textColor = on ? Black : White;
    cell.bold = true;
}

void NumericCell(TCurrentCell& cell, const TCommonChannel& channel, double value, bool coloured) {
    cell.text = FormatFloat(channel.Precision(), value, UserDecimalSeparator());
    // Both limits belong to the range. With limits 10 and 20, the values 10 and 20 stay plain, 5
    // turns blue and 25 turns red. NaN leaves here because it would fail the comparison below and
    // come out red.
    if (!coloured || std::isnan(value) ||
        (value >= channel.LoValue() && value <= channel.HiValue()))
        return;
    cell.bold = true;
    cell.textColor = value <= channel.HiValue() ? Blue : Red;
}

// Zero is the time in a buffer that has had no reading, so it is shown as words and not as a date.
QString TimeOrNever(TDateTime t, const QString& pattern) {
    return t <= 0 ? Tr(QT_TRANSLATE_NOOP("CurrentMeasurements", "(never)"))
                  : FormatDateTime(pattern, t);
}

// Expects the device lock to be held: the settings are read before the channel's lock is taken,
// and ReadSettings changes them under both.
TCurrentRow Row(TCurrMeasChannel& channel, int averageMethod) {
    TCurrentRow row;
    const TCommonChannel& c = channel.Settings;
    for (int column = 3; column < 8; ++column)
        row.cells[column].align = TCellAlign::Center;
    row.cells[0].align = TCellAlign::Right;
    row.cells[0].text = QString::number(c.Num() + 1);
    row.cells[1].text = c.Name();
    row.cells[2].text = c.GetModeText();
    if (c.Mode() >= 1)
        row.cells[1].bold = true;
    if (IsNoUnit(c.ValueUnit()))
        Dashes(row.cells[3]);
    else
        row.cells[3].text = c.ValueUnit();

    std::lock_guard<std::mutex> lock(channel.Lock);
    TMeasCircularBuffer& buffer = channel.Buffer;
    const double v = buffer.Last().value;
    if (c.Format() != 0) {
        BinaryCell(row.cells[4], c, v);
        Dashes(row.cells[5]);
        BinaryCell(row.cells[6], c, buffer.Minimum().value);
        BinaryCell(row.cells[7], c, buffer.Maximum().value);
    } else {
        // An infinite extreme means that none has been recorded yet, so the last value is shown
        // instead; before the first reading that is NaN.
        const double mn = std::isinf(buffer.Minimum().value) ? v : buffer.Minimum().value;
        const double mx = std::isinf(buffer.Maximum().value) ? v : buffer.Maximum().value;
        NumericCell(row.cells[4], c, v, true);
        if (averageMethod == 0)
            NumericCell(row.cells[5], c, buffer.Average(), false);
        else
            Dashes(row.cells[5]);
        NumericCell(row.cells[6], c, mn, true);
        NumericCell(row.cells[7], c, mx, true);
    }
    // Runs last so that grey replaces the text colours chosen above; bold and background stay as
    // they were set.
    if (c.Mode() < 1)
        for (TCurrentCell& cell : row.cells) {
            cell.grey = true;
            cell.textColor = Grey;
        }
    // Modes below -1 are greyed as well but do not count as inactive, so the filter leaves them in
    // view.
    row.inactive = c.Mode() == 0 || c.Mode() == -1;
    return row;
}

} // namespace

QStringList CurrentTableCaptions() {
    return {Tr(QT_TRANSLATE_NOOP("CurrentMeasurements", "No")),
            Tr(QT_TRANSLATE_NOOP("CurrentMeasurements", "Channel name")),
            Tr(QT_TRANSLATE_NOOP("CurrentMeasurements", "Channel type")),
            Tr(QT_TRANSLATE_NOOP("CurrentMeasurements", "Unit")),
            Tr(QT_TRANSLATE_NOOP("CurrentMeasurements", "Value")),
            Tr(QT_TRANSLATE_NOOP("CurrentMeasurements", "Average")),
            Tr(QT_TRANSLATE_NOOP("CurrentMeasurements", "Min")),
            Tr(QT_TRANSLATE_NOOP("CurrentMeasurements", "Max"))};
}

QList<TCurrentRow> CurrentTableRows(TCurrMeasDevice& device, int averageMethod, bool showInactive) {
    QList<TCurrentRow> rows;
    {
        std::lock_guard<std::mutex> lock(device.Lock);
        for (const auto& channel : device.Channels)
            rows << Row(*channel, averageMethod);
    }
    ApplyShowInactive(rows, showInactive);
    return rows;
}

void ApplyShowInactive(QList<TCurrentRow>& rows, bool showInactive) {
    int visible = 0;
    for (TCurrentRow& row : rows) {
        row.visible = showInactive || !row.inactive;
        row.background = clNone;
        // Only visible rows are counted, so the stripes keep alternating: of rows 0, 1 and 2 with
        // row 1 hidden, row 2 is the second visible one and gets the stripe.
        if (row.visible && visible++ % 2 == 1)
            row.background = Stripe;
    }
}

QString LastUpdateText(TCurrMeasDevice& device, bool withMilliseconds) {
    TDateTime last = 0;
    {
        std::lock_guard<std::mutex> lock(device.Lock);
        // A poll stamps the channels it reads with one common time, beginning with the first, so
        // the first channel dates the whole table. With no channels the time stays 0 and reads as
        // never.
        if (!device.Channels.isEmpty()) {
            std::lock_guard<std::mutex> channelLock(device.Channels.first()->Lock);
            last = device.Channels.first()->Buffer.Last().time;
        }
    }
    return QStringLiteral("<html><u>%1</u>: ")
               .arg(Tr(QT_TRANSLATE_NOOP("CurrentMeasurements", "Last update"))) +
           TimeOrNever(last, withMilliseconds ? QStringLiteral("yyyy-mm-dd hh:nn:ss.zzz")
                                              : QStringLiteral("yyyy-mm-dd hh:nn:ss"));
}

QString ExtremeHint(const TMeasCircularBuffer& buffer, bool maximum) {
    const TMeasurement& extreme = maximum ? buffer.Maximum() : buffer.Minimum();
    return QStringLiteral("<html><u>%1</u>:<br>%2")
               .arg(Tr(QT_TRANSLATE_NOOP("CurrentMeasurements", "Time of occurrence")),
                    maximum ? QStringLiteral("&nbsp;") : QStringLiteral("&nbsp;&nbsp;")) +
           TimeOrNever(extreme.time, QStringLiteral("yyyy-mm-dd hh:nn:ss"));
}
