#pragma once

#include "app/cli_commands.h"
#include "common/message_sink.h"

class TDevices;

// Prints what core work reports: errors and warnings on the error stream.
class TCliMessageSink : public TMessageSink {
public:
    explicit TCliMessageSink(QTextStream& err) : FErr(err) {}
    void ShowError(const QString& text) override;
    void Warning(const QString& text) override;

private:
    QTextStream& FErr;
};

// The tree as text: one line per device, group, log and channel, indented by level.
void PrintTree(const TDevices& devices, QTextStream& out);

int RunTreeCommand(TCliContext& context, const QStringList& arguments);
