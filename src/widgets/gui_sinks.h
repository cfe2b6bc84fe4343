#pragma once

#include "common/message_sink.h"

#include <functional>

class QWidget;

// Core messages in the program: errors and information in a box titled with the program's name,
// warnings to the handler (the event log).
class TGuiMessageSink : public TMessageSink {
public:
    explicit TGuiMessageSink(std::function<void(const QString&)> warning)
        : FWarning(std::move(warning)) {}
    void SetOwner(QWidget* owner) { FOwner = owner; }
    void ShowError(const QString& text) override;
    void Warning(const QString& text) override { FWarning(text); }
    void Information(const QString& text) override;

private:
    QWidget* FOwner = nullptr;
    std::function<void(const QString&)> FWarning;
};
