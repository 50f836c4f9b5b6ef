// The unit-state handlers on a scene of the hero, other players and creatures with health
// components: strikes with added hits and the peace-mode report, the life loss, healing,
// resist and shield loss logs, the hit effect on the target's centre, deaths of the hero and
// of a creature, revival, and the logs given back to the pool; and, from the scripted game
// server on 127.0.0.1, server-placed effects and a hit playing through the effect pool.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "combat/model/SpellMgr.h"
#include "combat/records/SpellPrototypeView.h"
#include "combat/results/CombatLogMgr.h"
#include "control/PlayerControllerFixture.h"
#include "data/TextKey.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/HandlerTestPackets.h"
#include "handlers/UnitStateHandlers.h"
#include "hud/PromptBoxMgr.h"
#include "net/PeerHarness.h"
#include "platform/FrameDriver.h"
#include "platform/Camera.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "presentation/PresentationModule.h"
#include "scene/camera/CameraPreRender.h"
#include "world/CreatureTestSupport.h"
#include "world/EffectObjectController.h"
#include "world/HealthComponent.h"
#include "world/HealthHooks.h"

namespace unitstatehandlerstest {

namespace {

using handlertest::Message;
using playertest::CastingPlayer;
using Op = GAME_OPCODE;

// A shown log as the health component got it.
struct Shown {
    // Values are copied out of the log, because the log itself goes back to the pool and a kept
    // pointer could show another strike's data by the time a test looks.
    ObjGUID attacker, defender;
    int64_t damage = 0;
    bool isAdd = false;
    AttackResult_C result = AttackResult_C::None;
    std::vector<AttackResult_S> normal, element;
    uint32_t spellId = 0, effectId = 0;
};

// Fixture that feeds hand-built packets to the handler table and records what comes out: `shown`
// for the logs, `hurtEffects` for effects asked of the health hook, `events` for deaths, revivals
// and slaughter values. The handlers are registered on a table of the fixture's own, so most tests
// need no connection.
class UnitStateHandlersTest : public playertest::PlayerControllerTest {
protected:
    // The base set-up runs first. The hooks must be in place before a test spawns a unit, since
    // units get their health component through `MakeHealthComponent`.
    void SetUp() override {
        PlayerControllerTest::SetUp();
        WriteModelBundles();
        // Type 9 is the first argument of `Id(9, uid)` in `Wolf`. Without this registration such
        // an identifier would have no creature controller class to be built from.
        ControllerClasses::Register(9, ControllerClassOf<CreatureController>("CreatureController"));
        // Each health component gets its own generator with the fixed seed 7, so whatever it draws
        // at random is the same on every run.
        UnitControllerHooks::Get().MakeHealthComponent = [] {
            return std::make_shared<HealthComponent>(std::make_shared<plaf::Random>(7));
        };
        // This hook closes the loop of a log's life: the health component hands a finished log
        // back through it. The tests then check with `Taken() == 0` that none is still out.
        HealthHooks::Get().FreeCombatLog = [](const std::shared_ptr<CombatLog>& log) {
            CombatLogMgr::Instance().FreeCombatLog(log);
        };
        SpellPrototypeLookup::Get().GetSpellPrototype = [](uint32_t id) -> const SpellPrototypeView* {
            return SpellMgr::Instance().GetSpellPrototype(id);
        };
        // Stands in for the effect player: it notes the name and returns 1 as the effect's handle.
        // It captures the fixture, so it has to be cleared in `TearDown`.
        HealthHooks::Get().PlayEffectOnAt = [this](const std::string& name, plaf::GameObject&, bool,
                                                   const plaf::Vector3&, const plaf::Quaternion&,
                                                   const plaf::Vector3&, bool) {
            hurtEffects.push_back(name);
            return int64_t{1};
        };
        // The manager is dropped and made again so that it holds nothing from an earlier test
        // before its relations are loaded.
        SpellMgr::DestroyInstance();
        SpellMgr::Instance().LoadSpellRelation();
        CombatLogMgr::Instance().Reset();
        PromptBoxMgr::ClearAll();
        UnitStateHandlers::Register(table);
        // `&shown` serves as the owner key of this subscription. Net damage is flattened into
        // `Shown`; the three other event types are kept whole in `events`, in order of arrival,
        // and all remaining types are ignored.
        bus.AddEventHandlerOfObj(&shown, [this](const MPEventArgs& e) {
            if (e.Type == MPETypes::OnNetDamage) {
                // The cast to a reference throws `std::bad_cast` if the event carries some other
                // kind of log, so a wrong type fails the test instead of giving garbage fields.
                const auto& log = dynamic_cast<const CombatLog&>(*e.Param<std::shared_ptr<CombatLog>>(0));
                shown.push_back({log.m_attacker, log.m_defender, log.m_damage, log.m_isAdd, log.m_clientRestult,
                                 log.m_serverResult_normal, log.m_serverResult_element, log.m_spellId,
                                 static_cast<uint32_t>(log.m_effectId)});
            } else if (e.Type == MPETypes::UNIT_DEAD || e.Type == MPETypes::UNIT_REVIVE ||
                       e.Type == MPETypes::ModifySlaughtervalue) {
                events.push_back(e);
            }
        });
    }
    // The hooks are process-wide and one of them points into this fixture, so they are emptied
    // before the base class tears the scene down. A hook left set would call into a destroyed
    // object in the next test.
    void TearDown() override {
        HealthHooks::Get().FreeCombatLog = nullptr;
        HealthHooks::Get().PlayEffectOnAt = nullptr;
        SpellPrototypeLookup::Get().GetSpellPrototype = nullptr;
        UnitControllerHooks::Get().MakeHealthComponent = nullptr;
        SpellMgr::DestroyInstance();
        PromptBoxMgr::ClearAll();
        PlayerControllerTest::TearDown();
    }
    // Runs during the base set-up and adds to the base tables instead of replacing them.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        PlayerControllerTest::AddTables(layouts, tables, texts);
        // The two wolves share a model and differ in the `isDeadEffect` flag alone, so any
        // difference between their deaths comes from that flag.
        tables.push_back({"CharPrototype",
                          {creaturetest::Proto(kPlainWolf, 0, ctrltest::kWolfModel),
                           creaturetest::Proto(kDeadEffectWolf, 0, ctrltest::kWolfModel,
                                               {{"charFlags", creaturetest::Flags({"isDeadEffect"})}})}});
        // A spell whose first level has a cast row with a hurt effect, and one without a cast row.
        layouts.push_back("spells.layout");
        tables.push_back({"SpellInfo", {{{"spellID", kHurtSpell}}, {{"spellID", kNoCastSpell}}}});
        // The spell's way to its effect is spell, then level, then cast row. `kHurtSpell` uses the
        // same number for all three keys, while a `spellCastID` of 0 leaves `kNoCastSpell` without
        // a cast row.
        tables.push_back({"SpellLevelInfo", {{{"spellLevelID", kHurtSpell}, {"spellID", kHurtSpell}, {"spellCastID", kHurtSpell}},
                                             {{"spellLevelID", kNoCastSpell}, {"spellID", kNoCastSpell}, {"spellCastID", 0}}}});
        tables.push_back({"Spell_Cast", {{{"id", kHurtSpell}, {"spellHurtSfx", "fx_hurt"}}}});
        // Four effects on the hurt spell's level: the hurt effect needs the hit's effect index.
        tables.push_back({"SpellLevelEffectInfo", {{{"spellLevelEffectID", 51011}, {"spellID", kHurtSpell}, {"spellLevelID", kHurtSpell}},
                                                   {{"spellLevelEffectID", 51012}, {"spellID", kHurtSpell}, {"spellLevelID", kHurtSpell}},
                                                   {{"spellLevelEffectID", 51013}, {"spellID", kHurtSpell}, {"spellLevelID", kHurtSpell}},
                                                   {{"spellLevelEffectID", 51014}, {"spellID", kHurtSpell}, {"spellLevelID", kHurtSpell}}}});
        // The killer's name replaces `{0}`; with an empty name the line ends after the blank,
        // which the hero's death test compares exactly.
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, 4910), "killed by {0}"));
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, 4911), "you killed {0}"));
    }
    // Handles one packet and then runs one frame, so that work left for the next frame is done
    // before the test looks. If the handler throws, the frame is not run and the caller has to
    // step itself.
    SessionHandleStatus Run(Message& m) {
        const SessionHandleStatus status = table.HandlePacket(m.Packet());
        Step();
        return status;
    }
    // The `uid` must differ between creatures of one test, since it makes up the identifier
    // together with type 9.
    CreatureController* Wolf(uint32_t uid, uint32_t entry = kPlainWolf, std::array<float, 3> at = {0, 0, 0}) {
        return creaturetest::SpawnCreature(*app, Id(9, uid), entry, at);
    }
    // A strike of `damage` with the hit results, element results and added values given.
    static Message Strike(ObjGUID attacker, ObjGUID defender, uint64_t damage, std::vector<int32_t> hits = {},
                          std::vector<int32_t> added = {}) {
        // After the fixed fields come three lists, each a 32-bit count followed by its values: hit
        // results, element results, added values. The field widths matter, as the reader takes the
        // bytes in exactly this order; tests confirm it with `Left() == 0`.
        Message m(Op::SMSG_UNIT_STRIKE);
        m.W(attacker, defender, uint64_t{0}, uint32_t{0}, uint32_t{0}, uint16_t{1}, damage, uint64_t{0}, uint64_t{7});
        m.W(static_cast<int32_t>(hits.size()));
        for (int32_t h : hits) m.W(h);
        // The leading 0 is the count of the element list, which this helper leaves empty. Without
        // it the count of the added values would be read in its place.
        m.W(int32_t{0}, static_cast<int32_t>(added.size()));
        for (int32_t a : added) m.W(a);
        return m;
    }
    // The mode is written as a plain property of the hero, the same place the handler's peace-mode
    // check has to read it from.
    void SetHeroPkMode(ObjectDef::PK_MODE mode) {
        Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_PK_MODE),
                                     static_cast<int32_t>(mode));
    }

    static constexpr uint32_t kPlainWolf = 40, kDeadEffectWolf = 41;
    static constexpr uint32_t kHurtSpell = 5101, kNoCastSpell = 5102;
    PacketHandlerTable table;
    std::vector<Shown> shown;
    std::vector<std::string> hurtEffects;  // the hit effects the health components played
    std::vector<MPEventArgs> events;
};

