// The combat records: the two classifications as one table of cases, the record pool, and
// the records that the scripted game server's combat messages make on 127.0.0.1, applied by
// the defenders' health components and given back to the pool a frame later.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/GameStartHooks.h"
#include "combat/records/BuffDataInfo.h"
#include "combat/records/SpellPrototypeView.h"
#include "combat/results/CombatLogMgr.h"
#include "control/PlayerControllerFixture.h"
#include "handlers/UnitStateHandlers.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/Random.h"
#include "world/CombatLog.h"
#include "world/CreatureTestSupport.h"
#include "world/HealthComponent.h"
#include "world/HealthHooks.h"
#include "world/Unit.h"

namespace {

using playertest::CastingPlayer;
using R = AttackResult_S;
using T = BattleTipType;

// Runs combat records through the real pool and health components, but puts recorders where the
// records leave them: the free hook, the number hook and the OnNetDamage event. The tests then
// compare what was applied, freed and shown.
class CombatLogTest : public playertest::PlayerControllerTest {
protected:
    void SetUp() override {
        PlayerControllerTest::SetUp();
        WriteModelBundles();
        ControllerClasses::Register(9, ControllerClassOf<CreatureController>("CreatureController"));
        // A fixed seed, so that whatever the component draws is the same on each run.
        UnitControllerHooks::Get().MakeHealthComponent = [] {
            return std::make_shared<HealthComponent>(std::make_shared<plaf::Random>(7));
        };
        HealthHooks& health = HealthHooks::Get();
        health.FreeCombatLog = [this](const std::shared_ptr<CombatLog>& log) {
            // Read before the record is freed, because freeing clears it. The record is still held
            // by the caller, so the fields can be looked at again afterwards to see that they were
            // reset.
            const int64_t before = log->m_damage;
            CombatLogMgr::Instance().FreeCombatLog(log);
            freed.push_back({before, log->m_damage == 0 && log->m_serverResult_normal.empty() &&
                                         log->m_serverResult_element.empty() && !log->m_isAdd,
                             Frame()});
        };
        // Stands in for the hit-number window and keeps each number as kind and text, so a damage
        // of 350 of kind 1 reads 1:350.
        health.PopBattleTip = [this](UnitController&, BattleTipType type, const std::string& text, bool) {
            tips.push_back(std::to_string(static_cast<int>(type)) + ":" + text);
        };
        // The pool is one object for the whole process; without a reset, its records and its count
        // of taken ones would carry over from test to test.
        CombatLogMgr::Instance().Reset();
        bus.AddEventHandlerOfObj(&applied, [this](const MPEventArgs& e) {
            if (e.Type != MPETypes::OnNetDamage) return;
            const auto& log = e.Param<std::shared_ptr<CombatLog>>(0);
            // Copies the damage now, as the pool sets it to 0 later. The frame is the one noted
            // before the session's update, so that the test can measure how long a record lives
            // after its message.
            applied.push_back({log.get(), log->m_damage, dispatchFrame});
        });
    }
    void TearDown() override {
        // The hooks hold lambdas that point at this fixture, so they are removed before the base
        // class takes the rest down.
        HealthHooks::Get().Clear();
        UnitControllerHooks::Get().MakeHealthComponent = nullptr;
        CombatLogMgr::Instance().Reset();
        PlayerControllerTest::TearDown();
    }
    static int64_t Frame() { return plaf::Time::FrameCount(); }
    CreatureController* Wolf(uint32_t uid) { return creaturetest::SpawnCreature(*app, Id(9, uid), kWolf, {0, 0, 0}); }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        // The base class adds its tables first; this row then gives kWolf the prototype that the
        // spawned creatures are made from.
        PlayerControllerTest::AddTables(layouts, tables, texts);
        tables.push_back({"CharPrototype", {creaturetest::Proto(kWolf, 0, ctrltest::kWolfModel)}});
    }

    struct Applied {
        const CombatLog* log;
        int64_t damage;
        int64_t frame;
    };
    struct Freed {
        int64_t damage;  // before the clear
        bool cleared;
        int64_t frame;
    };
    static constexpr uint32_t kWolf = 40;
    std::vector<Applied> applied;
    std::vector<Freed> freed;
    std::vector<std::string> tips;
    int64_t dispatchFrame = 0;  // the frame in which the session handed over the last messages
};

// Plain numbers compare as usual and are readable in a failure message.
std::vector<int> Kinds(const std::vector<BattleTipType>& kinds) {
    std::vector<int> out;
    for (BattleTipType k : kinds) out.push_back(static_cast<int>(k));
    return out;
}

