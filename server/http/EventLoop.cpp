#include "server/http/EventLoop.h"

#include "server/http/Connection.h"
#include "server/http/ConnectionLimits.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <spdlog/spdlog.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>

namespace wagtide::server::http {
namespace {

// epoll keys: listeners and watches are numbered below this, connections from it.
constexpr std::uint64_t kWakeKey = 0;
// The key of a watch or listener is its base plus its vector index, so the third listener has
// 1026; connection ids count up from 1 << 20 = 1048576.
constexpr std::uint64_t kWatchBase = 1;
constexpr std::uint64_t kListenerBase = 1024;
constexpr std::uint64_t kFirstConnection = 1 << 20;
constexpr std::int64_t kSweepMs = 250;

std::int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string PeerAddress(const sockaddr_storage& peer) {
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
    } else if (peer.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr, text,
                  sizeof text);
    }
    return text;
}

constexpr const char kBusyAnswer[] =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain; charset=utf-8\r\n"
    "Content-Length: 13\r\nRetry-After: 1\r\nConnection: close\r\n\r\ntoo many open\n";

}  // namespace

EventLoop::EventLoop(const HttpServerSettings& settings, HttpHandler& handler,
                     ConnectionLimits& limits)
    : settings_(settings), handler_(handler), limits_(limits), readBuffer_(64 * 1024) {
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // Held open only to be given up in Accept when descriptors run out.
    reserveFd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (epoll_ >= 0 && wake_ >= 0) {
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.u64 = kWakeKey;
        ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
    }
    UpdateClock();
}

EventLoop::~EventLoop() {
    // Connections refer to this loop, so they are destroyed while its descriptors are still open.
    connections_.clear();
    CloseListeners();
    if (reserveFd_ >= 0) ::close(reserveFd_);
    if (wake_ >= 0) ::close(wake_);
    if (epoll_ >= 0) ::close(epoll_);
}

void EventLoop::AddListener(int fd, bool tls, bool probeOnly) {
    listeners_.push_back({fd, tls, probeOnly});
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = kListenerBase + listeners_.size() - 1;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event);
}

void EventLoop::AddWatch(int fd, const std::function<void()>* onReady) {
    watches_.emplace_back(fd, onReady);
    epoll_event event{};
    // Level-triggered: onReady is called in each round until the descriptor is no longer readable.
    // Only the pointer is kept, so the function must live as long as Run may call it.
    event.events = EPOLLIN;
    event.data.u64 = kWatchBase + watches_.size() - 1;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event);
}

void EventLoop::CloseListeners() {
    for (auto& listener : listeners_) {
        if (listener.fd < 0) continue;
        ::epoll_ctl(epoll_, EPOLL_CTL_DEL, listener.fd, nullptr);
        ::close(listener.fd);
        // The entry stays, because its index is part of the epoll key; -1 makes a second call and
        // a late Accept skip it.
        listener.fd = -1;
    }
}

void EventLoop::UpdateClock() {
    nowMs_ = SteadyMs();
    std::time_t now = std::time(nullptr);
    // The date text changes once a second, so rounds within the same second reuse it.
    if (now == dateSecond_) return;
    dateSecond_ = now;
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
    date_ = text;
}

void EventLoop::Post(std::function<void()> work) {
    {
        std::lock_guard lock(postMutex_);
        posted_.push_back(std::move(work));
        // One wake-up for all work posted before the loop takes it.
        if (posted_.size() > 1) return;
    }
    std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(wake_, &one, sizeof one);
}

void EventLoop::RequestStop() {
    // Set before the post: the empty work only wakes epoll_wait, and the loop then finds the flag.
    stop_ = true;
    Post([] {});
}

void EventLoop::BeginDrain() {
    Post([this] {
        draining_ = true;
        CloseListeners();
        std::vector<Connection*> all;
        // These pointers stay valid through the next loop, since Discard leaves connections_ alone
        // until Collect.
        for (auto& [id, connection] : connections_) all.push_back(connection.get());
        for (Connection* connection : all) connection->Drain();
        Collect();
    });
}

ResponseSink EventLoop::SinkFor(std::uint64_t connectionId) {
    return ResponseSink([this, connectionId](Response response) {
        auto deliver = [this, connectionId](Response& answer) {
            // Looked up by id rather than held by pointer: the connection may be gone when the
            // answer comes, and ids are not reused during a run.
            auto it = connections_.find(connectionId);
            if (it == connections_.end()) return;
            it->second->Deliver(std::move(answer));
            it->second->Pump();
        };
        // Answers given inside the handler go straight to the connection; others are posted.
        if (std::this_thread::get_id() == threadId_) {
            auto it = connections_.find(connectionId);
            if (it != connections_.end()) it->second->Deliver(std::move(response));
            return;
        }
        // std::function needs a copyable target; the shared pointer lets it be copied without
        // copying the body.
        Post([deliver, answer = std::make_shared<Response>(std::move(response))]() mutable {
            deliver(*answer);
        });
    });
}

void EventLoop::RunPosted() {
    std::uint64_t count;
    // The counter is cleared before the queue is taken. The other way round, work posted between
    // the two steps would have its wake-up swallowed, and later posts, finding the queue not
    // empty, would not wake the loop either.
    [[maybe_unused]] auto read = ::read(wake_, &count, sizeof count);
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postMutex_);
        work.swap(posted_);
    }
    for (auto& item : work) item();
}

void EventLoop::SetInterest(Connection& connection, std::uint32_t events) {
    // Saves a system call when nothing changes, so interest has to mirror the mask that epoll
    // holds.
    if (connection.interest == events) return;
    epoll_event event{};
    event.events = events;
    event.data.u64 = connection.Id();
    ::epoll_ctl(epoll_, EPOLL_CTL_MOD, connection.Fd(), &event);
    connection.interest = events;
}

void EventLoop::SetIdle(Connection& connection, bool idle) {
    if (idle == connection.inIdleList) return;
    const std::uint64_t turn = limits_.SetIdle(connection.Address(), idle);
    if (idle) {
        connection.idleEntry = idle_.insert(idle_.end(), IdleEntry{connection.Id(), turn});
    } else {
        idle_.erase(connection.idleEntry);
    }
    connection.inIdleList = idle;
}

void EventLoop::Discard(Connection& connection) {
    SetIdle(connection, false);
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, connection.Fd(), nullptr);
    // The slot is free at once, though the object lives until Collect, so Accept can use it right
    // after an eviction.
    limits_.Release(connection.Address());
    discarded_.push_back(connection.Id());
}

void EventLoop::Collect() {
    for (std::uint64_t id : discarded_) connections_.erase(id);
    discarded_.clear();
    open_.store(connections_.size(), std::memory_order_relaxed);
}

bool EventLoop::EvictIdle(const std::string* address, std::uint64_t idleBefore) {
    for (const IdleEntry& entry : idle_) {
        if (entry.since >= idleBefore) return false;
        auto it = connections_.find(entry.id);
        if (it == connections_.end()) continue;
        if (address != nullptr && it->second->Address() != *address) continue;
        it->second->Close();
        return true;
    }
    return false;
}

void EventLoop::MakeWayFor(const std::string& address, std::uint64_t idleBefore) {
    // Only connections idle since before the newcomer came: a later one (a newcomer of this
    // loop's that has not spoken yet) has had no chance.
    for (;;) {
        auto bound = limits_.OverBound(address);
        if (bound == ConnectionLimits::Bound::None) break;
        if (!EvictIdle(bound == ConnectionLimits::Bound::Address ? &address : nullptr, idleBefore))
            break;
    }
    Collect();
}

void EventLoop::Refuse(int fd) {
    [[maybe_unused]] auto sent = ::send(fd, kBusyAnswer, sizeof kBusyAnswer - 1, MSG_NOSIGNAL);
    ::close(fd);
}

void EventLoop::Accept(Listener& listener) {
    for (int i = 0; i < 64 && listener.fd >= 0; ++i) {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        int fd = ::accept4(listener.fd, reinterpret_cast<sockaddr*>(&peer), &length,
                           SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EMFILE || errno == ENFILE) {
                // Out of descriptors: take the connection with the spare one and close it at
                // once, rather than leave it pending and the listener forever readable.
                if (reserveFd_ >= 0) ::close(reserveFd_);
                int dropped = ::accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (dropped >= 0) Refuse(dropped);
                reserveFd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
                spdlog::warn("out of file descriptors: a connection was turned away");
                continue;
            }
            return;  // EAGAIN, or another loop took it
        }
        std::string address = PeerAddress(peer);
        auto admission = limits_.TryAdmit(address);
        if (admission != ConnectionLimits::Admission::Admitted) {
            // Make room by closing the idle connection that has waited longest.
            bool evicted = EvictIdle(
                admission == ConnectionLimits::Admission::AddressFull ? &address : nullptr);
            Collect();
            if (!evicted || limits_.TryAdmit(address) != ConnectionLimits::Admission::Admitted) {
                // The idle connections that could make way may belong to other loops (the
                // kernel spreads connections over the loops as it likes, and a loop that ran
                // first may hold every one of an address): admit the newcomer past the bound
                // and have them close one.
                if (limits_.TryAdmitInPlaceOfIdle(address) !=
                    ConnectionLimits::Admission::Admitted) {
                    Refuse(fd);
                    continue;
                }
                const std::uint64_t turn = limits_.IdleTurn();
                for (EventLoop* sibling : siblings_)
                    sibling->Post([sibling, address, turn] { sibling->MakeWayFor(address, turn); });
            }
        }
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        SSL* ssl = nullptr;
        if (listener.tls) {
            ssl = SSL_new(settings_.tls);
            if (ssl == nullptr) {
                limits_.Release(address);
                ::close(fd);
                continue;
            }
            SSL_set_fd(ssl, fd);
            SSL_set_accept_state(ssl);
            SSL_set_mode(ssl, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
        }
        std::uint64_t id = nextId_++;
        auto connection = std::make_unique<Connection>(*this, id, fd, ssl, std::move(address),
                                                       listener.probeOnly);
        epoll_event event{};
        event.events = EPOLLIN | EPOLLRDHUP;
        event.data.u64 = id;
        connection->interest = event.events;
        ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event);
        SetIdle(*connection, true);
        connections_.emplace(id, std::move(connection));
        open_.store(connections_.size(), std::memory_order_relaxed);
    }
}

void EventLoop::Sweep() {
    if (nowMs_ < nextSweepMs_) return;
    // For example, a sweep at 1000 sets 1250, so a round at 1100 returns early.
    nextSweepMs_ = nowMs_ + kSweepMs;
    std::vector<Connection*> all;
    all.reserve(connections_.size());
    for (auto& [id, connection] : connections_) all.push_back(connection.get());
    for (Connection* connection : all) connection->CheckDeadline(nowMs_);
    Collect();
}

void EventLoop::Run() {
    threadId_ = std::this_thread::get_id();
    nextId_ = kFirstConnection;
    std::vector<epoll_event> events(256);
    while (!stop_) {
        // The timeout equals the sweep interval, so deadlines are checked even when no event
        // comes.
        int n = ::epoll_wait(epoll_, events.data(), static_cast<int>(events.size()),
                             static_cast<int>(kSweepMs));
        UpdateClock();
        if (n < 0) {
            if (errno == EINTR) continue;
            spdlog::error("event loop: epoll_wait failed: {}", std::strerror(errno));
            break;
        }
        // Change notices first, so that requests of this round see what they announce.
        for (int i = 0; i < n; ++i) {
            std::uint64_t key = events[static_cast<std::size_t>(i)].data.u64;
            if (key >= kWatchBase && key < kListenerBase) (*watches_[key - kWatchBase].second)();
        }
        for (int i = 0; i < n; ++i) {
            const epoll_event& event = events[static_cast<std::size_t>(i)];
            std::uint64_t key = event.data.u64;
            if (key == kWakeKey) {
                RunPosted();
            } else if (key >= kFirstConnection) {
                // An Accept earlier in this round may have evicted and collected the connection,
                // so its key can be missing.
                auto it = connections_.find(key);
                if (it != connections_.end()) it->second->OnEvents(event.events);
            } else if (key >= kListenerBase) {
                Accept(listeners_[key - kListenerBase]);
            }
        }
        Collect();
        Sweep();
    }
    connections_.clear();
    idle_.clear();
    open_.store(0);
}

}  // namespace wagtide::server::http
