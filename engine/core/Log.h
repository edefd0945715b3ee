#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Fixed diagnostic lines of the game ("no empty slot", "no internet", ...). Lines go to every
// registered sink; by default they are echoed to stderr. Thread-safe, so the content server's
// worker threads may share game code that logs.
class Log {
  public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void SetEcho(bool echoToStderr);
};

// Collects every line written while it lives; tests read what was logged.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view fragment) const;
    bool ContainsError(std::string_view fragment) const;
    int Count(std::string_view exactText) const;
    void Clear();

  private:
    int sinkId_;
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

}  // namespace engine
