// The hero's create block: the seven steps read to the last byte, the blocks handed to their
// readers, the item and quest lists this client cannot read, and every cut of the block.
#include <gtest/gtest.h>

#include "app/EventRecorder.h"
#include "buffer/NetBuffer.h"
#include "data/ports/GameStatePort.h"
#include "features/guild/records/Gang.h"
#include "platform/Log.h"
#include "world/HeroTestSupport.h"
#include "world/UnitTestSupport.h"
#include "world/WorldTestSupport.h"

namespace herocreatetest {

using herotest::FullHeroPart;
using herotest::HeroBlock;

namespace {

size_t Count(const std::vector<MPEventArgs>& events, MPETypes type) {
    size_t n = 0;
    for (const MPEventArgs& e : events) n += e.Type == type;
    return n;
}

class HeroCreate : public ::testing::Test {
protected:
    herotest::FreshHero fresh;
    unittest::WorldData data;  // an empty table database
    plaf::LogCapture log;
    apptest::EventRecorder events;
    unittest::HookRecorder unitHooks;
    herotest::HeroRecorder heroHooks;
    herotest::HeroBlockSpells spells;

    Hero& hero() { return Hero::Instance(); }
    // Reads a block as the hero controller will: bind, reset, read.
    void Load(NetBuffer& packet) {
        hero().SetHeroController(heroHooks.controller());
        hero().Reset();
        hero().ReadFromCreatePacket(packet);
    }
    // The message of the failure of `block`.
    std::string FailureOf(const worldwire::BodyWriter& block) {
        NetBuffer packet = worldtest::Packet(block);
        try {
            Load(packet);
        } catch (const HeroBlockError& e) {
            return e.what();
        }
        return "no failure";
    }
};

} // namespace

TEST_F(HeroCreate, AFullBlockIsReadToItsLastByte) {
    NetBuffer packet = worldtest::Packet(HeroBlock());
    Load(packet);
    EXPECT_TRUE(packet.IsReadableEmpty());
    ASSERT_EQ(heroHooks.boundControllers.size(), 1u);
    EXPECT_EQ(heroHooks.boundControllers[0].first, heroHooks.controller());
    EXPECT_EQ(heroHooks.boundControllers[0].second, &hero());
    EXPECT_EQ(hero().Controller(), heroHooks.controller());

    // The player part.
    EXPECT_EQ(hero().Name(), "Walker");
    EXPECT_EQ(hero().m_gang->m_selfGangId(), 41u);
    EXPECT_EQ(hero().MaxHP(), 900);

    // Both buff blocks reach the unit.
    std::vector<uint32_t> keys;
    for (const auto& [key, buff] : hero().GetAllSpellBuffs()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<uint32_t>{11, 21, 22}));
    EXPECT_EQ(hero().GetAllSpellBuffs().at(21)->spellID, 9001u);

    // The cooldown store gets the unit part's groups, then the hero part's.
    std::vector<std::pair<uint32_t, uint32_t>> cooldowns;
    for (const auto& c : unitHooks.cooldowns) cooldowns.emplace_back(c.type, c.key);
    EXPECT_EQ(cooldowns, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 12}, {1, 13}, {2, 14}, {0, 31}, {2, 33}}));
    EXPECT_EQ(unitHooks.cooldowns[3].info.CDTime, 1500);

    // The welfare block: the online time and the benefits, and the whole block to its model.
    EXPECT_EQ(hero().m_OnlineTime, 3600u);
    using B = Hero::benefitinfo;
    EXPECT_EQ(hero().m_benefits, (std::map<uint32_t, B>{{5, {5, false, true}}, {6, {6, false, false}}, {7, {7, false, false}}}));
    ASSERT_EQ(heroHooks.welfare.size(), 1u);
    const HeroWelfareBlock& welfare = heroHooks.welfare[0];
    EXPECT_EQ(welfare.signInMonth, 7u);
    EXPECT_EQ(welfare.totalSignInDays, 11u);
    EXPECT_EQ(welfare.signIns, (HeroWelfareBlock::Pairs{{1, 100}, {2, 200}}));
    EXPECT_EQ(welfare.onlineRewards, (HeroWelfareBlock::Pairs{{5, 1}, {6, 0}, {7, 2}}));
    EXPECT_EQ(welfare.levelRewards, (HeroWelfareBlock::Pairs{{30, 1}}));

    // The unlocked functions reach their slot, and the hero keeps them.
    ASSERT_EQ(heroHooks.unlocked.size(), 1u);
    EXPECT_EQ(heroHooks.unlocked[0], (std::set<uint32_t>{101, 102, 103}));
    EXPECT_TRUE(hero().IsFunctionUnlocked(102));
    EXPECT_FALSE(hero().IsFunctionUnlocked(104));

    // The containers' and the quests' events.
    std::vector<MPEventArgs> delivered = events.Deliver();
    EXPECT_EQ(Count(delivered, MPETypes::ITEMSTORAGE_UPGRADE), 1u);
    ASSERT_EQ(Count(delivered, MPETypes::QUEST_ADD), 1u);
    for (const MPEventArgs& e : delivered) {
        if (e.Type != MPETypes::QUEST_ADD) continue;
        EXPECT_EQ(e.Param<uint32_t>(0), 3002u);
    }
}

