// GuildInformation and GuildMember read in place from a guild reply, between fixed-width
// message fields: each record must end on its last byte so that the message goes on
// correctly.
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/GuildRows.h"

namespace guildrecordstest {

namespace {

const std::vector<std::string> kLayouts{"guilds.layout"};

// Little-endian bytes written straight from the record layouts (7-bit counts and lengths),
// not through the client's codec.
struct Bytes7 {
    std::vector<uint8_t> out;
    Bytes7& U(uint64_t v, int width) {
        for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    Bytes7& Count(uint32_t n) {
        do {
            out.push_back(static_cast<uint8_t>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            n >>= 7;
        } while (n);
        return *this;
    }
    Bytes7& Str(const std::string& s) {
        Count(static_cast<uint32_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
        return *this;
    }
};

} // namespace

TEST(GuildRecords, RecordsBetweenMessageFieldsReadTheirGeneratorValues) {
    RegistryScope registry;
    auto info = morerows::GenerateRecords(kLayouts, "GuildInformation", 1);
    auto member = morerows::GenerateRecords(kLayouts, "GuildMember", 1);

    // A guild of the guild list reply: the guild, its member count and applied flag, then
    // one member record and a field after it.
    NetBuffer msg;
    msg.Append(info.bytes);
    msg.Write(uint16_t{517});
    msg.Write(true);
    msg.Append(member.bytes);
    msg.Write(uint32_t{0xCAFEF00D});

    GuildInformation guild;
    guild.LoadFromBuffer(msg);
    EXPECT_EQ(DumpRow(guild, "[0]."), info.expected);
    EXPECT_EQ(msg.Read<uint16_t>(), 517);
    EXPECT_TRUE(msg.Read<bool>());
    GuildMember one;
    one.LoadFromBuffer(msg);
    EXPECT_EQ(DumpRow(one, "[0]."), member.expected);
    EXPECT_EQ(msg.Read<uint32_t>(), 0xCAFEF00Du);
    EXPECT_TRUE(msg.IsReadableEmpty());
}

TEST(GuildRecords, EmptyFlagRelationsAndSignedTitleSurvive) {
    RegistryScope registry;
    Bytes7 b;
    b.U(41, 4).Str("Lions").Str("").Str("Roar");
    b.Count(0);                                  // flag: no emblem cells
    b.U(static_cast<uint64_t>(-5), 8).U(1234567890123ull, 8).U(1, 1);
    b.Count(2).U(7, 4).U(1, 1).U(9, 4).U(2, 1);  // socialRelations
    b.U(5000000000ull, 8);                       // goldCount
    b.U(77, 4).U(41, 4).U(0xFF, 1).U(static_cast<uint64_t>(-2), 8);  // the member, guildTitle -1
    b.U(0xAB, 1);

    NetBuffer msg(b.out, 0, static_cast<int>(b.out.size()));
    GuildInformation guild;
    guild.LoadFromBuffer(msg);
    GuildMember member;
    member.LoadFromBuffer(msg);
    EXPECT_EQ(msg.Read<uint8_t>(), 0xAB);
    EXPECT_TRUE(msg.IsReadableEmpty());

    EXPECT_EQ(guild.Id, 41u);
    EXPECT_EQ(guild.name, "Lions");
    EXPECT_TRUE(guild.notice.empty());
    EXPECT_TRUE(guild.flag.empty());
    EXPECT_EQ(guild.createTime, -5);
    EXPECT_TRUE(guild.autoJoinEnable);
    EXPECT_EQ(guild.socialRelations, (std::map<uint32_t, uint8_t>{{7, 1}, {9, 2}}));
    EXPECT_EQ(guild.goldCount, 5000000000ull);
    EXPECT_EQ(member.playerId, 77u);
    EXPECT_EQ(member.guildTitle, -1);
    EXPECT_EQ(member.joinTime, -2);

    // Written again, both read back equal; an empty map writes a zero count.
    NetBuffer again;
    guild.SaveToBuffer(again);
    member.SaveToBuffer(again);
    GuildInformation guild2;
    GuildMember member2;
    guild2.LoadFromBuffer(again);
    member2.LoadFromBuffer(again);
    EXPECT_EQ(guild2, guild);
    EXPECT_EQ(member2, member);
    EXPECT_TRUE(again.IsReadableEmpty());
}

TEST(GuildRecords, GeneratorGuildsReadBackThroughTheirOwnBytes) {
    // The generator writes map pairs in its own order; the row writes them by ascending
    // key, so the check is the dump and a second read, not the bytes.
    RegistryScope registry;
    auto file = morerows::GenerateRecords(kLayouts, "GuildInformation", 6);
    NetBuffer in(file.bytes, 0, static_cast<int>(file.bytes.size()));
    std::string dump;
    for (int i = 0; !in.IsReadableEmpty(); ++i) {
        GuildInformation guild;
        guild.LoadFromBuffer(in);
        dump += DumpRow(guild, "[" + std::to_string(i) + "].");
        NetBuffer again;
        guild.SaveToBuffer(again);
        GuildInformation back;
        back.LoadFromBuffer(again);
        EXPECT_EQ(back, guild);
    }
    EXPECT_EQ(dump, file.expected);
}

} // namespace guildrecordstest
