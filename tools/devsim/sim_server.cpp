#include "sim_server.h"

#include <QFile>
#include <QUrlQuery>
#include <arpa/inet.h>
#include <cstdio>
#include <httplib.h>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// However long a client waits, an endless answer ends after this.
constexpr auto TrickleLimit = std::chrono::minutes(10);

// The closed connections of a stand-in that ran before linger in TIME_WAIT on its port: reuse
// the address, so that a restarted one listens at once.
int BindLoopback(int port, int backlog = 64) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, backlog) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

int BoundPort(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// A reset instead of an orderly close: the client sees "connection reset".
void Reset(int fd) {
    linger hard{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    close(fd);
}

// Reads the request head (or gives up after a second), then closes without an answer.
void CloseUnanswered(int fd) {
    timeval wait{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        head.append(buffer, static_cast<size_t>(n));
    }
    shutdown(fd, SHUT_RDWR);
    close(fd);
}

int RuleValue(const QList<TSimFaults::TRule>& rules, const QString& target) {
    for (const TSimFaults::TRule& rule : rules)
        if (rule.pattern.match(target).hasMatch())
            return rule.value;
    return 0;
}

bool Matches(const QList<QRegularExpression>& patterns, const QString& target) {
    for (const QRegularExpression& pattern : patterns)
        if (pattern.match(target).hasMatch())
            return true;
    return false;
}

// The device's answer to data.cgi; status 404 for a request it does not know.
QByteArray DeviceAnswer(const TSimDevice& device, const QString& target, int& status) {
    const QUrlQuery query(target.section(QLatin1Char('?'), 1));
    const QString cmd = query.queryItemValue(QStringLiteral("cmd"));
    const QString file = query.queryItemValue(QStringLiteral("file"));
    bool hasIdFirst = false;
    qint64 idFirst = query.queryItemValue(QStringLiteral("id_first")).toLongLong(&hasIdFirst);
    if (!hasIdFirst)
        idFirst = -1;
    const TSimLog* log = device.FindLog(query.queryItemValue(QStringLiteral("log_name")));
    status = 200;
    if (cmd == QLatin1String("info"))
        return device.Info();
    if (cmd == QLatin1String("main_log"))
        return device.MainLogFile(file, idFirst);
    if (cmd == QLatin1String("log") && log)
        return device.LogFile(*log, file);
    if (cmd == QLatin1String("part") && log)
        return device.PartFile(*log, query.queryItemValue(QStringLiteral("part_nr")).toInt(), file,
                               idFirst);
    if (cmd == QLatin1String("current"))
        return device.Current();
    if (cmd == QLatin1String("settings"))
        return device.Settings();
    status = 404;
    return {};
}

// Random bytes, the same for a seed and request: as long as the real answer, or up to a
// kilobyte in place of an empty one.
QByteArray Garbage(int seed, const QString& target, qsizetype size) {
    const QByteArray key = target.toUtf8();
    std::vector<std::uint32_t> keys{static_cast<std::uint32_t>(seed)};
    keys.insert(keys.end(), key.begin(), key.end());
    std::seed_seq sequence(keys.begin(), keys.end());
    std::mt19937 generator(sequence);
    if (size == 0)
        size = 64 + static_cast<qsizetype>(generator() % 960);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// The body with a pause halfway through and at a limited rate; either may be 0 (none).
void SendPaced(httplib::Response& response, const QByteArray& body, int pause, qint64 rate,
               const std::atomic<bool>& stopping) {
    auto shared = std::make_shared<QByteArray>(body);
    response.set_content_provider(
        static_cast<size_t>(body.size()), "text/plain",
        [shared, pause, rate, &stopping](size_t offset, size_t length, httplib::DataSink& sink) {
            size_t chunk = length;
            if (rate > 0)
                chunk = std::min<size_t>(length, std::max<qint64>(1, rate / 10));
            if (pause > 0 && offset == 0)
                chunk = std::min<size_t>(length, std::max<size_t>(1, shared->size() / 2));
            if (!sink.write(shared->constData() + offset, chunk))
                return false;
            if (pause > 0 && offset == 0)
                for (int waited = 0; waited < pause && !stopping; waited += 10)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            else if (rate > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return !stopping;
        });
}

// Bytes owed at rate since started, once at least one is; 0 when the server stops or the
// trickle has run its course.
qint64 DueBytes(std::chrono::steady_clock::time_point started, int rate, size_t sent,
                const std::atomic<bool>& stopping) {
    for (;;) {
        const auto elapsed = std::chrono::steady_clock::now() - started;
        if (stopping || elapsed >= TrickleLimit)
            return 0;
        const qint64 ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
        const qint64 due = static_cast<qint64>(rate) * ms / 1000 - static_cast<qint64>(sent);
        if (due > 0)
            return std::min<qint64>(due, 64 * 1024);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// A body that never ends: the answer over and over, a few bytes at a time, until the client
// goes away (the write fails), the server stops or the limit passes.
void Trickle(httplib::Response& response, const QByteArray& body, int rate,
             const std::atomic<bool>& stopping) {
    auto shared = std::make_shared<QByteArray>(body.isEmpty() ? QByteArray("0\n") : body);
    const auto started = std::chrono::steady_clock::now();
    response.status = 200;
    response.set_chunked_content_provider(
        "text/plain", [shared, rate, started, &stopping](size_t offset, httplib::DataSink& sink) {
            const qint64 due = DueBytes(started, rate, offset, stopping);
            QByteArray chunk;
            for (qint64 i = 0; i < due; ++i)
                chunk += shared->at(static_cast<qsizetype>((offset + i) % shared->size()));
            return due > 0 && sink.write(chunk.constData(), static_cast<size_t>(chunk.size()));
        });
}

} // namespace

TSimServer::TSimServer(TSimDevice& device, TSimFaults faults)
    : FDevice(device), FFaults(std::move(faults)) {}

TSimServer::~TSimServer() {
    Stop();
}

// Never accepts; once the listener's queue is full the system drops further connection
// requests, so clients wait until their connect time-out.
static QList<int> Blackhole(int port, int& boundPort) {
    const int fd = BindLoopback(port, 0);
    if (fd < 0)
        return {};
    boundPort = BoundPort(fd);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(boundPort));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QList<int> sockets{fd};
    for (int i = 0; i < 4; ++i) {
        const int filler = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        sockets << filler;
    }
    return sockets;
}

int TSimServer::Start(int port) {
    if (FFaults.blackhole) {
        FBlackhole = Blackhole(port, FPort);
        return FBlackhole.isEmpty() ? -1 : FPort;
    }
    const int listener = BindLoopback(port);
    if (listener < 0)
        return -1;
    FPort = BoundPort(listener);
    if (FFaults.refuse > 0 || FFaults.drop > 0) {
        FFrontSocket = listener;
        FFrontThread = std::thread([this, listener] { RunFront(listener); });
        return FPort;
    }
    close(listener);
    return StartHttp() ? FPort : -1;
}

// The faults of the first connections come from a plain socket; then the HTTP server takes
// over the same port.
void TSimServer::RunFront(int listener) {
    while (!FStopping && (FFaults.refuse > 0 || FFaults.drop > 0)) {
        const int client = accept(listener, nullptr, nullptr);
        if (client < 0)
            break;
        ++FFaulted;
        if (FFaults.refuse > 0) {
            --FFaults.refuse;
            Record({QStringLiteral("RESET"), QString(), 0, 0});
            Reset(client);
        } else {
            --FFaults.drop;
            Record({QStringLiteral("DROP"), QString(), 0, 0});
            CloseUnanswered(client);
        }
    }
    FFrontSocket = -1;
    close(listener);
    if (!FStopping)
        StartHttp();
}

bool TSimServer::StartHttp() {
    FHttp = std::make_unique<httplib::Server>();
    httplib::Server& http = *FHttp;
    http.set_keep_alive_max_count(1);
    // Applet pages opened from local files ask the controller from another origin.
    http.set_default_headers({{"Access-Control-Allow-Origin", "*"}});
    // Closed connections of the front, or of a stand-in that ran before, linger in TIME_WAIT on
    // this port: reuse the address.
    http.set_socket_options([](int sock) {
        const int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        setsockopt(sock, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
    });
    // HEAD requests reach the GET handlers; the reachability probe asks for "/".
    http.Get("/", [this](const httplib::Request& request, httplib::Response& response) {
        response.status = 200;
        Record({QString::fromStdString(request.method), QString::fromStdString(request.target), 0,
                200});
    });
    http.Get("/cgi-bin/data.cgi",
             [this](const httplib::Request& request, httplib::Response& response) {
                 Answer(request, response);
             });
    if (!http.bind_to_port("127.0.0.1", FPort)) {
        std::fprintf(stderr, "quorvel-devsim: cannot listen on 127.0.0.1:%d\n", FPort);
        return false;
    }
    FHttpThread = std::thread([&http] { http.listen_after_bind(); });
    // Stop() must find it running, or the listening thread would never end.
    for (int i = 0; i < 1000 && !http.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

// The device's answer with the faults that match the request.
void TSimServer::Answer(const httplib::Request& request, httplib::Response& response) {
    const QString method = QString::fromStdString(request.method);
    const QString target = QString::fromStdString(request.target);
    int status = 200;
    QByteArray body = DeviceAnswer(FDevice, target, status);
    if (const int rate = RuleValue(FFaults.trickle, target)) {
        Record({method, target, -1, 200});
        Trickle(response, body, rate, FStopping);
        return;
    }
    if (Matches(FFaults.garbage, target)) {
        body = Garbage(FDevice.Config().seed, target, body.size());
        status = 200;
    } else if (const int forced = RuleValue(FFaults.status, target)) {
        status = forced;
        body = "fault injected\n";
    }
    response.status = status;
    Record({method, target, body.size(), status});
    const int pause = RuleValue(FFaults.pause, target);
    if (pause == 0 && FFaults.bytesPerSecond <= 0)
        response.set_content(body.constData(), static_cast<size_t>(body.size()), "text/plain");
    else
        SendPaced(response, body, pause, FFaults.bytesPerSecond, FStopping);
}

void TSimServer::Stop() {
    FStopping = true;
    for (int fd : FBlackhole)
        close(fd);
    FBlackhole.clear();
    const int front = FFrontSocket.exchange(-1);
    if (front >= 0)
        shutdown(front, SHUT_RDWR);
    if (FFrontThread.joinable())
        FFrontThread.join();
    if (FHttp)
        FHttp->stop();
    if (FHttpThread.joinable())
        FHttpThread.join();
}

void TSimServer::Record(const TSimRequest& request) {
    std::lock_guard<std::mutex> lock(FLock);
    FRequests << request;
    if (FLogFile.isEmpty())
        return;
    QFile file(FLogFile);
    if (file.open(QIODevice::Append))
        file.write(QStringLiteral("%1\t%2\t%3\t%4\n")
                       .arg(request.method, request.target)
                       .arg(request.bytes)
                       .arg(request.status)
                       .toUtf8());
}

QList<TSimRequest> TSimServer::Requests() const {
    std::lock_guard<std::mutex> lock(FLock);
    return FRequests;
}
