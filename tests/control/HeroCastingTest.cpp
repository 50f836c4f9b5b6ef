// The hero's casts against the game server on 127.0.0.1: the client's refusals in order and
// the turn, the serial numbers and the 165 layout, the charge end (754) of a held spell, the
// sit and run-state toggles (167), and the cast-stopped listeners.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "control/HeroOnPeer.h"
#include "data/ObjectProperties.h"
#include "data/ports/PromptPort.h"
#include "platform/Time.h"
#include "scene/MapState.h"
#include "world/Hero.h"

namespace herocastingtest {

namespace {

constexpr uint32_t kMountOnly = 301, kStrike = 303, kExclusive = 304, kCharge = 305, kSit = 50102, kRun = 50118;
constexpr uint32_t kPlayerFieldFlags = static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_FLAGS);

class HeroCastingTest : public controltest::HeroOnPeerTest {
protected:
    // The names in braces switch on flags of the row. The charged spell has a single stage of 1500
    // ms, the 1.5 s cap that the charge tests rely on.
    std::vector<Json> SpellRows() const override {
        return {SpellRow(kMountOnly, {"isMountCastable"}), SpellRow(kStrike), SpellRow(kExclusive, {"isExclusive"}),
                SpellRow(kCharge, {}, 2, {1500}), SpellRow(kSit), SpellRow(kRun)};
    }
    void SetUp() override {
        HeroOnPeerTest::SetUp();
        if (HasFatalFailure()) return;
        // A new map state drops the casting serial and spell instance left by an earlier test; a
        // leftover serial would make CastSpell refuse.
        MapState::NewInstance();
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
    }
    void TearDown() override {
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        HeroOnPeerTest::TearDown();
    }
    static const SpellPrototype& Spell(uint32_t id) { return *SpellMgr::Instance().GetSpellPrototype(id); }
    // Writes straight into the prototype that SpellMgr hands out, so a change lasts until it is
    // undone; a test that sets a flag sets it back itself.
    static SpellPrototype& Mutable(uint32_t id) { return const_cast<SpellPrototype&>(Spell(id)); }
    // The decoded frames of one opcode the peer received so far.
    std::vector<Json> Frames(int opcode) {
        EXPECT_TRUE(server.Settle(0.15)) << peer.Output();
        std::vector<Json> out;
        for (const std::string& line : peer.ReadLines("frames.jsonl")) {
            Json frame = Json::parse(line, nullptr, false);
            if (frame.is_object() && frame.value("opcode", 0) == opcode) out.push_back(frame);
        }
        return out;
    }
    std::vector<std::string> prompts;
};

TEST_F(HeroCastingTest, RefusalsComeInOrderAndTheTurnComesBeforeTheCastingTest) {
    hero->SetPositionReal({0, 0, 0});
    hero->SetDirectionReal({0, 0, 1});
    unitctrl::TestUnitController* wolf = Creature(2, {5, 0, 0});
    ASSERT_NE(wolf, nullptr);
    wolf->SetPositionReal({5, 0, 0});

    // CastSpell returns the serial number of the cast, or 0 when the client refuses it.
    EXPECT_EQ(hero->CastSpell(Spell(kMountOnly), nullptr), 0u) << "a mount spell while on foot";
    EXPECT_EQ(prompts.size(), 1u) << "with its prompt";
    Mutable(kMountOnly).isTouchSpell = true;
    EXPECT_EQ(hero->CastSpell(Spell(kMountOnly), nullptr), 0u);
    EXPECT_EQ(prompts.size(), 1u) << "a touch spell is refused without the prompt";
    Mutable(kMountOnly).isTouchSpell = false;

    wolf->unit().SetIsDead(true);
    EXPECT_EQ(hero->CastSpell(Spell(kStrike), wolf), 0u) << "a dead target the spell may not hit";
    // The direction still points along z, so the dead-target check comes before the turn.
    EXPECT_NEAR(hero->DirectionReal().z, 1, 1e-5) << "refused before the turn";
    wolf->unit().SetIsDead(false);

    // Any serial other than 0 counts as a cast in progress. The wolf is at x 5 and the hero at the
    // origin, so the turn that still takes place makes the direction (1, 0, 0).
    MapState::Instance().SetFgSpellSNCasting(40);
    EXPECT_EQ(hero->CastSpell(Spell(kStrike), wolf), 0u) << "already casting";
    EXPECT_NEAR(hero->DirectionReal().x, 1, 1e-5) << "but turned to the target";
    MapState::Instance().SetFgSpellSNCasting(0);

    // A target straight above leaves the direction.
    hero->SetDirectionReal({0, 0, 1});
    wolf->SetPositionReal({0, 6, 0});
    // The first accepted cast gets serial 1, which shows that the refusals above used up no
    // numbers.
    EXPECT_EQ(hero->CastSpell(Spell(kStrike), wolf), 1u);
    EXPECT_NEAR(hero->DirectionReal().z, 1, 1e-5);

    Hero::Instance().SetS32Value(kPlayerFieldFlags, static_cast<int32_t>(ObjectDef::PLAYER_FLAG::IS_RIDE_MOUNT));
    EXPECT_EQ(hero->CastSpell(Spell(kMountOnly), nullptr, plaf::Vector3{1, 2, 3}), 2u) << "riding: it goes";
    Hero::Instance().SetS32Value(kPlayerFieldFlags, 0);
    Hero::Instance().SetIsDead(true);
    EXPECT_EQ(hero->CastSpell(Spell(kStrike), nullptr), 0u) << "a dead hero";
    Hero::Instance().SetIsDead(false);

    const std::vector<Json> casts = Frames(165);
    ASSERT_EQ(casts.size(), 2u) << "refused casts send nothing";
    EXPECT_EQ(casts[0].value("len", 0), 68);
    const Json first = casts[0]["decoded"], second = casts[1]["decoded"];
    EXPECT_EQ(first.value("spell_id", 0u), kStrike);
    EXPECT_EQ(first.value("spell_sn", 0u), 1u);
    EXPECT_EQ(first.value("target", uint64_t{0}), wolf->Guid.value);
    // With no point given, the target position is filled with the largest float and the direction
    // with zeros. The fallback values passed to value() differ from the expected ones, so a
    // missing field fails the test.
    for (const char* axis : {"tgt_x", "tgt_y", "tgt_z"}) EXPECT_FLOAT_EQ(first.value(axis, 0.0f), 3.4028235e38f) << axis;
    for (const char* axis : {"dir_x", "dir_y", "dir_z"}) EXPECT_EQ(first.value(axis, 1.0f), 0.0f) << axis;
    EXPECT_EQ(second.value("spell_sn", 0u), 2u);
    EXPECT_EQ(second.value("target", uint64_t{1}), 0u);
    EXPECT_EQ(second.value("tgt_y", 0.0f), 2.0f);
}

TEST_F(HeroCastingTest, AnExclusiveCastMarksTheMapUntilItsAnswerAndTheIdOverloadSkipsUnknownIds) {
    // An exclusive cast leaves its own serial, 1, in the map state. Until that is set back to 0,
    // which the test does in place of the server's answer, further casts are refused.
    const uint32_t serial = hero->CastSpell(Spell(kExclusive), nullptr);
    ASSERT_EQ(serial, 1u);
    EXPECT_EQ(MapState::Instance().getSpellSNCasting(), 1u);
    EXPECT_TRUE(hero->IsCastingSpell(false));
    EXPECT_EQ(hero->CastSpell(Spell(kStrike), nullptr), 0u) << "the exclusive cast is still waiting";
    MapState::Instance().SetFgSpellSNCasting(0);
    hero->CastSpell(999999, nullptr);  // no prototype: nothing
    hero->CastSpell(kStrike, nullptr);
    // Four calls were made, but neither the refused one nor the unknown id took a serial, so the
    // seed stands at 2.
    EXPECT_EQ(hero->m_SpellSNSeed, 2u);
    EXPECT_EQ(Frames(165).size(), 2u);
}

TEST_F(HeroCastingTest, AReleaseBeforeTheStageSendsTheChargeEndAsSoonAsTheChargeStarts) {
    // Sets the duration lock by hand, so that the test can see the charge end lift it.
    Hero::Instance().AddCantMoveFlag(Unit::IsDuration);
    hero->CancelEndCharge();       // press
    // There is no spell instance to name yet, so the release is remembered and nothing is sent.
    // StartSpellCharge finds the remembered release once the stage message has supplied the
    // instance id, and ends the charge at once.
    hero->ForceEndSpellCharge();   // release before the stage message
    EXPECT_TRUE(Frames(754).empty());
    MapState::Instance().SyncFgSpellCasting(0xABCDEF, SpellStageType::Chant);
    hero->StartSpellCharge(Spell(kCharge));
    EXPECT_FALSE(hero->ChargeSpell().IsCharging()) << "ended at once";
    std::vector<Json> ends = Frames(754);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["decoded"].value("spell_inst_guid", uint64_t{0}), 0xABCDEFu);
    EXPECT_LT(ends[0]["decoded"].value("charge_ms", uint64_t{999}), 200u) << "held near 0";
    EXPECT_FALSE(Hero::Instance().IsOutOfMove()) << "the duration lock is lifted";

    // Without a spell instance the end waits; a spell that is not charged starts nothing.
    MapState::Instance().SyncFgSpellCasting(0, SpellStageType::Stop);
    hero->StartSpellCharge(Spell(kStrike));
    EXPECT_FALSE(hero->ChargeSpell().IsCharging());
    hero->StartSpellCharge(Spell(kCharge));
    hero->ForceEndSpellCharge();
    EXPECT_TRUE(hero->ChargeSpell().IsCharging()) << "held back";
    // The count covers the whole test, so 1 means that the release without an instance added no
    // message.
    EXPECT_EQ(Frames(754).size(), 1u);
}

// The start time is moved back by hand instead of waiting: 4 s ago is cut to the stage's 1.5 s,
// while 0.5 s ago is returned as it is. The second check has a tolerance because the real clock
// runs on between the two reads.
TEST_F(HeroCastingTest, AHeldTimeIsCappedAtTheFirstStage) {
    HeroController::CurChargeSpell charge;
    charge.SetToSpell(Spell(kCharge), 1);
    charge.m_chargeStartTime = static_cast<float>(plaf::Time::RealtimeSinceStartup()) - 4;
    EXPECT_FLOAT_EQ(charge.m_chargeTotalTime(), 1.5f);
    charge.m_chargeStartTime = static_cast<float>(plaf::Time::RealtimeSinceStartup()) - 0.5f;
    EXPECT_NEAR(charge.m_chargeTotalTime(), 0.5f, 0.05f);
}

// One stop carries both a serial and an instance id, and the listeners of both kinds run, the
// serial ones first and in the order they were added. The second identical stop adds no calls,
// since listeners are dropped once they have run.
TEST_F(HeroCastingTest, ListenersUnderBothKeysOfOneStopRunOnceEach) {
    std::vector<std::string> calls;
    auto note = [&](const std::string& name) {
        return [&calls, name](bool isCanceled, SpellInterruptBy by) {
            calls.push_back(name + (isCanceled ? " canceled " : " ended ") + std::to_string(static_cast<int>(by)));
        };
    };
    hero->AddSpellCastStoped4SpellSN(note("sn a"), 7);
    hero->AddSpellCastStoped4SpellSN(note("sn b"), 7);
    hero->AddSpellCastStoped4SpellInstGuid(note("inst"), 7);  // the same number, the other kind
    hero->OnSpellCastStoped(7, 7, false, SpellInterruptBy::Move);
    hero->OnSpellCastStoped(7, 7, false, SpellInterruptBy::Move);
    EXPECT_EQ(calls, (std::vector<std::string>{"sn a ended 1", "sn b ended 1", "inst ended 1"}));

    calls.clear();
    hero->AddSpellCastStoped4SpellSN(note("dropped"), 8);
    hero->ClearSpellCastStopeds();
    hero->OnSpellCastStoped(8, 0, true, SpellInterruptBy::None);
    EXPECT_TRUE(calls.empty());
}

