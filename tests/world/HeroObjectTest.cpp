// The local player's object: its construction values, what Clear, Reset,
// ResetBeforeLoadScene and OnNewInstance change, the access operations, and the
// credentials it never lets out.
#include <gtest/gtest.h>

#include <functional>

#include "app/EventRecorder.h"
#include "buffer/NetBuffer.h"
#include "app/AppWorldHooks.h"
#include "app/GameStartHooks.h"
#include "features/guild/records/Gang.h"
#include "frontend/settings/GameSettingHooks.h"
#include "net/GameSessionHooks.h"
#include "net/XGameSession.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "ui/lists/RedDotManager.h"
#include "ui/UiHooks.h"
#include "update/UpdateHooks.h"
#include "world/HeroTestSupport.h"
#include "world/PlayerTestSupport.h"
#include "world/UnitTestSupport.h"
#include "world/WorldTestSupport.h"

using U64 = ObjectDef::UNIT64_PROPERTIES;
using UP = ObjectDef::UNIT_PROPERTIES;

namespace {

// For a bool this exact match wins over the template below, so it prints as a word and not as 1. A
// string literal would also end up here, because pointer to bool beats the conversion to
// std::string; pass a std::string.
std::string S(bool v) { return v ? "true" : "false"; }
// std::to_string prints a float with six decimals, so 1000.0f becomes "1000.000000". Expected
// float values therefore go through S as well instead of being typed by hand.
template <class N> std::string S(N v) requires std::is_arithmetic_v<N> { return std::to_string(v); }
// The quotes keep an empty string visible in a failure message, as "\"\"".
std::string S(const std::string& v) { return "\"" + v + "\""; }
std::string S(ObjGUID v) { return "guid " + std::to_string(v.value); }
template <class C> std::string Size(const C& c) { return "size " + std::to_string(c.size()); }
// Addresses differ from run to run, so a pointer is reduced to whether it is set.
std::string Null(const void* p) { return p ? "set" : "null"; }

// Fields of many types fit in one table because `read` turns each into text, which is then
// compared with `expected`.
struct Value {
    const char* field;
    std::function<std::string(Hero&)> read;
    std::string expected;
};

class HeroObject : public ::testing::Test {
protected:
    // This comes before the other members, so the hero of an earlier test is gone by the time the
    // hooks and recorders are set up.
    herotest::FreshHero fresh;
    unittest::WorldData data;
    // Captures the log from the start of the test; the credentials test searches what it gathered.
    plaf::LogCapture log;
    apptest::EventRecorder events;
    herotest::HeroRecorder heroHooks;

    Hero& hero() { return Hero::Instance(); }
    void Check(const std::vector<Value>& values, const char* when) {
        // EXPECT rather than ASSERT, so one run lists all the fields that differ, each with its
        // name and the moment of the check.
        for (const Value& v : values) EXPECT_EQ(v.read(hero()), v.expected) << v.field << " " << when;
    }
};

} // namespace

