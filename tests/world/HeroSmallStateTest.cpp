// The local player's small state: titles, the quick-use suggestions, the fly-to-bag queue,
// the quick-buy orders, fishing, the treasure-map, wild-boss and loot-bonus state, the
// function-lock test, the ornament records and HeroGenerator.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/EventRecorder.h"
#include "buffer/NetBuffer.h"
#include "data/TextKey.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/PromptPort.h"
#include "data/rows/ItemRows.h"
#include "net/XGameSession.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "world/HeroGenerator.h"
#include "world/HeroStateHooks.h"
#include "world/HeroTestSupport.h"
#include "world/PlayerTestSupport.h"
#include "world/UnitTestSupport.h"

namespace herosmallstatetest {

namespace {

using PP = ObjectDef::PLAYER_PROPERTIES;
using UP = ObjectDef::UNIT_PROPERTIES;
using Slot = Hero::ETitleSlot;

// The property setters take plain integers and a scoped enum does not convert by itself, so each
// field index goes through this cast.
template <class E> constexpr uint32_t Cell(E index) { return static_cast<uint32_t>(index); }

// An item whose prototype sets the quick-use rules.
class UsableItem : public playertest::FakeItem {
public:
    // A required career of 0 stands for every career, as the quick-use cases below show. The level
    // is a minimum that the hero may just equal.
    UsableItem(uint32_t type, uint32_t reqLevel, uint32_t reqCareer, bool shortcut) {
        typeId = type;
        proto.itemReqLevel = reqLevel;
        proto.itemReqCareer = reqCareer;
        proto.itemFlags.isShortcutUse = shortcut;
    }
    const ItemPrototype* GetItemProto() const override { return &proto; }
    ItemPrototype proto;
};

// Members are built in declaration order, so the clock already stands at 100.0 when the hero is
// set up. Times stamped by the hero can therefore be checked as exact numbers.
class HeroSmallState : public ::testing::Test {
protected:
    plaf::FakeClockScope clock{100.0};
    herotest::FreshHero fresh;
    herotest::HeroRecorder heroHooks;
    apptest::EventRecorder events;

    // Several tests store lambdas in these registries that capture their own locals by reference.
    // Those locals are gone once the test body returns, so the lambdas must not stay behind for
    // the next test. HeroHooks is not cleared here because HeroRecorder's destructor does it.
    void TearDown() override {
        HeroStateHooks::Get().Clear();
        PromptPort::Get().Clear();
        GameStatePort::Get().Clear();
    }
    Hero& hero() { return Hero::Instance(); }
    // Reduces the delivered events to their types. The tests rely on a call yielding only what was
    // raised since the previous one, so an extra call in the middle of a test changes what the
    // next one sees.
    std::vector<MPETypes> Delivered() {
        std::vector<MPETypes> types;
        for (const MPEventArgs& e : events.Deliver()) types.push_back(e.Type);
        return types;
    }
};

} // namespace

TEST_F(HeroSmallState, TitlesSetTheSlotAndTheShowFlagAndTellTheHeadPlate) {
    Hero& h = hero();
    // The guid is set first because both title events carry it as their UID.
    h.SetGuid(ObjGUID::MakeGuid(1, 13, 5));
    h.ChangeTitleId(Slot::HTS_SLOT2, 55);
    EXPECT_EQ(h.m_currtitle[2], 55u);
    EXPECT_TRUE(h.m_bIsShowTitle);
    std::vector<MPEventArgs> delivered = events.Deliver();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].Type, MPETypes::PLAYER_TITLE_SET);
    EXPECT_EQ(delivered[1].Type, MPETypes::CHANGE_HEAD_SHOW);
    EXPECT_EQ(delivered[0].UID, h.Guid().value);
    EXPECT_EQ(delivered[1].UID, h.Guid().value);

    // Title id 0 empties the slot and drops the show flag, yet it still raises the same two
    // events, so listeners learn of a removal too.
    h.ChangeTitleId(Slot::HTS_SLOT2, 0);
    EXPECT_EQ(h.m_currtitle[2], 0u);
    EXPECT_FALSE(h.m_bIsShowTitle);
    EXPECT_EQ(Delivered().size(), 2u);

    // The show slot lies past the title array: logged, nothing changes.
    plaf::LogCapture log;
    // The flag is already false at this point and 9 is a nonzero title. Had the call gone through,
    // the flag would have turned true, so the check after it does prove an early stop.
    h.ChangeTitleId(Slot::HTS_SHOWSLOT, 9);
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 1u);
    EXPECT_FALSE(h.m_bIsShowTitle);
    EXPECT_TRUE(Delivered().empty());

    h.m_OweTitles = {{31, 1000}, {32, 2000}};
    EXPECT_TRUE(h.HaveTitle(32));
    EXPECT_FALSE(h.HaveTitle(33));
}

TEST_F(HeroSmallState, QuickUseSuggestionsFollowLevelCareerAndShortcutUse) {
    Hero& h = hero();
    Player unit;
    // Level and career come from different objects: level 30 is set only on the unit that the
    // ControllerUnit hook returns, while career 3 is set on the hero itself. Setting the level on
    // the hero instead would not feed the level check.
    unit.SetS32Value(Cell(UP::UNIT_FIELD_LEVEL), 30);
    heroHooks.controllerUnit = &unit;
    h.Controller(heroHooks.controller());
    h.SetS32Value(Cell(PP::PLAYER_FIELD_CAREER), 3);

    struct Case {
        const char* what;
        UsableItem item;
        bool suggested;
    };
    // Each refused row breaks a single rule: 101 needs level 31 against 30, 102 needs career 4
    // against 3, and 103 has shortcut use off. The accepted rows sit on the edges, with a level
    // exactly equal and a career either 0 or equal.
    const Case cases[] = {
        {"a level above the hero's", UsableItem(101, 31, 0, true), false},
        {"another career", UsableItem(102, 1, 4, true), false},
        {"not for shortcut use", UsableItem(103, 1, 0, false), false},
        {"the hero's level, any career", UsableItem(104, 30, 0, true), true},
        {"the hero's career", UsableItem(105, 1, 3, true), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The expected list starts as a copy taken before the call, so a refused item must leave
        // earlier entries alone and an accepted one must go to the end. The list grows across the
        // rows, from {104} to {104, 105}.
        std::vector<uint32_t> before = h.m_DisplayItem;
        h.AddDisplayItem(&c.item);
        if (c.suggested) before.push_back(c.item.typeId);
        EXPECT_EQ(h.m_DisplayItem, before);
    }
    h.AddDisplayItem(&cases[3].item);  // the same item again keeps one entry
    playertest::FakeItem noPrototype;
    noPrototype.typeId = 106;
    h.AddDisplayItem(&noPrototype);
    h.AddDisplayItem(nullptr);
    EXPECT_EQ(h.m_DisplayItem, (std::vector<uint32_t>{104, 105}));

    // The newest entry is suggested first. Removing an unknown id does nothing, removing 105
    // brings 104 back, and an empty list answers 0.
    EXPECT_EQ(h.GetDisplayItem(), 105u);
    h.DelDisplayItem(999);
    h.DelDisplayItem(105);
    EXPECT_EQ(h.GetDisplayItem(), 104u);
    h.DelDisplayItem(104);
    EXPECT_EQ(h.GetDisplayItem(), 0u);
}

TEST_F(HeroSmallState, TheFlyQueueFliesItsFirstItemAndTheNextAfterEachLanding) {
    std::vector<uint32_t> flown;
    HeroStateHooks::Get().ItemFlyToBackPack = [&](uint32_t id) { flown.push_back(id); };
    Hero& h = hero();
    // Landing with nothing queued must neither fly an item nor fail.
    h.DeleteFlyItemID();  // an empty queue
    EXPECT_TRUE(flown.empty());
    h.AddFlyItemID(11);
    h.AddFlyItemID(12);
    // Adding always flies the head of the queue, not the item just added. Adding 12 while 11 is
    // still at the head therefore flies 11 a second time.
    EXPECT_EQ(flown, (std::vector<uint32_t>{11, 11}));
    h.DeleteFlyItemID();
    EXPECT_EQ(flown.back(), 12u);
    // The landing before this one removed 11 and flew 12, the third flight. This one removes 12
    // and leaves nothing to fly, and the next finds the queue empty, so the total stays at 3.
    h.DeleteFlyItemID();
    h.DeleteFlyItemID();
    EXPECT_EQ(flown.size(), 3u);
    EXPECT_TRUE(h.m_FlyItemList.empty());
}

TEST_F(HeroSmallState, QuickBuyOrdersRaiseOncePerNewId) {
    Hero& h = hero();
    h.AddQuickBuyOrder(5);
    // A repeated id is dropped without an event, which is why three calls give two events and the
    // list {5, 6}. The oldest order is the one handed out.
    h.AddQuickBuyOrder(5);
    h.AddQuickBuyOrder(6);
    EXPECT_EQ(events.CountOf(MPETypes::QUICK_BUY_ORDER_UPDATE), 2u);
    EXPECT_EQ(h.mQuickBuyList, (std::vector<uint32_t>{5, 6}));
    EXPECT_EQ(h.GetQuickBuyOrder(), 5u);

    // The clock moves from 100.0 to 130.5. Removing the unknown id 7 leaves the check time at 0,
    // while removing 5 stamps it with the current time.
    plaf::Clock::Advance(30.5);
    h.RemoveQuickBuyOrder(7);
    EXPECT_EQ(h.fQuickBuyCheckTime, 0.0f);
    h.RemoveQuickBuyOrder(5);
    EXPECT_FLOAT_EQ(h.fQuickBuyCheckTime, 130.5f);
    EXPECT_EQ(h.GetQuickBuyOrder(), 6u);

    // Given a nonzero value first, so that the zero after Clear shows a real reset.
    h.fQuickBuyUpdateTime = 1.5f;
    h.Clear(false);
    EXPECT_TRUE(h.mQuickBuyList.empty());
    EXPECT_EQ(h.fQuickBuyUpdateTime, 0.0f);
    EXPECT_EQ(h.fQuickBuyCheckTime, 0.0f);
    EXPECT_EQ(h.GetQuickBuyOrder(), 0u);
}

TEST_F(HeroSmallState, CancelFishEndsFishingHidesTheRodAndGoesIdle) {
    WorldModule::Install();
    plaf::Audio::Instance().Reset();
    std::vector<uint32_t> rods;
    unittest::FakeAnimation animation;
    // The figure starts out running, so entering idle later is a genuine change of state.
    animation.state = STATE_ID::ACTION_STATE_RUN;
    HeroStateHooks& hooks = HeroStateHooks::Get();
    hooks.SetFishRod = [&](HeroController&, uint32_t rod, float) { rods.push_back(rod); };
    hooks.ControllerAnimation = [&](HeroController&) -> AnimationComponentView* { return &animation; };
    XGameSession session;
    Hero& h = hero();
    h.GameServerSession(&session);
    h.Controller(heroHooks.controller());

    // Without fishing in progress the call must return before it touches the rod, the animation or
    // the sound.
    h.CancelFish();  // not fishing
    EXPECT_TRUE(rods.empty());
    EXPECT_TRUE(animation.entered.empty());
    EXPECT_TRUE(plaf::Audio::Instance().Stops().empty());

    // Setting a start time is what puts the hero into fishing; no other call is needed before the
    // cancel.
    h.FishStartTime(12.5f);
    ASSERT_TRUE(h.IsFishing());
    h.CancelFish();
    EXPECT_FALSE(h.IsFishing());
    EXPECT_EQ(plaf::Audio::Instance().Stops(), std::vector<std::string>{"1057_ui_fishing"});
    // Rod id 0 takes the rod out of the hero's hand.
    EXPECT_EQ(rods, std::vector<uint32_t>{0});
    EXPECT_EQ(animation.entered, std::vector<STATE_ID>{STATE_ID::ACTION_STATE_IDLE});
    // The session is a local while the hero is a singleton that outlives this body, so the pointer
    // is taken back before the session is destroyed.
    h.GameServerSession(nullptr);
    WorldModule::Uninstall();
}

TEST_F(HeroSmallState, TreasureWildBossLootBonusAndPlainState) {
    Hero& h = hero();
    // The event is raised only on a change. A new hero is already in state 0, so this call is
    // silent, as is the second setting of 1 further down.
    h.TreasureState(0);
    EXPECT_TRUE(Delivered().empty());
    h.TreasureState(static_cast<uint32_t>(Hero::E_TREASURE_STATE::E_TS_IN_PROGRESS));
    EXPECT_EQ(Delivered(), std::vector<MPETypes>{MPETypes::AUTO_COMBAT_STATE_CHANGE});
    EXPECT_EQ(h.TreasureState(), 1u);
    h.TreasureState(1);
    EXPECT_TRUE(Delivered().empty());

    // All three values are filled in first, so that the reset has something to clear: the status
    // becomes empty and both ids return to their null values.
    h.m_WildBossStatus = Hero::stWildBossStatus{};
    h.m_XueMoBoxPlayerGuid = ObjGUID::MakeGuid(1, 10, 3);
    h.m_XueMoBoxPlayerGangId = SIDUID(1, 2);
    h.ResetWildBossStatus();
    EXPECT_FALSE(h.m_WildBossStatus.has_value());
    EXPECT_EQ(h.m_XueMoBoxPlayerGuid, ObjGUID::ObjGUID_NULL);
    EXPECT_EQ(h.m_XueMoBoxPlayerGangId, SIDUID::SIDUID_NULL);
    EXPECT_FALSE(h.IsInWildBossMap());

    const ObjGUID bonus = ObjGUID::MakeGuid(1, 10, 9);
    h.m_LootBonusPlayer.insert(bonus);
    EXPECT_TRUE(h.CheckHasLootBonus(bonus));
    EXPECT_FALSE(h.CheckHasLootBonus(ObjGUID::MakeGuid(1, 10, 10)));
    h.ClearBonusPlayer();
    EXPECT_FALSE(h.CheckHasLootBonus(bonus));
    // The last delivery was before the wild-boss part, so this single event also shows that
    // neither the reset nor the direct insert into the set raised anything.
    EXPECT_EQ(Delivered(), std::vector<MPETypes>{MPETypes::BONUS_PLAYER});

    EXPECT_EQ(h.LastPayBonusId(), -1);
    h.m_bCanStrengthen = true;
    EXPECT_TRUE(h.GetStrengthenVal());
    h.Clear(false);
    EXPECT_FALSE(h.GetStrengthenVal());
    EXPECT_TRUE(h.IsIn3DCameraMap());
}

TEST_F(HeroSmallState, TheFunctionLockPromptsOnlyWhenAskedAndWithARow) {
    unittest::WorldData data;
    data.Load({{"functionlock", {{{"Index", 20}, {"Condition_level", 45}}}},
               {"string_text_list",
                {unittest::WorldData::Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, 837), "Needs level {0}")}}});
    // Function 10 counts as unlocked; 20 and 30 do not, and only 20 has a row in the loaded table.
    std::set<uint32_t> unlocked = {10};
    GameStatePort::Get().IsFunctionUnlocked = [&](uint32_t id) { return unlocked.count(id) > 0; };
    std::vector<std::string> prompts;
    PromptPort::Get().PopPromptBubblingBox = [&](const std::string& text, bool) { prompts.push_back(text); };

    struct Case {
        const char* what;
        uint32_t function;
        bool sendMsg;
        bool answer;
        size_t prompts;
    };
    // The call answers true for an unlocked function and false for a locked one. A missing row
    // changes only the prompt, never the answer: 30 is still refused, but silently.
    const Case cases[] = {
        {"unlocked", 10, true, true, 0},
        {"locked, no message", 20, false, false, 0},
        {"locked, no row", 30, true, false, 0},
        {"locked with a row", 20, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each row so the count belongs to that row alone. The check after the loop
        // reads what the last row left, so the row that prompts has to stay last.
        prompts.clear();
        EXPECT_EQ(hero().ClickCheckIsLocked(c.function, c.sendMsg), c.answer);
        EXPECT_EQ(prompts.size(), c.prompts);
    }
    // The level 45 from the row's Condition_level replaces {0} in text 837.
    EXPECT_EQ(prompts, std::vector<std::string>{"Needs level 45"});
}

