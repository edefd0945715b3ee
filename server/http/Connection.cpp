#include "server/http/Connection.h"

#include "server/http/EventLoop.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace wagtide::server::http {
namespace {

// Unread pipelined requests wait in the kernel beyond this much.
constexpr std::size_t kPipelinedBytes = 64 * 1024;
// Reading stops while this much of the answers is still unsent.
constexpr std::size_t kOutputBound = 1024 * 1024;
// A body must arrive at about this rate once its first read-timeout is over.
constexpr std::uint64_t kMinBodyBytesPerSecond = 1024;
// After an answer that ends the connection, what the client still sends is read and dropped
// this long so that the answer is not lost to a reset.
constexpr std::int64_t kLingerMs = 2000;
constexpr std::size_t kLingerBytes = 4 * 1024 * 1024;
// One connection sends at most this much per turn of its loop, so that a large answer cannot
// hold the loop while the others wait. The largest content file leaves in one turn: cutting it
// into pieces lowered the requests per second and not the 99th percentile's wait when every
// client asks for it.
constexpr std::size_t kBytesPerTurn = 256 * 1024;

}  // namespace

// Takes ownership of fd and ssl; the destructor releases both. ssl is null for a plain connection.
Connection::Connection(EventLoop& loop, std::uint64_t id, int fd, SSL* ssl, std::string address,
                       bool probeOnly)
    : loop_(loop), id_(id), fd_(fd), ssl_(ssl) {
    context_.remoteAddress = std::move(address);
    context_.probeOnly = probeOnly;
    openedMs_ = loop_.NowMs();
}

Connection::~Connection() {
    if (ssl_ != nullptr) SSL_free(ssl_);
    if (fd_ >= 0) ::close(fd_);
}

// A started head counts as activity even when in_ is empty: after skipped blank lines headStartMs_
// is still set.
bool Connection::Idle() const {
    return phase_ == Phase::Head && in_.empty() && outBytes_ == 0 && headStartMs_ == 0;
}

// Callers such as Pump and Process read closed_ after this returns, so Discard must leave the
// object alive until the current call has unwound.
void Connection::Close() {
    if (closed_) return;
    closed_ = true;
    loop_.Discard(*this);
}

// Closes at once when idle, or after the last byte when only an answer is left to send. A request
// still in progress is left alone here; Queue sees that the loop is draining and closes after its
// answer.
void Connection::Drain() {
    if (Idle()) return Close();
    if (phase_ == Phase::Head && in_.empty() && outBytes_ > 0) closeAfterWrite_ = true;
}

// How large in_ may grow in the current phase. With 100 body bytes left the bound is 100 + 65536 =
// 65636; with 10 MiB left it is 1 MiB + 64 KiB, so a large body is moved to body_ in pieces.
std::size_t Connection::ReadBound() const {
    const auto& limits = loop_.Settings().head;
    switch (phase_) {
        case Phase::Head:
            // One byte beyond the limit, so that the buffer can hold a head that is too long and
            // the parser can tell.
            return limits.maxHeadBytes + 1;
        case Phase::Body:
            return static_cast<std::size_t>(std::min<std::uint64_t>(bodyLeft_, 1 << 20)) +
                   kPipelinedBytes;
        case Phase::Handling:
            return kPipelinedBytes;
        case Phase::Closing:
            return 0;
        case Phase::Lingering:
            // Lingering drops what it reads, so in_ sets no bound.
            return ~std::size_t{0};
    }
    return 0;
}

void Connection::OnEvents(std::uint32_t events) {
    if (closed_) return;
    // A reset or a connection shut both ways: nothing can be sent any more.
    if ((events & (EPOLLERR | EPOLLHUP)) != 0) return Close();
    // EPOLLRDHUP leads to a read as well, since the end of the stream is only noticed there and
    // data may still precede it.
    if ((events & (EPOLLIN | EPOLLRDHUP)) != 0) ReadSome();
    Pump();
}