TEST_F(HeroObject, ConstructionGivesThePartsValues) {
    // The hero copies these saved values when it is built, which happens at the first hero() call.
    // Set after that call, they would not reach username, password and selectGUID.
    GameSetting::Instance().m_userName_save = "walker";
    GameSetting::Instance().m_password_save = "pw";
    GameSetting::Instance().m_SelectChar_save = 17;
    Hero& h = hero();
    EXPECT_EQ(&h, &Hero::Instance());
    // Each container made during construction is told its owner, and that has to be this same
    // hero.
    for (const Hero* owner : heroHooks.owners) EXPECT_EQ(owner, &h);
    EXPECT_EQ(heroHooks.owners.size(), 3u);  // the item, quest and pet containers; social and store wait

    // The -1 entries deserve care: for these fields 0 is not the starting value, so a zero-filled
    // hero would fail here. The containers are compared with the very objects the recorder handed
    // out, not just tested for being set.
    Check({
              {"object type", [](Hero& x) { return S(static_cast<int>(x.GetObjectType())); }, "13"},
              {"32-bit cells", [](Hero& x) { return S(x.GetCellCount32()); }, "148"},
              {"64-bit cells", [](Hero& x) { return S(x.GetCellCount64()); }, "135"},
              {"username", [](Hero& x) { return S(x.username); }, "\"walker\""},
              {"password", [](Hero& x) { return S(x.password); }, "\"pw\""},
              {"selectGUID", [](Hero& x) { return S(x.selectGUID); }, "17"},
              {"SPELL_PASSIVE_LOCK_LEVEL_LIMIT", [](Hero& x) { return Size(x.SPELL_PASSIVE_LOCK_LEVEL_LIMIT); }, "size 16"},
              {"s_MaxAnger", [](Hero& x) { return S(x.s_MaxAnger); }, S(1000.0f)},
              {"waitMailProcessItem", [](Hero& x) { return S(x.waitMailProcessItem); }, "-1"},
              {"waitMailProcessMoney", [](Hero& x) { return S(x.waitMailProcessMoney); }, "-1"},
              {"m_tournamentGroup", [](Hero& x) { return S(x.m_tournamentGroup); }, "-1"},
              {"m_lastPayBonusId", [](Hero& x) { return S(x.m_lastPayBonusId); }, "-1"},
              {"m_nAnswerIndex", [](Hero& x) { return S(x.m_nAnswerIndex); }, "-1"},
              {"STORE_RESET_TIME", [](Hero& x) { return S(x.STORE_RESET_TIME); }, "14400"},
              {"CHINA_TIME_ZONE", [](Hero& x) { return S(x.CHINA_TIME_ZONE); }, "28800"},
              {"m_NeedToSubmit", [](Hero& x) { return S(x.m_NeedToSubmit); }, "true"},
              {"m_bNeedCheckFaceNotice", [](Hero& x) { return S(x.m_bNeedCheckFaceNotice); }, "true"},
              {"m_showLevelBenefit", [](Hero& x) { return S(x.m_showLevelBenefit); }, "true"},
              {"mIsShowShortcutRenew", [](Hero& x) { return S(x.mIsShowShortcutRenew); }, "true"},
              {"mSpellPCSlot", [](Hero& x) { return Size(x.mSpellPCSlot); }, "size 12"},
              {"mSpellSlot", [](Hero& x) { return Size(x.mSpellSlot); }, "size 5"},
              {"m_QuestLogs", [](Hero& x) {
                   // The entries are counted instead of taking the list's size: 60 shows that the
                   // slots exist and that none of them holds a log yet.
                   size_t empty = 0;
                   for (const auto& log : x.m_QuestLogs) empty += log == nullptr;
                   return S(empty);
               }, "60"},
              {"m_currtitle", [](Hero& x) { return Size(x.m_currtitle); }, "size 4"},
              {"m_dailyUpdateTime", [](Hero& x) { return S(x.m_dailyUpdateTime); }, S(2.0f)},
              {"ReturnLoginMsg", [](Hero& x) { return S(x.ReturnLoginMsg); }, "\"\""},
              {"m_XueMoBoxPlayerGuid", [](Hero& x) { return S(x.m_XueMoBoxPlayerGuid); }, "guid 0"},
              {"m_XueMoBoxPlayerGangId", [](Hero& x) { return S(x.m_XueMoBoxPlayerGangId.sidUID); }, "0"},
              {"m_gangApplyList", [](Hero& x) { return S(x.m_gangApplyList.has_value()); }, "false"},
              {"m_questionList", [](Hero& x) { return S(x.m_questionList.has_value()); }, "false"},
              {"m_benefits", [](Hero& x) { return Size(x.m_benefits); }, "size 0"},
              {"m_allCombatSpells", [](Hero& x) { return Size(x.m_allCombatSpells); }, "size 0"},
              {"m_RealEquipedCastSpells", [](Hero& x) { return Size(x.m_RealEquipedCastSpells); }, "size 0"},
              {"m_ItemStorage", [this](Hero& x) { return S(x.GetItemStorage() == heroHooks.itemStorage()); }, "true"},
              {"m_QuestStorage", [this](Hero& x) { return S(x.GetQuestStorage() == heroHooks.questStorage()); }, "true"},
              {"m_PetStorage", [this](Hero& x) { return S(x.GetPetStorage() == heroHooks.petStorage()); }, "true"},
              {"m_VipManager", [this](Hero& x) { return S(x.m_VipManager.get() == heroHooks.vipManager()); }, "true"},
              {"m_requestTeamInfo", [this](Hero& x) { return S(x.m_requestTeamInfo.get() == heroHooks.teamInfo()); }, "true"},
              {"m_Social", [](Hero& x) { return Null(x.m_Social.get()); }, "null"},
              {"m_store", [](Hero& x) { return Null(x.m_store.get()); }, "null"},
              {"Controller", [](Hero& x) { return Null(x.Controller()); }, "null"},
              {"m_GameSession", [](Hero& x) { return Null(x.GameServerSession()); }, "null"},
              {"Guid", [](Hero& x) { return S(x.Guid()); }, "guid 0"},
          },
          "on construction");
    // The order counts, since a currency's place here is its bank index: gold 0, bound gold 1.
    EXPECT_EQ(Hero::sBankCurrencies, (std::array<CurrencyType, 2>{CurrencyType::Gold, CurrencyType::BindGold}));
    EXPECT_EQ(Hero::MAXHUYULEVEL, 9u);
    EXPECT_EQ(Hero::MAX_HUNYU_COUNT_IN_ONE_EQUIP, 4u);
}

