#include "platform/Log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <typeinfo>

#include "platform/QuotedText.h"
#include "platform/TypeName.h"

namespace plaf {

namespace {
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

namespace {
std::atomic<bool> gEnabled{true};
std::atomic<bool> gTimeStamps{false};
}

void Log::SetEnabled(bool enabled) { gEnabled.store(enabled); }
void Log::SetTimeStamps(bool on) { gTimeStamps.store(on); }
bool Log::IsEnabled() { return gEnabled.load(); }

void Log::Write(LogLevel level, std::string_view text) {
    if (!gEnabled.load(std::memory_order_relaxed)) return;
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    // Every line is made safe to print here, once: a text from outside (the server's, a file's)
    // may hold line breaks, NUL bytes or terminal escapes.
    std::string line = IsOneLine(text) ? std::string(text) : OneLineText(text);
    if (sink) {
        sink(level, line);
        return;
    }
    std::lock_guard lock(SinkMutex());
    if (gTimeStamps.load(std::memory_order_relaxed)) {
        // Taken under the lock, so the times rise with the lines' order.
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        const long long us = std::chrono::duration_cast<std::chrono::microseconds>(since).count();
        std::fprintf(stdout, "%lld.%06lld ", us / 1000000, us % 1000000);
    }
    std::fprintf(stdout, "[%s] ", LogLevelName(level));
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Log::Exception(const std::exception& e) {
    Error(e.what());
    Error(std::string("  at ") + TypeName(typeid(e)));
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture(bool passThrough) : mPassThrough(passThrough) {
    mPrevious = Log::SetSink([this](LogLevel level, const std::string& text) {
        {
            std::lock_guard lock(mMutex);
            mEntries.push_back({level, text});
        }
        if (mPassThrough && mPrevious) mPrevious(level, text);
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(mPrevious)); }

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mMutex);
    return mEntries;
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mMutex);
    size_t n = 0;
    for (auto& e : mEntries) n += e.level == level;
    return n;
}

size_t LogCapture::Count() const {
    std::lock_guard lock(mMutex);
    return mEntries.size();
}

size_t LogCapture::CountContaining(LogLevel level, std::string_view part) const {
    std::lock_guard lock(mMutex);
    size_t n = 0;
    for (auto& e : mEntries) n += e.level == level && e.text.find(part) != std::string::npos;
    return n;
}

bool LogCapture::Contains(std::string_view part) const {
    std::lock_guard lock(mMutex);
    for (auto& e : mEntries)
        if (e.text.find(part) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(mMutex);
    mEntries.clear();
}

} // namespace plaf