void Connection::Pump() {
    turnBytesLeft_ = kBytesPerTurn;
    for (int round = 0; round < 8 && !closed_; ++round) {
        Process();
        if (closed_) return;
        if (outBytes_ > 0 || tlsWantsWrite_) Flush();
        if (closed_) return;
        // Bytes TLS has already decrypted raise no readiness of their own.
        if (ssl_ != nullptr && !peerClosed_ && SSL_pending(ssl_) > 0 && in_.size() < ReadBound()) {
            ReadSome();
            continue;
        }
        if (!(phase_ == Phase::Head && !in_.empty() && outBytes_ < kOutputBound)) break;
    }
    Settle();
}

void Connection::ReadSome() {
    // A round reads at most a few buffers, so that one fast sender cannot starve the others.
    for (int round = 0; round < 4 && !closed_ && !peerClosed_; ++round) {
        std::size_t bound = ReadBound();
        if (phase_ != Phase::Lingering && in_.size() >= bound) return;
        std::size_t want = loop_.ReadBufferSize();
        if (phase_ != Phase::Lingering) want = std::min(want, bound - in_.size());
        char* buffer = loop_.ReadBuffer();
        long n;
        if (ssl_ != nullptr) {
            // SSL_get_error also looks at the thread's error queue, so an entry left by another
            // connection would be mistaken for a failure of this one.
            ERR_clear_error();
            n = SSL_read(ssl_, buffer, static_cast<int>(want));
            if (n <= 0) {
                int error = SSL_get_error(ssl_, static_cast<int>(n));
                if (error == SSL_ERROR_WANT_READ) return;
                if (error == SSL_ERROR_WANT_WRITE) {
                    // TLS may need to write before it can read on, so Settle has to ask for
                    // writability even with no answer queued.
                    tlsWantsWrite_ = true;
                    return;
                }
                if (error == SSL_ERROR_ZERO_RETURN) {
                    peerClosed_ = true;
                    return;
                }
                return Close();
            }
            tlsWantsWrite_ = false;
        } else {
            n = ::recv(fd_, buffer, want, 0);
            if (n < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
                return Close();
            }
            if (n == 0) {
                // The client has finished sending but may still be receiving, so requests already
                // buffered can be answered before the close.
                peerClosed_ = true;
                return;
            }
        }
        lastReadMs_ = loop_.NowMs();
        if (phase_ == Phase::Lingering) {
            lingerBytes_ += static_cast<std::size_t>(n);
            if (lingerBytes_ > kLingerBytes) return Close();
            continue;
        }
        // The head's deadline runs from its first byte and is not moved by later ones, so sending
        // a head byte by byte gains no time.
        if (phase_ == Phase::Head && in_.empty() && headStartMs_ == 0) headStartMs_ = lastReadMs_;
        in_.append(buffer, static_cast<std::size_t>(n));
        // A short read suggests that the socket is empty for now, which saves a call that would
        // only report EAGAIN.
        if (static_cast<std::size_t>(n) < want) return;
    }
}

