#pragma once

#include "server/http/HttpServer.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace wagtide::server::http {

class Connection;
class ConnectionLimits;

// A connection in a loop's idle list, and the server-wide turn at which it went idle.
struct IdleEntry {
    std::uint64_t id;
    std::uint64_t since;
};

// One epoll loop on its own thread: its listening sockets, the connections it accepted, the
// work other threads post to it, and a sweep of deadlines four times a second.
class EventLoop {
  public:
    EventLoop(const HttpServerSettings& settings, HttpHandler& handler, ConnectionLimits& limits);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    bool Ok() const { return epoll_ >= 0 && wake_ >= 0; }
    // Takes the listening socket over (closes it at the end).
    void AddListener(int fd, bool tls, bool probeOnly);
    void AddWatch(int fd, const std::function<void()>* onReady);
    // The other loops of the server, asked to close an idle connection of theirs when this one
    // admits a newcomer in its place (set before Run).
    void SetSiblings(std::vector<EventLoop*> siblings) { siblings_ = std::move(siblings); }

    void Run();
    // Runs work on the loop's thread (from any thread).
    void Post(std::function<void()> work);
    void RequestStop();
    void BeginDrain();
    std::size_t Connections() const { return open_.load(std::memory_order_relaxed); }

    // For connections, on the loop's thread.
    const HttpServerSettings& Settings() const { return settings_; }
    HttpHandler& Handler() { return handler_; }
    std::int64_t NowMs() const { return nowMs_; }
    const std::string& DateText() const { return date_; }
    bool Draining() const { return draining_; }
    void SetInterest(Connection& connection, std::uint32_t events);
    void SetIdle(Connection& connection, bool idle);
    void Discard(Connection& connection);
    // A callback that hands an answer to the connection from any thread.
    ResponseSink SinkFor(std::uint64_t connectionId);
    // Scratch space for reads.
    char* ReadBuffer() { return readBuffer_.data(); }
    std::size_t ReadBufferSize() const { return readBuffer_.size(); }

  private:
    struct Listener {
        int fd;
        bool tls;
        bool probeOnly;
    };
    void Accept(Listener& listener);
    void Refuse(int fd);
    // Closes the idle connection that has waited longest (of the address, if one is given;
    // idle since before the turn, if one is given).
    bool EvictIdle(const std::string* address, std::uint64_t idleBefore = UINT64_MAX);
    void MakeWayFor(const std::string& address, std::uint64_t idleBefore);
    void RunPosted();
    void Sweep();
    void UpdateClock();
    void CloseListeners();
    void Collect();

    const HttpServerSettings& settings_;
    HttpHandler& handler_;
    ConnectionLimits& limits_;
    int epoll_ = -1;
    int wake_ = -1;
    int reserveFd_ = -1;
    std::vector<Listener> listeners_;
    std::vector<EventLoop*> siblings_;
    std::vector<std::pair<int, const std::function<void()>*>> watches_;
    std::unordered_map<std::uint64_t, std::unique_ptr<Connection>> connections_;
    std::list<IdleEntry> idle_;  // oldest first
    std::vector<std::uint64_t> discarded_;
    std::uint64_t nextId_ = 1;
    std::atomic<std::size_t> open_{0};
    std::int64_t nowMs_ = 0;
    std::int64_t nextSweepMs_ = 0;
    long dateSecond_ = -1;
    std::string date_;
    bool draining_ = false;
    std::atomic<bool> stop_{false};
    std::thread::id threadId_;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<char> readBuffer_;
};

}  // namespace wagtide::server::http
