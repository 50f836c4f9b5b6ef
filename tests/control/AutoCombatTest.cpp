// The auto combat's machine on fake real and server clocks: switching on through Pause, the
// map and safe-zone refusals, the pauses of player input and of a stand after a move, the
// leash, the manual press and its restart, the walk into spell range, the attacked state,
// the rotation with its rules, the target by spell type, the drops with their pick-up rules,
// the special static objects with the cast-bar wait, and the stuck detector.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "app/MPEventArgs.h"
#include "combat/model/CoolDownMgr.h"
#include "combat/records/BuffDataInfo.h"
#include "combat/records/SpellPrototypeView.h"
#include "scene/MapState.h"
#include "control/AutoCombatFills.h"
#include "control/TargetingFixture.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "data/rows/MapRows.h"
#include "features/guild/Team.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/ItemRecordWriter.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/NavMesh.h"
#include "world/PathMoveComponent.h"
#include "world/StaticObjectController.h"
#include "world/WorldBodyWriter.h"

namespace targettest {
namespace {

using V = plaf::Vector3;

class AutoCombat : public TargetingTest {
protected:
    static constexpr uint32_t kBasic = 7000, kA = 7001, kB = 7002, kC = 7003, kFar = 7004, kNear = 7005;
    static constexpr uint32_t kFriendSpell = 7006, kNoCast = 7007, kSwitch = 7008, kNeedsSwitchOff = 7009;
    static constexpr uint32_t kBuffed = 7010;
    static constexpr uint32_t kSecret = 60, kOtherObject = 61;
    static constexpr uint32_t kGem = 1001, kCloth = 1002, kStone = 1003, kSword = 1004;

    std::vector<TestSpell> Spells() const override {
        std::vector<TestSpell> spells;
        for (uint32_t id : {kBasic, kA, kB, kC, kNoCast, kSwitch, kNeedsSwitchOff, kBuffed}) spells.push_back({id, {}, 2, 3});
        spells.push_back({kFar, {}, 2, 10});    // best distance 5 (half way)
        spells.push_back({kNear, {}, 2, 0.2f}); // best distance 0.1
        spells.push_back({kFriendSpell, {}, 3, 3});
        return spells;
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TargetingTest::AddTables(layouts, tables, texts);
        layouts.push_back("items.layout");
        for (fixtures::TableValues& table : tables) {
            // Free spells without a weapon limit, from distance 0.
            if (table.cls == "SpellInfo")
                for (auto& row : table.rows) row["spellLimitWeapons"] = 0, row["spellLimitCareers"] = 0;
            if (table.cls == "SpellLevelInfo")
                for (auto& row : table.rows)
                    for (const char* cost : {"spellCostHP", "spellCostHPRate", "spellCostMP", "spellCostMPRate", "spellCastDistMin"})
                        row[cost] = 0;
            if (table.cls == "GlobalValue") {
                table.rows.push_back({{"Id", 10001}, {"value", 50}});  // EnemyAttFactor: the best distance half way
                table.rows.push_back({{"Id", 10092}, {"u32Vals", {kBuffed, 2}}});
                table.rows.push_back({{"Id", 10093}, {"u32Vals", {kSwitch, kNeedsSwitchOff}}});
                table.rows.push_back({{"Id", 10094}, {"u32Vals", {kNoCast}}});
                table.rows.push_back({{"Id", 10255}, {"u32Vals", {kOtherObject, kSecret}}});
            }
        }
        tables.push_back({"Spell_Learn", {{{"spellid", kA}, {"costItemId", 0}}, {{"spellid", kC}, {"costItemId", 0}},
                                          {{"spellid", kB}, {"costItemId", 77}}}});  // kB: learned through an item
        tables.push_back({"SObjPrototype", {{{"sobjTypeId", kSecret}}, {{"sobjTypeId", kOtherObject}}}});
        tables.push_back({"ItemPrototype", {{{"itemTypeID", kGem}, {"itemClass", 11}}, {{"itemTypeID", kCloth}, {"itemClass", 6}},
                                            {{"itemTypeID", kStone}, {"itemClass", 9}}, {{"itemTypeID", kSword}, {"itemClass", 1}}}});
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, 3651), "Auto combat is not allowed here."));
    }
    void SetUp() override {
        TargetingTest::SetUp();
        if (HasFatalFailure()) return;
        AutoCombatFills::Install(fills);
        fills.Fill(SpellPrototypeLookup::Get().GetSpellPrototype,
                   [](uint32_t id) -> const SpellPrototypeView* { return SpellMgr::Instance().GetSpellPrototype(id); });
        ControllerClasses::Register(2, ControllerClassOf<StaticObjectController>("StaticObjectController"));
        RecordEvents();
        JoinSpells();
        Hero& h = Hero::Instance();
        h.SetS64Value(3, 1000);  // HP
        h.SetS64Value(4, 1000);
        h.SetS64Value(5, 1000);  // MP
        h.SetS64Value(6, 1000);
        for (const TestSpell& s : Spells()) {
            auto info = std::make_shared<SpellPropInfo>();
            info->pSpellProto = SpellMgr::Instance().GetSpellPrototype(s.id);
            info->spellLevel = 1;
            h.m_allCombatSpellInfos[s.id] = info;
        }
        setting->m_LimitAutoCombatDistance_save = false;  // no leash unless a test sets one
        Place(*me, {0, 0, 0});
        Step();
        journal.clear();
    }
    void TearDown() override {
        if (session) {
            session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
            EXPECT_TRUE(peer->Finish()) << peer->Output();
            session.reset();
        }
        plaf::NavMesh::SetCurrent(nullptr);
        TargetingTest::TearDown();
    }

    // From here on the hero's casts (165) go to a peer that records what it receives.
    void RecordCasts() {
        peer = std::make_unique<nettest::ScriptedPeer>(R"({"record": "frames.jsonl", "connections": [[
            {"step": "expect", "opcode": 9}, {"step": "wait_close"}]]})");
        session = std::make_unique<GameSession>();
        session->loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
        int connects = 0;
        bus.AddEventHandlerOfObj(&connects, MPETypes::OnConnected, [&](const MPEventArgs&) { ++connects; });
        session->ConnectServer("127.0.0.1", peer->Port());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (connects == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            session->Update();
            Step(0);
        }
        bus.RemoveAllMPEventHandlerOfObj(&connects);
        ASSERT_EQ(connects, 1) << peer->Output();
    }
    // The decoded casts the peer received so far, in order; only the session is pumped, so
    // no frame of the auto combat runs while waiting.
    std::vector<nlohmann::json> Casts() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
        while (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            session->Update();
        }
        std::vector<nlohmann::json> out;
        for (const std::string& line : peer->ReadLines("frames.jsonl")) {
            nlohmann::json frame = nlohmann::json::parse(line, nullptr, false);
            if (frame.is_object() && frame.value("opcode", 0) == 165) out.push_back(frame.value("decoded", nlohmann::json()));
        }
        return out;
    }
    std::unique_ptr<nettest::ScriptedPeer> peer;
    std::unique_ptr<GameSession> session;

    GameState& State() { return GameState::Instance(); }
    bool AutoControl() const { return app->IsAutoControl(); }
    void Leash(float distance) {
        setting->m_LimitAutoCombatDistance_save = true;
        setting->m_AutoCombatDistance_save = distance;
    }
    // Ground of 200 by 200 around the origin, for walks that start.
    static void Ground() {
        plaf::NavMesh::SetCurrent(
            std::make_shared<plaf::NavMesh>(std::vector<plaf::NavMesh::Polygon>{{{{-100, 0, -100}, {100, 0, -100}, {100, 0, 100}, {-100, 0, 100}}, 1}}));
    }
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const std::string& line : journal)
            for (const char* kind : {"event 300 ", "event 301 ", "event 314 "})
                if (line.rfind(kind, 0) == 0) out.push_back(line.substr(6, 3));
        return out;
    }
    void Cooling(uint32_t spellId) {
        SpellCooldownInfo info;
        info.RecoveryTime = 600000;
        info.StorageMax = 1;
        info.StartTime = CoolDownClockMs();
        cooldowns.AddCoolDown(0, spellId, info);
    }
    // A drop at `pos` whose loot is an item record of `itemType` (excellent attributes when
    // asked), protected until `protectStamp`, pickable by `pickers`.
    StaticObjectController* Drop(uint32_t uid, V pos, uint32_t itemType, uint64_t protectStamp,
                                 std::vector<uint64_t> pickers = {}, bool excellent = false) {
        worldwire::LootFields loot;
        loot.kind = 1;
        loot.itemRecord = itemwire::Binary(excellent ? itemwire::Equipment(itemType, {3}) : itemwire::Plain(itemType, 1));
        loot.protectStamp = protectStamp;
        loot.pickers = std::move(pickers);
        return StaticObject(uid, pos, 0, loot, true);
    }
    StaticObjectController* StaticObject(uint32_t uid, V pos, uint32_t prototype, const worldwire::LootFields& loot = {},
                                         bool asDrop = false) {
        worldwire::LocatableFields located;
        located.position[0] = pos.x, located.position[1] = pos.y, located.position[2] = pos.z;
        worldwire::BodyWriter block;
        block.PropertyBody(2).LocatablePart(located).StaticPart(prototype, uid, 1, loot);
        NetBuffer packet = worldtest::Packet(block);
        app->SpawnGameObject(Id(2, uid), packet);
        auto* c = app->GetController<StaticObjectController>(Id(2, uid));
        if (c) Place(*c, pos);
        if (c && asDrop) {
            const auto* object = dynamic_cast<const ::StaticObject*>(c->locatable());
            app->m_DropItemDir.emplace(c->Guid, *object->GetDropItemData());
        }
        return c;
    }
    static int64_t Now() { return AppTime::RealServerTime(); }

    CoolDownMgr cooldowns;
};

