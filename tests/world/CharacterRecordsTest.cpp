// The character records over bytes from the test writer, the character handler of the hero's
// session, the wild-map test and the animation state records.
#include <gtest/gtest.h>

#include "net/TestByteWriter.h"
#include "net/XGameSession.h"
#include "world/CharacterHandler.h"
#include "world/CharacterRecords.h"
#include "world/Hero.h"
#include "world/HeroTestSupport.h"
#include "world/PlayerDef.h"
#include "world/StateData.h"
#include "world/UnitTestSupport.h"
#include "world/WorldTestSupport.h"

namespace {

// The class passes itself as the template argument, so the writer's chained calls can go on
// returning a RecordBytes.
class RecordBytes : public wire::ByteWriter<RecordBytes> {};

NetBuffer Packet(const RecordBytes& w) { return worldtest::Packet(w.Bytes()); }

// guid, name, u32 level, u8 career, u8 gender, bool online, i64 last online, u32 guild id,
// string guild name, u32 VIP level, bool show VIP.
RecordBytes CharacterBytes() {
    RecordBytes w;
    w.U64(ObjGUID::MakeGuid(1, 10, 7).value).Str("Lan").U32(45).U8(3).U8(2).Bool(true).I64(1'700'000'000);
    w.U32(12).Str("Reeds").U32(6).Bool(true);
    return w;
}

// Rebuilds the packet at each length from 0 to one byte short of the whole and expects the read to
// throw NetBufferOutOfRange. The full length is left out because that read succeeds. `read` has to
// make a fresh record on each call, so no cut sees fields filled by an earlier one.
template <class Read> void ExpectEveryCutRefused(const RecordBytes& w, Read read) {
    for (size_t n = 0; n < w.Size(); ++n) {
        std::vector<uint8_t> bytes(w.Bytes().begin(), w.Bytes().begin() + static_cast<std::ptrdiff_t>(n));
        NetBuffer packet = worldtest::Packet(bytes);
        EXPECT_THROW(read(packet), NetBufferOutOfRange) << "cut at " << n;
    }
}

} // namespace

TEST(CharacterRecords, ACharacterReadsItsElevenFieldsToTheLastByte) {
    RecordBytes w = CharacterBytes();
    // The second record shows that the first read stops exactly at its own end: a byte too many or
    // too few would shift every field of the second, and its guild name near the end would no
    // longer match.
    w.Bytes(CharacterBytes().Bytes());  // a list of two, back to back
    NetBuffer packet = Packet(w);
    Character first, second;
    first.ReadNetPacket(packet);
    second.ReadNetPacket(packet);
    EXPECT_TRUE(packet.IsReadableEmpty());
    EXPECT_EQ(first.guid, ObjGUID::MakeGuid(1, 10, 7));
    EXPECT_EQ(first.name, "Lan");
    EXPECT_EQ(first.lastLevel, 45u);
    EXPECT_EQ(static_cast<uint32_t>(first.career), 3u);
    EXPECT_EQ(first.gender, PlayerGender::Female);
    EXPECT_TRUE(first.isOnline);
    EXPECT_EQ(first.lastOnlineTime, 1'700'000'000);
    EXPECT_EQ(first.guildId, 12u);
    EXPECT_EQ(first.guildName, "Reeds");
    EXPECT_EQ(first.lastVipLevel, 6u);
    EXPECT_TRUE(first.isShowVip);
    EXPECT_EQ(second.guildName, "Reeds");
    ExpectEveryCutRefused(CharacterBytes(), [](NetBuffer& p) { Character().ReadNetPacket(p); });
}

TEST(CharacterRecords, CommonCharInfoLoadsItsFiveFields) {
    RecordBytes w;
    w.U64(ObjGUID::MakeGuid(1, 10, 9).value).Str("Mei").U32(60).U8(1).U8(1);
    NetBuffer packet = Packet(w);
    CommonCharInfo info;
    info.LoadInfo(packet);
    EXPECT_TRUE(packet.IsReadableEmpty());
    EXPECT_EQ(info.guid, ObjGUID::MakeGuid(1, 10, 9));
    EXPECT_EQ(info.name, "Mei");
    EXPECT_EQ(info.lastlevel, 60u);
    EXPECT_EQ(info.career, 1);
    EXPECT_EQ(info.gender, 1);
    ExpectEveryCutRefused(w, [](NetBuffer& p) { CommonCharInfo().LoadInfo(p); });
}

TEST(CharacterRecords, TheHerosSessionGetsItsCharacterHandler) {
    herotest::FreshHero fresh;
    XGameSession session;
    EXPECT_EQ(session.m_CharacterHandler, nullptr);
    Hero::Instance().GameServerSession(&session);
    ASSERT_NE(session.m_CharacterHandler, nullptr);
    EXPECT_EQ(session.m_CharacterHandler->MyHero(), &Hero::Instance());
    EXPECT_TRUE(session.m_CharacterHandler->Characters().empty());
    // The handler's address is kept so that giving the hero the same session again can be shown to
    // leave the existing handler in place. A replaced handler would start without the state of the
    // old one.
    CharacterHandler* handler = session.m_CharacterHandler.get();
    Hero::Instance().GameServerSession(&session);
    EXPECT_EQ(session.m_CharacterHandler.get(), handler);
}

TEST(CharacterRecords, OnlyAWildMapOfTheWildTypeIsAWildMapPrototype) {
    unittest::WorldData data;
    // Map 10 has type 1, map 11 has type 2, and map 12 is used below without a row, which covers
    // the lookup that finds nothing.
    data.Load({{"MapInfo", {{{"Id", 10}, {"type", 1}}, {{"Id", 11}, {"type", 2}}}}}, {"maps.layout"});
    struct Case {
        uint32_t map, type;
        bool wild;
    };
    // Both the row's type and the type passed in must be 1. Map 11 with type 2 agrees with its own
    // row and is still refused, so a mere match of the two is not enough, and the missing map 12
    // gives false instead of failing.
    const Case cases[] = {{10, 1, true}, {11, 1, false}, {12, 1, false}, {10, 2, false}, {11, 2, false}, {12, 2, false}};
    for (const Case& c : cases)
        EXPECT_EQ(MapDef::IsWildMapPrototype(c.map, c.type), c.wild) << c.map << " " << c.type;
    // The invalid instance id is the largest 32-bit unsigned value, 2^32 - 1.
    EXPECT_EQ(MapDef::INST_UID_INVALID, 4294967295u);
}

TEST(CharacterRecords, StateRecordsOfBothConstructors) {
    // The long constructor takes the blend time and the move flag from the caller. The spell's own
    // fields are not among its arguments and start empty or zero.
    StateDataSpell full("attack01", "attack01_up", 0.5f, true, STATE_ID::ACTION_STATE_IDLE);
    EXPECT_EQ(full.primName, "attack01");
    EXPECT_EQ(full.secName, "attack01_up");
    EXPECT_FLOAT_EQ(full.blendTime, 0.5f);
    EXPECT_TRUE(full.canMove);
    EXPECT_EQ(full.nextState, STATE_ID::ACTION_STATE_IDLE);
    EXPECT_TRUE(full.spellAnimId.empty());
    EXPECT_EQ(full.spellEffectId, 0);
    EXPECT_EQ(full.breakTime, 0.0f);

    // The short constructor leaves out the blend time and the move flag, which fall back to 0.2
    // and false.
    StateDataDead shortForm("die", "", STATE_ID::ACTION_STATE_DEAD);
    EXPECT_FLOAT_EQ(shortForm.blendTime, 0.2f);
    EXPECT_FALSE(shortForm.canMove);
    EXPECT_EQ(shortForm.nextState, STATE_ID::ACTION_STATE_DEAD);
    EXPECT_EQ(shortForm.breakTime, 0.0f);

    unittest::FakeAnimation animation;
    // The calls go through the base type, as code holding any state record would make them. For
    // this record, entering and leaving start nothing on the animation.
    StateData& base = shortForm;
    base.onEnter(animation);
    base.onExit(animation);
    EXPECT_TRUE(animation.entered.empty());
}
