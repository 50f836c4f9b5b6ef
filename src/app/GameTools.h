// Deferred work of the main thread and shared formatting helpers.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/TimeSpan.h"

class GameTools {
public:
    // Queues an action for the main thread; callable from any thread.
    static void AddAsyncTask(std::function<void()> action);
    // Runs every queued action in FIFO order until the queue is empty (main thread).
    static void Update();
    // Drops every queued action (tests).
    static void ClearAsyncTasks();

    // Runs `action` `repeat` times as a task of the root, waiting `delaySeconds` of game
    // time before each run; a delay of 0.001 s or less runs it at once.
    static void DelayToInvokeDo(std::function<void()> action, float delaySeconds, uint32_t repeat = 1);
    static void DelayToInvokeDo(std::function<void(const std::vector<std::any>&)> action, float delaySeconds,
                                uint32_t repeat, std::vector<std::any> param);
    // Runs `action` at the end of the current frame and of each following frame, `repeat` times in all.
    static void WaitOneFarmeDo(std::function<void()> action, uint32_t repeat = 1);

    // Text of a time span in days, hours, minutes and seconds.
    // - `timeInclude`: a part is computed when its bit NUMBER 1 (days), 2 (hours), 4 (minutes)
    //   or 8 (seconds) is set. These are bit positions, not masks: a mask such as 15 would
    //   drop minutes and seconds. Every caller passes -1.
    // - `showInclude`: a computed part whose bit 0 (days), 1 (hours), 2 (minutes) or 3
    //   (seconds) is clear is folded into the next smaller part; seconds not shown are dropped.
    // - At most `showCounts` parts are written ((uint32_t)-1: no limit), each with at least
    //   two digits.
    // - `useColon`: the parts joined by ":", zero parts kept. Otherwise each part is followed
    //   by its unit word (client texts 816-819) and " " (the trailing blank stays), and a part
    //   of 0 is skipped unless `showZero`.
    // A span under 0.001 s gives "" unless `showZero`; then a negative span counts as zero.
    static std::string GetTimeDesByTimeSpan(TimeSpan span, int32_t timeInclude, int32_t showInclude,
                                            uint32_t showCounts, bool showZero, bool useColon);

    // Text of a number of seconds. Show type 1: UI text 325 with the total hours, the minutes
    // and the seconds, each written with `format` ("D2": at least two digits; empty: plain).
    // Show type 8: base text 115 with the total hours and the minutes. Show type 9: the seconds
    // part alone, written with `format`. Other show types give "".
    static std::string GetRemainTimeByTimeStamp(int64_t seconds, int32_t showType, std::string_view format = {});

    // The time from the server time to the Unix time `nTimestamp`, fields joined by ":" and
    // each written with `format`. Show type 1: total hours (signed), minutes, seconds; any
    // other show type: days, hours, minutes, seconds.
    static std::string GetRemainTimeWithColon(int64_t nTimestamp, int32_t showType, std::string_view format = {});

    // The amount in decimal. Cheque types 11 to 14 group the digits by three with "," and take
    // the colour kind from the global value `CoinColorConfig` (pairs of threshold and colour
    // kind; the last pair whose threshold is not above the amount wins); otherwise kind 0.
    static std::string GetMoneyStrByCount(int64_t count, int32_t chequeType, int32_t& colorType);
    static std::string GetMoneyStrByCount(int64_t count, int32_t chequeType);
};
