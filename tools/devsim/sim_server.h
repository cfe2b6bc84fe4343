#pragma once

// Serves a TSimDevice over the controller's HTTP interface on 127.0.0.1, with injectable
// faults and a log of every request.

#include "sim_device.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

struct TSimFaults {
    int refuse = 0; // the first connections are reset at once
    int drop = 0;   // then connections are read and closed without an answer
    struct TRule {
        QRegularExpression pattern; // on "path?query"
        int value;                  // status code, or pause in milliseconds
    };
    QList<TRule> status;       // answer this status instead
    QList<TRule> pause;        // stop mid-body for this long
    qint64 bytesPerSecond = 0; // slow transfers when above 0
    bool blackhole = false;    // a full accept queue: connecting times out

    // "PATTERN=VALUE"; false when it does not read.
    static bool ParseRule(const QString& text, TRule& rule);
};

struct TSimRequest {
    QString method;
    QString target; // path and query as sent
    qint64 bytes = 0;
    int status = 0;
};

class TSimServer {
public:
    TSimServer(TSimDevice& device, TSimFaults faults = {});
    ~TSimServer();
    TSimServer(const TSimServer&) = delete;
    TSimServer& operator=(const TSimServer&) = delete;

    // Binds 127.0.0.1:port (0 picks a free port) and serves in the background; returns the
    // port, or -1 when it cannot bind.
    int Start(int port);
    void Stop();
    int Port() const { return FPort; }

    QList<TSimRequest> Requests() const;
    int FaultedConnections() const { return FFaulted.load(); }
    // Every request is also appended to this file as "METHOD<tab>target<tab>bytes<tab>status".
    void SetRequestLogFile(const QString& path) { FLogFile = path; }

private:
    void RunFront(int listener);
    bool StartHttp();
    void Record(const TSimRequest& request);

    TSimDevice& FDevice;
    TSimFaults FFaults;
    std::unique_ptr<httplib::Server> FHttp;
    std::thread FFrontThread;
    std::thread FHttpThread;
    std::atomic<bool> FStopping{false};
    std::atomic<int> FFaulted{0};
    std::atomic<int> FFrontSocket{-1};
    QList<int> FBlackhole; // the listener and the connections that fill its queue
    int FPort = -1;
    mutable std::mutex FLock;
    QList<TSimRequest> FRequests;
    QString FLogFile;
};
