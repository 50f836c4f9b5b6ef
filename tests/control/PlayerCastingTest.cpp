// Spell presses of the local player: the target choice and range rule, the prompts, the chant
// cancel, the combo table of a press during a cast (its turn sent as 39 to the game-server
// peer), the spell choice of team-leader follow, the point correction against walls and the
// road, and the spell hint's set-up, aim, colours and per-frame placement.
#include <chrono>
#include <thread>

#include "app/MPEventArgs.h"
#include "combat/model/SpellModelEnums.h"
#include "combat/model/SpellSync.h"
#include "control/RecordedSession.h"
#include "control/TargetingFixture.h"
#include "control/TouchInput.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include <nlohmann/json.hpp>
#include "platform/JsonParse.h"
#include "platform/Layers.h"
#include "platform/Physics.h"
#include "presentation/EffectPoolSupport.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectProxy.h"

namespace targettest {
namespace {

using V = plaf::Vector3;

constexpr uint32_t kStrike = 101;    // enemies, cast distance 10
constexpr uint32_t kCombo = 102;
constexpr uint32_t kPassive = 103;
constexpr uint32_t kFree = 104;      // target may be null
constexpr uint32_t kGround = 105;    // target may be null; a point spell (POS2)
constexpr uint32_t kDirOne = 106;    // direction hint, one entry
constexpr uint32_t kDirTwo = 107;    // direction hint and range circle
constexpr uint32_t kDirBad = 108;    // a first entry of three fields
constexpr uint32_t kNoHint = 109;    // no hint kind, target may be null
constexpr uint32_t kSlot = 201;      // slots 1 to 4: 201 to 204, 50 mana each

class PlayerCasting : public TargetingTest {
protected:
    // Each row gives an id and its flags, then for some spells cast distances, the hint kind, the
    // hint range and the hint text. The rows stay in step with the id constants above, because
    // SetUp learns each spell listed here and every test presses them by id.
    std::vector<TestSpell> Spells() const override {
        std::vector<TestSpell> spells = {
            {kStrike, {}, 2, 10},
            {kCombo, {"isCombo"}},
            {kPassive, {"isPassive"}},
            {kFree, {"isTargetNullable"}},
            {kGround, {"isTargetNullable"}},
            {kDirOne, {}, 0, 0, 1, 8, "sfx_dir|1|1|1"},
            {kDirTwo, {}, 0, 0, 1, 8, "sfx_dir|1|1|1&sfx_circle|8|1|8"},
            {kDirBad, {}, 0, 0, 1, 8, "sfx_dir|1|1&sfx_circle|8|1|8"},
            {kNoHint, {"isTargetNullable"}, 0, 0, 0, 8, "sfx_dir|1|1|1"},
        };
        for (uint32_t i = 0; i < 4; ++i) spells.push_back({kSlot + i, {"isTargetNullable"}});
        return spells;
    }
    // JoinSpells comes before the calls to Mutable, which look prototypes up by id and change them
    // in place. The connection is opened last, and a fatal assertion in here skips the test body
    // while TearDown still runs.
    void SetUp() override {
        TargetingTest::SetUp();
        JoinSpells();
        Mutable(kGround).spellType = static_cast<uint32_t>(SpellCastType::SPELL_CAST_TYPE_POS2);
        for (uint32_t i = 0; i < 4; ++i) Mutable(kSlot + i).MPCost = 50;
        for (const TestSpell& s : Spells()) Learn(s.id);
        Aim(GameSetting::AttackAim::Monster);
        // The hero starts out facing +z, so a later turn towards +x shows up in the direction.
        me->SetDirection(V{0, 0, 1}, true);
        animation = dynamic_cast<ChantingAnimation*>(me->GetAnimationComponent());
        ASSERT_NE(animation, nullptr);
        Connect();
    }
    // Strips the const from the prototype that SpellMgr hands out, so the code under test reads
    // the changed values. The id must be one the tables hold, since the pointer is dereferenced
    // without a check.
    static SpellPrototype& Mutable(uint32_t id) {
        return const_cast<SpellPrototype&>(*SpellMgr::Instance().GetSpellPrototype(id));
    }
    // The casts the hero sent (165), in order, as the recording peer received them.
    std::vector<uint32_t> Cast() {
        std::vector<uint32_t> ids;
        // A frame whose decoded part lacks the id yields 0, which matches no spell here and so
        // fails the comparison instead of vanishing from the list.
        for (const nlohmann::json& frame : Frames(165)) ids.push_back(frame["decoded"].value("spell_id", 0u));
        return ids;
    }
    // Pumps first, so that what the hero queued is sent, then waits until the peer has written it
    // down. The record is read from its beginning on each call, so the result covers the whole
    // test so far: after one cast, a second call that still gives one entry means nothing new was
    // sent.
    std::vector<nlohmann::json> Frames(int opcode) {
        Pump(0.15);
        EXPECT_TRUE(nettest::AwaitRecorded(session, peer)) << peer.Output();
        std::vector<nlohmann::json> out;
        for (const std::string& line : peer.ReadLines("frames.jsonl")) {
            nlohmann::json frame = plaf::ParseJson(line);
            // Lines that are no JSON object are skipped before value() is called, because that
            // call throws on other JSON types.
            if (frame.is_object() && frame.value("opcode", 0) == opcode) out.push_back(frame);
        }
        return out;
    }
    // Runs the session and the scene side by side for a stretch of real time, as the socket needs
    // real time to deliver. The scene gets steps of 0, so waiting does not advance its timers. The
    // argument is cut to whole milliseconds: 0.15 gives 150.
    void Pump(double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            session.Update();
            Step(0);
        }
    }
    // Opens the session against the local peer and returns once OnConnected has come through the
    // bus. The identity is set before ConnectServer so that it is in place when the login asks for
    // it. The address of the local counter serves as the handler's owner key.
    void Connect() {
        session.loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
        int connects = 0;
        bus.AddEventHandlerOfObj(&connects, MPETypes::OnConnected, [&](const MPEventArgs&) { ++connects; });
        session.ConnectServer("127.0.0.1", peer.Port());
        // The limit of ten seconds turns a connection that never comes up into a failed assertion
        // with the peer's output, not a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (connects == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            session.Update();
            Step(0);
        }
        // Removed before the assertion, which returns from this method on failure. A handler left
        // behind would hold a reference to a local that is gone.
        bus.RemoveAllMPEventHandlerOfObj(&connects);
        ASSERT_EQ(connects, 1) << peer.Output();
    }
    // The session closes first because the peer's script ends by waiting for the close; only then
    // can Finish report a completed script.
    void TearDown() override {
        session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(peer.Finish()) << peer.Output();
        TargetingTest::TearDown();
    }
    // Every cast goes to this peer, which records what it receives.
    nettest::ScriptedPeer peer{R"({"record": "frames.jsonl", "connections": [[
        {"step": "expect", "opcode": 9}, {"step": "wait_close"}]]})"};
    // Declared after the peer, so it is destroyed before it.
    GameSession session;
    // The combo's turn stops the movement where the hero stands: a move was set since the
    // last NotTurnedYet.
    void NotTurnedYet() const { me->Movement()->AlreadyMove(false); }
    // Both flags are needed: a hero that merely stands still may report a stop, but only a
    // movement set after NotTurnedYet raises the first flag again.
    bool Turned() const { return me->Movement()->AlreadyMove() && me->Movement()->CurStop(); }
    // Not owned: SetUp takes it from the hero's controller, and tests set the chant flag and state
    // through it.
    ChantingAnimation* animation = nullptr;
};

// Choice and cast treat the limit differently. At exactly 10 the wolf is chosen, yet nothing is
// sent and the press is stored as pending; at 9.9 the same press goes out.
TEST_F(PlayerCasting, AStrikeAtItsExactCastDistanceIsKeptPendingAndCastWhenCloser) {
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 10});
    ASSERT_NE(wolf, nullptr);
    me->CastSpellByPressCheckChoose(kStrike);
    EXPECT_EQ(me->GetChoosedTargetId(), G(wolf)) << "the nearest enemy within 10 is chosen";
    EXPECT_TRUE(Cast().empty());
    EXPECT_TRUE(me->m_bIsPressedCastSpellToChoosedTarget);
    EXPECT_EQ(me->m_nPressedCastSpellId, kStrike);

    Place(*wolf, {0, 0, 9.9f});
    me->CastSpellByPressCheckChoose(kStrike);
    std::vector<nlohmann::json> casts = Frames(165);
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts[0]["decoded"].value("spell_id", 0u), kStrike);
    EXPECT_EQ(casts[0]["decoded"].value("target", uint64_t{0}), G(wolf).value);
    // The serial number is 1 although this was the second press, so the pending press did not use
    // one up.
    EXPECT_EQ(casts[0]["decoded"].value("spell_sn", 0u), 1u);
    Hero::Instance().SetIsCastSpell(true, kStrike, 1);  // a cast under way refuses the next
    me->CastSpellByPressCheckChoose(kStrike);
    // Still the one cast from before, as Frames returns the whole record.
    EXPECT_EQ(Frames(165).size(), 1u);
    Hero::Instance().SetIsCastSpell(false, 0, 1);
}

// The deer stands at 3, well inside the strike's distance of 10, so the refusal comes from what
// the target is and not from range.
TEST_F(PlayerCasting, PromptsForAnEnemySpellOnAPeacefulTargetAndForAPassiveSpell) {
    CreatureController* deer = Beast(1, kDeer, {0, 0, 3});
    ASSERT_NE(deer, nullptr);
    me->SelectedTarget(deer, true, false);
    me->CastSpellByPressCheckChoose(kStrike);
    me->CastSpellByPressCheckChoose(kPassive);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"cannot attack", "passive"}));
    EXPECT_TRUE(Cast().empty());
    me->CastSpellByPressCheckChoose(999);  // no prototype: nothing
    EXPECT_EQ(Prompts().size(), 2u);
}

TEST_F(PlayerCasting, APressDuringAChantCancelsTheChantFirst) {
    Hero::Instance().SetIsCastSpell(true, kStrike, 1);
    animation->chant = true;
    // Any state other than idle would do; it makes the return to idle visible.
    animation->state = STATE_ID::ACTION_STATE_RUN;
    // This spell may go without a target, so in an empty scene nothing but the running chant could
    // hold it back.
    me->CastSpellByPressCheckChoose(kFree);
    EXPECT_EQ(animation->state, STATE_ID::ACTION_STATE_IDLE);
    EXPECT_FALSE(animation->chant);
    EXPECT_FALSE(Hero::Instance().IsCastSpell());
    EXPECT_EQ(Cast(), std::vector<uint32_t>{kFree}) << "then cast as if nothing ran";
}

// Pressing the combo turns the hero if the combo, or no named spell, is being cast. Pressing
// another spell in those two cases ends the combo and the cast with it. During a strike neither
// press has an effect, and no row sends a new cast.
TEST_F(PlayerCasting, APressDuringACastOnlySteersTheCombo) {
    struct Row {
        uint32_t current;  // the spell being cast; 0: none named
        uint32_t pressed;
        bool turns, endsCombo;
    };
    const Row rows[] = {
        {kCombo, kCombo, true, false},
        {0, kCombo, true, false},
        {kStrike, kCombo, false, false},
        {kCombo, kFree, false, true},
        {0, kFree, false, true},
        {kStrike, kFree, false, false},
    };
    for (const Row& row : rows) {
        // Cleared and then set again, because rows that end the combo also end the cast, while the
        // others leave it running with the previous spell.
        Hero::Instance().SetIsCastSpell(false, 0, 1);
        Hero::Instance().SetIsCastSpell(true, row.current, 1);
        me->GetSpellSync()->m_bHasSpellCombo = true;
        NotTurnedYet();
        // Calls the later step directly, so the target choice and its prompts play no part in the
        // table.
        me->CastSpellByPress(row.pressed, V{});
        const std::string label = std::to_string(row.current) + " then " + std::to_string(row.pressed);
        EXPECT_EQ(Turned(), row.turns) << label;
        EXPECT_EQ(!me->GetSpellSync()->m_bHasSpellCombo, row.endsCombo) << label;
        EXPECT_EQ(Hero::Instance().IsCastSpell(), !row.endsCombo) << label;
        EXPECT_TRUE(Cast().empty()) << label;
    }
    // A movement touch keeps the hero from turning.
    Hero::Instance().SetIsCastSpell(false, 0, 1);
    Hero::Instance().SetIsCastSpell(true, kCombo, 1);
    // Same press as in the first row, which turned the hero; the touch flag is the only thing that
    // differs.
    me->GetTouchInput()->m_bCanMove = true;
    NotTurnedYet();
    me->CastSpellByPress(kCombo, V{});
    EXPECT_FALSE(Turned());
}