// --- switching on and off ---

TEST_F(AutoCombat, StartPostsTheSwitchEventsEntersPauseThenFightsAnchoredAtTheHero) {
    Place(*me, {4, 0, 2});
    State().StartAutoCombat(0, 0, true, true);
    EXPECT_TRUE(AutoControl());
    EXPECT_EQ(State().autoCombatState, GameState::AutoCombat);
    ASSERT_TRUE(State().AutoCombatTargetInst);
    EXPECT_EQ(State().AutoCombatTargetInst->objType, 0u);
    EXPECT_EQ(State().GetAutopos(), (V{4, 0, 2}));
    EXPECT_FALSE(State().IsHaveCombattarget());
    Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"314", "300"}));

    journal.clear();
    Place(*me, {9, 0, 9});
    State().StartAutoCombat(3, 77, true, true);  // already on: the continuation at once, no event
    EXPECT_TRUE(State().IsHaveCombattarget());
    EXPECT_EQ(State().GetAutopos(), (V{9, 0, 9}));
    State().StopAutoCombat();
    State().StopAutoCombat();
    Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"301"})) << "a second stop posts nothing";
    EXPECT_EQ(State().autoCombatState, GameState::None);
    EXPECT_EQ(State().GetAutopos(), V{});

    app->SetIsAutoControl(true);  // the switch alone: Pause through the auto-control setter
    EXPECT_EQ(State().autoCombatState, GameState::Pause);
}

TEST_F(AutoCombat, WhereTheMapOrTheSafeZoneForbidsItTheStartPromptsOrSwitchesOff) {
    MapSpecial noAuto;
    noAuto.allow_auto_combat = false;
    MapSpecial allowed;
    allowed.allow_auto_combat = true;
    struct Case {
        const MapSpecial* map;
        bool safeZone;
        bool onBefore;
        bool starts;
    } cases[] = {
        {nullptr, false, false, true},  // no special row: no rule against it
        {&allowed, false, false, true},
        {&noAuto, false, false, false},
        {&noAuto, false, true, false},
        {&allowed, true, false, false},
        {&allowed, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << (c.map ? c.map->allow_auto_combat : -1) << " safe " << c.safeZone
                                        << " on " << c.onBefore);
        State().StopAutoCombat();
        if (c.onBefore) app->SetIsAutoControl(true);
        State().autoCombatState = GameState::None;
        Hero::Instance().SetS32Value(33, c.safeZone ? 8 : 0);
        State().mapSpecial = c.map;
        prompts.clear();
        State().StartAutoCombat(0, 0, true, true);
        EXPECT_EQ(AutoControl(), c.starts);
        EXPECT_EQ(State().IsAutoCombat(), c.starts);
        const bool prompted = !c.starts && !c.onBefore;
        EXPECT_EQ(prompts, prompted ? std::vector<std::string>{"Auto combat is not allowed here."} : std::vector<std::string>{});
    }
    State().mapSpecial = nullptr;
}

// --- pauses and their resume ---

