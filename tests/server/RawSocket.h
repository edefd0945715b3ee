#pragma once

// Plain loopback sockets for clients that misbehave on purpose: bound to a chosen source
// address (127.0.0.x), sending what they like, reading answers as they come.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace servertest {

class RawSocket {
  public:
    RawSocket() = default;
    RawSocket(const std::string& source, int port) { Connect(source, port); }
    ~RawSocket() { Close(); }
    RawSocket(RawSocket&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    RawSocket& operator=(RawSocket&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = other.fd_;
            other.fd_ = -1;
        }
        return *this;
    }

    bool Connect(const std::string& source, int port) {
        Close();
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0) return false;
        // The port is chosen at connect, by the whole address pair: a port chosen at bind must
        // be free of every other socket, a search that grows with each connection open.
        int one = 1;
        ::setsockopt(fd_, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &one, sizeof one);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        inet_pton(AF_INET, source.c_str(), &from.sin_addr);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) return Fail();
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(static_cast<uint16_t>(port));
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) return Fail();
        return true;
    }
    bool Ok() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    bool Send(const std::string& text) {
        std::size_t sent = 0;
        while (fd_ >= 0 && sent < text.size()) {
            ssize_t n = ::send(fd_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return fd_ >= 0;
    }

    // Waits up to timeoutMs for something to read; appends it to into. 0 when the peer closed,
    // -1 on timeout or error, else the bytes read.
    long ReadSome(std::string& into, int timeoutMs) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return -1;
        char buffer[16384];
        ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n > 0) into.append(buffer, static_cast<std::size_t>(n));
        return n < 0 ? -1 : n;
    }

    // Reads until count whole answers are in (or the peer closes, or timeoutMs passes) and
    // returns the text.
    std::string ReadAnswers(std::size_t count, int timeoutMs = 5000) {
        std::string text;
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (CountAnswers(text) < count) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            end - std::chrono::steady_clock::now())
                            .count();
            if (left <= 0 || ReadSome(text, static_cast<int>(left)) <= 0) break;
        }
        return text;
    }

    // Whether the peer closes the connection within timeoutMs (what it still sends is read
    // and dropped).
    bool ClosedByPeer(int timeoutMs) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        std::string ignored;
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            end - std::chrono::steady_clock::now())
                            .count();
            if (left <= 0) return false;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left)) <= 0) return false;
            char buffer[4096];
            ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) return true;
        }
    }

    // Complete answers in text (status line, headers, and a body of its Content-Length).
    static std::size_t CountAnswers(const std::string& text) { return Statuses(text).size(); }
    // The status codes of the complete answers in text, in order.
    static std::vector<int> Statuses(const std::string& text,
                                     std::vector<std::string>* bodies = nullptr) {
        std::vector<int> statuses;
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t headEnd = text.find("\r\n\r\n", at);
            if (headEnd == std::string::npos || text.compare(at, 9, "HTTP/1.1 ") != 0) break;
            std::string head = text.substr(at, headEnd - at);
            std::size_t length = 0;
            if (auto l = head.find("Content-Length: "); l != std::string::npos)
                length = std::stoul(head.substr(l + 16));
            if (text.size() < headEnd + 4 + length) break;
            int status = std::stoi(text.substr(at + 9, 3));
            if (status != 100) {
                statuses.push_back(status);
                if (bodies) bodies->push_back(text.substr(headEnd + 4, length));
            }
            at = headEnd + 4 + length;
        }
        return statuses;
    }

  private:
    bool Fail() {
        Close();
        return false;
    }
    int fd_ = -1;
};

}  // namespace servertest