// Consumes in_ until it runs out of input, a request is being handled, or too much output is
// waiting. Each branch either returns or changes the state and loops, so several pipelined
// requests can be taken in one call.
void Connection::Process() {
    const HttpServerSettings& settings = loop_.Settings();
    while (!closed_ && outBytes_ < kOutputBound) {
        if (phase_ == Phase::Head) {
            if (in_.empty()) {
                if (peerClosed_ && outBytes_ == 0) Close();
                return;
            }
            // Parsing starts afresh after an incomplete head. Once complete, request_ must stay
            // unchanged until the answer is queued, since Queue reads its method, version and
            // keepAlive.
            request_ = HttpRequest{};
            HeadResult head = ParseRequestHead(in_, settings.head, request_, scanFrom_);
            if (head.status == HeadStatus::Incomplete) {
                // Skipped empty lines still count against the head's deadline.
                if (head.consumed > 0) in_.erase(0, head.consumed);
                if (peerClosed_) Close();
                return;
            }
            if (head.status == HeadStatus::Refused) return Refuse(head.refusal, head.reason);
            in_.erase(0, head.consumed);
            headStartMs_ = 0;
            // The handler sees the head before any body is read, so it can answer at once or set
            // the size limit for the body.
            HttpHandler::Screening screening = loop_.Handler().Screen(request_, context_);
            if (screening.answer) {
                // The body is never read, so nothing after it can be told apart from it.
                if (request_.HasBody()) screening.answer->close = true;
                ++served_;
                Queue(std::move(*screening.answer), request_.method == "HEAD");
                continue;
            }
            // Checked before 100 Continue is queued, so a client waiting for that permission never
            // sends the oversized body.
            if (request_.contentLength && *request_.contentLength > screening.maxBodyBytes)
                return Refuse(413, "request body too large");
            if (!request_.HasBody()) {
                Dispatch();
                continue;
            }
            if (request_.expectContinue) QueueText("HTTP/1.1 100 Continue\r\n\r\n");
            StartBody(screening.maxBodyBytes);
            continue;
        }
        if (phase_ == Phase::Body) {
            if (in_.empty()) {
                if (peerClosed_) Close();
                return;
            }
            if (chunked_) {
                std::size_t used = 0;
                auto status = chunked_->Feed(in_, used, body_);
                // Only the decoder's share is removed; what follows the last chunk is the start of
                // the next request.
                in_.erase(0, used);
                if (status == ChunkedDecoder::Status::Malformed)
                    return Refuse(400, "malformed chunked body");
                if (status == ChunkedDecoder::Status::TooLarge)
                    return Refuse(413, "request body too large");
                if (status == ChunkedDecoder::Status::NeedMore) return;
            } else {
                std::size_t take =
                    static_cast<std::size_t>(std::min<std::uint64_t>(bodyLeft_, in_.size()));
                body_.append(in_, 0, take);
                in_.erase(0, take);
                bodyLeft_ -= take;
                // All of in_ went into the body here. Otherwise the rest belongs to the next
                // request: with 100 bytes left and 150 buffered, 50 stay in in_.
                if (bodyLeft_ > 0) return;
            }
            Dispatch();
            continue;
        }
        return;  // handling, closing or lingering: nothing to parse now
    }
}

// For a chunked body the length is unknown, so the limit stands in for it in ReadBound and
// Deadline.
void Connection::StartBody(std::size_t maxBody) {
    phase_ = Phase::Body;
    body_.clear();
    bodyStartMs_ = loop_.NowMs();
    lastReadMs_ = bodyStartMs_;
    if (request_.chunked) {
        chunked_.emplace(maxBody);
        bodyLeft_ = maxBody;
        bodyExpected_ = maxBody;
    } else {
        chunked_.reset();
        bodyLeft_ = *request_.contentLength;
        bodyExpected_ = bodyLeft_;
        body_.reserve(static_cast<std::size_t>(bodyLeft_));
    }
}

void Connection::Dispatch() {
    // Set before Handle is called, because Deliver ignores an answer in any other phase and one
    // given during the call would be lost.
    phase_ = Phase::Handling;
    chunked_.reset();
    ++served_;
    std::string body = std::move(body_);
    body_ = std::string();
    loop_.Handler().Handle(request_, std::move(body), context_, loop_.SinkFor(id_));
}

// Ignores an answer that comes after the connection has closed or when no request is being
// handled, such as a second answer to the same request.
void Connection::Deliver(Response response) {
    if (closed_ || phase_ != Phase::Handling) return;
    Queue(std::move(response), request_.method == "HEAD");
}

// Answers with an error and ends the connection, since after a bad head or an unread body the
// start of the next request is not known.
void Connection::Refuse(int status, std::string_view reason) {
    ++served_;
    Response response = Response::Text(status, reason);
    response.close = true;
    Queue(std::move(response), false);
}

void Connection::QueueText(std::string text) {
    outBytes_ += text.size();
    Segment segment;
    segment.owned = std::move(text);
    out_.push_back(std::move(segment));
}