// For every added value the handler sums up so far and shows that sum, then shows the main hit
// with what is left. With 1000 damage and added values 100 and 50 the logs are 100, 150 and 1000 -
// 150 = 850.
TEST_F(UnitStateHandlersTest, AddedHitsCarryTheirRunningTotalAndTheMainHitKeepsTheRest) {
    SpawnHero();
    CreatureController* wolf = Wolf(1);
    struct Case {
        const char* name;
        std::vector<int32_t> added;
        // A log is skipped when the running total is 0, not when the sum has once been shown: 30
        // then -30 gives one log of 30, and the main hit keeps all 1000. The last case needs 64
        // bits, as 2000000000 twice makes 4000000000 and leaves -3999999000 for the main hit.
        std::vector<int64_t> damages;  // the shown logs in order, the main one last
    } cases[] = {
        {"two added values", {100, 50}, {100, 150, 850}},
        {"an added value of 0 shows no added log", {0}, {1000}},
        {"no added values", {}, {1000}},
        {"a total that comes back to 0", {30, -30}, {30, 1000}},
        {"a total past the 32-bit range", {2000000000, 2000000000}, {2000000000, 4000000000, 1000 - 4000000000}},
    };
    for (const Case& c : cases) {
        shown.clear();
        // Outlines are counted per case, so those of the previous strike must be gone before the
        // next one.
        effects.clear();
        Message m = Strike(kHero, wolf->Guid, 1000, {2}, c.added);
        Run(m);
        EXPECT_EQ(m.Left(), 0) << c.name;
        // The sizes must match before the loop indexes `c.damages`, hence an assertion that ends
        // the test here.
        ASSERT_EQ(shown.size(), c.damages.size()) << c.name;
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].damage, c.damages[i]) << c.name << " log " << i;
            // Only the last log may be unmarked; with a single log the condition is false at once,
            // so a lone main hit is not an added one.
            EXPECT_EQ(shown[i].isAdd, i + 1 < shown.size()) << c.name << " log " << i;
        }
        EXPECT_EQ(shown.back().normal, std::vector<AttackResult_S>{AttackResult_S::Hit}) << c.name;
        EXPECT_EQ(std::count(effects.begin(), effects.end(), "outline 0.500000"), 1) << c.name << ": the hero's creature";
        // One more frame goes by before the pool is counted, beyond the one inside `Run`.
        Step();
        EXPECT_EQ(CombatLogMgr::Instance().Taken(), 0u) << c.name << ": every log back in the pool";
    }

    // Two creatures fighting: shown, but no outline.
    CreatureController* fox = Wolf(2);
    effects.clear();
    // Neither side is the hero here, which is the one thing that sets this strike apart from those
    // above.
    Message m = Strike(fox->Guid, wolf->Guid, 10);
    Run(m);
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "outline 0.500000"), 0);
}