TEST_F(AutoCombat, PlayerInputPausesWithANewAnchorAndStandingStillResumesWithoutMovingIt) {
    State().StartAutoCombat(0, 0, true, true);
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 40});
    ASSERT_TRUE(wolf);
    Place(*me, {5, 0, 5});
    me->GetAnimationComponent()->EnterState(STATE_ID::ACTION_STATE_RUN);
    State().LeaveAutoPlayState();
    EXPECT_EQ(State().autoCombatState, GameState::Pause);
    EXPECT_FALSE(State().IsAutoCombat());
    EXPECT_EQ(State().GetAutopos(), (V{5, 0, 5}));
    Step();
    EXPECT_EQ(State().autoCombatState, GameState::Pause) << "still running";

    me->GetAnimationComponent()->EnterState(STATE_ID::ACTION_STATE_IDLE);
    Place(*me, {6, 0, 6});
    Step();
    EXPECT_EQ(State().autoCombatState, GameState::AutoCombat);
    EXPECT_TRUE(State().IsAutoCombat());
    EXPECT_EQ(State().GetAutopos(), (V{5, 0, 5})) << "the resume keeps the anchor";
    EXPECT_TRUE(AutoControl());

    State().StopAutoCombat();
    State().LeaveAutoPlayState();  // auto control off and not paused: a stop
    EXPECT_EQ(State().autoCombatState, GameState::None);
}

TEST_F(AutoCombat, TheStandAfterAMoveFollowsItsTableRowByRow) {
    enum Outcome { Nothing, PauseNewAnchor, PauseKeepAnchor, Quiet };
    struct Case {
        bool useSkill;
        bool autoControl;
        GameState::AutoCombatState state;
        bool haveTarget;
        Outcome outcome;
    } cases[] = {
        {true, true, GameState::AutoCombat, false, PauseNewAnchor},
        {true, false, GameState::Pause, false, PauseNewAnchor},
        {true, false, GameState::AutoCombat, false, Quiet},
        {true, false, GameState::SitInMed, false, Quiet},
        {true, false, GameState::None, false, Nothing},
        {false, true, GameState::AutoCombat, false, PauseKeepAnchor},
        {false, true, GameState::AutoCombat, true, Nothing},  // a quest object's run goes on
        {false, false, GameState::Pause, false, Quiet},       // paused, then quiet
        {false, false, GameState::Pause, true, PauseKeepAnchor},
        {false, false, GameState::AutoCombat, false, Quiet},
        {false, false, GameState::AutoCombat, true, Nothing},
        {false, false, GameState::None, false, Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.useSkill << " on " << c.autoControl << " state " << c.state
                                        << " target " << c.haveTarget);
        State().StopAutoCombat();
        if (c.autoControl) app->SetIsAutoControl(true);
        State().autoCombatState = c.state;
        State().AutoCombatTargetInst = QuestObjInst{};
        State().isUseSkill = c.useSkill;
        State().isHaveCombattarget = c.haveTarget;
        State().m_autoCombatPos = {1, 0, 1};
        Place(*me, {7, 0, 7});
        State().StartAutoTrigger(2, 9, 100);
        State().LeaveAutoPlayState2();
        EXPECT_FALSE(State().IsAutoTrigger());
        switch (c.outcome) {
        case Nothing:
            EXPECT_EQ(State().autoCombatState, c.state);
            EXPECT_TRUE(State().IsAutoCombat());
            break;
        case PauseNewAnchor:
        case PauseKeepAnchor:
            EXPECT_EQ(State().autoCombatState, GameState::Pause);
            EXPECT_FALSE(State().IsAutoCombat());
            EXPECT_EQ(State().GetAutopos(), (c.outcome == PauseNewAnchor ? V{7, 0, 7} : V{1, 0, 1}));
            break;
        case Quiet:
            EXPECT_EQ(State().autoCombatState, GameState::None);
            EXPECT_FALSE(State().IsAutoCombat());
            EXPECT_EQ(State().GetAutopos(), (V{1, 0, 1}));
            break;
        }
        EXPECT_EQ(AutoControl(), c.autoControl) << "auto control stays";
    }
}

// --- the leash ---

