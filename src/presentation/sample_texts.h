#pragma once

#include "common/time_model.h"

#include <QString>
#include <QStringList>
#include <optional>

class TCommonChannel;
class TGroupLog;
struct TSampleRow;

// Delphi FormatFloat for number pictures of "0", "#", "." and ",": at least as many integer
// digits as "0"s before the point, as many decimals as "0"s and "#"s after it ("#"s optional),
// thousands grouping when a "," stands before the point (with a blank when the decimal
// separator is itself a comma).
QString FormatFloat(const QString& picture, double value, QChar decimalSeparator);

// The display texts of a sample's fields, shared by the table, the print and the graph.
// Time: rounded to a tenth, one fraction digit; empty for no time.
QString SampleTimeText(TDateTime t, QChar decimalSeparator);
// A value: the labels of a binary channel, else the channel's precision with "[HI] "/"[LO] "
// marks beyond its range; empty for no value.
QString SampleValueText(const TCommonChannel& channel, std::optional<double> value,
                        QChar decimalSeparator);
// A row as the table shows it: the sample number, its time, then each channel's value text
// (the channel at the value's index in the log).
QStringList SampleRowTexts(const TSampleRow& row, const TGroupLog& log, QChar decimalSeparator);
// The user's decimal separator.
QChar UserDecimalSeparator();
