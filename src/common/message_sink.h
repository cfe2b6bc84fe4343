#pragma once

#include <QString>

// Where core work reports what the user must see: the desktop program shows an error box and
// puts warnings into the event log, quorvel-cli prints both.
class TMessageSink {
public:
    virtual ~TMessageSink() = default;
    virtual void ShowError(const QString& text) = 0;
    virtual void Warning(const QString& text) = 0;
    // An information box in the program.
    virtual void Information(const QString& text) = 0;
};