TEST_F(AutoCombat, TheLeashIsComparedStrictlyAndASettingOffMeansNoLeash) {
    Ground();
    State().m_autoCombatSpells = {kA};
    struct Case {
        bool limit;
        float distance;
        V heroAt;
        bool walksBack;
    } cases[] = {
        {true, 10, {11, 0, 1}, false},  // exactly at the leash
        {true, 10, {11.5f, 0, 1}, true},
        {false, 10, {90, 0, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << " at " << c.heroAt.x);
        State().StopAutoCombat();
        State().ClearMoveToAction();
        Hero::Instance().GetPathMoveComponent().StopMove4Control();
        setting->m_LimitAutoCombatDistance_save = c.limit;
        setting->m_AutoCombatDistance_save = c.distance;
        Place(*me, {1, 0, 1});
        State().StartAutoCombat(0, 0, true, true);
        Place(*me, c.heroAt);
        me->UpdateCombat();
        EXPECT_EQ(State().IsAutoWay(), c.walksBack);
        if (c.walksBack && State().MoveToAction) {
            EXPECT_EQ(State().MoveToAction->questNavData.tgtPos, (V{1, 0, 1}));
        }
    }
}

// --- the manual press ---

TEST_F(AutoCombat, APressWithAutoControlOnCastsAtTheNextStepAndRestartsInTheSecondServerSecond) {
    const SpellPrototype* strike = SpellMgr::Instance().GetSpellPrototype(kA);
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 2});
    ASSERT_TRUE(strike && wolf);
    RecordCasts();
    State().StartAutoCombat(0, 0, true, true);
    me->SelectedTarget(wolf, true, false);
    Step();
    journal.clear();
    const size_t castsBefore = Casts().size();

    const int64_t pressed = Now();
    State().UseSkillAutoCombat();
    ASSERT_TRUE(State().ManualPressSpell(strike));
    EXPECT_FALSE(AutoControl());
    EXPECT_TRUE(State().mIsPressSpell);
    Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"301"}));
    const std::vector<nlohmann::json> casts = Casts();
    ASSERT_EQ(casts.size(), castsBefore + 1) << "cast at the next step";
    EXPECT_EQ(casts.back().value("spell_id", 0u), kA);
    EXPECT_EQ(casts.back().value("target", uint64_t{0}), G(wolf).value);
    EXPECT_EQ(State().m_nextSpellProto, nullptr);

    Place(*me, {3, 0, 3});
    for (;;) {
        Step(0.25);
        if (Now() >= pressed + 2) break;
        EXPECT_FALSE(AutoControl()) << "quiet up to the second after the press";
    }
    EXPECT_TRUE(AutoControl()) << "restarted in the second server second";
    EXPECT_EQ(State().autoCombatState, GameState::AutoCombat);
    EXPECT_EQ(State().GetAutopos(), (V{3, 0, 3}));
    EXPECT_FALSE(State().isUseSkill);
    Step();
    const std::vector<std::string> events = Events();
    EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()), (std::vector<std::string>{"314", "300"}));
}

TEST_F(AutoCombat, APressOutOfRangeWalksAndTheQuietStepDropsTheSpellAndAPressIsRefusedInASafeZone) {
    Ground();
    const SpellPrototype* strike = SpellMgr::Instance().GetSpellPrototype(kA);
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 30});
    ASSERT_TRUE(strike && wolf);
    RecordCasts();
    State().StartAutoCombat(0, 0, true, true);
    me->SelectedTarget(wolf, true, false);
    State().UseSkillAutoCombat();
    ASSERT_TRUE(State().ManualPressSpell(strike));
    Step();
    EXPECT_TRUE(Casts().empty());
    EXPECT_TRUE(State().IsAutoWay()) << "walking to the wolf";
    EXPECT_EQ(State().m_nextSpellProto, nullptr) << "dropped by the same frame's quiet step";

    Hero::Instance().SetS32Value(33, 8);
    EXPECT_FALSE(State().ManualPressSpell(strike));
    EXPECT_FALSE(State().IsAutoWay()) << "the walk was stopped before the refusal";
}

TEST_F(AutoCombat, AHeroWithoutAnimationsIsHeldBackOnlyByItsCastFlagAndTheMapsForegroundCast) {
    const SpellPrototype* strike = SpellMgr::Instance().GetSpellPrototype(kA);
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 2});
    ASSERT_TRUE(strike && wolf);
    RecordCasts();
    plaf::GameObject::DestroyImmediate(me->GetAnimationComponent());
    ASSERT_EQ(me->GetAnimationComponent(), nullptr);
    me->SelectedTarget(wolf, true, false);

    Hero::Instance().SetIsCastSpell(true, kA, 1);
    EXPECT_FALSE(State().ManualPressSpell(strike)) << "its own cast runs";
    Hero::Instance().SetIsCastSpell(false, 0, 1);
    MapState::Instance().SetFgSpellSNCasting(40);
    EXPECT_FALSE(State().ManualPressSpell(strike)) << "a foreground cast waits for its answer";
    MapState::Instance().SetFgSpellSNCasting(0);

    ASSERT_TRUE(State().ManualPressSpell(strike));
    Step();
    const std::vector<nlohmann::json> casts = Casts();
    ASSERT_EQ(casts.size(), 1u) << "cast at the next step";
    EXPECT_EQ(casts.back().value("spell_id", 0u), kA);
    EXPECT_EQ(casts.back().value("target", uint64_t{0}), G(wolf).value);
}

