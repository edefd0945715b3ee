#pragma once

// Debian's chromium, run headless on one page for the browser tests: no network of its own
// (no QUIC, background fetches, component updates or sync), a fresh profile every run, and the
// sandbox off only when running as root (where chromium refuses it).

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

inline std::string FindChromium() {
    for (const char* path : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
        if (::access(path, X_OK) == 0) return path;
    return {};
}

// Runs the browser with `args` after the common ones; its standard output goes to `out`, its
// log to `log`. The profile is a new folder under `folder` each call. Killed after 60 s; the
// exit status, or -1.
inline int RunChromium(const std::string& binary, const std::filesystem::path& folder,
                       std::vector<std::string> args, const std::filesystem::path& out,
                       const std::filesystem::path& log) {
    static int profiles = 0;
    const std::filesystem::path profile = folder / ("profile-" + std::to_string(profiles++));
    std::vector<std::string> argv = {"timeout",
                                     "60",
                                     binary,
                                     "--headless",
                                     "--disable-gpu",
                                     "--disable-quic",
                                     "--no-first-run",
                                     "--disable-background-networking",
                                     "--disable-component-update",
                                     "--disable-sync",
                                     "--hide-scrollbars",
                                     "--user-data-dir=" + profile.string()};
    if (::geteuid() == 0) argv.push_back("--no-sandbox");
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(log.c_str(), "w", stderr))
            ::_exit(126);
        std::vector<char*> raw;
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        ::execvp("timeout", raw.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport
