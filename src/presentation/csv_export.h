#pragma once

#include "common/time_model.h"

#include <QString>
#include <QStringList>

class TGroupLog;
class TSampleBuffer;

// The report's column titles: "No.", "Date and time", then "name [unit] (number + 1)" with the
// channel's number at the controller.
QStringList ReportColumnTitles(const TGroupLog& log);
// "," with a "." decimal separator, ";" otherwise.
QChar CsvSeparator(QChar decimalSeparator);
// Delphi "%g": up to 15 significant digits, exponents as "1E20" / "1E-5".
QString GeneralNumberText(double value, QChar decimalSeparator);
// Header and one CR LF line per row: id, time with one tenth digit, plain values.
QString CsvText(const TSampleBuffer& buffer, const QStringList& titles, QChar decimalSeparator);
// A file name chosen without an extension gets ".csv".
QString WithCsvExtension(const QString& path);
// What a view shows of a result: the rows firstRow..lastRow (both included, clamped to the
// rows) and the channels at these places of the row's values, in this order.
struct TCsvPart {
    int firstRow = 0;
    int lastRow = 0;
    QList<int> channels;
};
// The same for a part; titles are those of every channel.
QString CsvText(const TSampleBuffer& buffer, const QStringList& titles, QChar decimalSeparator,
                const TCsvPart& part);
// Writes the text in the locale's 8-bit encoding as the whole new file; throws EFileError.
void WriteCsvFile(const QString& path, const QString& text);
// "SERIAL G1 (20120103_133623-140000).csv" and the ".png" form; a picture of a reference (no
// group: groupNum < 0) is named "REFFILE (range).png".
QString DefaultCsvFileName(const QString& serialNo, int groupNum, TDateTime start, TDateTime end);
QString DefaultPictureFileName(const QString& source, int groupNum, TDateTime start, TDateTime end);
