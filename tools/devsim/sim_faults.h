#pragma once

// What the stand-in controller does wrong on purpose, set by tests in-process or by the
// program's command-line options.

#include <QCommandLineOption>
#include <QList>
#include <QRegularExpression>
#include <QString>

class QCommandLineParser;

struct TSimFaults {
    int refuse = 0; // the first connections are reset at once
    int drop = 0;   // then connections are read and closed without an answer
    struct TRule {
        QRegularExpression pattern; // on "path?query"
        int value;                  // status code, milliseconds or bytes per second
    };
    QList<TRule> status;               // answer this status instead
    QList<TRule> pause;                // stop mid-body for this long
    QList<TRule> trickle;              // a 200 whose body never ends, this many bytes a second
    QList<QRegularExpression> garbage; // a 200 with random bytes instead of the answer
    qint64 bytesPerSecond = 0;         // slow transfers when above 0
    bool blackhole = false;            // a full accept queue: connecting times out

    // "PATTERN=VALUE"; false when it does not read.
    static bool ParseRule(const QString& text, TRule& rule);
    // The options that set faults, with their --help texts.
    static QList<QCommandLineOption> Options();
    // Takes the faults from a parser that knows Options(); false with the option that does not
    // read in error.
    bool Read(const QCommandLineParser& parser, QString& error);
};