void Connection::Queue(Response response, bool headOnly) {
    const HttpServerSettings& settings = loop_.Settings();
    bool close = response.close || !request_.keepAlive || loop_.Draining() || peerClosed_;
    const std::size_t bodySize = response.BodySize();
    const bool bodiless = response.status == 304 || response.status == 204 ||
                          (response.status >= 100 && response.status < 200);
    std::string head;
    head.reserve(160 + response.headers.size());
    head += "HTTP/1.1 ";
    head += std::to_string(response.status);
    head += ' ';
    head += ReasonPhrase(response.status);
    head += "\r\nDate: ";
    head += loop_.DateText();
    head += "\r\n";
    if (!bodiless) {
        head += "Content-Length: ";
        head += std::to_string(bodySize);
        head += "\r\n";
    }
    head += response.headers;
    if (close) {
        head += "Connection: close\r\n";
    } else if (request_.minorVersion == 0) {
        head += "Connection: keep-alive\r\n";
    }
    head += "\r\n";
    const bool withBody = !bodiless && !headOnly && bodySize > 0;
    if (withBody && !response.owner && response.body.size() < 4096) {
        head += response.body;  // one write for small answers
        QueueText(std::move(head));
    } else {
        QueueText(std::move(head));
        if (withBody) {
            Segment segment;
            if (response.owner) {
                segment.owner = std::move(response.owner);
                segment.view = response.sharedBody;
                if (ssl_ == nullptr) segment.file = response.bodyFile;
            } else {
                segment.owned = std::move(response.body);
            }
            outBytes_ += bodySize;
            out_.push_back(std::move(segment));
        }
    }
    if (settings.accessLog)
        settings.accessLog(context_.remoteAddress, request_.method, request_.path, response.status,
                           bodySize);
    lastDoneMs_ = loop_.NowMs();
    if (close) {
        closeAfterWrite_ = true;
        phase_ = Phase::Closing;
        in_.clear();
    } else {
        phase_ = Phase::Head;
        if (in_.capacity() > 64 * 1024 && in_.size() < 4096) in_.shrink_to_fit();
    }
}

void Connection::Flush() {
    while (!out_.empty() && !closed_ && turnBytesLeft_ > 0) {
        std::size_t sent = 0;
        if (ssl_ != nullptr) {
            std::string_view rest = out_.front().Rest();
            ERR_clear_error();
            int n = SSL_write(ssl_, rest.data(),
                              static_cast<int>(std::min(rest.size(), turnBytesLeft_)));
            if (n <= 0) {
                int error = SSL_get_error(ssl_, n);
                if (error == SSL_ERROR_WANT_WRITE) {
                    tlsWantsWrite_ = true;
                    return;
                }
                if (error == SSL_ERROR_WANT_READ) return;
                return Close();
            }
            tlsWantsWrite_ = false;
            sent = static_cast<std::size_t>(n);
            out_.front().offset += sent;
            outBytes_ -= sent;
            if (out_.front().Rest().empty()) out_.pop_front();
        } else if (out_.front().file >= 0) {
            Segment& segment = out_.front();
            off_t offset = static_cast<off_t>(segment.offset);
            ssize_t n = ::sendfile(fd_, segment.file, &offset,
                                   std::min(segment.view.size() - segment.offset, turnBytesLeft_));
            if (n < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
                return Close();
            }
            sent = static_cast<std::size_t>(n);
            segment.offset += sent;
            outBytes_ -= sent;
            if (segment.offset == segment.view.size()) out_.pop_front();
            if (n == 0) return;
        } else {
            iovec parts[16];
            int count = 0;
            bool fileNext = false;
            std::size_t offered = 0;
            for (auto it = out_.begin(); it != out_.end() && count < 16 && offered < turnBytesLeft_;
                 ++it, ++count) {
                if (it->file >= 0) {
                    fileNext = true;
                    break;
                }
                std::string_view rest = it->Rest();
                parts[count].iov_base = const_cast<char*>(rest.data());
                parts[count].iov_len = std::min(rest.size(), turnBytesLeft_ - offered);
                offered += parts[count].iov_len;
            }
            msghdr message{};
            message.msg_iov = parts;
            message.msg_iovlen = static_cast<std::size_t>(count);
            // A head followed by a file body leaves in the same segments as the body.
            ssize_t n = ::sendmsg(fd_, &message, MSG_NOSIGNAL | (fileNext ? MSG_MORE : 0));
            if (n < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
                return Close();
            }
            sent = static_cast<std::size_t>(n);
            auto left = sent;
            outBytes_ -= left;
            while (left > 0) {
                std::size_t size = out_.front().Rest().size();
                if (left >= size) {
                    left -= size;
                    out_.pop_front();
                } else {
                    out_.front().offset += left;
                    left = 0;
                }
            }
            if (n == 0) return;
        }
        turnBytesLeft_ -= std::min(sent, turnBytesLeft_);
        lastWriteMs_ = loop_.NowMs();
    }
    if (out_.empty() && closeAfterWrite_ && phase_ != Phase::Lingering) BeginLingering();
}

