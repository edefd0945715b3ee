#pragma once

// Runs the built wagtide-server binary on a free loopback port for tests that need the real
// program (its command line, its signals). The port is read from the port file the server writes
// once it listens.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class ServerProcess {
  public:
    static std::string BinaryPath() {
        return std::string(WAGTIDE_BINARY_DIR) + "/app/wagtide-server";
    }

    // Runs "wagtide-server LEADING... serve --host 127.0.0.1 --port 0 --port-file F ARGUMENTS...";
    // its log goes to a file in workDir.
    ServerProcess(const std::filesystem::path& workDir, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& leading = {})
        : portFile_(workDir / "server.port"), logFile_(workDir / "server.log") {
        std::filesystem::remove(portFile_);
        std::vector<std::string> argv = {BinaryPath()};
        argv.insert(argv.end(), leading.begin(), leading.end());
        for (const char* a : {"serve", "--host", "127.0.0.1", "--port", "0", "--port-file"})
            argv.push_back(a);
        argv.push_back(portFile_.string());
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        // Everything the child needs is made before the fork: only exec-safe calls after it.
        std::vector<char*> raw;
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        int log = ::open(logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            if (log >= 0) {
                ::dup2(log, STDERR_FILENO);
                ::dup2(log, STDOUT_FILENO);
            }
            ::execv(raw[0], raw.data());
            ::_exit(127);
        }
        if (log >= 0) ::close(log);
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            std::ifstream in(portFile_);
            if (in >> port_ && port_ > 0) return;
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                throw std::runtime_error("wagtide-server exited at start: " + Log());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        Stop();
        throw std::runtime_error("wagtide-server did not start listening: " + Log());
    }
    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return port_; }
    pid_t Pid() const { return pid_; }
    std::string BaseUrl(const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + "/";
    }

    // Sends SIGTERM and waits (bounded) for the exit; returns the exit code, or -1 when the
    // process had to be killed.
    int Stop() {
        if (pid_ <= 0) return exitCode_;
        ::kill(pid_, SIGTERM);
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                pid_ = -1;
                return exitCode_ = -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        pid_ = -1;
        return exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Kills the process at once (no chance to finish anything) and reaps it.
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        exitCode_ = -1;
    }

    std::string Log() const {
        std::ifstream in(logFile_);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    std::filesystem::path portFile_;
    std::filesystem::path logFile_;
    pid_t pid_ = -1;
    int port_ = 0;
    int exitCode_ = -1;
};

}  // namespace testsupport
