#include "server/FatalExit.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <initializer_list>
#include <string>

namespace wagtide::server {
namespace {

const char* programName = "wagtide-server";

struct FatalSignal {
    int number;
    const char* name;
    const char* meaning;
};

constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "SIGSEGV", "invalid memory access"},
    {SIGBUS, "SIGBUS", "bus error"},
    {SIGFPE, "SIGFPE", "arithmetic fault"},
    {SIGILL, "SIGILL", "illegal instruction"},
    {SIGABRT, "SIGABRT", "aborted"},
    {SIGHUP, "SIGHUP", "hang-up"},
    {SIGQUIT, "SIGQUIT", "quit"},
    {SIGPIPE, "SIGPIPE", "write to a closed connection"},
};

struct sigaction previous[sizeof kFatalSignals / sizeof kFatalSignals[0]];
volatile std::sig_atomic_t reported = 0;

// Only async-signal-safe calls from here: the line is put together in a buffer on the stack and
// goes out in one write(2), so that what other threads log meanwhile cannot split it.
void WriteLine(std::initializer_list<const char*> parts) {
    char line[256];
    std::size_t length = 0;
    for (const char* part : parts)
        for (; *part != '\0' && length < sizeof line - 1; ++part) line[length++] = *part;
    line[length++] = '\n';
    const char* text = line;
    while (length > 0) {
        ssize_t n = ::write(STDERR_FILENO, text, length);
        if (n <= 0) return;
        text += n;
        length -= static_cast<std::size_t>(n);
    }
}

void OnFatalSignal(int number, siginfo_t* info, void*) {
    std::size_t index = 0;
    while (kFatalSignals[index].number != number) ++index;
    if (!reported) {
        reported = 1;
        WriteLine({programName, ": stopping on ", kFatalSignals[index].name, " (",
                   kFatalSignals[index].meaning, ")"});
    }
    // The signal's earlier disposition takes over: a fault happens again on return, and a sent
    // signal is raised again.
    ::sigaction(number, &previous[index], nullptr);
    const bool fault =
        number == SIGSEGV || number == SIGBUS || number == SIGFPE || number == SIGILL;
    if (!fault || info == nullptr || info->si_code <= 0) ::raise(number);
}

void OnTerminate() {
    std::string why = "std::terminate without an exception";
    if (auto exception = std::current_exception()) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception& e) {
            why = std::string("an uncaught exception: ") + e.what();
        } catch (...) {
            why = "an uncaught exception of an unknown type";
        }
    }
    reported = 1;
    WriteLine({programName, ": stopping on ", why.c_str()});
    std::abort();
}

}  // namespace

void ReportFatalExits(const char* program) {
    programName = program;
    std::set_terminate(OnTerminate);
    for (std::size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i) {
        struct sigaction current {};
        ::sigaction(kFatalSignals[i].number, nullptr, &current);
        if (current.sa_handler == SIG_IGN) continue;  // ignored stays ignored
        struct sigaction action {};
        action.sa_sigaction = OnFatalSignal;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        ::sigaction(kFatalSignals[i].number, &action, &previous[i]);
    }
}

}  // namespace wagtide::server
