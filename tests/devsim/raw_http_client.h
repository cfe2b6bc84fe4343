/*
 * Sends one GET to a loopback port and keeps the raw bytes of the answer, so a caller can inspect
 * it while it is still coming in. The constructor connects and sends; each ReadFor call appends
 * what arrives to one buffer, continuing where the last call stopped. Head and Payload parse that
 * buffer afresh without consuming it.
 */
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// One GET on a plain socket, to watch an answer arrive byte by byte, which a client library
// hides until the body is complete.
class TRawHttpClient {
public:
    TRawHttpClient(int port, const QByteArray& target) {
        FSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const QByteArray request =
            "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        // A failed connect or short send counts as closed, so ReadFor returns at once.
        // MSG_NOSIGNAL makes a broken pipe an error here instead of a SIGPIPE that ends the
        // process.
        FClosed = connect(FSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
                  send(FSocket, request.constData(), static_cast<size_t>(request.size()),
                       MSG_NOSIGNAL) != request.size();
    }
    ~TRawHttpClient() { close(FSocket); }
    TRawHttpClient(const TRawHttpClient&) = delete;
    TRawHttpClient& operator=(const TRawHttpClient&) = delete;

    // Receives for ms milliseconds, or until the server closes the connection.
    void ReadFor(int ms) {
        QElapsedTimer timer;
        timer.start();
        for (qint64 left = ms; !FClosed && left > 0; left = ms - timer.elapsed()) {
            pollfd ready{FSocket, POLLIN, 0};
            // After a timeout or an interrupted poll, the loop header recomputes the time left, so
            // retries never extend the total wait.
            if (poll(&ready, 1, static_cast<int>(left)) <= 0)
                continue;
            char buffer[4096];
            const ssize_t n = recv(FSocket, buffer, sizeof buffer, 0);
            if (n <= 0)
                FClosed = true;
            else
                FReceived.append(buffer, static_cast<qsizetype>(n));
        }
    }
    bool Closed() const { return FClosed; }
    QByteArray Head() const { return FReceived.left(FReceived.indexOf("\r\n\r\n")); }
    // The payload of the chunked body so far; ended tells whether its last chunk came.
    QByteArray Payload(bool& ended) const {
        const qsizetype headEnd = FReceived.indexOf("\r\n\r\n");
        QByteArray payload;
        ended = false;
        for (qsizetype at = headEnd < 0 ? FReceived.size() : headEnd + 4;;) {
            const qsizetype lineEnd = FReceived.indexOf("\r\n", at);
            bool ok = false;
            const qsizetype size = FReceived.mid(at, lineEnd - at).toLongLong(&ok, 16);
            // A chunk counts only when all its data is here: a body of "5\r\nhel" needs 8 bytes
            // and has 6, so nothing of it is returned yet.
            if (lineEnd < 0 || !ok || lineEnd + 2 + size > FReceived.size())
                return payload;
            ended = size == 0;
            if (ended)
                return payload;
            payload += FReceived.mid(lineEnd + 2, size);
            // Skips the size line's CRLF, the data and the CRLF after it: for "5\r\nhello\r\n"
            // that is 1 + 2 + 5 + 2 = 10.
            at = lineEnd + 2 + size + 2;
        }
    }

private:
    int FSocket = -1;
    bool FClosed = false;
    QByteArray FReceived;
};
