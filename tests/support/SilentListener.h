/*
 * Holds a listening loopback socket on which accept is never called, for testing how a client
 * copes with a peer that stays silent. The constructor opens the port, Port() and BaseUrl() tell
 * the client where to connect, and the destructor closes it.
 */
#pragma once

// A loopback port that accepts connections (the kernel completes them) but never reads nor
// answers: a server that hangs.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace testsupport {

class SilentListener {
  public:
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel choose a free port; getsockname below finds out which one.
        address.sin_port = 0;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(fd_, 64) != 0)
            throw std::runtime_error("could not open a silent loopback port");
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(fd_); }
    // A copy would close the same descriptor twice.
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int Port() const { return port_; }
    // The scheme changes only the text: with https the client waits for a handshake answer that
    // never comes.
    std::string BaseUrl(const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + "/";
    }

  private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace testsupport
