#pragma once

// Serves a TSimDevice over the controller's HTTP interface on 127.0.0.1, with injectable
// faults and a log of every request.

#include "sim_device.h"
#include "sim_faults.h"

#include <QList>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

struct TSimRequest {
    QString method;
    QString target;   // path and query as sent
    qint64 bytes = 0; // -1: an endless body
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
    void Answer(const httplib::Request& request, httplib::Response& response);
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
