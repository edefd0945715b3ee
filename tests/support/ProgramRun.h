#pragma once

// Runs a program with its output in a log file and waits (bounded) for it to end, keeping what
// it logged.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testsupport {

struct ProgramRun {
    int exitCode = -1;  // -1: killed at the time limit, or ended by a signal
    std::string log;
    bool Logged(const std::string& fragment) const {
        return log.find(fragment) != std::string::npos;
    }
};

// argv[0] is the program's path; extraEnvironment ("NAME=value") is added to this process's.
inline ProgramRun RunProgram(std::vector<std::string> argv, const std::filesystem::path& logFile,
                             int timeLimitSeconds, std::vector<std::string> extraEnvironment = {}) {
    // Everything the child needs is made before the fork: only exec-safe calls after it.
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    std::vector<char*> environment;
    for (char** e = environ; *e != nullptr; ++e) environment.push_back(*e);
    for (auto& e : extraEnvironment) environment.push_back(e.data());
    environment.push_back(nullptr);
    const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (log >= 0) {
            ::dup2(log, STDERR_FILENO);
            ::dup2(log, STDOUT_FILENO);
        }
        ::execve(raw[0], raw.data(), environment.data());
        ::_exit(127);
    }
    if (log >= 0) ::close(log);
    ProgramRun run;
    int status = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(timeLimitSeconds);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (status != -1 && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    run.log = text.str();
    return run;
}

}  // namespace testsupport