// The TLS close alert has to go out before the sending side is shut. Reading continues afterwards,
// unless the client has already finished.
void Connection::BeginLingering() {
    if (ssl_ != nullptr) {
        ERR_clear_error();
        SSL_shutdown(ssl_);
    }
    ::shutdown(fd_, SHUT_WR);
    if (peerClosed_) return Close();
    phase_ = Phase::Lingering;
    in_ = std::string();
    lingerUntilMs_ = loop_.NowMs() + kLingerMs;
}

// Runs at the end of each Pump. Reading is not requested while in_ is full or 1 MiB is unsent,
// which leaves further data in the kernel and slows the sender down.
void Connection::Settle() {
    if (closed_) return;
    if (phase_ == Phase::Lingering && peerClosed_) return Close();
    if (peerClosed_ && phase_ == Phase::Head && in_.empty() && outBytes_ == 0) return Close();
    // Once the client's end has been seen, EPOLLRDHUP is left out, as level-triggered epoll would
    // keep reporting it.
    std::uint32_t events = peerClosed_ ? 0u : static_cast<std::uint32_t>(EPOLLRDHUP);
    bool wantRead = !peerClosed_ && (phase_ == Phase::Lingering || in_.size() < ReadBound()) &&
                    outBytes_ < kOutputBound;
    if (wantRead) events |= EPOLLIN;
    if (outBytes_ > 0 || tlsWantsWrite_) events |= EPOLLOUT;
    loop_.SetInterest(*this, events);
    loop_.SetIdle(*this, Idle());
}

// The moment at which the connection has waited too long. Unsent output comes before the phase, so
// a client that does not read its answers is timed as a stalled write.
std::int64_t Connection::Deadline() const {
    const HttpServerSettings& settings = loop_.Settings();
    const std::int64_t read = settings.readTimeout.count();
    if (phase_ == Phase::Lingering) return lingerUntilMs_;
    if (outBytes_ > 0) return std::max(lastWriteMs_, lastDoneMs_) + read;
    switch (phase_) {
        case Phase::Head:
            if (headStartMs_ != 0) return headStartMs_ + read;
            // A new connection that has sent nothing gets the read timeout; the keep-alive timeout
            // applies only after an answer.
            if (served_ == 0) return openedMs_ + read;
            return lastDoneMs_ + settings.keepAliveTimeout.count();
        case Phase::Body: {
            // Two limits hold: no silence longer than the read timeout, and a total based on size.
            // A body of 102400 bytes gets 102400 * 1000 / 1024 = 100000 ms on top of the read
            // timeout.
            auto slowest = static_cast<std::int64_t>(bodyExpected_ * 1000 / kMinBodyBytesPerSecond);
            return std::min(lastReadMs_ + read, bodyStartMs_ + read + slowest);
        }
        default:
            // While the handler works, the client is not timed.
            return INT64_MAX;
    }
}

bool Connection::CheckDeadline(std::int64_t nowMs) {
    if (closed_ || nowMs < Deadline()) return false;
    Close();
    return true;
}

}  // namespace wagtide::server::http
