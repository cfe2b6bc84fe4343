#pragma once

#include "common/time_model.h"
#include "protocol/request_budget.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class TDevice;

// One log of the controller's log list.
struct TPlainLog {
    int LogId = 0;
    int GroupNumber = 0; // the controller's group index plus one
    QString LogName;
    TDateTime StartTime = 0;
    TDateTime EndTime = 0; // 0 while running ("NULL") or unreadable
    bool Checked = false;
    bool IsNew = false;

    // "1120514/083000" for g1_2012_05_14_08_30_00.
    QString DisplayName() const;
};

// The controller's list of logs (cmd=main_log&file=logs), compared with a device of the tree.
class TWebDevicePlainLogs {
public:
    TWebDevicePlainLogs(const TDevice* device, const QString& userAgent);

    // True when read; false on any failure, with its reason in ErrorText.
    bool Read();
    // The controller's answer, for Parse; throws on failure, also when the answer takes longer
    // than Limits allow or outgrows ControllerAnswerCapBytes. Safe on a worker thread while the
    // tree may be reloaded: it uses only the address copied when the list was made.
    QByteArray Fetch() const;
    TControllerLimits Limits;
    QString ErrorText;
    // Asked at least once a second while the controller is waited for: true ends Fetch.
    std::function<bool()> Cancelled;
    // Takes the log lines of an answer; other text is ignored.
    void Parse(const QByteArray& answer);

    bool IsRead() const { return FRead; }
    int Count() const { return FItems.size(); }
    TPlainLog& Item(int index) { return FItems[index]; }
    const TPlainLog& Item(int index) const { return FItems[index]; }
    // Sorted names without duplicates, all or only the checked ones; none for an empty list.
    std::optional<QStringList> ChosenLogNames(bool onlyChecked) const;

private:
    bool IsNewLog(int groupIndex, const TPlainLog& log) const;

    const TDevice* FDevice;
    QString FHost;
    int FPort = 0;
    QString FUserAgent;
    QList<TPlainLog> FItems;
    bool FRead = false;
};
