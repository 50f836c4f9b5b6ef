// Every instance message from the scripted game server: the events with their parameter
// types and order, the settlement windows with their arguments in the window dump, the
// phase barriers and the bridge animation on scene objects, the closed battle panel, and
// the maze and tower messages reaching their managers.
#include <gtest/gtest.h>

#include "features/activities/views/MazeManager.h"
#include "features/activities/views/RefineTowerMgr.h"
#include "handlers/InstancePeerSupport.h"
#include "platform/LegacyAnimation.h"
#include "world/Hero.h"

namespace {

using instancetest::Body;
using instancetest::Case;

// Fixture for the scripted server cases. Each Case holds a name, a message number, the body bytes,
// the events expected in posting order and the window dump expected, where an empty string means
// no window. A test sets beforeCase if it needs to prepare or inspect state between messages, then
// hands its table to Play.
class InstanceHandlersPeerTest : public instancetest::PeerCaseTest {
protected:
    // Hero, MazeManager and RefineTowerMgr are singletons that outlive a test, so they are put
    // back to a known state before each one. The reset comes before SetGuid, so the guid lands on
    // the fresh hero.
    void SetUp() override {
        Hero::ResetInstanceForTests();
        Hero::Instance().SetGuid(ObjGUID::MakeGuid(1, 10, 1));
        // A default-constructed value replaces the whole manager state. The maze test relies on
        // this when it expects an empty data list and no current quest.
        MazeManager::Instance() = {};
        RefineTowerMgr::Instance() = {};
        // The result windows the activity views own: here their arguments show in the dump.
        AddPlaceholderTemplate("DemonSquareSettlementForm", 1041);
        // The name given here is the prefix the cases expect in the window dump, as in
        // "BloodyCastleSettlementForm: bool true, ...". Renaming one means changing both places.
        AddPlaceholderTemplate("BloodyCastleSettlementForm", 1045);
        AddPlaceholderTemplate("RedFortressSettlementForm", 1047);
        AddPlaceholderTemplate("PhantomtempleSettlementForm", 1049);
        AddPlaceholderTemplate("SoulSquareFinshWindow", 1051);
        AddPlaceholderTemplate("FakeDemonSquareFinishWindow", 1042);
        AddPlaceholderTemplate("WolfSoulFinishView", 1077);
        AddPlaceholderTemplate("MazeOverPanel", 1082);
        AddPlaceholderTemplate("RefineTowerFinishView", 1084);
    }
    // Drops the guid set above so later tests do not inherit it. The two managers are left as they
    // are and are reset only by the next SetUp.
    void TearDown() override { Hero::ResetInstanceForTests(); }
};

// Sends the messages one after another through a single table, so state left by one case is still
// there for the next.
TEST_F(InstanceHandlersPeerTest, StatusProgressAndFinishMessages) {
    // A ranking body has no count in front: entries of u64, string and three u32 simply follow one
    // another until the bytes run out. That is why an empty body in "697 empty" is a valid ranking
    // with no entries.
    Body ranking;
    ranking.Put<uint64_t>(42).Str("Aya").Put<uint32_t>(9).Put<uint32_t>(120).Put<uint32_t>(1);
    ranking.Put<uint64_t>(43).Str("Bo").Put<uint32_t>(8).Put<uint32_t>(80).Put<uint32_t>(2);
    // The opening values shared by 695, 703, 709 and 716. Those cases append to a copy,
    // Body(times), so this one stays unchanged. The closing u8 2 shows up in events 816 and 831
    // but is read and left out of 862.
    const Body times = Body().Put<int64_t>(-5).Put<uint32_t>(10).Put<uint32_t>(600).Put<uint8_t>(2);
    // Some bodies differ from their events on purpose. In 703, stage 0 ends after u32 15 and event
    // 818 carries zeros, while stage 3 brings three more values. In 709, u8 10 is the phase and
    // only 5 and 3 reach event 820. 721 drops its u8 9. In 722 the bool tells whether boss entries
    // follow, and event 855 gives 900 before 60, the reverse of the body; when an entry is cut
    // short, 855 is not posted at all.
    std::vector<Case> cases = {
        {"695", 695, Body(times).Put<uint32_t>(30), {"862 uid 0: i64 -5, u32 10, u32 600, u32 30"}, ""},
        {"696", 696, Body().Put<uint32_t>(4), {"867 uid 0: u32 4"}, ""},
        {"697 two entries", 697, ranking, {"914 uid 0"},
         "DemonSquareSettlementForm: ranking[(42, \"Aya\", 9, 120, 1), (43, \"Bo\", 8, 80, 2)]"},
        {"697 empty", 697, Body(), {"914 uid 0"}, "DemonSquareSettlementForm: ranking[]"},
        {"700", 700, Body().Put<uint32_t>(6), {"867 uid 0: u32 6"}, ""},
        {"701", 701, Body().Put<uint32_t>(77), {}, "FakeDemonSquareFinishWindow: u32 77"},
        {"703 play stage 0", 703, Body(times).Put<uint8_t>(0).Put<uint32_t>(15),
         {"816 uid 0: i64 -5, u32 10, u32 600, u8 2, u32 15", "818 uid 0: u8 0, i64 0, u32 0, u32 0"}, ""},
        {"703 play stage 3", 703,
         Body(times).Put<uint8_t>(3).Put<uint32_t>(15).Put<int64_t>(-9).Put<uint32_t>(7).Put<uint32_t>(20),
         {"816 uid 0: i64 -5, u32 10, u32 600, u8 2, u32 15", "818 uid 0: u8 3, i64 -9, u32 7, u32 20"}, ""},
        {"704", 704, Body().Put<uint32_t>(11), {"819 uid 0: u32 11"}, ""},
        {"705", 705, Body().Put<bool>(true).Put<bool>(false).Put<uint64_t>(5000000000).Put<uint32_t>(88), {"822 uid 0"},
         "BloodyCastleSettlementForm: bool true, bool false, u64 5000000000, u32 88"},
        {"706 reads nothing", 706, Body().Put<uint32_t>(1), {}, ""},
        {"709", 709,
         Body(times).Put<uint8_t>(10).Put<uint8_t>(5).Put<uint8_t>(3).Put<uint32_t>(25),
         {"816 uid 0: i64 -5, u32 10, u32 600, u8 2, u32 25", "820 uid 0: u8 5, u8 3"}, ""},
        {"711", 711, Body().Put<uint8_t>(2), {"821 uid 0: u8 2"}, ""},
        {"712", 712, Body().Put<uint32_t>(1).Put<uint32_t>(2).Put<uint32_t>(3).Put<uint32_t>(4), {"822 uid 0"},
         "RedFortressSettlementForm: u32 1, u32 2, u32 3, u32 4"},
        {"716", 716, Body(times).Put<uint32_t>(12), {"831 uid 0: i64 -5, u32 10, u32 600, u8 2, u32 12"}, ""},
        {"717", 717, Body().Put<uint32_t>(3).Put<int64_t>(-100).Put<uint32_t>(4).Put<int64_t>(200),
         {"832 uid 0: u32 3, i64 -100, u32 4, i64 200"}, ""},
        {"718", 718, Body().Put<uint32_t>(50).Put<uint32_t>(6).Put<uint32_t>(2), {"833 uid 0: u32 50, u32 6, u32 2"}, ""},
        {"719", 719, Body().Put<bool>(false).Put<bool>(true).Put<uint64_t>(999), {},
         "PhantomtempleSettlementForm: bool false, bool true, u64 999"},
        {"721", 721, Body().Put<int64_t>(70).Put<int32_t>(-3).Put<uint8_t>(9).Put<uint32_t>(40),
         {"852 uid 0: i64 70, i32 -3, u32 40"}, ""},
        {"722 two bosses", 722,
         Body().Put<uint32_t>(60).Put<bool>(true).Put<uint32_t>(900).Put<uint8_t>(1).Put<float>(0.5f).Put<uint8_t>(2).Put<float>(0.25f),
         {"854 uid 0: u8 1, f32 0.5", "854 uid 0: u8 2, f32 0.25", "855 uid 0: u32 900, u32 60"}, ""},
        {"722 no bosses", 722, Body().Put<uint32_t>(60).Put<bool>(false).Put<uint32_t>(900),
         {"855 uid 0: u32 900, u32 60"}, ""},
        {"723", 723,
         Body().Put<uint8_t>(0).Put<uint64_t>(42).Str("Aya").Put<float>(0.75f).Put<float>(1.0f)
             .Put<uint8_t>(1).Put<uint64_t>(43).Str("Bo").Put<float>(0.5f).Put<float>(0.0f),
         {"856 uid 0: u8 0, guid 42, string \"Aya\", f32 0.75, f32 1", "856 uid 0: u8 1, guid 43, string \"Bo\", f32 0.5, f32 0"}, ""},
        {"724 empty", 724, Body(), {"866 uid 0"}, ""},
        {"724 three pairs", 724,
         Body().Put<uint32_t>(1).Vec3(1, 2, 3).Put<uint32_t>(2).Vec3(4, 5, 6).Put<uint32_t>(3).Vec3(7, 8, 9),
         {"866 uid 0", "857 uid 0: u32 1, vec3(1, 2, 3), u32 2, vec3(4, 5, 6), u32 3, vec3(7, 8, 9)"}, ""},
        {"725", 725, Body().Put<uint8_t>(1).Put<uint8_t>(4).Put<uint32_t>(3000), {"858 uid 0"},
         "SoulSquareFinshWindow: u8 4, u32 3000"},
        {"727", 727, Body(), {"61 uid 0: u32 1"}, ""},
        {"728", 728, Body().Put<uint32_t>(5), {}, ""},
        // The battle panel is closed: 730 posts nothing and 729 does nothing.
        {"730 panel closed", 730,
         Body().Put<int64_t>(1).Put<uint64_t>(2).Put<uint64_t>(3).Put<uint32_t>(4).Put<uint32_t>(5).Put<uint32_t>(6)
             .Put<uint64_t>(0).Put<uint32_t>(1).Put<uint32_t>(0)
             .Put<uint32_t>(7).Put<uint32_t>(1).Put<uint64_t>(42).Put<uint32_t>(10).Put<uint32_t>(10),
         {}, ""},
        {"729 panel closed", 729, Body().Put<uint32_t>(7), {}, ""},
        {"731", 731, Body().Put<bool>(true).Put<uint32_t>(3), {"61 uid 0: u32 0"}, "WolfSoulFinishView: bool true, u32 3"},
        {"731 without hero", 731, Body().Put<bool>(false).Put<uint32_t>(2), {"61 uid 0: u32 0"}, ""},
        {"772", 772, Body().Put<uint32_t>(30).Put<uint32_t>(900).Put<uint8_t>(1).Put<uint8_t>(2).Put<uint8_t>(3).Put<uint8_t>(4),
         {"877 uid 0: u32 30, u32 900, u8 1, u8 2, u8 3, u8 4"}, ""},
        {"773", 773, Body(), {"878 uid 0"}, ""},
        // A group cut in the middle: the entry before it stays posted.
        {"722 cut in a boss entry", 722,
         Body().Put<uint32_t>(60).Put<bool>(true).Put<uint32_t>(900).Put<uint8_t>(1).Put<float>(0.5f).Put<uint8_t>(2),
         {"854 uid 0: u8 1, f32 0.5"}, ""},
    };
    // The hook matches on the case name because two cases share message 731. With the guid
    // emptied, the same message still posts event 61 but opens no window. Nothing in this hook
    // restores the guid, so it must not be needed by cases placed after this one.
    beforeCase = [](const Case& c) {
        if (c.name == "731 without hero") Hero::Instance().SetGuid(ObjGUID());
    };
    Play(cases);
    // The cut 722 body ends where a float is due, which accounts for the single error. A second
    // one would mean that another body is shorter than what its handler reads.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "out of range"), 1u);
}

// 710 and 709 hide "jieduan" + the phase in decimal; 849 fades the bridge down and queues
// its lying clip; missing objects change nothing.
TEST_F(InstanceHandlersPeerTest, PhaseBarriersAndTheBridge) {
    // The barriers must exist before the messages arrive. Phase 10 checks a two-digit name and
    // phase 0 that zero is an ordinary phase; no object is made for phase 7.
    plaf::GameObject* barrier2 = plaf::GameObject::Create("jieduan2");
    plaf::GameObject* barrier10 = plaf::GameObject::Create("jieduan10");
    plaf::GameObject* barrier0 = plaf::GameObject::Create("jieduan0");
    // The order matters: 849 comes first while there is no bridge, and each later case gives the
    // hook a point at which to check the ones before it. In 709 the fifth value, 2, is the phase,
    // 5 and 6 go to event 820, and the last value, 7, ends event 816.
    std::vector<Case> cases = {
        {"849 without the bridge", 849, Body(), {}, ""},
        {"710 phase 10", 710, Body().Put<uint8_t>(10), {}, ""},
        {"710 phase 0", 710, Body().Put<uint8_t>(0), {}, ""},
        {"710 phase 7 missing", 710, Body().Put<uint8_t>(7), {}, ""},
        {"709 phase 2", 709,
         Body().Put<int64_t>(1).Put<uint32_t>(2).Put<uint32_t>(3).Put<uint8_t>(4).Put<uint8_t>(2).Put<uint8_t>(5)
             .Put<uint8_t>(6).Put<uint32_t>(7),
         {"816 uid 0: i64 1, u32 2, u32 3, u8 4, u32 7", "820 uid 0: u8 5, u8 6"}, ""},
        {"849", 849, Body(), {}, ""},
    };
    // Lives outside the hook because the hook fills it during Play and the checks after Play read
    // it.
    plaf::Animation* animation = nullptr;
    // Runs before the named case is sent, so each check sees the result of earlier cases:
    // barrier10 is still active before "710 phase 10" and hidden by the time "710 phase 0" starts.
    beforeCase = [&](const Case& c) {
        if (c.name == "710 phase 10") {
            EXPECT_TRUE(barrier10->ActiveSelf());
        } else if (c.name == "710 phase 0") {
            EXPECT_FALSE(barrier10->ActiveSelf());
        } else if (c.name == "709 phase 2") {
            EXPECT_FALSE(barrier0->ActiveSelf());
        }
        // Only the exact name passes, so "849 without the bridge" does not create the bridge and
        // really runs without it.
        if (c.name != "849") return;
        EXPECT_FALSE(barrier2->ActiveSelf());
        plaf::GameObject* bridge = plaf::GameObject::Create("xuesechengbao_qiao");
        animation = bridge->AddComponent<plaf::Animation>();
        // With automatic play off, a running clip can only come from the message.
        animation->playAutomatically = false;
        animation->clips = {{"down", 1.0f}, {"Lay", 1.0f}};
    };
    Play(cases);
    // Stops the test if the hook never reached "849", for example after a rename; the lines below
    // would otherwise use a null pointer.
    ASSERT_TRUE(animation);
    EXPECT_TRUE(animation->IsPlaying("down"));
    // A fade length above zero tells a cross-fade from a plain start of the clip.
    EXPECT_GT(animation->LastFadeLength(), 0.0f);
    // "down" lasts one second, so after 1.5 seconds it has ended and the queued "Lay" is about
    // halfway through its own second.
    StepSeconds(1.5);
    EXPECT_TRUE(animation->IsPlaying("Lay"));
}

// The maze and tower messages reach their managers with the values read from each message;
// without the maze and tower tables the data-driven ones change nothing (the activity views'
// tests drive them over their tables); the result windows open in the dump.
TEST_F(InstanceHandlersPeerTest, MazeAndTowerMessagesReachTheirManagers) {
    // In 759 the window shows the values in reverse order, 3400, 12, then the time, after a
    // leading 0 that is not in the body; with zero kills no window opens. 780 and 781 have equally
    // empty bodies and differ only in the bool they produce.
    std::vector<Case> cases = {
        {"760 of a layout without a row", 760, Body().Put<uint32_t>(3), {}, ""},
        {"761 without rooms", 761, Body().Put<uint32_t>(7), {}, ""},
        {"762 of a task without a row", 762, Body().Put<int8_t>(2), {}, ""},
        {"763", 763, Body().Put<uint64_t>(123456), {}, ""},
        {"764", 764, Body().Put<uint32_t>(9), {}, ""},
        {"765", 765, Body().Put<uint32_t>(400), {}, ""},
        {"766 without a live task", 766, Body().Put<int8_t>(2), {}, ""},
        {"759", 759, Body().Put<uint64_t>(1700000000).Put<uint32_t>(12).Put<uint32_t>(3400), {},
         "MazeOverPanel: u32 0, u32 3400, u32 12, u64 1700000000"},
        {"759 zero kills", 759, Body().Put<uint64_t>(1700000000).Put<uint32_t>(0).Put<uint32_t>(3400), {}, ""},
        {"777", 777, Body().Put<uint32_t>(501), {}, ""},
        {"779 passed", 779, Body().Put<uint32_t>(5).Put<uint64_t>(1700000100).Put<uint32_t>(10).Put<uint32_t>(300),
         {"69 uid 0"}, ""},
        {"782", 782, Body().Put<uint32_t>(17), {}, ""},
        {"783", 783, Body().Put<uint32_t>(5), {}, ""},
        {"784", 784, Body(), {}, ""},
        {"780", 780, Body(), {"70 uid 0: bool true"}, "RefineTowerFinishView: bool true"},
        {"781", 781, Body(), {"70 uid 0: bool false"}, "RefineTowerFinishView: bool false"},
    };
    // A copy of the manager rather than a reference, so the cases from 782 on cannot alter what is
    // checked after Play.
    RefineTowerMgr tower;
    // Starts false so that the check below fails if the hook never runs.
    bool mazeEmpty = false;
    beforeCase = [&](const Case& c) {
        // 782 directly follows "779 passed", so this is the moment when the state set by 779 can
        // be seen untouched.
        if (c.name != "782") return;
        tower = RefineTowerMgr::Instance();
        mazeEmpty = MazeManager::Instance().m_mazeDataList.empty() && !MazeManager::Instance().m_curQuestData;
    };
    Play(cases);
    EXPECT_TRUE(mazeEmpty);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Error! Current quest is not exist!"), 1u);
    EXPECT_EQ(tower.m_curStage, RefineTowerMgr::RefineTowerStage::Pass);
    // The three times are the values 779 carries after its leading 5: start 1700000100,
    // preparation 10 and total 300. Swapping any two reads in the handler would show here.
    EXPECT_EQ(tower.m_stageStartTime, 1700000100u);
    EXPECT_EQ(tower.m_stagePrepareTime, 10u);
    EXPECT_EQ(tower.m_stageTotalTime, 300u);
    EXPECT_EQ(tower.data, nullptr) << "no record above the final stage";
}

} // namespace