// List counts come from the wire and are not to be believed. A count below zero gives an empty
// list, and a count larger than the message ends in an exception of the buffer instead of a read
// past its end.
TEST_F(UnitStateHandlersTest, StrikeCountsNeverReachBeyondTheMessage) {
    SpawnHero();
    CreatureController* wolf = Wolf(1);
    Message negative(Op::SMSG_UNIT_STRIKE);
    // All three counts are negative and no values follow. The strike must still go through with
    // its damage of 5 and leave no byte unread.
    negative.W(kHero, wolf->Guid, uint64_t{0}, uint32_t{0}, uint32_t{0}, uint16_t{0}, uint64_t{5}, uint64_t{0},
               uint64_t{0}, int32_t{-3}, int32_t{-1}, int32_t{-2147483647});
    Run(negative);
    ASSERT_EQ(shown.size(), 1u) << "a negative count reads nothing";
    EXPECT_TRUE(shown[0].normal.empty());
    EXPECT_EQ(negative.Left(), 0);

    Message longCount(Op::SMSG_UNIT_STRIKE);
    // The message promises 2000000000 hit results but carries a single one, the 2. The first read
    // works and the second finds the buffer empty.
    longCount.W(kHero, wolf->Guid, uint64_t{0}, uint32_t{0}, uint32_t{0}, uint16_t{0}, uint64_t{5}, uint64_t{0},
                uint64_t{0}, int32_t{2000000000}, int32_t{2});
    // `HandlePacket` is called directly, because the exception would skip the frame inside `Run`;
    // the `Step` below makes up for it for both failed packets.
    EXPECT_THROW(table.HandlePacket(longCount.Packet()), NetBufferOutOfRange);
    Message lossCount(Op::SMSG_UNIT_LOSE_HP);
    // Here the first list is empty and the second claims 1000000 elements with nothing behind it,
    // so the other list of this opcode is covered too.
    lossCount.W(wolf->Guid, kHero, int64_t{5}, int64_t{0}, int64_t{0}, int32_t{0}, int32_t{1000000});
    EXPECT_THROW(table.HandlePacket(lossCount.Packet()), NetBufferOutOfRange);
    Step();
    EXPECT_EQ(CombatLogMgr::Instance().Taken(), 0u) << "the logs of a failed read go back";
}

// The player is marked when three things hold together: the hero is the attacker, its mode is
// peace, and no solo PK is on. Each further case breaks one of them and expects no mark.
TEST_F(UnitStateHandlersTest, TheHerosStrikeOnAPlayerInPeaceModeIsReported) {
    SpawnHero();
    CastingPlayer* other = Other(2);
    struct Case {
        const char* name;
        ObjGUID attacker, defender;
        ObjectDef::PK_MODE mode;
        bool soloPk;
        bool marked;
    } cases[] = {
        {"the hero striking a player in peace mode", kHero, other->Guid, ObjectDef::PK_MODE::PK_MODE_PEACE, false, true},
        {"not in peace mode", kHero, other->Guid, ObjectDef::PK_MODE::PK_MODE_TEAM, false, false},
        {"in a solo PK", kHero, other->Guid, ObjectDef::PK_MODE::PK_MODE_PEACE, true, false},
        {"a player striking the hero", other->Guid, kHero, ObjectDef::PK_MODE::PK_MODE_PEACE, false, false},
    };
    for (const Case& c : cases) {
        // A fresh state for each case, since the mark set by the first would otherwise still be
        // there in the ones that expect null.
        GameState::NewInstance();
        GameState::Instance().SetDuelTargetGuidAnDInsoloPk(ObjGUID::ObjGUID_NULL, c.soloPk);
        SetHeroPkMode(c.mode);
        Message m = Strike(c.attacker, c.defender, 10);
        Run(m);
        EXPECT_EQ(GameState::Instance().Attackplayer(), c.marked ? static_cast<UnitController*>(other) : nullptr)
            << c.name;
    }
}

// One test for the packets that change life, shield or mana without a strike. In each the unit
// concerned comes first in the message, so the hero is the defender of every log.
TEST_F(UnitStateHandlersTest, LifeLossHealingAndShieldLossLogs) {
    SpawnHero();
    CreatureController* wolf = Wolf(1);
    Message loss(Op::SMSG_UNIT_LOSE_HP);
    // Read from the end: two hit results 2 and 16, then one element result 21. The 2, shown as
    // `Hit` by a strike, is dropped here; 16 comes out as `Reflect` and 21 as `Fire`.
    loss.W(kHero, wolf->Guid, int64_t{40}, int64_t{0}, int64_t{3}, int32_t{2}, int32_t{2}, int32_t{16}, int32_t{1},
           int32_t{21});
    Run(loss);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].normal, std::vector<AttackResult_S>{AttackResult_S::Reflect}) << "only the reflect";
    EXPECT_EQ(shown[0].element, std::vector<AttackResult_S>{AttackResult_S::Fire});
    EXPECT_EQ(shown[0].defender, kHero);

    struct Case {
        const char* name;
        std::function<Message()> message;
        // Holds the result and amount of the single log expected, or nothing when the packet must
        // show no log.
        std::optional<std::pair<AttackResult_C, int64_t>> expected;
    };
    // `kind` is captured by value because the returned function runs long after `treat` has ended.
    // The hero and wolf are reached by reference and live for the whole test.
    auto treat = [&](uint32_t kind) {
        return [&, kind] {
            Message m(Op::SMSG_UNIT_TREAT_HP);
            m.W(kHero, wolf->Guid, int64_t{25}, kind);
            return m;
        };
    };
    // The loss travels as a double and is shown as a whole number, so the cases below probe the
    // conversion. Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    auto shield = [&](double amount) {
        return [&, amount] {
            Message m(Op::SMSG_UNIT_LOSE_SD);
            m.W(kHero, amount);
            return m;
        };
    };
    auto mp = [&] {
        Message m(Op::SMSG_UNIT_TREAT_MP);
        m.W(kHero, wolf->Guid, int64_t{9});
        return m;
    };
    // Amounts that are zero, negative, infinite or not a number show nothing; they must be sorted
    // out before the cast, as converting a double outside the integer's range is undefined in C++.
    Case cases[] = {
        {"health", treat(0), std::pair{AttackResult_C::Health, int64_t{25}}},
        {"agility", treat(1), std::pair{AttackResult_C::AG, int64_t{25}}},
        {"shield", treat(2), std::pair{AttackResult_C::SD, int64_t{25}}},
        {"an unknown kind", treat(3), std::nullopt},
        {"mana", mp, std::pair{AttackResult_C::MP, int64_t{9}}},
        {"shield loss 2.5 to even", shield(2.5), std::pair{AttackResult_C::Resist, int64_t{2}}},
        {"shield loss 3.5 to even", shield(3.5), std::pair{AttackResult_C::Resist, int64_t{4}}},
        {"shield loss 0", shield(0), std::nullopt},
        {"a negative shield loss", shield(-4), std::nullopt},
        {"a shield loss that is no number", shield(std::nan("")), std::nullopt},
        {"an endless shield loss", shield(std::numeric_limits<double>::infinity()), std::nullopt},
    };
    for (Case& c : cases) {
        shown.clear();
        Message m = c.message();
        Run(m);
        // Packets that show nothing must be read to the end as well, the unknown kind included.
        EXPECT_EQ(m.Left(), 0) << c.name;
        ASSERT_EQ(shown.size(), c.expected ? 1u : 0u) << c.name;
        if (!c.expected) continue;
        EXPECT_EQ(shown[0].result, c.expected->first) << c.name;
        EXPECT_EQ(shown[0].damage, c.expected->second) << c.name;
        EXPECT_EQ(shown[0].defender, kHero) << c.name;
    }
}

// The packet ends after the dead unit's identifier, with neither a killer nor a name. The handler
// has to cope with the missing tail and do all it does for a hero's death.
TEST_F(UnitStateHandlersTest, TheHerosDeathWithOnlyItsIdentifier) {
    HeroController* heroController = SpawnHero();
    ASSERT_TRUE(heroController);
    heroController->LoadResPathId(ctrltest::kWolfModel, 1);  // its model holder
    Hero& hero = Hero::Instance();
    // A life above 0 to begin with, so that the drop to 0 is a real change to announce. The
    // killer's name is filled for the same reason: the test must see it emptied.
    hero.SetS64Value(static_cast<uint32_t>(ObjectDef::UNIT64_PROPERTIES::UNIT64_FIELD_HP), 500);
    hero.killerName = "someone";
    std::vector<uint32_t> notified;
    // The handler writes to a local vector, so it is removed again below, before the test goes on
    // to the revival.
    hero.AddAttrEventHandlerOfObj(this, [&](uint32_t index) { notified.push_back(index); });
    MovementComponent* movement = heroController->Movement();
    ASSERT_NE(movement, nullptr);
    movement->SetMoveDis({1, 0, 0}, false);  // walking when it dies, on a find-way
    movement->SwitchMoveMethod(MovementComponent::MOVE_MEHTOD::CHAR_NAV);
    GameState& state = GameState::Instance();
    // Auto combat and auto questing are both switched on, with an anchor position and a quest key,
    // to see that the death clears each of them. `questing` is a local that the state merely
    // points to.
    state.autoCombatState = GameState::AutoCombat;
    state.AutoCombatTargetInst = QuestObjInst{};
    state.m_autoCombatPos = {1, 2, 3};
    QuestPrototype questing;
    state.m_pQuestProto4AutoQuesting = &questing;
    state.m_questUniqueKey4AutoQuesting = 7;
    Message dead(Op::SMSG_UNIT_DEAD);
    dead.W(kHero);
    Run(dead);
    EXPECT_EQ(movement->GetMoveDis(), (plaf::Vector3{0, 0, 0})) << "the movement stops";
    EXPECT_EQ(movement->MoveMethod(), MovementComponent::MOVE_MEHTOD::CHAR_CONTROL) << "and its find-way";
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Type, MPETypes::UNIT_DEAD);
    EXPECT_EQ(events[0].UID, kHero.value);
    // With no killer in the packet the event carries the null identifier instead of leaving the
    // parameter out, so listeners can read parameter 0 either way.
    EXPECT_EQ(events[0].Param<ObjGUID>(0), ObjGUID::ObjGUID_NULL);
    EXPECT_EQ(hero.HP(), 0);
    EXPECT_EQ(notified, std::vector<uint32_t>{1003}) << "the HP of 0 is announced once: the main window's bar redraws";
    EXPECT_EQ(hero.killerName, "");
    EXPECT_TRUE(hero.IsDead());
    EXPECT_EQ(PromptBoxMgr::ExpQueue(), std::deque<std::string>{"killed by "});
    EXPECT_EQ(state.autoCombatState, GameState::None) << "the death stops the auto combat";
    EXPECT_FALSE(state.IsAutoCombat());
    EXPECT_EQ(state.m_autoCombatPos, plaf::Vector3{}) << "and drops its anchor";
    EXPECT_FALSE(state.IsAutoQuest()) << "and auto questing";
    EXPECT_EQ(state.GetQuestUniqueKey4AutoQuesting(), 0u);
    hero.RemoveAllAttrEventHandlerOfObj(this);

    // Revival: the state, the effect on the model, the sound, the idle animation.
    moves.clear();
    // Sent to the hero that has just died, so this part depends on the death above. `moves` was
    // emptied first, so that the "state 1" found below belongs to the revival.
    Message revive(Op::SMSG_UNIT_REVIVE);
    revive.W(kHero);
    Run(revive);
    EXPECT_FALSE(hero.IsDead());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].Type, MPETypes::UNIT_REVIVE);
    EXPECT_EQ(events[1].Param<ObjGUID>(0), kHero);
    const EffectProxy* reviveEffect = effecttest::LastLive("sfx_tongyong_fuhuo");
    ASSERT_NE(reviveEffect, nullptr);
    // The effect hangs on the model object, not on the controller's root, so it moves with the
    // visible body.
    EXPECT_EQ(reviveEffect->GetGameObject()->Parent(), heroController->m_MeshObject.Get());
    EXPECT_NE(std::find(moves.begin(), moves.end(), "state 1"), moves.end());
    bool sounded = false;
    // All sounds played so far are searched, since others may have been started before this one.
    for (const plaf::AudioPlay& play : plaf::Audio::Instance().Plays()) sounded |= play.name == "1023_ui_resurgence";
    EXPECT_TRUE(sounded);
}

