// The engine's log: info, warning and error lines, thread-safe.
// By default lines go to standard output; tests capture them with LogCapture.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace plaf {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Logs an exception the way the engine does: the message line, then the
    // stack line of the exception as a second error line.
    static void Exception(const std::exception& e);

    using Sink = std::function<void(LogLevel, const std::string&)>;
    // Replaces the output; returns the previous sink. An empty sink restores standard output.
    static Sink SetSink(Sink sink);

    // While on, every line written to standard output starts with the time it was written, in
    // seconds since the epoch with six decimals, and a space (off from the start). A reader of
    // the output then knows when each line came, however late it reads it.
    static void SetTimeStamps(bool on);

    // The engine's log switch (on from the start): while off, lines are dropped.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
};

// Collects every log line while it lives (tests). Lines still go to the previous sink
// only when `passThrough` is set.
class LogCapture {
public:
    explicit LogCapture(bool passThrough = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    size_t Count(LogLevel level) const;
    size_t Count() const;
    // Number of lines of that level whose text contains `part`.
    size_t CountContaining(LogLevel level, std::string_view part) const;
    bool Contains(std::string_view part) const;
    void Clear();

private:
    mutable std::mutex mMutex;
    std::vector<LogEntry> mEntries;
    Log::Sink mPrevious;
    bool mPassThrough;
};

} // namespace plaf