TEST_F(HeroCastingTest, SitAndRunStateToggles) {
    Hero& me = Hero::Instance();
    // A sit instance other than 0 means the hero is sitting, so the toggle sends an interrupt
    // (167) for instance 61 instead of a cast.
    me.SetSitSpellInstGuid(61);
    EXPECT_TRUE(hero->CastSitSpell()) << "sitting: stands up";
    me.SetSitSpellInstGuid(0);
    EXPECT_FALSE(hero->CastSitSpell()) << "no sit button shown";
    EXPECT_FALSE(hero->CastSitSpellAuto());

    // The run toggle works by the same rule: with instance 0 it casts kRun, and with 62 it
    // interrupts that instance.
    me.SetRunStateSpellInstGuid(0);
    hero->CastRunStateSpell();
    me.SetRunStateSpellInstGuid(62);
    hero->CastRunStateSpell();

    me.SetSitSpellInstGuid(63);
    // This clears the sit instance locally and sends nothing, which is why 63 is missing from the
    // interrupts below.
    hero->FristEnterSitstateClean();
    EXPECT_EQ(me.SitSpellInstGuid(), 0u);

    const std::vector<Json> interrupts = Frames(167);
    ASSERT_EQ(interrupts.size(), 2u);
    EXPECT_EQ(interrupts[0]["decoded"].value("spell_inst", uint64_t{0}), 61u);
    EXPECT_EQ(interrupts[1]["decoded"].value("spell_inst", uint64_t{0}), 62u);
    const std::vector<Json> casts = Frames(165);
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts[0]["decoded"].value("spell_id", 0u), kRun);
}

TEST_F(HeroCastingTest, TheScriptedServerReadsTheCastsAndAHeldChargeEndCappedAtItsStage) {
    // A second session for the scripted exchange; the fixture's recording peer sees nothing.
    nettest::ScriptedPeer scripted(nettest::ReadPeerScript("hero_casts.json"));
    GameSession session2;
    session2.loginIdentity = [] { return LoginIdentity{1, 5, 77, "token"}; };
    session2.ConnectServer("127.0.0.1", scripted.Port());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Connecting needs the session and the frames to be driven from here. The 10 s deadline turns
    // a server that does not answer into a failed assertion instead of an endless loop.
    while (!session2.IsRunning() && std::chrono::steady_clock::now() < deadline) {
        session2.Update();
        Step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(session2.IsRunning()) << scripted.Output();

    EXPECT_EQ(hero->CastSpell(Spell(kStrike), nullptr), 1u);
    EXPECT_EQ(hero->CastSpell(Spell(kCharge), nullptr, plaf::Vector3{1, 2, 3}), 2u);
    // The instance id has to be known before the release, or the charge end would be held back and
    // the script would not see it.
    MapState::Instance().SyncFgSpellCasting(4242, SpellStageType::Chant);
    hero->StartSpellCharge(Spell(kCharge));
    ASSERT_TRUE(hero->ChargeSpell().IsCharging());
    Step(4.0);  // held 4 s, the first stage lasts 1.5 s
    hero->ForceEndSpellCharge();
    EXPECT_FALSE(hero->ChargeSpell().IsCharging());
    // About 100 ms of updates give the queued frames time to leave before the session is shut
    // down.
    for (int i = 0; i < 50; ++i) {
        session2.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    session2.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    // Finish reports whether the scripted exchange went through, so the contents of the casts and
    // of the charge end are judged by the script.
    EXPECT_TRUE(scripted.Finish()) << scripted.Output();
}

} // namespace

} // namespace herocastingtest