TEST_F(HeroSmallState, OrnamentRecordsReadTheirFieldsAndRefuseAShortRecord) {
    NetBuffer packet(64);
    // Five values in one buffer feed two records: the first takes 7 and 8, the second goes on from
    // there with 1, 2 and 3. Each record must consume exactly its own fields or the next one reads
    // shifted values.
    for (uint32_t v : {7u, 8u, 1u, 2u, 3u}) packet.Write(v);
    Hero::HunyuInfo soul;
    soul.LoadInfo(packet);
    EXPECT_EQ(soul.Index, 7u);
    EXPECT_EQ(soul.ID, 8u);
    Hero::YangChengAttrInfo growth;
    growth.LoadInfo(packet);
    EXPECT_EQ(growth.Index, 1u);
    EXPECT_EQ(growth.Level, 2u);
    EXPECT_EQ(growth.Progress, 3u);
    // One value remains where the record needs two, so the second read runs past the written data
    // and throws.
    packet.Write(uint32_t{4});
    EXPECT_THROW(soul.LoadInfo(packet), NetBufferOutOfRange);
}

TEST_F(HeroSmallState, HeroGeneratorWaitsOneFrameAndCannotRestart) {
    plaf::FrameDriver driver;
    auto* generator = plaf::GameObject::Create("HeroGenerator")->AddComponent<HeroGenerator>();
    // Creating the task does not run it; it begins with Start, which ties it to the generator and
    // returns a nonzero id.
    HeroGenerator::WaitingTask task = generator->WaitingCreateHero();
    plaf::TaskId id = task.Start(*generator);
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(generator->IsTaskRunning(id));
    // A single frame is enough to finish the wait.
    driver.Step(1.0 / 30);
    EXPECT_FALSE(generator->IsTaskRunning(id));

    plaf::LogCapture log;
    // A task object can be started once. A second start returns id 0 and logs the error, even
    // though the first run has ended.
    EXPECT_EQ(task.Start(*generator), 0u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, HeroGenerator::kRestartError), 1u);
}

} // namespace herosmallstatetest
