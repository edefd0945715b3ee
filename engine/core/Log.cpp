#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool echo = true;
};

// Built on first use, so code that logs during static initialization finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    std::vector<Sink> sinks;
    bool echo;
    {
        std::lock_guard lock(State().mutex);
        // Copied so the sinks run without the lock: a sink may itself log, or add and remove
        // sinks, without deadlocking on this non-recursive mutex. A sink added meanwhile first
        // sees the next line.
        for (auto& [id, sink] : State().sinks) sinks.push_back(sink);
        echo = State().echo;
    }
    if (echo) {
        std::fprintf(stderr, "[%s] %s\n", level == LogLevel::Error ? "error" : "info",
                     line.text.c_str());
    }
    for (auto& sink : sinks) sink(line);
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    // Ids count up and are not reused, so the map calls sinks in order of registration.
    int id = State().nextId++;
    State().sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

void Log::SetEcho(bool echoToStderr) {
    std::lock_guard lock(State().mutex);
    State().echo = echoToStderr;
}

LogCapture::LogCapture() {
    // The sink captures this, so the destructor has to unregister it.
    sinkId_ = Log::AddSink([this](const LogLine& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
}

std::vector<LogLine> LogCapture::Lines() const {
    // The copy is made under the lock, so the caller can walk it while new lines arrive.
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::ContainsError(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (auto& line : lines_)
        if (line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

int LogCapture::Count(std::string_view exactText) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& line : lines_)
        if (line.text == exactText) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