TEST_F(CombatLogTest, ClassificationFollowsItsStepsInOrder) {
    SpawnHero();
    CreatureController* wolf = Wolf(1);
    CreatureController* sick = Wolf(2);
    CastingPlayer* other = Other(5);
    ASSERT_TRUE(wolf && sick && other);
    // The second wolf carries a poison.
    const SpellLevelEffectView poison{false, false, {}, SpellEffectType::StatePoison};
    // Gives the second wolf a buff whose level effect is StatePoison. The assertion below makes
    // sure that the unit really counts as poisoned before the cases build on it.
    auto buff = std::make_shared<BuffDataInfo>();
    buff->spellID = 3405;
    buff->pLEProto = &poison;
    sick->GetLocatable<Unit>()->AddBuffDataInfo(1, buff, false);
    ASSERT_TRUE(sick->GetLocatable<Unit>()->IsInPoison());
    // w is the healthy wolf, p the poisoned one and o the other player.
    const ObjGUID hero = kHero, w = Id(9, 1), p = Id(9, 2), o = Id(10, 5);
    // kinds is expected from the normal results and elementKinds from the elemental ones. Count
    // alone stands for a list that had no results to classify, while an empty list means that
    // there was something but it is not shown, as for a heal of another unit. Example: Hit and
    // Critical by the hero on the poisoned wolf give BaseDamage, HuixinDamag and then Poison, but
    // Double stands alone even there.
    struct Case {
        const char* name;
        ObjGUID attacker, defender;
        std::vector<R> normal, element;
        bool isAdd;
        AttackResult_C client;
        int64_t damage;
        std::vector<T> kinds, elementKinds;
        std::string text;
        bool critical;
    } cases[] = {
        {"hero hits a wolf", hero, w, {R::Hit}, {}, false, AttackResult_C::None, 120, {T::BaseDamage}, {T::Count}, "120", false},
        {"several kinds for one result list, in step order", hero, w, {R::Critical, R::Lucky, R::Fatal, R::IgnoreDefense, R::Reflect}, {},
         false, AttackResult_C::None, 7, {T::HuixinDamag, T::LuckyDamage, T::ExlDamage, T::OutDefDamage, T::ReflectionDamage}, {T::Count}, "7", false},
        {"an added record names AdditionalDamage per result", hero, w, {R::Hit, R::Lucky}, {}, true, AttackResult_C::None, 5,
         {T::BaseDamage, T::AdditionalDamage, T::LuckyDamage, T::AdditionalDamage}, {T::Count}, "5", false},
        {"Double alone wins and is critical", hero, w, {R::Hit, R::Double}, {}, false, AttackResult_C::None, 9, {T::Double_Damage}, {T::Count}, "9", true},
        {"Double with Miss is not critical", o, hero, {R::Miss, R::Double}, {}, false, AttackResult_C::None, 9, {T::Double_Damage}, {T::Count}, "Miss", false},
        {"Miss on the hero", w, hero, {R::Miss}, {}, false, AttackResult_C::None, 0, {T::Miss}, {T::Count}, "Miss", false},
        {"Hit on the hero", w, hero, {R::Hit}, {R::Hit}, false, AttackResult_C::None, 30, {T::FromEnemyDamage},
         {T::BaseDamage, T::FromEnemyDamage}, "30", false},
        {"Miss on another unit shows nothing", o, w, {R::Miss}, {}, false, AttackResult_C::None, 0, {}, {T::Count}, "Miss", false},
        {"a hit between two others shows nothing", o, w, {R::Hit}, {}, false, AttackResult_C::None, 4, {}, {T::Count}, "4", false},
        {"an empty list is Count", o, w, {}, {}, false, AttackResult_C::None, 8, {T::Count}, {T::Count}, "8", false},
        {"a creature's elemental damage counts as from the enemy", w, o, {}, {R::Fire}, false, AttackResult_C::None, 0, {T::Count},
         {T::FromEnemyDamage}, "", false},
        {"a heal of the hero", o, hero, {}, {}, false, AttackResult_C::Health, 120, {T::RecoverHp}, {T::Count}, "120", false},
        {"a heal of another unit shows nothing", hero, o, {}, {}, false, AttackResult_C::Health, 120, {}, {T::Count}, "120", false},
        {"SD, AG and MP of the hero", o, hero, {}, {}, false, AttackResult_C::SD, 3, {T::RecoverSD}, {T::Count}, "3", false},
        {"a poisoned unit's empty list adds Poison", o, p, {}, {}, false, AttackResult_C::None, 8, {T::Count, T::Poison}, {T::Count}, "8", false},
        {"a Miss on a poisoned unit shows Poison", o, p, {R::Miss}, {}, false, AttackResult_C::None, 0, {T::Poison}, {T::Count}, "Miss", false},
        {"the hero's hit on a poisoned unit ends with Poison", hero, p, {R::Hit, R::Critical}, {}, false, AttackResult_C::None, 60,
         {T::BaseDamage, T::HuixinDamag, T::Poison}, {T::Count}, "60", false},
        {"Double on a poisoned unit stays alone", hero, p, {R::Double}, {}, false, AttackResult_C::None, 9, {T::Double_Damage}, {T::Count}, "9", true},
        {"a heal of a poisoned unit adds no Poison", hero, p, {}, {}, false, AttackResult_C::Health, 5, {}, {T::Count}, "5", false},
        {"a resist shows its cost for anyone", o, w, {}, {}, false, AttackResult_C::Resist, 0, {T::CostSD_Damage}, {T::Count}, "", false},
    };
    for (const Case& c : cases) {
        // A new record for each case, because the results are added to lists and would otherwise
        // pile up.
        CombatLog log;
        log.SetData(c.attacker, c.defender, 0, 0, c.damage, 0);
        for (R r : c.normal) log.AddServerResult_Normal(r);
        for (R r : c.element) log.AddServerResult_Element(r);
        log.m_isAdd = c.isAdd;
        log.m_clientRestult = c.client;
        // The order of these two calls matters. Both leave their answer in battleTipTypes, so
        // after the elemental call the buffer no longer holds the normal kinds, which is what the
        // third check expects.
        EXPECT_EQ(Kinds(log.GetBestBattleType()), Kinds(c.kinds)) << c.name;
        EXPECT_EQ(Kinds(log.GetBestElementAttackType()), Kinds(c.elementKinds)) << c.name;
        EXPECT_EQ(Kinds(log.battleTipTypes), Kinds(c.elementKinds)) << c.name << ": the last result stays in the buffer";
        EXPECT_EQ(log.GetDamageResultString(), c.text) << c.name;
        EXPECT_EQ(log.IsCritial_Normal(), c.critical) << c.name;
    }
}

TEST_F(CombatLogTest, PoolStartsWithFiftyHandsOutTheOldestAndTakesAnyRecordBack) {
    CombatLogMgr& pool = CombatLogMgr::Instance();
    RunHook(GameStartHooks::Get().InitCombatLogQueue);  // empty here: the pool itself
    pool.InitCombatLogQueue();
    EXPECT_EQ(pool.PoolSize(), 50u);
    std::shared_ptr<CombatLog> first = pool.GetCombatLog();
    std::shared_ptr<CombatLog> second = pool.GetCombatLog();
    pool.FreeCombatLog(first);
    // Two of the 50 were taken and one came back to the end of the queue, which leaves 49 with
    // first as the last. Taking 48 clears everything in front of it.
    for (size_t i = 0; i < 48; ++i) pool.GetCombatLog();
    EXPECT_EQ(pool.GetCombatLog(), first) << "first in, first out";
    EXPECT_EQ(pool.PoolSize(), 0u);
    EXPECT_NE(pool.GetCombatLog(), nullptr) << "an empty pool makes a record";

    // Built directly and never taken from the pool. Fields of several sorts are filled so that the
    // checks below can see each of them being cleared.
    auto outside = std::make_shared<CombatLog>(AttackResult_C::Health, 40, kHero, kHero);
    outside->AddServerResult_Normal(R::Hit);
    outside->AddCollateraldamage(3);
    outside->m_isAdd = true;
    outside->SetSpell(7, 2);
    pool.FreeCombatLog(outside);
    EXPECT_EQ(pool.PoolSize(), 1u);
    EXPECT_EQ(outside->m_damage, 0);
    EXPECT_EQ(outside->m_spellId, 0u);
    EXPECT_EQ(outside->m_effectId, 0);
    EXPECT_TRUE(outside->m_serverResult_normal.empty() && outside->m_collateral.empty());
    EXPECT_FALSE(outside->m_isAdd);
    EXPECT_EQ(outside->m_clientRestult, AttackResult_C::None);
    EXPECT_EQ(outside->m_defender, kHero) << "the identifiers stay";
    (void)second;
}

