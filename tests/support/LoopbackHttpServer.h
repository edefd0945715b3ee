#pragma once

// An in-process HTTP(S) server on a free loopback port for tests that need a peer with
// particular manners (slow, huge, broken answers). Header-only: only the tests that include it
// build it.

#include <httplib.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace testsupport {

class LoopbackHttpServer {
  public:
    LoopbackHttpServer() : server_(std::make_unique<httplib::Server>()) {}
    LoopbackHttpServer(const std::string& certFile, const std::string& keyFile)
        : server_(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())),
          secure_(true) {}
    ~LoopbackHttpServer() { Stop(); }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server& Routes() { return *server_; }

    // Binds 127.0.0.1 on a free port and serves on a thread until Stop().
    void Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("could not bind a loopback port");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 500 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    void Stop() {
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }

    int Port() const { return port_; }
    std::string BaseUrl() const {
        return std::string(secure_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) +
               "/";
    }

  private:
    std::unique_ptr<httplib::Server> server_;
    bool secure_ = false;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace testsupport