TEST_F(HeroObject, WithoutTheirSubsystemsTheContainersStayNull) {
    // This has to come before the first hero() call, because the hero asks the hooks for its
    // containers while it is being built.
    HeroHooks::Get().Clear();
    EXPECT_EQ(hero().GetItemStorage(), nullptr);
    EXPECT_EQ(hero().m_VipManager, nullptr);
    EXPECT_EQ(hero().social(), nullptr);
    EXPECT_EQ(hero().store(), nullptr);
    // With no item container there is nothing to ask, and the answer is null instead of a read
    // through a null pointer.
    EXPECT_EQ(hero().GetEquipment(1), nullptr);
    // Clear and Reset have no expectation of their own; the test passes if both return without
    // touching the absent containers.
    hero().Clear(false);  // nothing to clear in them
    hero().Reset();
}

// Each reset from the same changed state: the value after Clear, Reset,
// ResetBeforeLoadScene and OnNewInstance ("-" for unchanged).
TEST_F(HeroObject, TheResetsChangeTheirFieldsOnly) {
    // One field and its text at five moments. The last four columns stand in the same order as
    // `resets` and the `after` array, so a new reset needs an entry in all three places.
    struct Row {
        const char* field;
        std::function<std::string(Hero&)> read;
        std::string changed, clear, reset, beforeLoad, newInstance;
    };
    const ObjGUID id = ObjGUID::MakeGuid(1, 13, 7);
    // Only the address of this int is used, as a Team and a MapInfo pointer. The rows ask merely
    // whether those pointers are null, so no real object is needed.
    int teamStand = 0;
    // Gives the fields of the table a value that differs from what the resets leave behind. It
    // runs before each reset, because the reset before it has cleared part of the fields.
    const auto change = [&](Hero& h) {
        h.SetGuid(id);
        h.m_Team = herotest::OpaquePtr<Team>(&teamStand);
        h.waitMailProcessItem = 5;
        h.waitMailProcessMoney = 6;
        h.m_thismonthsignin = {{1, 1}};
        h.m_MapAllPlayer = {std::make_shared<CodeShare::UIItemData>()};
        h.bHasSpellSeeSpecial = true;
        h.uWeakenEffect = 3;
        h.tmpPKMode = 2;
        h.m_hasGetSevenDaysGfits = {1};
        h.m_ReceivedKeyReward = {2};
        h.oldMapId = 9;
        h.m_oldMapInfo = herotest::OpaquePtr<const MapInfo>(&teamStand);
        h.m_gang = std::make_unique<Gang>();
        h.m_gangApplyList.emplace();
        h.m_FightingWithoutBuff = 99;
        h.killerName = "Brute";
        h.m_isFollowLeader = true;
        h.m_yunBiao = true;
        h.m_durationTime = 5;
        h.m_curServerTime = 5;
        h.m_biaoJuGoAway(true);
        h.m_bCanStrengthen = true;
        h.m_nRightNum = 4;
        // Clear puts this back to -1 and not to 0, so the changed value has to differ from both.
        h.m_nAnswerIndex = 2;
        // The health values live in the 64-bit cells and not in fields of their own; Clear sets
        // both cells back to 0.
        h.SetS64Value(static_cast<uint32_t>(U64::UNIT64_FIELD_HP), 50);
        h.SetS64Value(static_cast<uint32_t>(U64::UNIT64_FIELD_HP_MAX), 100);
        // This flag starts as true, so here the changed value is false and Clear turns it on
        // again.
        h.mIsShowShortcutRenew = false;
        h.m_benefits = {{1, {}}};
        h.m_CheckEdTimeForRaword = {3};
        h.nNewDayCheckTime = 77;
        h.m_nEnterBossId = 3;
        h.m_LootBonusPlayer = {id};
        h.m_OnlineTime = 10;
        // The path component has no field to set here; it is brought into the moving state by
        // reading a path block, as a create packet would do.
        worldwire::PathFields moving;
        moving.moving = true;
        NetBuffer path = worldtest::Packet(worldwire::BodyWriter().PathBlock(moving));
        h.GetPathMoveComponent().ReadFromCreatePacket(path);
        // The first three resets keep this buff, so later rounds add id 5 again. The size must
        // still be 1 then, which means that the same id replaces its entry.
        h.AddBuffDataInfo(5, std::make_shared<BuffDataInfo>(), false);
        // The modifier is stored under 8001 and read back through its cast distance. After
        // OnNewInstance the lookup finds none and gives 0. Added again in later rounds it stays at
        // 3 and does not grow to 6.
        SpellModifierInfo modifier;
        modifier.castDist = 3;
        h.AddSpellModifier(8001, modifier);
    };
    // A row such as m_nEnterBossId reads: changed to 3, set to 0 by Clear and by
    // ResetBeforeLoadScene, still 3 after Reset and OnNewInstance. Buffs, modifiers and the path
    // are touched by OnNewInstance alone, and m_OnlineTime survives all four.
    const std::vector<Row> rows = {
        {"Guid", [](Hero& h) { return S(h.Guid()); }, S(id), "guid 0", "-", "-", "-"},
        {"m_Team", [](Hero& h) { return Null(h.m_Team); }, "set", "null", "-", "-", "-"},
        {"waitMailProcessItem", [](Hero& h) { return S(h.waitMailProcessItem); }, "5", "-1", "-1", "-", "-"},
        {"waitMailProcessMoney", [](Hero& h) { return S(h.waitMailProcessMoney); }, "6", "-1", "-1", "-", "-"},
        {"m_thismonthsignin", [](Hero& h) { return Size(h.m_thismonthsignin); }, "size 1", "size 0", "size 0", "-", "-"},
        {"m_MapAllPlayer", [](Hero& h) { return Size(h.m_MapAllPlayer); }, "size 1", "size 0", "size 0", "-", "-"},
        {"bHasSpellSeeSpecial", [](Hero& h) { return S(h.bHasSpellSeeSpecial); }, "true", "false", "-", "-", "-"},
        {"uWeakenEffect", [](Hero& h) { return S(h.uWeakenEffect); }, "3", "0", "-", "-", "-"},
        {"tmpPKMode", [](Hero& h) { return S(h.tmpPKMode); }, "2", "0", "-", "-", "-"},
        {"m_hasGetSevenDaysGfits", [](Hero& h) { return Size(h.m_hasGetSevenDaysGfits); }, "size 1", "size 0", "-", "-", "-"},
        {"m_ReceivedKeyReward", [](Hero& h) { return Size(h.m_ReceivedKeyReward); }, "size 1", "size 0", "-", "-", "-"},
        {"oldMapId", [](Hero& h) { return S(h.oldMapId); }, "9", "0", "-", "-", "-"},
        {"m_oldMapInfo", [](Hero& h) { return Null(h.m_oldMapInfo); }, "set", "null", "-", "-", "-"},
        {"m_gang", [](Hero& h) { return Null(h.m_gang.get()); }, "set", "null", "-", "-", "-"},
        {"m_gangApplyList", [](Hero& h) { return S(h.m_gangApplyList.has_value()); }, "true", "false", "-", "-", "-"},
        {"m_FightingWithoutBuff", [](Hero& h) { return S(h.m_FightingWithoutBuff); }, "99", "0", "-", "-", "-"},
        {"killerName", [](Hero& h) { return S(h.killerName); }, "\"Brute\"", "\"\"", "-", "-", "-"},
        {"m_isFollowLeader", [](Hero& h) { return S(h.m_isFollowLeader); }, "true", "false", "-", "-", "-"},
        {"m_yunBiao", [](Hero& h) { return S(h.m_yunBiao); }, "true", "false", "-", "-", "-"},
        {"m_durationTime", [](Hero& h) { return S(h.m_durationTime); }, "5", "0", "-", "-", "-"},
        {"m_curServerTime", [](Hero& h) { return S(h.m_curServerTime); }, "5", "0", "-", "-", "-"},
        {"m_biaoJuGoAway", [](Hero& h) { return S(h.m_biaoJuGoAway()); }, "true", "false", "-", "-", "-"},
        {"m_bCanStrengthen", [](Hero& h) { return S(h.m_bCanStrengthen); }, "true", "false", "-", "-", "-"},
        {"m_nRightNum", [](Hero& h) { return S(h.m_nRightNum); }, "4", "0", "-", "-", "-"},
        {"m_nAnswerIndex", [](Hero& h) { return S(h.m_nAnswerIndex); }, "2", "-1", "-", "-", "-"},
        {"HP", [](Hero& h) { return S(h.HP()); }, "50", "0", "-", "-", "-"},
        {"MaxHP", [](Hero& h) { return S(h.MaxHP()); }, "100", "0", "-", "-", "-"},
        {"mIsShowShortcutRenew", [](Hero& h) { return S(h.mIsShowShortcutRenew); }, "false", "true", "-", "-", "-"},
        {"m_benefits", [](Hero& h) { return Size(h.m_benefits); }, "size 1", "size 0", "-", "-", "-"},
        {"m_CheckEdTimeForRaword", [](Hero& h) { return Size(h.m_CheckEdTimeForRaword); }, "size 1", "size 0", "-", "-", "-"},
        {"nNewDayCheckTime", [](Hero& h) { return S(h.nNewDayCheckTime); }, "77", "0", "-", "-", "-"},
        {"m_nEnterBossId", [](Hero& h) { return S(h.m_nEnterBossId); }, "3", "0", "-", "0", "-"},
        {"m_LootBonusPlayer", [](Hero& h) { return Size(h.m_LootBonusPlayer); }, "size 1", "size 0", "-", "size 0", "-"},
        {"buffs", [](Hero& h) { return Size(h.GetAllSpellBuffs()); }, "size 1", "-", "-", "-", "size 0"},
        {"modifiers", [](Hero& h) { return S(h.GetSpellModifierInfo(8001).castDist); }, S(3.0f), "-", "-", "-", S(0.0f)},
        {"path moving", [](Hero& h) { return S(h.GetPathMoveComponent().IsMoving()); }, "true", "-", "-", "-", "false"},
        {"m_OnlineTime", [](Hero& h) { return S(h.m_OnlineTime); }, "10", "-", "-", "-", "-"},
    };
    // The position in this array selects the column of a row: index 0 is `clear`, index 3 is
    // `newInstance`.
    const std::pair<const char*, std::function<void(Hero&)>> resets[] = {
        {"Clear", [](Hero& h) { h.Clear(false); }},
        {"Reset", [](Hero& h) { h.Reset(); }},
        {"ResetBeforeLoadScene", [](Hero& h) { h.ResetBeforeLoadScene(); }},
        {"OnNewInstance", [](Hero& h) { h.OnNewInstance(); }},
    };
    for (size_t r = 0; r < std::size(resets); ++r) {
        change(hero());
        // Without this check a field that `change` failed to alter would pass as reset. The assert
        // stops the test, since the later comparisons would then prove nothing.
        for (const Row& row : rows) ASSERT_EQ(row.read(hero()), row.changed) << row.field;
        int notified = 0;
        // The address of `notified` is the key under which the handler is removed. The handler
        // also refers to this local, so it must be removed before the round ends.
        hero().AddAttrEventHandlerOfObj(&notified, [&](uint32_t) { ++notified; });
        resets[r].second(hero());
        hero().RemoveAllAttrEventHandlerOfObj(&notified);
        // The resets write silently: even Clear, which sets the health cells to 0, calls no
        // attribute handler.
        EXPECT_EQ(notified, 0) << resets[r].first;
        for (const Row& row : rows) {
            const std::string* after[] = {&row.clear, &row.reset, &row.beforeLoad, &row.newInstance};
            // "-" falls back to the changed value, so an unchanged field is checked just as
            // strictly as a reset one.
            const std::string& expected = *after[r] == "-" ? row.changed : *after[r];
            EXPECT_EQ(row.read(hero()), expected) << row.field << " after " << resets[r].first;
        }
    }
}

