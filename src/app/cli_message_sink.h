#pragma once

#include "app/cli_arguments.h"
#include "common/message_sink.h"

#include <QTextStream>

// Prints what core work reports on the error stream, one line each.
class TCliMessageSink : public TMessageSink {
public:
    explicit TCliMessageSink(QTextStream& err) : FErr(err) {}
    void ShowError(const QString& text) override { Print(TCli::tr("error: %1"), text); }
    void Warning(const QString& text) override { Print(TCli::tr("warning: %1"), text); }
    void Information(const QString& text) override { Print(QStringLiteral("%1"), text); }

private:
    void Print(const QString& format, const QString& text) {
        FErr << format.arg(text) << '\n';
        FErr.flush();
    }

    QTextStream& FErr;
};
