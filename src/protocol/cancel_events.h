#pragma once

#include "protocol/http_client.h"

#include <functional>

// Ends a request within a second of being cancelled: the HTTP client polls it while it waits.
class TCancelEvents : public THttpTransferEvents {
public:
    explicit TCancelEvents(std::function<bool()> cancelled) : FCancelled(std::move(cancelled)) {}
    void Poll() override {
        if (FCancelled && FCancelled())
            throw ECancelled();
    }

    class ECancelled : public EError {
    public:
        ECancelled() : EError(QStringLiteral("Cancelled.")) {}
    };

private:
    std::function<bool()> FCancelled;
};
