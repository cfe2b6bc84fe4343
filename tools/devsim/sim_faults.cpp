/*
 * Turns the command-line options into the fields of TSimFaults. Options() declares them, and
 * Read() expects a parser that was given them and has already processed the arguments. Read()
 * takes the options in a fixed order and stops at the first value that does not read, so fields
 * set before it keep their new values.
 */
#include "sim_faults.h"

#include <QCommandLineParser>
#include <limits>

namespace {

// T follows the target field: 3000000000 reads for --slow, a qint64, but fails for --refuse, an
// int. The range is checked in 64 bits, before the cast could cut the value.
template <class T>
bool ReadCount(const QCommandLineParser& parser, const QString& name, T& count, QString& error) {
    bool ok = false;
    const qint64 value = parser.value(name).toLongLong(&ok);
    if (!ok || value < 0 || value > std::numeric_limits<T>::max()) {
        error = QStringLiteral("bad --%1 %2").arg(name, parser.value(name));
        return false;
    }
    count = static_cast<T>(value);
    return true;
}

// A rule per occurrence of the option; values below minimum do not read.
bool ReadRules(const QCommandLineParser& parser, const QString& name, int minimum,
               QList<TSimFaults::TRule>& rules, QString& error) {
    // Rules keep their command-line order, and the server takes the first that matches. A value of
    // 0 means no fault there, so "--pause info=0 --pause cgi=500" spares the info requests.
    for (const QString& text : parser.values(name)) {
        TSimFaults::TRule rule;
        if (!TSimFaults::ParseRule(text, rule) || rule.value < minimum) {
            error = QStringLiteral("bad --%1 %2").arg(name, text);
            return false;
        }
        rules << rule;
    }
    return true;
}

bool ReadPatterns(const QCommandLineParser& parser, const QString& name,
                  QList<QRegularExpression>& patterns, QString& error) {
    for (const QString& text : parser.values(name)) {
        const QRegularExpression pattern(text);
        // An empty pattern is a valid expression that would match every request, so it is refused
        // separately.
        if (text.isEmpty() || !pattern.isValid()) {
            error = QStringLiteral("bad --%1 %2").arg(name, text);
            return false;
        }
        patterns << pattern;
    }
    return true;
}

} // namespace

bool TSimFaults::ParseRule(const QString& text, TRule& rule) {
    // The last '=' splits, since queries hold '=' themselves: "cmd=info=503" gives the pattern
    // "cmd=info" and 503. Without any '=', or with nothing before it, eq is -1 or 0 and the text
    // is refused.
    const int eq = text.lastIndexOf(QLatin1Char('='));
    bool ok = false;
    rule.value = text.mid(eq + 1).toInt(&ok);
    rule.pattern = QRegularExpression(text.left(eq));
    return eq > 0 && ok && rule.pattern.isValid();
}

QList<QCommandLineOption> TSimFaults::Options() {
    return {
        {"refuse", "Reset the first K connections.", "K", "0"},
        {"drop", "Then close K connections without an answer.", "K", "0"},
        {"status", "Answer CODE for requests matching PATTERN (repeatable).", "PATTERN=CODE"},
        {"pause", "Pause halfway through matching bodies (repeatable).", "PATTERN=MS"},
        {"trickle",
         "Answer matching requests with an endless body at this rate, until the client goes "
         "away (repeatable).",
         "PATTERN=BYTES_PER_SECOND"},
        {"garbage", "Answer matching requests with random bytes (repeatable).", "PATTERN"},
        {"slow", "Send bodies at this many bytes per second.", "bytes", "0"},
        {"blackhole", "Accept no connection (connect time-outs)."},
    };
}

bool TSimFaults::Read(const QCommandLineParser& parser, QString& error) {
    blackhole = parser.isSet(QStringLiteral("blackhole"));
    return ReadCount(parser, QStringLiteral("refuse"), refuse, error) &&
           ReadCount(parser, QStringLiteral("drop"), drop, error) &&
           ReadCount(parser, QStringLiteral("slow"), bytesPerSecond, error) &&
           ReadRules(parser, QStringLiteral("status"), 0, status, error) &&
           ReadRules(parser, QStringLiteral("pause"), 0, pause, error) &&
           ReadRules(parser, QStringLiteral("trickle"), 1, trickle, error) &&
           ReadPatterns(parser, QStringLiteral("garbage"), garbage, error);
}