// --- the walk into range ---

TEST_F(AutoCombat, OutOfCastRangeTheHeroWalksToTheBestDistanceLessAFifthNeverBelowZero) {
    Ground();
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 30});
    ASSERT_TRUE(wolf);
    RecordCasts();
    for (auto [spell, keep] : {std::pair{kFar, 4.8f}, std::pair{kNear, 0.0f}}) {
        SCOPED_TRACE(spell);
        State().StopAutoCombat();
        State().ClearMoveToAction();
        Hero::Instance().GetPathMoveComponent().StopMove4Control();
        State().m_autoCombatSpells = {spell};
        State().StartAutoCombat(0, 0, true, true);
        me->UpdateCombat();
        if (!State().MoveToAction) {
            ADD_FAILURE() << "no walk";
            continue;
        }
        EXPECT_NEAR(State().MoveToAction->questNavData.keepDist, keep, 1e-4);
        EXPECT_EQ(State().MoveToAction->questNavData.tgtPos, (V{0, 0, 30}));
        EXPECT_EQ(State().m_autoCombatTargetGuid, G(wolf));
        EXPECT_TRUE(Casts().empty());
    }
    // Without ground the walk cannot start: the target is cleared for the next frame's choice.
    plaf::NavMesh::SetCurrent(nullptr);
    State().StopAutoCombat();
    State().ClearMoveToAction();
    Hero::Instance().GetPathMoveComponent().StopMove4Control();
    State().StartAutoCombat(0, 0, true, true);
    me->UpdateCombat();
    EXPECT_FALSE(State().IsAutoWay());
    EXPECT_EQ(State().m_autoCombatTargetGuid, ObjGUID::ObjGUID_NULL);
}

TEST_F(AutoCombat, APlayerStruckInPeaceModeIsTheTargetForFiveServerSecondsAndStaticObjectsWait) {
    PlayerController* rival = Rival(2, {0, 0, 2});
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 1});
    StaticObjectController* secret = StaticObject(9, {1, 0, 0}, kSecret);
    ASSERT_TRUE(rival && wolf && secret);
    Hero::Instance().SetS32Value(34, 1);  // peace
    State().m_autoCombatSpells = {kA};
    State().StartAutoCombat(0, 0, true, true);
    State().SetAttackplayer(rival);
    const int64_t marked = Now();
    for (;;) {
        Step(0.25);
        if (Now() > marked + 5) break;
        EXPECT_EQ(State().m_autoCombatTargetGuid, G(rival));
        EXPECT_FALSE(State().MoveToAction) << "no static object is tried meanwhile";
    }
    EXPECT_FALSE(State().isAttacked);
    EXPECT_NE(State().m_autoCombatTargetGuid, G(rival));
}

// --- rotation and spells ---

TEST_F(AutoCombat, TheRotationSkipsCoolingSpellsAndPassesOverZeroAndNoCastEntries) {
    State().m_autoCombatSpells = {kA, kB, kC};
    Cooling(kB);
    std::vector<uint32_t> chosen;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(State().SelectAutoCombatSpell());
        chosen.push_back(State().m_nextSpellProto->siInfo->spellID);
    }
    EXPECT_EQ(chosen, (std::vector<uint32_t>{kA, kC, kA, kC}));

    Cooling(kA);
    Cooling(kC);
    const int32_t before = State().auto_index;
    State().m_nextSpellProto = nullptr;
    EXPECT_FALSE(State().SelectAutoCombatSpell());
    EXPECT_EQ(State().auto_index, before) << "once around the list";

    State().m_autoCombatSpells = {0, kNoCast, kFar};
    State().auto_index = 0;
    ASSERT_TRUE(State().SelectAutoCombatSpell());
    EXPECT_EQ(State().m_nextSpellProto->siInfo->spellID, kFar);
    EXPECT_EQ(State().auto_index, 3);

    State().m_autoCombatSpells = {};
    State().m_baseCombatSpells = {kBasic};
    ASSERT_TRUE(State().SelectAutoCombatSpell()) << "an empty chosen list falls back to the basic attack";
    EXPECT_EQ(State().m_nextSpellProto->siInfo->spellID, kBasic);
}

