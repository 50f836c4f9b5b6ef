/*
 * Decodes a quest record in wire order: ids and status, expiry time, conditions, and last the
 * argument list, which ReadArgs can also read by itself.
 */
#include "features/quests/QuestProp.h"

#include "app/ServerValue.h"
#include "buffer/NetBuffer.h"

std::optional<inst_quest_prop::ArgMap> inst_quest_prop::ReadArgs(NetBuffer& buffer) {
    const auto count = buffer.Read<uint8_t>();
    if (count == 0) return std::nullopt;
    ArgMap args;
    for (unsigned i = 0; i < count; ++i) {
        const auto key = buffer.Read<uint8_t>();
        // A repeated key keeps its last value, so the map can be smaller than the count. The cast
        // keeps the bits: -1 becomes 0xFFFFFFFFFFFFFFFF.
        args[key] = static_cast<uint64_t>(buffer.Read<int64_t>());
    }
    return args;
}

void inst_quest_prop::Read(NetBuffer& buffer, std::string_view message) {
    buffer.Read(questGuid);
    buffer.Read(questTypeID);
    buffer.Read(questStatus);
    // The time-limit view counts down from it to the server clock.
    questExpireTime = servervalue::SecondsWithinSpan(buffer.Read<int64_t>(), message, "quest expiry time");
    const auto conditionCount = buffer.Read<uint8_t>();
    // Reading into a record already in use must not append to its old conditions.
    questConditions.reset();
    if (conditionCount > 0) {
        questConditions.emplace();
        for (unsigned i = 0; i < conditionCount; ++i) {
            Condition c;
            buffer.Read(c.progress);
            buffer.Read(c.userData);
            questConditions->push_back(c);
        }
    }
    questArgs = ReadArgs(buffer);
}
