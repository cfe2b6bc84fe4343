#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

// A controller on 127.0.0.1 that answers the reachability probe and then sends every other
// answer without end, a chunk of chunkBytes every pauseMs, until the client hangs up or the
// answer reaches limitBytes.
class TEndlessAnswerServer {
public:
    TEndlessAnswerServer(int chunkBytes, int pauseMs, qint64 limitBytes = 64 * 1024 * 1024);
    ~TEndlessAnswerServer();
    TEndlessAnswerServer(const TEndlessAnswerServer&) = delete;
    TEndlessAnswerServer& operator=(const TEndlessAnswerServer&) = delete;

    int Port() const { return FPort; }
    // Requests seen as "METHOD target" that contain the text.
    int Count(const QString& containing) const;
    // An answer was sent up to its limit: a client read it to the end.
    bool AnswerCompleted() const { return FCompleted; }

private:
    void Record(const QString& request);

    std::unique_ptr<httplib::Server> FHttp;
    std::thread FThread;
    std::atomic<bool> FStopping{false};
    std::atomic<bool> FCompleted{false};
    int FPort = -1;
    mutable std::mutex FLock;
    QStringList FRequests;
};
