/*
 * Runs an HTTP server on a free loopback port in its own thread and streams a chunked answer until
 * the byte limit is reached, the client hangs up or the destructor ends it. Handlers run on the
 * server's threads, so the request list is guarded by FLock and the two flags are atomic. The
 * constructor returns only once the server runs, so Port() can be used at once.
 */
#include "endless_answer_server.h"

#include <chrono>
#include <csignal>
#include <httplib.h>

TEndlessAnswerServer::TEndlessAnswerServer(int chunkBytes, int pauseMs, qint64 limitBytes)
    : FHttp(std::make_unique<httplib::Server>()) {
    // Clients hang up mid-answer on purpose; a write to their closed socket must not end us.
    std::signal(SIGPIPE, SIG_IGN);
    // httplib passes HEAD requests to Get handlers too, so this one also answers a HEAD probe.
    FHttp->Get("/", [this](const httplib::Request& request, httplib::Response& response) {
        Record(QString::fromStdString(request.method + ' ' + request.target));
        response.status = 200;
    });
    FHttp->Get("/cgi-bin/data.cgi",
               [=, this](const httplib::Request& request, httplib::Response& response) {
                   Record(QString::fromStdString(request.method + ' ' + request.target));
                   const auto chunk = std::make_shared<std::string>();
                   // Whole lines are added and the surplus is cut: for 16 bytes, three lines of 7
                   // make 21, then 16 remain.
                   while (chunk->size() < static_cast<size_t>(chunkBytes))
                       *chunk += "0\t1.5\r\n";
                   chunk->resize(static_cast<size_t>(chunkBytes));
                   response.set_chunked_content_provider(
                       "text/plain", [=, this](size_t offset, httplib::DataSink& sink) {
                           // The limit is tested between chunks, so an answer can exceed it by
                           // less than one chunk.
                           if (static_cast<qint64>(offset) >= limitBytes) {
                               FCompleted = true;
                               sink.done();
                               return true;
                           }
                           if (FStopping || !sink.write(chunk->data(), chunk->size()))
                               return false;
                           if (pauseMs > 0)
                               std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
                           return true;
                       });
               });
    FPort = FHttp->bind_to_any_port("127.0.0.1");
    FThread = std::thread([this] { FHttp->listen_after_bind(); });
    while (!FHttp->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEndlessAnswerServer::~TEndlessAnswerServer() {
    // This must come before the join, because a running answer looks at the flag only between
    // chunks.
    FStopping = true;
    FHttp->stop();
    FThread.join();
}

int TEndlessAnswerServer::Count(const QString& containing) const {
    std::lock_guard<std::mutex> lock(FLock);
    return static_cast<int>(FRequests.filter(containing).size());
}

void TEndlessAnswerServer::Record(const QString& request) {
    std::lock_guard<std::mutex> lock(FLock);
    FRequests << request;
}
