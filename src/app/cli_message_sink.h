#pragma once

#include "app/cli_arguments.h"
#include "common/message_sink.h"

#include <QTextStream>

// Prints what core work reports on the error stream, one line each.
class TCliMessageSink : public TMessageSink {
public:
    explicit TCliMessageSink(QTextStream& err) : FErr(err) {}
    void ShowError(const QString& text) override { Print(TCli::tr("error: %1").arg(text)); }
    void Warning(const QString& text) override { Print(TCli::tr("warning: %1").arg(text)); }
    void Information(const QString& text) override { Print(text); }

private:
    void Print(const QString& line) {
        FErr << line << '\n';
        FErr.flush();
    }

    QTextStream& FErr;
};
