/*
 * Keeps a locked queue of actions that other threads may fill and the main thread drains, and
 * builds display text for time spans, countdowns and money. A queued action is moved out under the
 * lock and run after the lock is released, so it may queue more. The text helpers split a number
 * into fields by division and format them through StringBuilderManager, taking unit words,
 * templates and colour thresholds from TextHooks.
 */
#include "app/GameTools.h"

#include <deque>
#include <mutex>
#include <string>

#include "app/AppTime.h"
#include "app/StringBuilderManager.h"
#include "app/TextHooks.h"
#include "platform/Log.h"

namespace {

// The process-wide main-thread task queue.
struct AsyncTaskQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;

    static AsyncTaskQueue& Get() {
        static AsyncTaskQueue queue;
        return queue;
    }

    // Takes the oldest task under the lock; false when the queue is empty.
    bool Pop(std::function<void()>& task) {
        std::lock_guard lock(mutex);
        if (tasks.empty()) return false;
        task = std::move(tasks.front());
        tasks.pop_front();
        return true;
    }
};

// A number with a .NET-style number format ("D2": at least two digits); plain when empty.
std::string FormatNumber(int64_t value, std::string_view format) {
    if (format.empty()) return StringBuilderManager::Format("{0}", value);
    // Wraps the format into a placeholder: "D2" becomes "{0:D2}", so 7 gives "07".
    return StringBuilderManager::FormatArgs("{0:" + std::string(format) + "}", {FormatArg(value)});
}

// Formats a text from the text database; a broken text is logged and gives "".
std::string FormatText(uint32_t textId, const std::string& text, const std::vector<FormatArg>& args) {
    try {
        return StringBuilderManager::FormatArgs(text, args);
    } catch (const FormatError& e) {
        plaf::Log::Error("Text[" + std::to_string(textId) + "] cannot be formatted, " + e.what());
        return {};
    }
}

// `bit` must be 0 to 31. A value of -1 has each of these bits set, so it selects every part.
bool BitIsSet(int32_t value, int bit) { return ((static_cast<uint32_t>(value) >> bit) & 1u) != 0; }

} // namespace

void GameTools::AddAsyncTask(std::function<void()> action) {
    if (!action) return;
    auto& queue = AsyncTaskQueue::Get();
    std::lock_guard lock(queue.mutex);
    queue.tasks.push_back(std::move(action));
}

void GameTools::Update() {
    // Runs until the queue is empty, so a task queued by a task runs in this call too.
    std::function<void()> task;
    while (AsyncTaskQueue::Get().Pop(task)) {
        try {
            task();
        } catch (const std::exception& e) {
            plaf::Log::Error(std::string("Handle async task exception occurred, ") + e.what() + ".");
        } catch (...) {
            plaf::Log::Error("Handle async task exception occurred, unknown exception.");
        }
        // Destroys the finished task's captures here, outside the lock. Otherwise the move
        // assignment in Pop would destroy them with the mutex held, and a capture whose destructor
        // queues a task would try to lock it again.
        task = nullptr;
    }
}

void GameTools::ClearAsyncTasks() {
    std::deque<std::function<void()>> dropped;
    {
        auto& queue = AsyncTaskQueue::Get();
        std::lock_guard lock(queue.mutex);
        dropped.swap(queue.tasks);
    }
    // The dropped tasks are destroyed outside the lock: their captures may queue more.
}