TEST_F(HeroObject, ClearCallsTheFeaturesInOrder) {
    // The manager is shared between tests; a new one holds no nodes from earlier ones.
    RedDotManager::ResetInstance();
    RedDotManager& dots = RedDotManager::Instance();
    dots.AddNode(RedDotManager::NODE_ROOT, 5, [] { return true; });
    // A node's condition is looked at only when the node is marked and Update runs, so both calls
    // are needed before the dot is lit.
    dots.DirtyNode(5);
    dots.Update();
    // The dot has to be lit first, or its being off after Clear would say nothing.
    ASSERT_TRUE(dots.CheckNode(5));
    // Clear raises the auto-combat event because the hero was following; the second Clear below
    // finds the flag already false and raises none.
    hero().m_isFollowLeader = true;
    hero().Clear(false);
    EXPECT_EQ(heroHooks.journal, (std::vector<std::string>{"ClearTeamInfo", "ResetTeamAutoMatchInfo",
                                                           "ClearAllPrompts", "ClearVipManager"}));
    // The node's condition still returns true, so the dot is off because Clear switched it off.
    EXPECT_FALSE(dots.CheckNode(5));
    EXPECT_EQ(events.CountOf(MPETypes::AUTO_COMBAT_STATE_CHANGE), 1u);

    // With a legacy session its chat handler's unread set is emptied too; following
    // nobody, the follow flag raises nothing.
    XGameSession session;
    // Binding the session adds ClearUnreadChatGuids to the journal, between the team information
    // and the auto-match reset.
    hero().GameServerSession(&session);
    // Emptied so that the next comparison sees the second Clear only.
    heroHooks.journal.clear();
    hero().Clear(true);
    EXPECT_EQ(heroHooks.journal, (std::vector<std::string>{"ClearTeamInfo", "ClearUnreadChatGuids",
                                                           "ResetTeamAutoMatchInfo", "ClearAllPrompts",
                                                           "ClearVipManager"}));
    EXPECT_EQ(events.CountOf(MPETypes::AUTO_COMBAT_STATE_CHANGE), 0u);
    // `session` is a local about to be destroyed, and the hero outlives it, so the pointer is
    // taken back first.
    hero().GameServerSession(nullptr);
}

