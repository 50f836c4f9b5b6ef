// The quest messages as the server sends them, written byte by byte from their wire layouts
// and handed to a quest storage's readers: tests hold quests through these records.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "buffer/NetBuffer.h"
#include "features/quests/QuestStorage.h"

namespace questfeed {

// The quest record without a private prototype: u32 key, u32 type, u32 status, i64 expire,
// u8 n and n x {i64 progress, i64 user data}, u8 m and m x {u8 key, i64 value}.
inline void WriteRecord(NetBuffer& b, uint32_t key, uint32_t type, const std::vector<int64_t>& progress,
                        uint32_t status = 0, const std::vector<std::pair<uint8_t, int64_t>>& args = {}) {
    b.Write(key);
    b.Write(type);
    b.Write(status);
    b.Write(int64_t{0});
    b.Write(static_cast<uint8_t>(progress.size()));
    for (int64_t p : progress) {
        b.Write(p);
        b.Write(int64_t{0});
    }
    b.Write(static_cast<uint8_t>(args.size()));
    for (auto [k, v] : args) {
        b.Write(k);
        b.Write(v);
    }
}

// 112: the quest accepted.
inline void Accept(QuestStorage& storage, uint32_t key, uint32_t type, const std::vector<int64_t>& progress,
                   uint32_t status = 0) {
    NetBuffer b;
    WriteRecord(b, key, type, progress, status);
    storage.HandleCreateQuestPacket(b);
}

// 114: the quest's progress and status bits (1: finished, 2: failed).
inline void Progress(QuestStorage& storage, uint32_t key, uint32_t type, const std::vector<int64_t>& progress,
                     uint32_t status = 0) {
    NetBuffer b;
    WriteRecord(b, key, type, progress, status);
    storage.HandleUpdateQuestPacket(b);
}

// The messages of a quest key alone.
enum class KeyMessage { Remove = 113, Submit = 115, Finish = 116, Fail = 117 };
inline void ByKey(QuestStorage& storage, KeyMessage message, uint32_t key) {
    NetBuffer b;
    b.Write(key);
    switch (message) {
    case KeyMessage::Remove: storage.HandleRemoveQuestPacket(b); break;
    case KeyMessage::Submit: storage.HandleSubmitQuestPacket(b); break;
    case KeyMessage::Finish: storage.HandleQuestFinishPacket(b); break;
    case KeyMessage::Fail: storage.HandleQuestFailedPacket(b); break;
    }
}

// 119 with one watch record: u32 type, i8 status, and the u32 main-line number of a main-line
// quest.
inline void Watch(QuestStorage& storage, uint32_t type, int8_t status, std::optional<uint32_t> mainLine = std::nullopt) {
    NetBuffer b;
    b.Write(type);
    b.Write(status);
    if (mainLine) b.Write(*mainLine);
    storage.HandleUpdateQuestWatchStatusPacket(b);
}

} // namespace questfeed