TEST_F(PlayerCasting, TheComboFollowUpOfAStandingHeroSendsItsTurn) {
    CreatureController* wolf = Beast(1, kWolf, {4, 0, 0});
    ASSERT_NE(wolf, nullptr);
    // Sets the attack target itself, not the chosen target. The wolf lies along +x while the hero
    // faces +z, so facing it takes the x part of the direction from 0 to 1.
    me->TargetGuidNew(G(wolf));
    Hero::Instance().SetIsCastSpell(true, kCombo, 1);
    me->CastSpellByPress(kCombo, V{});
    EXPECT_NEAR(me->DirectionReal().x, 1, 1e-5) << "the hero faces its attack target";
    const std::vector<nlohmann::json> turns = Frames(39);
    ASSERT_EQ(turns.size(), 1u);
    // The length stands on the frame beside its opcode, not under the decoded fields.
    EXPECT_EQ(turns[0].value("len", 0), 8) << turns[0].dump();
}

TEST_F(PlayerCasting, TeamFollowTakesTheFirstAffordableSlotElseTheBasicAttack) {
    Hero& hero = Hero::Instance();
    // Index 0 holds the basic attack and indexes 1 to 4 the slots, in the order in which they are
    // tried.
    hero.m_RealEquipedCastSpells = {static_cast<int32_t>(kStrike), static_cast<int32_t>(kSlot), static_cast<int32_t>(kSlot + 1),
                                    static_cast<int32_t>(kSlot + 2), static_cast<int32_t>(kSlot + 3)};
    // With 60 mana the first slot at 80 is passed over and the second at 50 is cast, which shows
    // that the search goes on past a slot that costs too much.
    Mutable(kSlot).MPCost = 80;
    hero.SetS64Value(5, 60);  // mana
    me->AutoCastSpellToTarget();
    EXPECT_EQ(Cast(), std::vector<uint32_t>{kSlot + 1});
    // With 10 mana no slot can be paid for, so the choice falls back to the strike. The scene
    // holds no enemy, so the record stays at the one earlier cast and only the stored spell id
    // shows what was picked.
    hero.SetS64Value(5, 10);
    me->AutoCastSpellToTarget();
    EXPECT_EQ(Cast(), std::vector<uint32_t>{kSlot + 1}) << "the basic attack has no target in range";
    EXPECT_EQ(me->m_nPressedCastSpellId, kStrike);
}

TEST_F(PlayerCasting, APointSpellIsPulledInFrontOfAWallAndOntoTheRoad) {
    // The box is centred at z 5 and is 1 thick, so its near face lies at 4.5. The wanted point at
    // z 10 is behind it and ends 0.75 in front of that face, at 3.75.
    plaf::Physics::AddBox({0, 0, 5}, {4, 4, 1}, plaf::LayerMask::NameToLayer("WallLayer"));
    plaf::Physics::AddPlane({0, -1, 0}, {0, 1, 0}, plaf::LayerMask::NameToLayer("RoadLayer"));
    // Lies above the road, so a snap that accepted any layer would be able to land at 7 instead of
    // -1.
    plaf::Physics::AddPlane({0, 7, 0}, {0, 1, 0}, plaf::LayerMask::NameToLayer("Default"));  // not the road
    me->m_SpellHintPos = {0, 0, 10};
    me->CastSpellByPress(kGround);
    EXPECT_NEAR(me->m_SpellHintPos.x, 0, 1e-5);
    EXPECT_NEAR(me->m_SpellHintPos.y, -1, 1e-5);
    EXPECT_NEAR(me->m_SpellHintPos.z, 4.5f - 0.75f, 1e-5);
    me->m_SpellHintPos = {0.05f, 3, 0};  // within 0.1 of the hero: no wall test, still snapped
    me->CastSpellByPress(kGround);
    EXPECT_EQ(me->m_SpellHintPos, (V{0.05f, -1, 0}));
    // The correction moves the point but does not refuse the spell: both presses are sent.
    EXPECT_EQ(Cast(), (std::vector<uint32_t>{kGround, kGround}));
}

