#pragma once

#include "server/http/HttpHandler.h"
#include "server/http/HttpRequest.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

typedef struct ssl_ctx_st SSL_CTX;

namespace wagtide::server::http {

class EventLoop;
class ConnectionLimits;

struct HttpServerSettings {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: a free port
    // A plain-HTTP listener beside the main one for the probe page: -1 none, 0 a free port.
    int probePort = -1;
    // Event-loop threads; 0: one per core the process may run on.
    int loops = 0;
    HeadLimits head;
    // A request's head must arrive whole within this time of its first byte (or of the
    // connection's opening); a body must keep arriving, never silent this long.
    std::chrono::milliseconds readTimeout{5000};
    // An idle kept-alive connection is closed after this long.
    std::chrono::milliseconds keepAliveTimeout{5000};
    // Open connections in total and from one address. At either bound the oldest idle
    // connection is closed to make room; when none is idle the newcomer gets 503.
    std::size_t maxConnections = 10000;
    std::size_t maxConnectionsPerAddress = 1000;
    // TLS on the main listener when set (the server does not own it).
    SSL_CTX* tls = nullptr;
    // Called after each answer with (address, method, path, status, body bytes).
    std::function<void(const std::string&, const std::string&, const std::string&, int,
                       std::size_t)>
        accessLog;
};

// An HTTP/1.1 server on a few event-loop threads (epoll), one listening socket per thread on
// the same port. A connection holds a few kilobytes and no thread while it waits, so silent or
// slow clients cost memory within the bounds above, never the service of others. Requests of a
// connection are answered in order, pipelined ones included.
class HttpServer {
  public:
    HttpServer(HttpServerSettings settings, HttpHandler& handler);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and starts the loops; false with the reason when that fails.
    bool Start(std::string& error);
    int Port() const { return port_; }
    int ProbePort() const { return probePort_; }

    // Runs onReady on a loop thread whenever fd is readable, before that loop's requests of the
    // same round (the content folder's change notices). Call before Start.
    void WatchFd(int fd, std::function<void()> onReady);

    // Stops taking connections, closes idle ones and closes the others after their answer.
    void BeginDrain();
    // Waits until no connection is open, at most timeout; true when none is.
    bool WaitDrained(std::chrono::milliseconds timeout);
    // Ends the loops, closing whatever is still open.
    void Stop();

    std::size_t OpenConnections() const;

  private:
    HttpServerSettings settings_;
    HttpHandler& handler_;
    std::unique_ptr<ConnectionLimits> limits_;
    std::vector<std::unique_ptr<EventLoop>> loops_;
    std::vector<std::thread> threads_;
    std::vector<std::pair<int, std::function<void()>>> watches_;
    int port_ = 0;
    int probePort_ = 0;
    bool stopped_ = false;
};

}  // namespace wagtide::server::http
