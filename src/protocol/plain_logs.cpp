/*
 * Fetches a controller's log list over HTTP, picks the log lines out of the answer and marks those
 * the device tree lacks or holds in another state. Read runs Fetch and then Parse on one thread; a
 * caller may also run the two separately, since Fetch leaves the item list alone and only Parse
 * fills it. ChosenLogNames then turns the parsed items and their Checked marks into names.
 */
#include "protocol/plain_logs.h"

#include "protocol/http_client.h"
#include "protocol/query_events.h"
#include "protocol/url_builder.h"
#include "store/device.h"
#include "store/log_name_converter.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

const QRegularExpression& LogLinePattern() {
    // Five tab-separated fields: log number, group index, folder name, start and end. The second
    // alternative takes a running log, whose end is the word NULL. Being static, the pattern is
    // built once.
    static const QRegularExpression pattern(QStringLiteral(
        "(\\d+\\t\\d+\\tg\\d+_[1-2][01]\\d\\d_[01]\\d_[0-3]\\d_[0-2]\\d_[0-5]\\d_[0-5]\\d\\t[1-2]["
        "01]\\d\\d-[01]\\d-[0-3]\\d "
        "[0-2]\\d:[0-5]\\d:[0-5]\\d[.,]\\d{3}\\t[1-2][01]\\d\\d-[01]\\d-["
        "0-3]\\d "
        "[0-2]\\d:[0-5]\\d:[0-5]\\d[.,]\\d{3})|(\\d+\\t\\d+\\tg\\d+_[1-2][01]\\d\\d_[01]\\d_["
        "0-3]\\d_[0-2]\\d_[0-5]\\d_[0-5]\\d\\t[1-2][01]\\d\\d-[01]\\d-[0-3]\\d [0-2]\\d:[0-5]\\d:["
        "0-5]\\d[.,]\\d{3}\\tNULL)"));
    return pattern;
}

} // namespace

QString TPlainLog::DisplayName() const {
    return TLogNameConverter(LogName).GetShortName();
}

// A null device is allowed: the host is then empty, Read returns false before any request, and
// IsNewLog calls every log new. The pointer is not owned and Parse follows it again, so the device
// must still exist then.
TWebDevicePlainLogs::TWebDevicePlainLogs(const TDevice* device, const QString& userAgent)
    : FDevice(device), FHost(device ? device->GetHost() : QString()),
      FPort(device ? device->NetPort() : 0), FUserAgent(userAgent) {}

// Takes the group index as the controller sends it, not the GroupNumber shown to the user, which
// is one higher.
bool TWebDevicePlainLogs::IsNewLog(int groupIndex, const TPlainLog& log) const {
    const TGroup* group = FDevice ? FDevice->Groups.FindByNum(groupIndex) : nullptr;
    const TGroupLog* local = group ? group->Logs.FindByName(log.LogName) : nullptr;
    // A local copy counts as current only when it is finished and has the same end time; one taken
    // while the log was still running is therefore new again.
    return !local || local->FinishedLogTime() != log.EndTime || !local->LogFinished();
}

void TWebDevicePlainLogs::Parse(const QByteArray& answer) {
    FItems.clear();
    FRead = false;
    const QString text = QString::fromLocal8Bit(answer);
    QRegularExpressionMatchIterator matches = LogLinePattern().globalMatch(text);
    while (matches.hasNext()) {
        const QStringList fields = matches.next().captured(0).split(QLatin1Char('\t'));
        if (fields.size() != 5)
            continue;
        TPlainLog log;
        log.LogId = fields[0].toInt();
        const int groupIndex = fields[1].toInt();
        log.GroupNumber = groupIndex + 1;
        log.LogName = fields[2];
        log.StartTime = ParseTimeText(fields[3]);
        log.EndTime = ParseTimeText(fields[4]);
        log.IsNew = IsNewLog(groupIndex, log);
        FItems << log;
    }
    // Names equal but for case keep the controller's order, as the sort is stable.
    std::stable_sort(FItems.begin(), FItems.end(), [](const TPlainLog& a, const TPlainLog& b) {
        return a.LogName.compare(b.LogName, Qt::CaseInsensitive) < 0;
    });
    // An answer without a single log line still counts as read, with an empty list.
    FRead = true;
}

QByteArray TWebDevicePlainLogs::Fetch() const {
    const THttpClient client(FUserAgent);
    THttpRequestOptions options;
    options.readTimeoutMs = 3000;
    options.connectTimeoutMs = Limits.connectTimeoutMs;
    const QString url =
        TCMCURLCreator::BaseAddress(FHost, FPort) + QStringLiteral("?cmd=main_log&file=logs");
    // One events object serves all attempts, so the answer time runs from the first connection and
    // is not renewed by a retry.
    TQueryEvents events(Cancelled, Limits.answerTimeMs);
    return WithRetries(options, Limits.budgetMs, [&](const THttpRequestOptions& attempt) {
        return client.Get(url, attempt, &events);
    });
}

bool TWebDevicePlainLogs::Read() {
    ErrorText.clear();
    if (!FDevice)
        return false;
    try {
        Parse(Fetch());
        return true;
    } catch (const EError& e) {
        ErrorText = e.Message().trimmed();
    } catch (const std::exception& e) {
        ErrorText = QString::fromLocal8Bit(e.what()).trimmed();
    }
    return false;
}

// No value means there was nothing to choose from; an empty list means that no log was checked.
std::optional<QStringList> TWebDevicePlainLogs::ChosenLogNames(bool onlyChecked) const {
    if (FItems.isEmpty())
        return std::nullopt;
    QStringList names;
    for (const TPlainLog& log : FItems)
        if (!onlyChecked || log.Checked)
            names << log.LogName;
    names.sort();
    names.removeDuplicates();
    return names;
}