// Heals and shield results are shown on records made outside the pool and then given back:
// the pool keeps no more free records than its bound, and still serves the same records.
TEST_F(CombatLogTest, PoolStaysBoundedUnderRecordsMadeOutsideIt) {
    CombatLogMgr& pool = CombatLogMgr::Instance();
    pool.InitCombatLogQueue();
    std::vector<std::shared_ptr<CombatLog>> outside;
    // Three times the bound, so the limit is reached whatever its value, and it is checked after
    // each record and not just at the end. The vector keeps the records alive, so that one the
    // pool did not keep can still be examined.
    for (size_t i = 0; i < 3 * CombatLogMgr::kMaxFreeRecords; ++i) {
        outside.push_back(std::make_shared<CombatLog>(AttackResult_C::Health, 40, kHero, kHero));
        pool.FreeCombatLog(outside.back());
        EXPECT_LE(pool.PoolSize(), CombatLogMgr::kMaxFreeRecords);
    }
    EXPECT_EQ(pool.PoolSize(), CombatLogMgr::kMaxFreeRecords);
    EXPECT_EQ(outside.back()->m_damage, 0) << "a record let go is still cleared";

    std::shared_ptr<CombatLog> taken = pool.GetCombatLog();
    // Exactly 1, although many foreign records were given back before: those were never taken and
    // must not disturb the count.
    EXPECT_EQ(pool.Taken(), 1u);
    pool.FreeCombatLog(taken);
    EXPECT_EQ(pool.Taken(), 0u);
    EXPECT_EQ(pool.PoolSize(), CombatLogMgr::kMaxFreeRecords) << "a record of the pool comes back";
    // The returned record waits at the end, behind the other kMaxFreeRecords - 1. Once these are
    // out, it has to be the next.
    for (size_t i = 1; i < CombatLogMgr::kMaxFreeRecords; ++i) pool.GetCombatLog();
    EXPECT_EQ(pool.GetCombatLog(), taken) << "first in, first out";
}

// The last message of the peer's script, which no handler of these tests reads: the test's
// own handler of it (MarkTheEnd) tells that every message before it has been handled.
constexpr GAME_OPCODE kEndMarker = GAME_OPCODE::SMSG_SPIDERHATACH_STOP;

// The peer's script: after the login, each message as its fields, then the end marker and the
// end.
std::string Script(const std::vector<std::pair<int, std::string>>& messages) {
    std::ostringstream out;
    out << R"({"record": "frames.jsonl", "steps": [{"step": "expect", "opcode": 9})";
    for (const auto& [opcode, fields] : messages)
        out << R"(, {"step": "send", "opcode": )" << opcode << R"(, "fields": [)" << fields << "]}";
    out << R"(, {"step": "send", "opcode": )" << static_cast<int>(kEndMarker) << R"(, "fields": [["u32", 0]]})";
    // The peer ends its script when the connection closes, which is why the tests shut the session
    // down before they call Finish.
    out << R"(, {"step": "wait_close"}]})";
    return out.str();
}

// The flag is captured by reference, so it must stay alive while the session hands out messages.
// The marker's content is not read; its arrival is enough, since messages on one connection keep
// their order.
void MarkTheEnd(GameSession& session, bool& ended) {
    session.Handlers().Register(kEndMarker, [&ended](NetPacketPtr&) {
        ended = true;
        return SessionHandleStatus::SessionHandleSuccess;
    });
}

// Written as a decimal u64, the form in which the script takes an identifier.
std::string Guid(ObjGUID g) { return "[\"u64\", " + std::to_string(g.value) + "]"; }

