#pragma once

#include "common/message_sink.h"

#include <QStringList>

// Keeps every message for the test to look at.
class TRecordingSink : public TMessageSink {
public:
    void ShowError(const QString& text) override { errors << text; }
    void Warning(const QString& text) override { warnings << text; }
    void Information(const QString& text) override { information << text; }

    QStringList errors;
    QStringList warnings;
    QStringList information;
};