TEST_F(HeroCreate, ASecondBlockRefillsTheBenefitsAndTheUnlockedFunctions) {
    NetBuffer first = worldtest::Packet(HeroBlock());
    Load(first);
    worldwire::HeroFields again = FullHeroPart();
    again.signInMonth = 13;  // taken as 0
    again.onlineTime = 60;
    again.onlineRewards = {{8, 1}};
    again.unlockedFunctions = {104};
    NetBuffer second = worldtest::Packet(HeroBlock(again));
    Load(second);
    EXPECT_TRUE(second.IsReadableEmpty());
    EXPECT_EQ(hero().m_OnlineTime, 60u);
    EXPECT_EQ(hero().m_benefits.size(), 1u);
    EXPECT_TRUE(hero().m_benefits.at(8).hadGet);
    EXPECT_EQ(heroHooks.welfare.back().signInMonth, 0u);
    EXPECT_FALSE(hero().IsFunctionUnlocked(101));
    EXPECT_TRUE(hero().IsFunctionUnlocked(104));
}

TEST_F(HeroCreate, TheModuleAnswersTheUnlockedFunctionsAndKnowsTheHerosOwnName) {
    WorldModule::Install();
    HeroHooks::Get().LoadAllUnlockFunctions = nullptr;  // the in-world state is not there
    NetBuffer packet = worldtest::Packet(HeroBlock());
    Load(packet);
    const auto& unlocked = GameStatePort::Get().IsFunctionUnlocked;
    ASSERT_TRUE(unlocked);
    EXPECT_TRUE(unlocked(101));
    EXPECT_FALSE(unlocked(7));
    // Its own block: the hero's own shop name and camp rank.
    EXPECT_EQ(hero().ShopName, "Walker's stall");
    EXPECT_EQ(hero().CampRankNum, 3u);
    EXPECT_TRUE(hero().dic_othername.empty());
}

TEST_F(HeroCreate, AnItemOrQuestRecordFailsTheBlockWithTheListsName) {
    const std::vector<uint8_t> record = {1, 2, 3, 4};
    struct Case {
        const char* list;
        void (*put)(worldwire::HeroFields&, const std::vector<uint8_t>&);
    };
    const Case cases[] = {
        {"the hero's equipment item list holds 1 record(s)", [](auto& f, const auto& r) { f.equipment = {r}; }},
        {"the hero's bag item list holds 1 record(s)", [](auto& f, const auto& r) { f.bag = {r}; }},
        {"the hero's bank item list holds 2 record(s)", [](auto& f, const auto& r) { f.bank = {r, r}; }},
        {"the hero's extension bag 2 item list holds 1 record(s)",
         [](auto& f, const auto& r) { f.extensionBags[1].items = {r}; }},
        {"the hero's quest list holds 1 record(s)", [](auto& f, const auto& r) { f.quests = {r}; }},
    };
    for (const Case& c : cases) {
        worldwire::HeroFields f = FullHeroPart();
        c.put(f, record);
        std::string message = FailureOf(HeroBlock(f));
        EXPECT_EQ(message.rfind(c.list, 0), 0u) << message;
    }
    // The reader of the items subsystem takes the block once the containers exist.
    int loads = 0;
    HeroHooks::Get().LoadItemStorage = [&](ItemStorage& storage, NetBuffer& packet) {
        EXPECT_EQ(&storage, heroHooks.itemStorage());
        ++loads;
        packet.Read<uint32_t>();
        packet.Read<uint32_t>();
        packet.Read<uint16_t>();
        packet.Read<uint16_t>();
        packet.Skip(4);
        packet.Read<uint16_t>();
        packet.Read<uint8_t>();
    };
    worldwire::HeroFields withBag = FullHeroPart();
    withBag.extensionBags.clear();
    withBag.bag = {record};
    NetBuffer packet = worldtest::Packet(HeroBlock(withBag));
    Load(packet);
    EXPECT_TRUE(packet.IsReadableEmpty());
    EXPECT_EQ(loads, 1);
}

TEST_F(HeroCreate, EveryCutOfTheBlockFailsCleanlyAndKeepsWhatWasRead) {
    const worldwire::BodyWriter block = HeroBlock();
    // Up to the online time of the welfare block.
    worldwire::BodyWriter head;
    head.PropertyBody(13, {}, {{3, 500}, {4, 900}})
        .LocatablePart({})
        .UnitPart(herotest::HeroUnitPart())
        .PlayerPart(herotest::HeroPlayerPart());
    const worldwire::HeroFields f = FullHeroPart();
    head.U32(f.bagCapacity).U32(f.bankCapacity).RawList({}).RawList({}).RawList({}).U8(2);
    head.U32(12).RawList({}).U32(24).RawList({}).RawList({}).U16(2).U32(3001).U8(1).U32(3002).U8(0xFF).U32(f.questAdd);
    head.U32(f.signInMonth).U32(f.signInDays).PairList(f.signIns).U8(f.unused1).U32(f.onlineTime);

    for (size_t n = 0; n < block.Size(); ++n) {
        Hero::ResetInstanceForTests();
        NetBuffer cut = worldtest::Cut(block, n);
        EXPECT_THROW(Load(cut), NetBufferOutOfRange) << n;
        EXPECT_EQ(hero().m_OnlineTime, n >= head.Size() ? 3600u : 0u) << n;
    }
}

} // namespace herocreatetest
