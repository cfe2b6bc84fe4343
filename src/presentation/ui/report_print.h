#pragma once

#include "common/time_model.h"

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class TGroupLog;
class TReportTableModel;
struct SelectionInfo;

// What the printed report says about the generated log in its header and job title.
struct TReportHeading {
    QString logShortName;
    QString serialNo;
    int groupNum = 0;
    int logNum = 0;
    QString description;
    TDateTime start = 0;
    TDateTime end = 0;
    qint64 firstId = 1;
    qint64 lastId = 0;

    static TReportHeading Of(const TGroupLog& log, const SelectionInfo& generated);
    // "Quorvel - SERIAL G1:L3 (1-2500)".
    QString TaskTitle() const;
};

// The report table as printed pages: the heading, the grid's columns (the screen widths given,
// stretched to the page) and every row of the result; the banner, when not null, stands on
// page 1 instead of its page number. Returns the number of pages.
int PrintReport(QPagedPaintDevice& device, const TReportTableModel& model,
                const QList<int>& columnWidths, const TReportHeading& heading, const QImage& banner,
                TDateTime printedOn, const std::function<void(const QString&)>& progress = nullptr);
