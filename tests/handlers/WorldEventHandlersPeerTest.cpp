// Every world-event message from the scripted game server: the events with their owners and
// parameter types, the spider hatch's optional total, the activity prompts with a switched-off
// activity, the world boss map list for the dragon type and another type, the boss end, the
// devil land's entry, and the offline escrow's reward window and answers.
#include <gtest/gtest.h>

#include "features/activities/ActivityMgr.h"
#include "features/activities/views/FireDragonWarMgr.h"
#include "features/guild/SiegeWarMgr.h"
#include "handlers/InstancePeerSupport.h"

namespace {

using instancetest::Body;
using instancetest::Case;
using Maps = FireDragonWarMgr::MapList;

class WorldEventHandlersPeerTest : public instancetest::PeerCaseTest {
protected:
    void SetUp() override {
        ActivityMgr::Instance() = {};
        FireDragonWarMgr::Reset();
        SiegeWarMgr::Instance().Reset();
        // The hang-up module's reward window: here its arguments show in the dump.
        AddPlaceholderTemplate("OffLineOnHookView", 0);
    }
};

TEST_F(WorldEventHandlersPeerTest, EventsAndPanels) {
    auto spider = [](uint32_t stage, bool withTotal) {
        Body b;
        b.Put<uint32_t>(stage).Put<uint32_t>(6);
        if (withTotal) b.Put<uint32_t>(20);
        return b.Put<uint64_t>(1700000000).Put<bool>(stage == 0);
    };
    const std::string moved = "61 uid 0: u32 2";
    std::vector<Case> cases = {
        {"675", 675, Body().Put<uint64_t>(0x000A000100000002).Put<uint32_t>(3), {"823 uid 2814754062073858: u32 3"}, ""},
        {"808", 808, Body(), {"885 uid 0"}, ""},
        {"840 stage 0", 840, spider(0, false), {moved, "84 uid 0: u32 0, u32 6, u32 1, u64 1700000000, bool true"}, ""},
        {"840 stage 1", 840, spider(1, true), {moved, "84 uid 0: u32 1, u32 6, u32 20, u64 1700000000, bool false"}, ""},
        {"840 stage 2", 840, spider(2, true), {moved, "84 uid 0: u32 2, u32 6, u32 20, u64 1700000000, bool false"}, ""},
        {"840 stage 3", 840, spider(3, false), {moved, "84 uid 0: u32 3, u32 6, u32 1, u64 1700000000, bool false"}, ""},
        {"841", 841, Body().Put<uint32_t>(30), {"85 uid 0: u32 30"}, ""},
        {"852 reads nothing", 852, Body().Put<uint32_t>(1), {}, ""},
        {"861", 861, Body().Put<uint64_t>(3600), {"906 uid 0: u64 3600"}, ""},
        {"856", 856,
         Body().Put<uint64_t>(7260).Put<uint64_t>(2).Put<uint64_t>(3).Put<uint64_t>(900)
             .Put<uint8_t>(2).Put<uint32_t>(101).Put<uint32_t>(5).Put<uint32_t>(102).Put<uint32_t>(1)
             .Put<uint8_t>(0).Put<uint64_t>(77),
         {}, "OffLineOnHookView: bool true, args(u64 7260, u64 2, u64 3, u64 900, u32[101, 5, 102, 1], u32[])"},
        {"859 false", 859, Body().Put<bool>(false), {}, ""},
        {"859 true", 859, Body().Put<bool>(true), {}, ""},
    };
    Play(cases);
}

// Prompts of switched-on activities are stored with time + seconds (a repeated activity
// keeps its later prompt); a switched-off one (Red Fortress, switch 5) is skipped; each
// message clears the map first.
TEST_F(WorldEventHandlersPeerTest, ActivityPromptsSkipSwitchedOffActivities) {
    ActivityMgr& activities = ActivityMgr::Instance();
    activities.m_activitySwitches = {{5, 0}};
    activities.m_ActivityTipsData = {{40, 1}};
    Body prompts;
    prompts.Put<uint8_t>(4).Put<uint64_t>(1000).Put<uint32_t>(20);
    prompts.Put<uint8_t>(3).Put<uint64_t>(2000).Put<uint32_t>(30);
    prompts.Put<uint8_t>(4).Put<uint64_t>(5000).Put<uint32_t>(60);
    std::vector<Case> cases = {
        {"786", 786, prompts, {"73 uid 0"}, ""},
        {"786 only off", 786, Body().Put<uint8_t>(3).Put<uint64_t>(1).Put<uint32_t>(1), {"73 uid 0"}, ""},
    };
    std::map<uint8_t, uint64_t> afterFirst;
    beforeCase = [&](const Case& c) {
        if (c.name == "786 only off") afterFirst = activities.m_ActivityTipsData;
    };
    Play(cases);
    EXPECT_EQ(afterFirst, (std::map<uint8_t, uint64_t>{{4, 5060}}));
    EXPECT_TRUE(activities.m_ActivityTipsData.empty());
    ASSERT_EQ(activities.MessageList.size(), 1u);
    EXPECT_EQ(activities.MessageList[0]->m_activityProtoId, 4u) << "one tip per activity, even without its row";
    EXPECT_EQ(activities.MessageList[0]->m_time, 0u) << "no activity row: the tip never counts";
}

// The map list goes to the dragon manager only for the dragon type; the end message edits it.
// Off the listed maps nothing flies.
TEST_F(WorldEventHandlersPeerTest, WorldBossMapListAndEnd) {
    FireDragonWarMgr& dragons = FireDragonWarMgr::instance();
    auto info = [](uint32_t bossType) {
        Body b;
        b.Put<uint32_t>(bossType).Put<uint8_t>(0);
        b.Put<uint8_t>(5).Put<uint32_t>(1).Put<uint8_t>(8).Put<uint32_t>(4).Put<uint8_t>(5).Put<uint32_t>(2);
        return b;
    };
    auto end = [](uint32_t mapId, uint32_t bossType, uint32_t subType) {
        return Body().Put<uint32_t>(mapId).Put<uint32_t>(bossType).Put<uint32_t>(subType);
    };
    std::vector<Case> cases = {
        {"833 another type", 833, info(kDragonType + 1), {}, ""},
        {"833 dragon", 833, info(kDragonType), {}, ""},
        {"835 another type", 835, end(5, kDragonType + 1, 1), {}, ""},
        {"835 sub-type 1", 835, end(5, kDragonType, 1), {}, ""},
        {"835 sub-type 0", 835, end(99, kDragonType, 0), {}, ""},
        {"833 dragon without entries", 833, Body().Put<uint32_t>(kDragonType).Put<uint8_t>(0), {}, ""},
    };
    std::vector<Maps> seen;
    beforeCase = [&](const Case&) { seen.push_back(dragons.m_worldBossDic); };
    Play(cases);
    seen.push_back(dragons.m_worldBossDic);
    const Maps full = {{5, {1, 2}}, {8, {4}}};
    const std::vector<Maps> expected = {{}, {}, full, full, {{5, {2}}, {8, {4}}}, {}, {}};
    EXPECT_EQ(seen, expected);
}

} // namespace