// Kills the plain wolf first and the flagged one second. The order matters: time scale and blur
// are checked for being untouched before the second kill changes both.
TEST_F(UnitStateHandlersTest, ACreatureKilledByTheHeroWithTheDeadEffect) {
    plaf::GameObject* cameraObject = plaf::GameObject::Create("Main Camera");
    // The blur is found through the main camera, so the test has to supply one that carries
    // `CameraPreRender`.
    cameraObject->AddComponent<plaf::Camera>()->isMainCamera = true;
    auto* preRender = cameraObject->AddComponent<CameraPreRender>();
    ASSERT_EQ(plaf::Camera::Main(), cameraObject->GetComponent<plaf::Camera>());
    SpawnHero();
    // The killer's place is fixed at the origin, so that both wolves stand away from it and have a
    // direction to be thrown in.
    app->GetLocatableController(kHero)->GetGameObject()->GetTransform().SetPosition({0, 0, 0});
    GameState::Instance().autoCombatState = GameState::AutoCombat;
    GameState::Instance().AutoCombatTargetInst = QuestObjInst{};
    CreatureController* plain = Wolf(1, kPlainWolf, {3, 0, 0});
    CreatureController* marked = Wolf(2, kDeadEffectWolf, {0, 0, 4});
    // Unlike the packet of the hero's death, this one has its full tail: the killer and the
    // killer's name.
    auto kill = [&](CreatureController* c) {
        Message m(Op::SMSG_UNIT_DEAD);
        m.W(c->Guid, kHero, std::string("hero"));
        moves.clear();
        Run(m);
        EXPECT_EQ(m.Left(), 0);
    };
    kill(plain);
    EXPECT_FLOAT_EQ(plaf::FrameDriver::Instance()->TimeScale(), 1.0f) << "no slow motion without the flag";
    EXPECT_EQ(preRender->m_fRadialBlurTime, 0) << "nor a blur";
    EXPECT_EQ(std::count_if(moves.begin(), moves.end(),
                            [](const std::string& m) { return m.find("follows") != std::string::npos; }),
              1)
        << "thrown away from the killer";
    kill(marked);
    EXPECT_FLOAT_EQ(plaf::FrameDriver::Instance()->TimeScale(), 0.2f);
    EXPECT_FLOAT_EQ(preRender->m_fRadialTotalTime, 2) << "a blur of two seconds";
    // The total is 2 seconds and one frame has already gone by inside `Run`, so the remaining time
    // is compared with a bound and not with 2 itself.
    EXPECT_GT(preRender->m_fRadialBlurTime, 1.5f) << "started by the kill";
    EXPECT_TRUE(events.back().Param<ObjGUID>(0) == kHero);
    EXPECT_TRUE(GameState::Instance().IsAutoCombat()) << "a creature's death leaves the auto combat running";
    plaf::GameObject::DestroyImmediate(cameraObject);
}