TEST_F(AutoCombat, TheListsKeepTheChosenSkillsTheHeroCanCastAndTheFirstSlotsAttack) {
    Hero& h = Hero::Instance();
    h.m_allCombatSpellInfos.erase(kC);
    h.m_allCombatSpellInfos[kA]->spellLevel = 4;
    h.mSpellPCSlot[0] = kBasic;
    setting->m_autoSkillSetting.autoSkillList() = {static_cast<int32_t>(kB), static_cast<int32_t>(kC), 0,
                                                   static_cast<int32_t>(kA)};
    State().auto_index = 2;
    State().UpdateSpellInfos();
    EXPECT_EQ(State().m_autoCombatSpells, (std::vector<uint32_t>{kC, kA})) << "in the player's order; kB not learned";
    EXPECT_EQ(State().m_baseCombatSpells, (std::vector<uint32_t>{kBasic}));
    ASSERT_TRUE(h.m_allCombatSpellInfos.count(kC));
    EXPECT_EQ(h.m_allCombatSpellInfos[kC]->spellLevel, 1u) << "a missing entry is added at level 1";
    EXPECT_EQ(h.m_allCombatSpellInfos[kC]->pSpellProto, SpellMgr::Instance().GetSpellPrototype(kC));
    EXPECT_EQ(h.m_allCombatSpellInfos[kA]->spellLevel, 4u) << "an existing entry is not touched";
    EXPECT_EQ(State().auto_index, 2) << "the cursor is not reset";
}

TEST_F(AutoCombat, TheSwitchAndBuffRulesHoldSpellsBack) {
    State().m_autoCombatSpells = {kNeedsSwitchOff};
    EXPECT_TRUE(State().SelectAutoCombatSpell());
    MapState::Instance().SwitchOnSpellStatus(kSwitch);
    EXPECT_FALSE(State().SelectAutoCombatSpell()) << "its switch spell is on";
    MapState::Instance().SwitchOffSpellStatus(kSwitch);

    State().m_autoCombatSpells = {kBuffed};
    EXPECT_TRUE(State().SelectAutoCombatSpell());
    auto buff = std::make_shared<BuffDataInfo>();
    buff->spellID = kBuffed;
    buff->spellLevel = 1;
    buff->effectIndex = 2;
    Hero::Instance().AddBuffDataInfo(1, buff, false);
    EXPECT_FALSE(State().SelectAutoCombatSpell()) << "the hero carries its buff of effect 2";
}

TEST_F(AutoCombat, TheTargetFollowsTheSpellType) {
    Leash(10);
    State().StartAutoCombat(0, 0, true, true);
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 4});
    Beast(2, kDeer, {0, 0, 2});
    ASSERT_TRUE(wolf);
    EXPECT_EQ(State().FindTargetBySpellCastType(SpellMgr::Instance().GetSpellPrototype(kA)), wolf);
    EXPECT_EQ(State().FindTargetBySpellCastType(nullptr), wolf);
    EXPECT_EQ(State().FindTargetBySpellCastType(SpellMgr::Instance().GetSpellPrototype(kFriendSpell)), me)
        << "a friend-type spell without a friend in the leash targets the hero";
    Place(*wolf, {0, 0, 11});
    EXPECT_EQ(State().FindTargetBySpellCastType(nullptr), nullptr) << "beyond the leash";

    Hero& h = Hero::Instance();
    h.SetS64Value(3, 800);
    EXPECT_EQ(State().GetMostNeedAddHpTeamMemberInMap(), me) << "out of a team the hero at 80 % heals itself";
    h.SetS64Value(3, 950);
    EXPECT_EQ(State().GetMostNeedAddHpTeamMemberInMap(), nullptr);
}

// --- drops and static objects ---

TEST_F(AutoCombat, AProtectedDropIsSkippedAndAnExpiredOneTakenNearestTheAnchorFirst) {
    setting->m_bOtherItem(true);
    Leash(20);
    State().StartAutoCombat(0, 0, true, true);
    const uint64_t later = static_cast<uint64_t>(Now() + 600), past = static_cast<uint64_t>(Now() - 1);
    Drop(1, {0, 0, 2}, 5, later);                           // protected
    StaticObjectController* mine = Drop(2, {0, 0, 6}, 5, later, {kHero.value});
    StaticObjectController* expired = Drop(3, {0, 0, 4}, 5, past);
    Drop(4, {0, 0, 21}, 5, past);                           // beyond the leash
    EXPECT_EQ(State().GetDropItemObjectController(), expired);
    app->m_DropItemDir.erase(expired->Guid);
    EXPECT_EQ(State().GetDropItemObjectController(), mine) << "the hero is on its pick-up list";
    setting->m_bOtherItem(false);
    EXPECT_EQ(State().GetDropItemObjectController(), nullptr) << "the pick-up switch is off";
}