TEST_F(PlayerCasting, AHintAimsAtTheChosenTargetWithinItsRange) {
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 20});
    ASSERT_NE(wolf, nullptr);
    me->SelectedTarget(wolf, true, false);
    // The wolf at 20 is beyond the hint range of 8, so the aim point stops at 8 along the
    // direction to it and the percentage is capped at 1.
    me->ShowSpellHintEffect(kDirTwo);
    EffectManager& effects = *EffectManager::Instance();
    EXPECT_TRUE(me->IsShowingSpellHint);
    EXPECT_NE(me->m_EffectSpellDirHintHandle, -1);
    EXPECT_NE(me->m_SpellHintRangeHandle, -1);
    EXPECT_EQ(me->m_EffectSpellPosHintHandle, -1);
    // The scale is the 8, 1, 8 written in the second entry of the hint text.
    EXPECT_EQ(effects.GetEffectById(me->m_SpellHintRangeHandle)->GetTransform().LocalScale(), (V{8, 1, 8}));
    EXPECT_EQ(effecttest::TintOf(me->m_SpellHintRangeHandle), (plaf::Vector4{0, 1, 1, 0.3f}));
    EXPECT_EQ(me->m_SpellHintPos, (V{0, 0, 8}));
    EXPECT_EQ(me->m_SpellHintPercent, 1);
    EXPECT_EQ(me->m_SpellHintDir, (V{0, 0, 1}));

    me->SetSpellHintColorError();
    me->SetSpellHintColorError();  // already invalid: nothing
    EXPECT_EQ(effecttest::TintOf(me->m_EffectSpellDirHintHandle), (plaf::Vector4{1, 0, 0, 0.5f}));
    // The point is the hero's position plus direction times percentage times range: 0.5 of 8 along
    // x gives 4.
    me->SetSpellHint({1, 0, 0}, 0.5f);
    EXPECT_EQ(me->m_SpellHintPos, (V{4, 0, 0}));
    // Direction and percentage outlast the move, so the point shifts with the hero from (4, 0, 0)
    // to (5, 0, 1), and the range circle is centred on the hero again.
    Place(*me, {1, 0, 1});
    me->UpdateSpellHintOnPlayerMove();
    me->UpdateSpellRangeEffect();
    EXPECT_EQ(me->m_SpellHintPos, (V{5, 0, 1}));
    EXPECT_EQ(effects.GetEffectById(me->m_SpellHintRangeHandle)->GetTransform().Position(), (V{1, 0, 1}));
    EXPECT_EQ(effects.GetEffectById(me->m_EffectSpellDirHintHandle)->GetTransform().Rotation(), me->m_SpellHintQuaternion);

    // Copied first, because hiding sets the member back to -1 and the old handle is needed to
    // check that the effect is gone.
    const int64_t dir = me->m_EffectSpellDirHintHandle;
    me->HideSpellHintEffect();
    EXPECT_FALSE(effects.HasEffect(dir));
    EXPECT_EQ(me->m_EffectSpellDirHintHandle, -1);
    EXPECT_FALSE(me->IsShowingSpellHint);
}

