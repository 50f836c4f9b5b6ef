// One queued notice of the news strip or the instant lines, and the order both keep them in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct NoticeData {
    uint32_t Priority = 0;
    uint32_t StandbyTime = 0;  // seconds it may wait once due
    int64_t triggerTime = 0;   // server time (Unix seconds) at which it is due
    std::string Content;
    std::string colorParam;
    std::string sfx_name;
    std::string fullScreenSfx;

    // A plain notice: its priority, standby seconds, due time and text.
    static NoticeData Of(uint32_t priority, uint32_t standbyTime, int64_t triggerTime, std::string content) {
        NoticeData data;
        data.Priority = priority;
        data.StandbyTime = standbyTime;
        data.triggerTime = triggerTime;
        data.Content = std::move(content);
        return data;
    }
};

// Inserts by ascending priority; equal priorities keep their arrival order.
inline void InsertByPriority(std::vector<NoticeData>& list, NoticeData data) {
    auto it = list.begin();
    while (it != list.end() && it->Priority <= data.Priority) ++it;
    list.insert(it, std::move(data));
}