TEST_F(HeroObject, OnNewInstanceClearsTheControllersCastsAndMovement) {
    hero().OnNewInstance();
    // Without a controller there is nobody to call, and OnNewInstance goes on without one.
    EXPECT_TRUE(heroHooks.journal.empty());
    hero().SetHeroController(heroHooks.controller());
    hero().OnNewInstance();
    // The stopped casts are cleared before the movement status.
    EXPECT_EQ(heroHooks.journal, (std::vector<std::string>{"ClearSpellCastStopeds", "ClearMovementStatus"}));
}

TEST_F(HeroObject, AccessToTheControllerSessionLevelAndEquipment) {
    // The level: 1 before a controller, and before the controller has its unit.
    EXPECT_EQ(hero().GetLevel(), 1);
    hero().Controller(heroHooks.controller());
    EXPECT_TRUE(heroHooks.boundControllers.empty());  // the plain setter only sets the field
    // The controller is now set, but its unit is still null, which gives the same fallback of 1.
    EXPECT_EQ(hero().GetLevel(), 1);
    Player unit;
    // The level is written to the controller's unit and not to the hero, so 37 can only come
    // through the controller.
    unit.SetS32Value(static_cast<uint32_t>(UP::UNIT_FIELD_LEVEL), 37);
    heroHooks.controllerUnit = &unit;
    EXPECT_EQ(hero().GetLevel(), 37);

    // The legacy session is bound once; the same one again changes nothing.
    XGameSession session;
    // The binding works both ways: the hero keeps the session, and the session gets the hero in
    // MyHero.
    hero().GameServerSession(&session);
    EXPECT_EQ(session.MyHero, &hero());
    // Emptied by hand so that a second binding would show; MyHero staying null proves that the
    // setter returned early for the same session.
    session.MyHero = nullptr;
    hero().GameServerSession(&session);
    EXPECT_EQ(session.MyHero, nullptr);
    hero().GameServerSession(nullptr);

    // The equipment container's bounds: attach type 0 and types past the array give null; the
    // last slot (attach type = the array's length) answers like every other.
    auto a = playertest::Item(1), b = playertest::Item(2), d = playertest::Item(4);
    // Attach types count from 1 while the array counts from 0: type 1 reads the first entry and
    // type 4 the last. Type 3 meets an empty slot, which gives null just like the types out of
    // range.
    heroHooks.equipment = {a.get(), b.get(), nullptr, d.get()};
    const std::pair<uint32_t, WorldItem*> equipment[] = {{0, nullptr}, {1, a.get()}, {2, b.get()},
                                                         {3, nullptr}, {4, d.get()}, {5, nullptr}};
    for (const auto& [attach, item] : equipment) EXPECT_EQ(hero().GetEquipment(attach), item) << attach;

    // The social lists and the store are made at the first request and kept.
    EXPECT_EQ(hero().social(), heroHooks.social());
    EXPECT_EQ(hero().store(), heroHooks.storeMgr());
    // Three owners were noted at construction, and the social lists and the store add one each: 3
    // + 2 = 5.
    EXPECT_EQ(heroHooks.owners.size(), 5u);
    hero().social();
    hero().store();
    // Still 5, so the second request returned the existing objects.
    EXPECT_EQ(heroHooks.owners.size(), 5u);

    hero().SetGuid(ObjGUID::MakeGuid(2, 13, 99));
    // The middle part changes from 13 to 10, while the first part 2 and the last part 99 are kept.
    EXPECT_EQ(hero().Guid4Gs(), ObjGUID::MakeGuid(2, 10, 99));
}

