#include "server/http/HttpServer.h"

#include "server/ThreadName.h"
#include "server/http/ConnectionLimits.h"
#include "server/http/EventLoop.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sched.h>
#include <spdlog/spdlog.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace wagtide::server::http {
namespace {

// A listening socket on host:port that other sockets of this process may share (each loop has
// its own; the kernel spreads new connections over them). Returns -1 with the reason in error.
int Listen(const std::string& host, int port, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (int rc =
            ::getaddrinfo(host.empty() ? nullptr : host.c_str(), service.c_str(), &hints, &found);
        rc != 0) {
        error = "cannot resolve " + host + ": " + gai_strerror(rc);
        return -1;
    }
    int fd = -1;
    for (addrinfo* a = found; a != nullptr && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &one, sizeof one);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, SOMAXCONN) != 0) {
            error = "cannot listen on " + host + ":" + service + ": " + std::strerror(errno);
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(found);
    if (fd < 0 && error.empty()) error = "cannot listen on " + host + ":" + service;
    return fd;
}

// Reads back the port the kernel chose when 0 was asked for, converted from network byte order; -1
// when the socket cannot be queried.
int BoundPort(int fd) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return -1;
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<sockaddr_in6&>(address).sin6_port);
    return ntohs(reinterpret_cast<sockaddr_in&>(address).sin_port);
}

// Every open connection needs a descriptor: raise the soft bound to the hard one and keep the
// connection bound below it.
std::size_t DescriptorRoom() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
    if (limit.rlim_cur < limit.rlim_max) {
        // The bound is read again after the attempt, so a refused raise leaves the value really in
        // force.
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    // 128 descriptors are held back for uses other than connections: a bound of 1024 leaves room
    // for 896.
    return limit.rlim_cur > 128 ? static_cast<std::size_t>(limit.rlim_cur - 128) : 64;
}

// The cores this process may run on (taskset, cgroup cpusets), not all the machine has: more
// loops than cores only take turns.
int UsableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0)
        return CPU_COUNT(&cores);
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

HttpServer::HttpServer(HttpServerSettings settings, HttpHandler& handler)
    : settings_(std::move(settings)), handler_(handler) {}

HttpServer::~HttpServer() {
    Stop();
}

void HttpServer::WatchFd(int fd, std::function<void()> onReady) {
    watches_.emplace_back(fd, std::move(onReady));
}

bool HttpServer::Start(std::string& error) {
    // A client that resets its connection makes a write fail, and must not end the process:
    // sendfile and OpenSSL's writes cannot ask for MSG_NOSIGNAL, so SIGPIPE is ignored.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);
    const std::size_t room = DescriptorRoom();
    if (settings_.maxConnections > room) {
        spdlog::warn("at most {} open connections: the process may open no more descriptors", room);
        settings_.maxConnections = room;
    }
    limits_ = std::make_unique<ConnectionLimits>(settings_.maxConnections,
                                                 settings_.maxConnectionsPerAddress);
    int loops = settings_.loops > 0 ? settings_.loops : UsableCores();
    for (int i = 0; i < loops; ++i) {
        auto loop = std::make_unique<EventLoop>(settings_, handler_, *limits_);
        if (!loop->Ok()) {
            error = std::string("cannot make an event loop: ") + std::strerror(errno);
            return false;
        }
        int fd = Listen(settings_.host, i == 0 ? settings_.port : port_, error);
        if (fd < 0) return false;
        if (i == 0) port_ = BoundPort(fd);
        loop->AddListener(fd, settings_.tls != nullptr, false);
        for (auto& [watchFd, onReady] : watches_) loop->AddWatch(watchFd, &onReady);
        loops_.push_back(std::move(loop));
    }
    if (settings_.probePort >= 0) {
        int fd = Listen(settings_.host, settings_.probePort, error);
        if (fd < 0) {
            error += " for the probe page";
            return false;
        }
        probePort_ = BoundPort(fd);
        loops_.front()->AddListener(fd, false, true);
    }
    for (auto& loop : loops_) {
        std::vector<EventLoop*> siblings;
        for (auto& other : loops_)
            if (other != loop) siblings.push_back(other.get());
        loop->SetSiblings(std::move(siblings));
    }
    for (std::size_t i = 0; i < loops_.size(); ++i)
        threads_.emplace_back([this, i] {
            NameThisThread("http-loop-" + std::to_string(i));
            loops_[i]->Run();
        });
    return true;
}

void HttpServer::BeginDrain() {
    for (auto& loop : loops_) loop->BeginDrain();
}

std::size_t HttpServer::OpenConnections() const {
    std::size_t open = 0;
    for (const auto& loop : loops_) open += loop->Connections();
    return open;
}

// Polls every 5 ms and looks at the count before the clock, so a zero timeout still returns true
// when nothing is open.
bool HttpServer::WaitDrained(std::chrono::milliseconds timeout) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (OpenConnections() > 0) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The flag makes a second call, such as the destructor's, do nothing. All loops are told to stop
// before the first join so they wind down together, and they are destroyed only after their
// threads have ended.
void HttpServer::Stop() {
    if (stopped_) return;
    stopped_ = true;
    for (auto& loop : loops_) loop->RequestStop();
    for (auto& thread : threads_)
        if (thread.joinable()) thread.join();
    threads_.clear();
    loops_.clear();
}

}  // namespace wagtide::server::http
