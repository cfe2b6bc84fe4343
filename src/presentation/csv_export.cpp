/*
 * Turns a sample buffer into CSV text, writes that text to a file and proposes names for exported
 * files. Titles come from ReportColumnTitles, two fixed columns and then the channels, and CsvText
 * picks them by channel place plus two, so both must keep the same layout. The decimal separator
 * decides the field separator as well, and numbers pass through GeneralNumberText. CsvText only
 * builds a string; the disk is touched in WriteCsvFile alone.
 */
#include "presentation/csv_export.h"

#include "common/locale_text.h"
#include "common/save_file.h"
#include "common/time_range_text.h"
#include "presentation/sample_selection.h"
#include "presentation/sample_texts.h"
#include "store/group_log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString RangeText(TDateTime start, TDateTime end) {
    TTimeRangeOptions options;
    options.between = QStringLiteral("-");
    options.dateSeparator.clear();
    options.timeSeparator.clear();
    options.dateTimeText = QStringLiteral("_");
    return TimeRangeText(start, end, options);
}

} // namespace

QStringList ReportColumnTitles(const TGroupLog& log) {
    // These two titles must stay first and stay two, because CsvText finds the title of channel
    // place c at c + 2.
    QStringList titles{QCoreApplication::translate("Report", "No."),
                       QCoreApplication::translate("Report", "Date and time")};
    for (const TChannel* channel : log.Channels) {
        QString title = channel->Name();
        if (!channel->ValueUnit().isEmpty())
            title += QStringLiteral(" [%1]").arg(channel->ValueUnit());
        titles << title + QStringLiteral(" (%1)").arg(channel->Num() + 1);
    }
    return titles;
}

// A decimal comma would split numbers into two fields if the fields were separated by commas too.
QChar CsvSeparator(QChar decimalSeparator) {
    return decimalSeparator == u'.' ? QLatin1Char(',') : QLatin1Char(';');
}

// The C form has a signed exponent of at least two digits, which is cut down here: 1e+20 becomes
// 1E20 and 1e-05 becomes 1E-5. The decimal separator is replaced last, on the finished text.
QString GeneralNumberText(double value, QChar decimalSeparator) {
    QString text = QString::asprintf("%.15g", value);
    const int e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString exponent = text.mid(e + 1);
        const bool negative = exponent.startsWith(QLatin1Char('-'));
        exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
            exponent.remove(0, 1);
        text = text.left(e) + QStringLiteral("E") + (negative ? QStringLiteral("-") : QString()) +
               exponent;
    }
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

QString CsvText(const TSampleBuffer& buffer, const QStringList& titles, QChar decimalSeparator) {
    // An empty buffer gives lastRow -1, so the loop over the rows does not run and only the header
    // is written.
    TCsvPart whole{0, int(buffer.Rows().size()) - 1, {}};
    for (int c = 0; c < buffer.ChannelCount(); ++c)
        whole.channels << c;
    return CsvText(buffer, titles, decimalSeparator, whole);
}

QString CsvText(const TSampleBuffer& buffer, const QStringList& titles, QChar decimalSeparator,
                const TCsvPart& part) {
    const QChar separator = CsvSeparator(decimalSeparator);
    QStringList header = titles.mid(0, 2);
    // A place without a title gets an empty one, so the header keeps as many fields as the rows.
    for (int channel : part.channels)
        header << titles.value(channel + 2);
    QString text = header.join(separator) + QStringLiteral("\r\n");
    const QList<TSampleRow>& rows = buffer.Rows();
    const int last = std::min(part.lastRow, int(rows.size()) - 1);
    for (int r = std::max(part.firstRow, 0); r <= last; ++r) {
        const TSampleRow& row = rows[r];
        text += QString::number(row.id) + separator +
                SampleTimeText(ParseTimeText(row.sampleTime), decimalSeparator);
        for (int channel : part.channels) {
            // A row may hold fewer values than the part asks for; such a channel gets an empty
            // field, like a NaN, and the later columns stay in place. Places must not be negative,
            // as just the upper end is checked here.
            const double value = channel < row.values.size()
                                     ? row.values[channel]
                                     : std::numeric_limits<double>::quiet_NaN();
            text += separator +
                    (std::isnan(value) ? QString() : GeneralNumberText(value, decimalSeparator));
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

// Whatever follows the last dot counts as an extension: "report" becomes "report.csv", but
// "report.v2" stays as it is.
QString WithCsvExtension(const QString& path) {
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".csv") : path;
}

void WriteCsvFile(const QString& path, const QString& text) {
    SaveWholeFile(path, EncodeLocale8Bit(text));
}

// Group numbers count from 0 in the program and from 1 in the name, so group 0 is written as G1.
QString DefaultCsvFileName(const QString& serialNo, int groupNum, TDateTime start, TDateTime end) {
    return QStringLiteral("%1 G%2 (%3).csv")
        .arg(serialNo)
        .arg(groupNum + 1)
        .arg(RangeText(start, end));
}

QString DefaultPictureFileName(const QString& source, int groupNum, TDateTime start,
                               TDateTime end) {
    if (groupNum < 0)
        return QStringLiteral("%1 (%2).png").arg(source, RangeText(start, end));
    return QStringLiteral("%1 G%2 (%3).png")
        .arg(source)
        .arg(groupNum + 1)
        .arg(RangeText(start, end));
}