TEST_F(HeroObject, TheModuleFillsTheHerosSlots) {
    // Fills the hook slots through which the other modules reach the hero; the calls below go
    // through those slots.
    WorldModule::Install();
    XGameSession session;
    // The hook takes no session as an argument and yet binds this one, so the session has to exist
    // before it runs.
    RunHook(GameStartHooks::Get().SetHeroGameServerSession);
    EXPECT_EQ(hero().GameServerSession(), &session);
    EXPECT_EQ(session.MyHero, &hero());

    hero().SetGuid(ObjGUID::MakeGuid(1, 13, 5));
    // The slot reads the guid at the moment of the call, so it sees the one set after Install.
    EXPECT_EQ(AppWorldHooks::Get().HeroGuid(), hero().Guid());
    hero().ReturnLoginMsg = "kicked";
    EXPECT_EQ(AppWorldHooks::Get().TakeHeroReturnLoginMsg(), "kicked");
    // Taking the message also empties the field, so the same text can't be handed out twice.
    EXPECT_EQ(hero().ReturnLoginMsg, "");

    hero().username = "walker";
    hero().password = "pw";
    hero().selectGUID = 3;
    auto account = GameSettingHooks::Get().HeroAccount();
    // The result may be empty, so it is tested before it is dereferenced.
    ASSERT_TRUE(account);
    EXPECT_EQ(account->userName, "walker");
    EXPECT_EQ(account->password, "pw");
    EXPECT_EQ(account->selectChar, 3u);

    // The windows' subscription to the hero's attributes.
    EXPECT_TRUE(UiHooks::Get().HeroExists());
    std::vector<uint32_t> changed;
    // The address of the list serves as the key for removing the handler again. Change 1004 comes
    // while it is registered and is noted; 1005 comes after the removal and is not.
    UiHooks::Get().AddHeroAttrHandler(&changed, [&](uint32_t index) { changed.push_back(index); });
    hero().BoardCastAttrDataChanged(1004);
    UiHooks::Get().RemoveHeroAttrHandler(&changed);
    hero().BoardCastAttrDataChanged(1005);
    EXPECT_EQ(changed, std::vector<uint32_t>{1004});

    hero().m_gang = std::make_unique<Gang>();
    hero().m_gang->m_selfGangId(41);
    // The id is read through the hero's gang object, so a value set there is seen without another
    // registration.
    EXPECT_EQ(GameSessionHooks::Get().OwnGuildId(), 41u);

    // Fishing ends through the legacy session: the start time and the sound.
    hero().m_nFishStartTime = 12.5f;
    session.SendFinishFish();
    EXPECT_EQ(hero().m_nFishStartTime, 0.0f);
    EXPECT_EQ(plaf::Audio::Instance().Stops(), std::vector<std::string>{"1057_ui_fishing"});

    // The forced-download logout clears the hero.
    UpdateHooks::Get().HeroClear(false);
    EXPECT_EQ(hero().Guid(), ObjGUID::ObjGUID_NULL);
    // The guid and the gang are both fields that Clear resets, which shows that the hook runs the
    // hero's own Clear.
    EXPECT_EQ(hero().m_gang, nullptr);
    hero().GameServerSession(nullptr);
    // The audio object is shared, so its list of stopped sounds is emptied for the tests that
    // follow.
    plaf::Audio::Instance().Reset();
}

