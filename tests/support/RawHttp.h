#pragma once

// Sends a request text exactly as written (no path clean-up, no encoding) to a loopback port and
// returns the raw answer, for requests a well-behaved client would never send.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace testsupport {

struct RawAnswer {
    int status = 0;  // 0: no answer
    std::string text;
};

inline RawAnswer SendRaw(int port, const std::string& request, int timeoutMs = 5000) {
    RawAnswer answer;
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return answer;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return answer;
    }
    std::size_t sent = 0;
    while (sent < request.size()) {
        ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    char buffer[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) break;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        answer.text.append(buffer, static_cast<std::size_t>(n));
        // One answer is enough: stop once its headers and announced body are in.
        auto end = answer.text.find("\r\n\r\n");
        if (end != std::string::npos) {
            auto lengthAt = answer.text.find("Content-Length: ");
            if (lengthAt != std::string::npos && lengthAt < end) {
                std::size_t length = std::stoul(answer.text.substr(lengthAt + 16));
                if (answer.text.size() >= end + 4 + length) break;
            }
        }
    }
    ::close(fd);
    if (answer.text.rfind("HTTP/1.1 ", 0) == 0 && answer.text.size() >= 12)
        answer.status = std::stoi(answer.text.substr(9, 3));
    return answer;
}

}  // namespace testsupport