TEST_F(AutoCombat, ThePickUpRulesAreTriedTopToBottom) {
    struct Case {
        uint32_t itemType;
        bool excellent;
        int on;  // the pick-up bits
        bool taken;
    } cases[] = {
        {5000, false, 0x3f, false},  // no item row
        {kSword, true, 0x08, true},  // excellent with the special-equipment switch
        {kSword, true, 0x10, true},  // the switch off: its class, an other item
        {kSword, true, 0x00, false},
        {kCloth, false, 0x02, true},
        {kCloth, false, 0x3d, false},
        {kStone, false, 0x20, true},
        {kGem, false, 0x01, true},
        {kGem, false, 0x3e, false},
        {11, false, 0x04, true},  // money
        {11, false, 0x3b, false},
        {7, false, 0x10, true},
        {7, false, 0x2f, false},
    };
    uint32_t uid = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.itemType << " bits " << c.on);
        setting->m_AutoPickup_save = c.on;
        StaticObjectController* drop = Drop(uid++, {0, 0, 1}, c.itemType, 0, {}, c.excellent);
        ASSERT_TRUE(drop);
        EXPECT_EQ(State().IsAutoPickContainsSObj(*drop->GetLocatable<::StaticObject>()), c.taken);
    }
}

TEST_F(AutoCombat, ASecretPlaceJustBeyondTheSearchDistanceIsNotFoundEvenInsideTheLeash) {
    Ground();
    Leash(20);
    Hero::Instance().SetS32Value(34, 1);
    State().StartAutoCombat(0, 0, true, true);
    StaticObjectController* secret = StaticObject(9, {6, 0, 0}, kSecret);
    ASSERT_TRUE(secret);
    EXPECT_FALSE(State().FindAndAutoTriggerStaticObject());
    EXPECT_FALSE(State().MoveToAction);
    Place(*secret, {4.9f, 0, 0});
    EXPECT_TRUE(State().FindAndAutoTriggerStaticObject());
    ASSERT_TRUE(State().MoveToAction) << "walking to it";
    EXPECT_EQ(State().MoveToAction->MoveType, MoveToAction::MoveToType::MOVE_TO_LOCATABLE);
}

TEST_F(AutoCombat, ACastBarWaitKeepsStaticObjectsFromBeingTriedUntilItsServerSecond) {
    const int64_t s = Now();
    State().isCastbarCD = true;
    State().CDtime = s + 2 + 1;  // a chant of 2.5 s: whole seconds + 1
    while (Now() < s + 3) {
        EXPECT_FALSE(State().IScanfindStaticObject());
        Step(0.25);
    }
    EXPECT_TRUE(State().IScanfindStaticObject());
    EXPECT_FALSE(State().isCastbarCD);
    EXPECT_EQ(State().CDtime, 0);
}

// --- the stuck detector ---

TEST_F(AutoCombat, AHeroRunningIntoAWallFromTheStartIsStoppedAfterTheFirstSecondButNotOneStuckLater) {
    Ground();
    State().StartAutoCombat(0, 0, true, true);
    PathMoveComponent& path = Hero::Instance().GetPathMoveComponent();
    auto run = [&] {
        me->GetAnimationComponent()->EnterState(STATE_ID::ACTION_STATE_RUN);
        me->RunMoveToPosition({0, 0, 50}, 0, {});
        ASSERT_TRUE(path.IsMoving());
    };
    run();
    for (int frame = 0; frame < 31; ++frame) me->UpdateChickisRunstate(1.0f / 30);
    EXPECT_FALSE(path.IsMoving()) << "the move status was cleared";

    run();
    float x = 0;
    State().CheckPostime = 0;
    for (int frame = 0; frame < 90; ++frame) {
        if (frame < 45) x += 0.1f;  // moves for 1.5 s, then stuck
        Place(*me, {x, 0, 0});
        me->UpdateChickisRunstate(1.0f / 30);
    }
    EXPECT_TRUE(path.IsMoving()) << "stuck only later: not detected";
}

} // namespace
} // namespace targettest