TEST_F(HeroObject, TheCredentialsAreNeverLogged) {
    // Set before the first hero() call, so the password reaches the hero by the same path as in
    // normal use.
    GameSetting::Instance().m_userName_save = "walker";
    GameSetting::Instance().m_password_save = "pa55-w0rd-secret";
    // The token is held as single bytes; the loop below searches for the text that these bytes
    // spell.
    hero().accountToken = {'t', 'o', 'k', '-', '9', '9', '1'};
    WorldModule::Install();
    unittest::HookRecorder unitHooks;
    // From here the hero runs through reset, a whole create block, a failing one, the end of
    // loading, an update and Clear, so the log covers error paths as well as the normal ones.
    NetBuffer packet = worldtest::Packet(herotest::HeroBlock());
    hero().SetHeroController(heroHooks.controller());
    hero().Reset();
    hero().ReadFromCreatePacket(packet);
    worldwire::HeroFields withBag = herotest::FullHeroPart();
    withBag.bag = {{1}};
    NetBuffer failing = worldtest::Packet(herotest::HeroBlock(withBag));
    // A block whose bag part holds an entry is refused with an error. Anything logged on the way
    // to that error is searched too.
    EXPECT_THROW(hero().ReadFromCreatePacket(failing), HeroBlockError);
    hero().OnLoadPacketFinished();
    hero().Update(0.1f);
    hero().Clear(false);
    for (const plaf::LogEntry& entry : log.Entries()) {
        // Each entry's whole text is searched, so a credential inside a longer line is found as
        // well.
        EXPECT_EQ(entry.text.find("pa55-w0rd-secret"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("tok-991"), std::string::npos) << entry.text;
    }
    // The password is still there after Clear, so the clean log is not due to its having been
    // wiped beforehand.
    EXPECT_EQ(hero().password, "pa55-w0rd-secret");  // kept in memory
}