// The hurt effect of the spell's first cast row on the target's centre, following it (its
// random turn does not count for a following effect).
TEST_F(UnitStateHandlersTest, AHitPlaysTheSpellsHurtEffectOnTheTargetsCentre) {
    SpawnHero();
    CreatureController* wolf = Wolf(1);
    ASSERT_NE(wolf->CenterGO(), nullptr);
    // Sends one hit and returns the live hurt effects. Earlier effects are cleared before the
    // packet, so the count belongs to this hit alone.
    auto hit = [&](ObjGUID target, uint32_t spellId) {
        Message m(Op::SMSG_UNIT_HIT);
        m.W(kHero, target, uint64_t{0}, spellId, uint32_t{0}, uint16_t{0});
        ClearEffects();
        Run(m);
        EXPECT_EQ(m.Left(), 0);
        return effecttest::LiveEffects("fx_hurt");
    };
    const std::vector<EffectProxy*> plays = hit(wolf->Guid, kHurtSpell);
    ASSERT_EQ(plays.size(), 1u);
    // Being a child of the centre with no offset, no turn and unit scale, the effect sits exactly
    // on the target and goes where it goes.
    EXPECT_EQ(plays[0]->GetGameObject()->Parent(), wolf->CenterGO());
    EXPECT_EQ(plays[0]->GetTransform().LocalPosition(), (plaf::Vector3{0, 0, 0}));
    EXPECT_EQ(plays[0]->GetTransform().LocalRotation(), plaf::Quaternion{});
    EXPECT_EQ(plays[0]->GetTransform().LocalScale(), (plaf::Vector3{1, 1, 1}));

    EXPECT_TRUE(hit(wolf->Guid, kNoCastSpell).empty()) << "a first level without a cast row";
    EXPECT_TRUE(hit(wolf->Guid, 999).empty()) << "an unknown spell";
    // The identifier is well formed and of the creature type, but nothing was spawned under it;
    // the packet is still read to its end.
    EXPECT_TRUE(hit(Id(9, 404), kHurtSpell).empty()) << "a target not in the world";
    EXPECT_TRUE(shown.empty()) << "a hit reaches no health component";
}

TEST_F(UnitStateHandlersTest, AResistShowsItsSpellAndHurtEffectOnTheTarget) {
    SpawnHero();
    CreatureController* wolf = Wolf(1);
    Message resist(Op::SMSG_UNIT_RESIST_STATE);
    // The resisting unit comes first and the caster second. The final 3 is the effect index, which
    // has to arrive unchanged in the log's `m_effectId`.
    resist.W(wolf->Guid, kHero, true, uint64_t{0}, kHurtSpell, uint32_t{0}, uint16_t{3});
    Run(resist);
    EXPECT_EQ(resist.Left(), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].result, AttackResult_C::Resist);
    EXPECT_EQ(shown[0].damage, 0);
    EXPECT_EQ(shown[0].defender, wolf->Guid);
    EXPECT_EQ(shown[0].attacker, kHero);
    EXPECT_EQ(shown[0].spellId, kHurtSpell);
    EXPECT_EQ(shown[0].effectId, 3u);
    // This effect comes through the health component's hook, whereas a plain hit puts its effect
    // into the pool without involving that component.
    EXPECT_EQ(hurtEffects, std::vector<std::string>{"fx_hurt"});

    Message unknown(Op::SMSG_UNIT_RESIST_STATE);
    // Same spell, but the target does not exist. The log count stays at 1 and the pool ends up
    // with nothing taken, so the early way out must not keep a log.
    unknown.W(Id(9, 404), kHero, false, uint64_t{0}, kHurtSpell, uint32_t{0}, uint16_t{0});
    Run(unknown);
    EXPECT_EQ(unknown.Left(), 0);
    EXPECT_EQ(shown.size(), 1u);
    Step();
    EXPECT_EQ(CombatLogMgr::Instance().Taken(), 0u);
}

// The hero is not spawned here; its data object alone is enough for the mark, and the event needs
// no more than the identifier.
TEST_F(UnitStateHandlersTest, MarksEventsAndUnknownUnits) {
    CastingPlayer* other = Other(2);
    Message pvp(Op::SMSG_PLAYER_REFRESH_PVP_STATUS);
    pvp.W(other->Guid);
    Run(pvp);
    EXPECT_EQ(Hero::Instance().m_lastPVPTime.count(other->Guid), 1u);

    Message slaughter(Op::SMSG_MODIFY_SLAUGHTERVALUE);
    // The negative value shows that the amount is read and passed on as a signed 64-bit number.
    slaughter.W(other->Guid, int64_t{-12});
    Run(slaughter);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Param<ObjGUID>(0), other->Guid);
    EXPECT_EQ(events[0].Param<int64_t>(1), -12);

    // Unknown units: read, nothing shown, nothing held back from the pool.
    const ObjGUID nobody = Id(9, 77);
    // Carries a hit and an added value, so a handler that took logs for both would have to give
    // both back.
    Message strike = Strike(other->Guid, nobody, 5, {2}, {3});
    Message dead(Op::SMSG_UNIT_DEAD);
    dead.W(nobody, other->Guid, std::string("x"));
    Message heal(Op::SMSG_UNIT_TREAT_HP);
    heal.W(nobody, other->Guid, int64_t{1}, uint32_t{0});
    for (Message* m : {&strike, &dead, &heal}) {
        EXPECT_EQ(Run(*m), SessionHandleStatus::SessionHandleSuccess);
        EXPECT_EQ(m->Left(), 0);
    }
    Step();
    // The one event is still the slaughter value, so the death of an unknown unit raised no
    // `UNIT_DEAD`.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(CombatLogMgr::Instance().Taken(), 0u);
}