std::string GameTools::GetTimeDesByTimeSpan(TimeSpan span, int32_t timeInclude, int32_t showInclude,
                                            uint32_t showCounts, bool showZero, bool useColon) {
    constexpr TimeSpan kOneMillisecond{10'000};
    if (span < kOneMillisecond) {
        if (!showZero) return {};
        if (span < TimeSpan::zero()) span = TimeSpan::zero();
    }
    const int64_t total = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    // For example, 93784 s splits into 1 day, 2 hours, 3 minutes and 4 seconds.
    const int64_t components[4] = {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};

    // Days, hours, minutes, seconds are taken by bit NUMBER 1, 2, 4, 8 of `timeInclude`
    // (positions, not masks), while `showInclude` uses bit numbers 0 to 3. Kept as callers
    // rely on it; they all pass -1.
    constexpr int kTakeBit[4] = {1, 2, 4, 8};
    constexpr int64_t kIntoNext[3] = {24, 60, 60};
    int64_t parts[4] = {};
    bool shown[4] = {};
    for (int i = 0; i < 4; ++i) {
        const bool taken = BitIsSet(timeInclude, kTakeBit[i]);
        if (taken) parts[i] += components[i];
        shown[i] = taken && BitIsSet(showInclude, i);
        if (!BitIsSet(showInclude, i)) {
            // The carry reaches the next part before that part's own turn, so hidden parts
            // cascade. With days hidden, 1 day 2 hours becomes 24 + 2 = 26 hours; with hours
            // hidden too, it becomes 26 * 60 = 1560 minutes.
            if (i < 3) parts[i + 1] += parts[i] * kIntoNext[i];  // seconds not shown are dropped
            parts[i] = 0;
        }
    }

    std::string text;
    uint32_t written = 0;
    for (int i = 0; i < 4 && written < showCounts; ++i) {
        if (!shown[i]) continue;
        if (useColon) {
            text += StringBuilderManager::Format("{0:D2}:", parts[i]);
        } else {
            // A skipped zero does not use up `showCounts`: 1 day 0 hours 5 minutes with a limit of
            // 2 still shows the days and the minutes.
            if (parts[i] <= 0 && !showZero) continue;
            const uint32_t unitText = TextHooks::kClientTextDays + static_cast<uint32_t>(i);
            text += StringBuilderManager::Format("{0:D2}{1} ", parts[i], TextHooks::ClientText(unitText));
        }
        ++written;
    }
    // Each part wrote a colon after itself, so the last one is removed.
    if (useColon && !text.empty()) text.pop_back();
    return text;
}

std::string GameTools::GetRemainTimeByTimeStamp(int64_t seconds, int32_t showType, std::string_view format) {
    // Hours are not wrapped at 24: 90061 s gives 25 hours, 1 minute and 1 second.
    const int64_t totalHours = seconds / 3600;
    const int64_t minutes = seconds / 60 % 60;
    const int64_t secs = seconds % 60;
    switch (showType) {
    case 1:
        return FormatText(TextHooks::kUITextTimeFormat1, TextHooks::UIText(TextHooks::kUITextTimeFormat1),
                          {FormatNumber(totalHours, format), FormatNumber(minutes, format), FormatNumber(secs, format)});
    case 8:
        return FormatText(TextHooks::kBaseTextHoursMinutes, TextHooks::BaseText(TextHooks::kBaseTextHoursMinutes),
                          {totalHours, minutes});
    case 9:
        return FormatNumber(secs, format);
    default:
        return {};
    }
}

std::string GameTools::GetRemainTimeWithColon(int64_t nTimestamp, int32_t showType, std::string_view format) {
    const int64_t left = nTimestamp - AppTime::RealServerTime();
    std::vector<int64_t> fields;
    if (showType == 1) fields = {left / 3600, left / 60 % 60, left % 60};
    else fields = {left / 86400, left / 3600 % 24, left / 60 % 60, left % 60};
    std::string text;
    for (int64_t field : fields) {
        if (!text.empty()) text += ':';
        text += FormatNumber(field, format);
    }
    return text;
}

std::string GameTools::GetMoneyStrByCount(int64_t count, int32_t chequeType, int32_t& colorType) {
    colorType = 0;
    if (chequeType < 11 || chequeType > 14) return std::to_string(count);

    const std::vector<uint32_t> pairs = TextHooks::GlobalValueU32Vals(TextHooks::kGlobalValueCoinColorConfig);
    // There is no early exit, so the thresholds must ascend for the highest one reached to win. A
    // last value without a partner is ignored, and a negative amount reaches no threshold and
    // keeps kind 0.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (static_cast<int64_t>(pairs[i]) <= count) colorType = static_cast<int32_t>(pairs[i + 1]);
    }

    // Negating as unsigned also works for the smallest int64_t, whose magnitude does not fit in
    // int64_t.
    const uint64_t magnitude = count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
    const std::string digits = std::to_string(magnitude);
    std::string text = count < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the number of digits left is a multiple of three: 1234567 gets one
        // with 6 left and one with 3 left, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string GameTools::GetMoneyStrByCount(int64_t count, int32_t chequeType) {
    int32_t colorType = 0;
    return GetMoneyStrByCount(count, chequeType, colorType);
}
