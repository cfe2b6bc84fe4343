#pragma once

#include "common/message_sink.h"

#include <QTextStream>

// Prints what core work reports on the error stream, one line each.
class TCliMessageSink : public TMessageSink {
public:
    explicit TCliMessageSink(QTextStream& err) : FErr(err) {}
    void ShowError(const QString& text) override { Print("error: ", text); }
    void Warning(const QString& text) override { Print("warning: ", text); }
    void Information(const QString& text) override { Print("", text); }

private:
    void Print(const char* prefix, const QString& text) {
        FErr << prefix << text << '\n';
        FErr.flush();
    }

    QTextStream& FErr;
};