// The scripted game server creates three effect objects (one naming "sfx_a" unturned, one
// without a name, one whose name leaves the effects' folder) and hits a wolf; after the client
// reports back, it removes the first object.
TEST_F(UnitStateHandlersTest, ServerPlacedEffectsAndAHitFromTheServerPlayThroughThePool) {
    PresentationModule::Install();
    SpawnHero();
    CreatureController* wolf = Wolf(1, kPlainWolf, {3, 0, 3});
    // This `shown` is an identifier and hides the fixture's vector of logs for the rest of the
    // test.
    const ObjGUID shown = Id(3, 1), nameless = Id(3, 2), unsafe = Id(3, 3);
    // All three objects get the same place and a direction along x. The direction matters for the
    // first one, whose "NoRotation" must keep it from being turned.
    auto create = [](ObjGUID id, const std::string& args) {
        return nlohmann::json{{"step", "effect_object_create"}, {"guid", id.value}, {"effect_args", args},
                              {"position", {12.0, 0.0, 20.0}}, {"direction", {1.0, 0.0, 0.0}}};
    };
    // The same fields and widths as the hit packet in the test above, written as pairs of type and
    // value for the script.
    nlohmann::json hitFields = nlohmann::json::array({nlohmann::json::array({"u64", kHero.value}),
                                                      nlohmann::json::array({"u64", wolf->Guid.value}),
                                                      nlohmann::json::array({"u64", 0}), nlohmann::json::array({"u32", kHurtSpell}),
                                                      nlohmann::json::array({"u32", 0}), nlohmann::json::array({"u16", 0})});
    // Opcode 152 is the hit. Opcode 33 is what `SendLoadMapFinish` sends; other packets before it
    // are ignored. Opcode 63 then removes the first object, and the script waits for the client to
    // close.
    nlohmann::json steps = nlohmann::json::array(
        {{{"step", "expect"}, {"opcode", 9}}, create(shown, "x|sfx_a|NoRotation"), create(nameless, "x"),
         create(unsafe, "x|../../sfx_a"), {{"step", "send"}, {"opcode", 152}, {"fields", hitFields}},
         {{"step", "expect"}, {"opcode", 33}, {"timeout", 30}, {"ignore", "all"}},
         {{"step", "send"}, {"opcode", 63}, {"fields", nlohmann::json::array({nlohmann::json::array({"u64", shown.value})})}},
         {{"step", "wait_close"}}});
    nettest::ScriptedPeer peer(nlohmann::json({{"steps", steps}}).dump());
    nettest::Client client;
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    plaf::LogCapture log;
    client.session->ConnectServer("127.0.0.1", peer.Port());
    // Tells three states apart: -2 means no such object yet, -1 an object without an effect, and
    // other values are handles into the effect pool.
    auto effectOf = [&](ObjGUID id) -> int64_t {
        auto* controller = app->GetController<EffectObjectController>(id);
        return controller ? controller->sfxHandle : -2;
    };
    // The `unsafe` object is the last one sent, so once it exists the two before it do as well.
    // The hit's effect is awaited separately.
    ASSERT_TRUE(client.PumpUntil([&] {
        Step();
        return effectOf(unsafe) != -2 && effecttest::LiveCount("fx_hurt") == 1;
    })) << peer.Output();

    const int64_t id = effectOf(shown);
    ASSERT_TRUE(pool->HasEffect(id));
    const EffectProxy* effect = pool->GetEffectById(id);
    EXPECT_EQ(effect->effectName, "sfx_a");
    EXPECT_EQ(effect->GetTransform().Position(), (plaf::Vector3{12, 0, 20}));
    // An identity rotation in spite of the direction given by the server.
    EXPECT_EQ(effect->GetTransform().Rotation(), plaf::Quaternion{});
    EXPECT_EQ(effectOf(nameless), -1);
    EXPECT_EQ(effectOf(unsafe), -1);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "effect refused: \"../../sfx_a\""), 1u);
    EXPECT_EQ(effecttest::LastLive("fx_hurt")->GetGameObject()->Parent(), wolf->CenterGO());

    // Releases the script, which has been waiting for this packet; up to here the first object
    // could not have been removed.
    client.session->SendLoadMapFinish();
    ASSERT_TRUE(client.PumpUntil([&] {
        Step();
        return !app->GetLocatableController(shown);
    })) << peer.Output();
    EXPECT_FALSE(pool->HasEffect(id)) << "removed with its object";
    // The script ends with a wait for the close, so the session is shut down before `Finish` asks
    // whether every step was met.
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    PresentationModule::Uninstall();
}

} // namespace

} // namespace unitstatehandlerstest
