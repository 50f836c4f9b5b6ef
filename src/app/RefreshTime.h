// A refresh point of the game configuration: a time of day and the kinds it refreshes.
#pragma once

#include <cstdint>
#include <vector>

#include "app/TimeSpan.h"

class RefreshTime {
public:
    TimeSpan m_refreshNeedTime{0};  // from midnight
    std::vector<uint32_t> m_needRefreshType;

    // Reads packed text with a scanner offering UnpackInt32(), UnpackUInt32(), IsEmpty() and
    // IsDelimiter(char): hours, minutes, seconds, then u32 kinds up to the end or a ';'.
    template <class Unpacker> void LoadFromPck(Unpacker& unpacker) {
        const int64_t hours = unpacker.UnpackInt32();
        const int64_t minutes = unpacker.UnpackInt32();
        const int64_t seconds = unpacker.UnpackInt32();
        m_refreshNeedTime = std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
        m_needRefreshType.clear();
        while (!unpacker.IsEmpty() && !unpacker.IsDelimiter(';')) m_needRefreshType.push_back(unpacker.UnpackUInt32());
    }
};
