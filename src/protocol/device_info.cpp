/*
 * Asks a controller for its identity over HTTP and sorts the answer into fields. Read fetches the
 * text with retries and hands it to Parse, which splits each line with LineItems and takes the
 * first item as key and the second as value.
 */
#include "protocol/device_info.h"

#include "protocol/http_client.h"
#include "protocol/query_events.h"
#include "protocol/url_builder.h"

#include <QRegularExpression>

namespace {

// Changes just a to z, so the keys compare the same in each locale and other letters stay as they
// are.
QString UpperAscii(const QString& text) {
    QString upper = text;
    for (QChar& c : upper)
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - 32);
    return upper;
}

} // namespace

TWebDeviceInfo::TWebDeviceInfo(const QString& host, int port, const QString& userAgent)
    : Host(host), Port(port), FUserAgent(userAgent) {}

// A quote closes at the same character that opened it, so a tab or the other quote sign inside it
// is plain text. For a<tab>"b<tab>c"<tab><tab>d the items are a, "b<tab>c" and d. An unclosed
// quote takes the rest of the line.
QStringList TWebDeviceInfo::LineItems(const QString& line) {
    QStringList items;
    int i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == u' ')
            ++i;
        QString item;
        QChar quote;
        while (i < line.size() && (line[i] != u'\t' || !quote.isNull())) {
            const QChar c = line[i++];
            if (quote.isNull() && (c == u'"' || c == u'\''))
                quote = c;
            else if (c == quote)
                quote = QChar();
            item += c;
        }
        ++i; // the tab
        if (!item.isEmpty())
            items << item;
    }
    return items;
}

// An answer of two lines or fewer leaves Valid false and the fields as they were; a key that is
// missing leaves its field unchanged.
void TWebDeviceInfo::Parse(const QByteArray& answer) {
    Valid = false;
    RawText = TrimmedAnswer(QString::fromLocal8Bit(answer));
    static const QRegularExpression lineBreaks(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = RawText.split(lineBreaks);
    if (lines.size() <= 2)
        return;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList items = LineItems(lines[i]);
        if (items.size() < 2)
            continue;
        const QString key = UpperAscii(items[0]);
        const QString& value = items[1];
        if (key == QLatin1String("DEVICE NAME"))
            DeviceName = value;
        else if (key == QLatin1String("MAC ADDRESS"))
            MacAddress = value;
        else if (key == QLatin1String("SERIAL NUMBER"))
            SerialNumber = value;
        else if (key == QLatin1String("HVERSION"))
            HardwareVersion = value;
        else if (key == QLatin1String("FREE MEMORY"))
            FreeMemory = value;
        else if (key == QLatin1String("SVERSION")) {
            SoftwareVersion = value;
            // The version may run on into the next line: "1.2" followed by "/b" gives "1.2/b".
            if (i + 1 < lines.size() && lines[i + 1].trimmed().startsWith(QLatin1Char('/')))
                SoftwareVersion += lines[i + 1];
        }
    }
    Valid = true;
}

bool TWebDeviceInfo::Read() {
    Valid = false;
    ErrorText.clear();
    const THttpClient client(FUserAgent);
    THttpRequestOptions options;
    options.readTimeoutMs = 4000;
    options.connectTimeoutMs = Limits.connectTimeoutMs;
    const QString url = TCMCURLCreator::BaseAddress(Host, Port) + QStringLiteral("?cmd=info");
    try {
        TQueryEvents events(Cancelled, Limits.answerTimeMs);
        Parse(WithRetries(options, Limits.budgetMs, [&](const THttpRequestOptions& attempt) {
            return client.Get(url, attempt, &events);
        }));
        // True means that an answer came; Valid tells whether it had enough lines to be an
        // identity.
        return true;
    } catch (const EHttpError& e) {
        ErrorText = e.Message().trimmed();
        if (!e.Retryable())
            RawText = ErrorText;
    } catch (const std::exception& e) {
        ErrorText = QString::fromLocal8Bit(e.what()).trimmed();
        RawText = ErrorText;
    }
    return false;
}