TEST_F(CombatLogTest, TheServersMessagesOnLoopbackBecomeAppliedAndFreedRecords) {
    SpawnHero();
    Hero::Instance().SetS64Value(static_cast<uint32_t>(ObjectDef::UNIT64_PROPERTIES::UNIT64_FIELD_HP), 1000);
    ASSERT_NE(Wolf(1), nullptr);
    const ObjGUID wolf = Id(9, 1);
    // A strike of 500 with one result (2), no elemental results and two added parts, 100 and 50.
    // The records carry 100, then 150 as the sum so far, then the remaining 500 - 150 = 350.
    const std::string strike = Guid(kHero) + ", " + Guid(wolf) +
                               R"(, ["u64", 0], ["u32", 0], ["u32", 0], ["u16", 0], ["u64", 500], ["u64", 0], ["u64", 0],)"
                               R"( ["i32", 1], ["i32", 2], ["i32", 0], ["i32", 2], ["i32", 100], ["i32", 50])";
    // A loss of 60 with two results, 2 and 16, and no elemental ones.
    const std::string loseHp = Guid(kHero) + ", " + Guid(wolf) +
                               R"(, ["i64", 60], ["i64", 0], ["i64", 0], ["i32", 2], ["i32", 2], ["i32", 16], ["i32", 0])";
    // The amounts arrive as doubles and are rounded with halves going to the even number: 2.5
    // becomes 2 and 3.5 becomes 4. An amount of 0 makes no record.
    auto sd = [&](double amount) { return Guid(kHero) + ", [\"f64\", " + std::to_string(amount) + "]"; };
    const std::string heal = Guid(kHero) + ", " + Guid(wolf) + R"(, ["i64", 70], ["u32", 3])";
    nettest::ScriptedPeer peer(Script({{153, strike}, {155, loseHp}, {855, sd(2.5)}, {855, sd(3.5)}, {855, sd(0)},
                                       {156, heal}}));
    GameSession session;
    session.loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
    // The handlers and the end marker are registered before the connection is opened, so no
    // message can arrive without its handler.
    UnitStateHandlers::Register(session.Handlers());
    bool ended = false;
    MarkTheEnd(session, ended);
    session.ConnectServer("127.0.0.1", peer.Port());
    // Runs the session and one frame per round, for at most 3000 rounds with a 2 ms pause, so a
    // lost message fails the test instead of hanging it. The frame is noted first, because Step
    // moves the counter on.
    auto until = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            dispatchFrame = Frame();
            session.Update();
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    };
    // Every message handled, the last records freed.
    ASSERT_TRUE(until([&] { return ended && freed.size() >= applied.size(); })) << peer.Output();
    // A few more frames give a record that is freed twice the time to show up in the size check
    // below.
    Step(3);

    std::vector<int64_t> damages;
    for (const Applied& a : applied) damages.push_back(a.damage);
    EXPECT_EQ(damages, (std::vector<int64_t>{100, 150, 350, 60, 2, 4})) << "added parts first, then the rest";
    // Stops the test on different sizes, since the loop uses one index for both lists.
    ASSERT_EQ(freed.size(), applied.size());
    for (size_t i = 0; i < freed.size(); ++i) {
        EXPECT_EQ(freed[i].damage, damages[i]) << "freed in the order applied";
        EXPECT_EQ(freed[i].frame, applied[i].frame + 1) << "one frame after it was applied";
        EXPECT_TRUE(freed[i].cleared);
    }
    // Each record that the messages took from the pool has come back to it.
    EXPECT_EQ(CombatLogMgr::Instance().Taken(), 0u);
    EXPECT_EQ(tips, (std::vector<std::string>{"1:350", "6:60", "7:2", "7:4"}))
        << "the added records carry no results, so no number; the loss keeps only Reflect; SD of 0 and "
           "the heal of kind 3 show nothing";
    session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(CombatLogTest, TheHerosStrikeOnAPlayerInPeaceModeIsReportedOverLoopback) {
    SpawnHero();
    CastingPlayer* other = Other(5);
    ASSERT_NE(other, nullptr);
    // Peace mode is set before the strike arrives, since the test is about what the hero's own hit
    // on another player reports in that mode.
    Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_PK_MODE),
                                 static_cast<int32_t>(ObjectDef::PK_MODE::PK_MODE_PEACE));
    // The same layout as a strike on a wolf, but the last count is 0. Without added parts the
    // damage of 40 stays in one record, hence the single applied entry below.
    const std::string strike = Guid(kHero) + ", " + Guid(other->Guid) +
                               R"(, ["u64", 0], ["u32", 0], ["u32", 0], ["u16", 0], ["u64", 40], ["u64", 0], ["u64", 0],)"
                               R"( ["i32", 1], ["i32", 2], ["i32", 0], ["i32", 0])";
    nettest::ScriptedPeer peer(Script({{153, strike}}));
    GameSession session;
    session.loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
    UnitStateHandlers::Register(session.Handlers());
    bool ended = false;
    MarkTheEnd(session, ended);
    session.ConnectServer("127.0.0.1", peer.Port());
    // Goes on until the marker has been handled and the record applied, with the same limit of
    // 3000 rounds. dispatchFrame is left alone, because no frames are compared here.
    for (int i = 0; i < 3000 && (!ended || applied.empty()); ++i) {
        session.Update();
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(applied.size(), 1u) << peer.Output();
    // Compares with the very controller that was struck, so reporting some other player would fail
    // as well.
    EXPECT_EQ(GameState::Instance().Attackplayer(), other) << "the struck player is reported";
    EXPECT_TRUE(GameState::Instance().isAttacked);
    session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace
