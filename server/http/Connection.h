#pragma once

#include "server/http/HttpHandler.h"
#include "server/http/HttpRequest.h"

#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <string>

typedef struct ssl_st SSL;

namespace wagtide::server::http {

class EventLoop;
struct IdleEntry;

// One client connection on an event loop: reads request heads and bodies within their bounds
// and deadlines, hands each whole request to the handler, and writes the answers in request
// order. Never blocks.
class Connection {
  public:
    Connection(EventLoop& loop, std::uint64_t id, int fd, SSL* ssl, std::string address,
               bool probeOnly);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    std::uint64_t Id() const { return id_; }
    int Fd() const { return fd_; }
    const std::string& Address() const { return context_.remoteAddress; }
    bool Closed() const { return closed_; }
    // Holds no request, no partial request and no unsent answer.
    bool Idle() const;

    void OnEvents(std::uint32_t events);
    // Goes on with the requests and answers at hand, then waits for the right readiness.
    void Pump();
    void Deliver(Response response);
    // Closes when a deadline has passed; true when it did.
    bool CheckDeadline(std::int64_t nowMs);
    // Stops after the answer under way (or at once when idle).
    void Drain();
    void Close();

    // The loop's list of idle connections.
    std::list<IdleEntry>::iterator idleEntry;
    bool inIdleList = false;
    std::uint32_t interest = 0;

  private:
    enum class Phase { Head, Body, Handling, Closing, Lingering };
    struct Segment {
        std::string owned;
        std::shared_ptr<const void> owner;
        std::string_view view;
        int file = -1;  // send view's bytes from this in-memory file instead
        std::size_t offset = 0;
        std::string_view Rest() const {
            return (owner ? view : std::string_view(owned)).substr(offset);
        }
    };

    void ReadSome();
    void Process();
    void Flush();
    void Settle();
    void StartBody(std::size_t maxBody);
    void Dispatch();
    void Refuse(int status, std::string_view reason);
    void Queue(Response response, bool headOnly);
    void QueueText(std::string text);
    void BeginLingering();
    std::size_t ReadBound() const;
    std::int64_t Deadline() const;

    EventLoop& loop_;
    std::uint64_t id_;
    int fd_;
    SSL* ssl_;
    RequestContext context_;
    Phase phase_ = Phase::Head;
    std::string in_;
    std::size_t scanFrom_ = 0;
    HttpRequest request_;
    std::string body_;
    std::uint64_t bodyLeft_ = 0;
    std::uint64_t bodyExpected_ = 0;
    std::optional<ChunkedDecoder> chunked_;
    std::deque<Segment> out_;
    std::size_t outBytes_ = 0;
    bool closeAfterWrite_ = false;
    bool peerClosed_ = false;
    bool tlsWantsWrite_ = false;
    bool closed_ = false;
    std::uint32_t served_ = 0;
    std::int64_t openedMs_ = 0;
    std::int64_t headStartMs_ = 0;
    std::int64_t lastReadMs_ = 0;
    std::int64_t bodyStartMs_ = 0;
    std::int64_t lastDoneMs_ = 0;
    std::int64_t lastWriteMs_ = 0;
    std::int64_t lingerUntilMs_ = 0;
    std::size_t lingerBytes_ = 0;
    // What this turn of the loop may still send on this connection.
    std::size_t turnBytesLeft_ = 0;
};

}  // namespace wagtide::server::http