TEST_F(PlayerCasting, AHintShowsItsEntriesUpToTheFirstMalformedOne) {
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 5});
    ASSERT_NE(wolf, nullptr);
    me->SelectedTarget(wolf, true, false);
    me->ShowSpellHintEffect(kDirOne);  // one entry: the direction hint alone, neither coloured nor aimed
    EXPECT_NE(me->m_EffectSpellDirHintHandle, -1);
    EXPECT_EQ(me->m_SpellHintRangeHandle, -1);
    EXPECT_EQ(effecttest::TintOf(me->m_EffectSpellDirHintHandle), std::nullopt);
    EXPECT_EQ(me->m_SpellHintPercent, 0);

    // Counts live effects by name, so it also catches one that no handle of the controller refers
    // to.
    auto hints = [] { return effecttest::LiveCount("sfx_dir") + effecttest::LiveCount("sfx_circle"); };
    me->HideSpellHintEffect();
    // The first entry has three fields where the working ones have four. Reading stops there, so
    // the well-formed circle after it is not shown either.
    me->ShowSpellHintEffect(kDirBad);
    EXPECT_EQ(hints(), 0u);
    EXPECT_EQ(me->m_EffectSpellDirHintHandle, -1);

    me->ShowSpellHintEffect(kNoHint);  // no hint kind: no effect, still aimed
    EXPECT_EQ(hints(), 0u);
    EXPECT_EQ(me->m_SpellHintPos, (V{0, 0, 5}));
    // The wolf at 5 is inside the range of 8, so the percentage is the plain ratio, 0.625.
    EXPECT_FLOAT_EQ(me->m_SpellHintPercent, 5.0f / 8);
}

TEST_F(PlayerCasting, TheMaskSpellsChantAndStopTellWhetherTheMaskIsWorn) {
    std::vector<bool> worn;
    bus.AddEventHandlerOfObj(&worn, MPETypes::MASK_WEAR_SIT, [&](const MPEventArgs& e) {
        // Events for other objects are dropped. The first parameter must hold a bool, as any_cast
        // throws on any other type.
        if (ObjGUID(e.UID) == me->Guid) worn.push_back(std::any_cast<bool>(e.m_Params[0]));
    });
    me->OnCastingSpellStageChanged(50102, 1);  // not the chant
    me->OnCastingSpellStageChanged(50101, 0);  // another spell
    me->OnCastingSpellStageChanged(50102, 0);
    me->OnCastingSpellStageStop(50102);
    Step();
    EXPECT_EQ(worn, (std::vector<bool>{true, false}));
    // The handler writes into a local vector, so it must not outlive the test.
    bus.RemoveAllMPEventHandlerOfObj(&worn);
}

} // namespace
} // namespace targettest

namespace targettest {
namespace {

// Covers three presses: one without a target, one with a peaceful target and one with an enemy,
// with a release before the last.
TEST_F(PlayerCasting, TheComboButtonTakesTheAttackableChosenTargetOrPromptsWithoutOne) {
    me->ManulPressCombo(kStrike);  // no target, and the spell needs one
    EXPECT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(me->m_ComboSpellId, 0u);
    // The count stays at the 1 of the first press, so this press added no prompt.
    app->SetIsAutoControl(true);  // under auto combat: no prompt
    me->ManulPressCombo(kStrike);
    EXPECT_EQ(Prompts().size(), 1u);
    app->SetIsAutoControl(false);

    CreatureController* deer = Beast(1, kDeer, {0, 0, 3});
    CreatureController* wolf = Beast(2, kWolf, {0, 0, 4});
    ASSERT_TRUE(deer && wolf);
    me->SelectedTarget(deer, true, false);
    // A leftover follow-up id, set so that the press can be seen to clear it.
    me->m_attack2DieNextSpellID = 7;
    me->ManulPressCombo(kStrike);  // the peaceful chosen target is no attack target
    // The wolf at 4 is not taken in the deer's place, yet the press still counts: the combo spell
    // is stored and the attack state set, only without an attack target.
    EXPECT_EQ(me->TargetGuidNew(), ObjGUID::ObjGUID_NULL);
    EXPECT_EQ(me->m_ComboSpellId, kStrike);
    EXPECT_TRUE(me->InManulControll);
    EXPECT_TRUE(me->m_bAttack2Die);
    EXPECT_EQ(me->m_attack2DieNextSpellID, 0u);
    me->ManulReleaseCombp();
    EXPECT_FALSE(me->InManulControll);
    EXPECT_EQ(me->m_ComboSpellId, 0u);

    me->SelectedTarget(wolf, true, false);
    me->ManulPressCombo(kStrike);
    EXPECT_EQ(me->TargetGuidNew(), G(wolf));
}

} // namespace
} // namespace targettest
