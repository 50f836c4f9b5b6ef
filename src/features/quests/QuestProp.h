// The server's record of one quest of the character.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

class NetBuffer;

struct inst_quest_prop {
    struct Condition {
        int64_t progress = 0;
        int64_t userData = 0;  // carried, not read by the client
        bool operator==(const Condition&) const = default;
    };
    // Bits of questStatus.
    enum Status : uint32_t {
        IsFinished = 0x1,
        IsFailed = 0x2,
        ProtoPrivate = 0x10000,
        ForConditions = 0x20000,
        ForRewards = 0x40000,
        ForDialogues = 0x80000,
        ForTimeMax = 0x100000,
    };
    using ArgMap = std::map<uint8_t, uint64_t>;

    uint32_t questGuid = 0;
    uint32_t questTypeID = 0;
    uint32_t questStatus = 0;
    int64_t questExpireTime = 0;
    // A count of 0 on the wire leaves these absent.
    std::optional<std::vector<Condition>> questConditions;
    std::optional<ArgMap> questArgs;

    bool HasStatus(uint32_t bits) const { return (questStatus & bits) == bits; }

    // Reads the record of `message`; a short buffer throws NetBufferOutOfRange. An expiry
    // time beyond what a TimeSpan holds is kept at its end, with a warning naming `message`.
    void Read(NetBuffer& buffer, std::string_view message);
    // Reads an argument list (byte count, then key byte and 8-byte value each); count 0 is absent.
    static std::optional<ArgMap> ReadArgs(NetBuffer& buffer);
};
