// Spell effects against the effect pool on the stepped clock: configured plays, their
// dexterity-shortened delays and faults, late starts, and the code-driven missiles.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "combat/SpellEffectFixture.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace spelleffecttest {

namespace {

using spellfx::EffectWorld;
const ObjGUID kCaster = ObjGUID::MakeGuid(0, 10, 1);
const ObjGUID kTarget = ObjGUID::MakeGuid(0, 9, 2);

// The world is a base class, so it is built before each test body and torn down after it, and
// tests use Frame, AddUnit and pool as their own members. A test either calls Init on a text
// configuration or starts a missile with a direct call, then steps frames and asks the pool what
// is live.
struct SpellEffectTest : ::testing::Test, EffectWorld {
    // Builds the effect without starting it; the caller still has to call Init. Holding it matters
    // twice: Frame updates just the held effects, and an effect whose last owner lets go during
    // its delay never starts.
    std::shared_ptr<SpellEffect> Configured(const std::string& text, int32_t combo = 0) {
        return Hold(std::make_shared<SpellEffect>(kCaster, 0, text, 1, 7, combo, kTarget));
    }
    static AttackPosition Ap(plaf::Vector3 start, plaf::Vector3 dir) {
        AttackPosition ap;
        ap.startPos = start;
        ap.startDir = dir;
        return ap;
    }
};

// An ampersand parts the names and the combo index counts from zero, so combo 1 of "a&b" picks b.
// No frame runs here, so a play that waited for the next frame would fail the first check.
TEST_F(SpellEffectTest, ASelfConfigurationPlaysTheComboNameOnTheCastersEffectPointAtOnce) {
    spellfx::TestUnit caster = AddUnit(kCaster, {1, 0, 2});
    auto effect = Configured("a&b|true|self", 1);
    effect->Init();
    ASSERT_EQ(PlaysOf("b"), 1u) << "no delay: started inside Init";
    EXPECT_EQ(PlaysOf("a"), 0u);
    const EffectProxy& play = *LastPlay("b");
    EXPECT_EQ(Followed(play), caster.sfxPoint);
    EXPECT_EQ(play.GetTransform().LocalScale(), (plaf::Vector3{1, 1, 1}));
    EXPECT_EQ(effect->SfxHandle(), play.sfxId);
    EXPECT_FLOAT_EQ(effect->TimeToLife(), 10.0f);
    EXPECT_EQ(effect->GetSpellState(), 1);
}

TEST_F(SpellEffectTest, TwoConfigurationsBothStartAndTheLaterStartKeepsItsId) {
    AddUnit(kCaster, {0, 0, 0});
    // A colon parts the two configurations, and the seventh field is a delay in milliseconds. The
    // 300 is not reached after 0.2 s but is after 0.2 + 0.15 = 0.35 s, while "early" has no delay
    // field and starts at once.
    auto effect = Configured("late|true|self|0|1|0|300:early|true|self");
    effect->Init();
    ASSERT_EQ(PlaysOf("early"), 1u);
    EXPECT_EQ(PlaysOf("late"), 0u);
    Frame(0.2f);
    EXPECT_EQ(PlaysOf("late"), 0u);
    Frame(0.15f);
    ASSERT_EQ(PlaysOf("late"), 1u);
    // The effect has one handle for both plays, so the delayed start replaces the id that "early"
    // had set.
    EXPECT_EQ(effect->SfxHandle(), LastPlay("late")->sfxId);
    // "0" stands for no configuration.
    auto single = Configured("0:only|true|self");
    single->Init();
    EXPECT_EQ(PlaysOf("only"), 1u);
}

// The configured delay is 500 ms: a dexterity of 15000 halves it, 40000 takes it down to nothing
// rather than below zero, and 0 leaves it whole.
TEST_F(SpellEffectTest, DexterityShortensTheDelay) {
    struct Case { int32_t dexterity; float playedBy; };
    int n = 0;
    for (const Case c : {Case{15000, 0.25f}, Case{40000, 0.0f}, Case{0, 0.5f}}) {
        // Each case needs its own unit and effect name, or an earlier play would satisfy the next
        // loop. The increment happens here, so the guids count from 50 while the names below run
        // from fx1 to fx3.
        const ObjGUID guid = ObjGUID::MakeGuid(0, 10, static_cast<uint32_t>(50 + n++));
        AddUnit(guid, {0, 0, 0}, c.dexterity);
        const std::string name = "fx" + std::to_string(n);
        auto effect = Hold(std::make_shared<SpellEffect>(guid, 0, name + "|true|self|0|1|0|500", 1, 1, 0, kTarget));
        effect->Init();
        float t = 0;
        // An undelayed play is live before the first check and leaves t at 0. The limit of one
        // second stops the loop for an effect that never starts, and t then misses each expected
        // time.
        while (PlaysOf(name) == 0 && t < 1.0f) {
            Frame(0.05f);
            t += 0.05f;
        }
        // Time is seen in steps of 0.05 s, so a start can be noticed up to one frame late; the
        // extra 0.001 absorbs float rounding.
        EXPECT_NEAR(t, c.playedBy, 0.051f) << "dexterity " << c.dexterity;
    }
}

TEST_F(SpellEffectTest, FaultyConfigurationsAreRefusedWithOneWarning) {
    AddUnit(kCaster, {0, 0, 0});
    // This capture hides the fixture's member of the same name, so the count below is taken from
    // the local one.
    plaf::LogCapture log;
    for (int i = 0; i < 2; ++i) {
        // Combo 2 is out of range for two names, and the offset in the next line has two numbers
        // where three are needed. Each text is tried twice, yet the total stays at two warnings:
        // one per faulty text, not one per attempt.
        Configured("a&b|true|self", 2)->Init();
        Configured("c|true|self|0|1|0|0|1,2")->Init();
    }
    Configured("d|true")->Init();  // fewer than three fields
    // A frame passes before the check so that a start put off to a later frame would show up too.
    Frame(0.1f);
    EXPECT_TRUE(effecttest::LiveEffects().empty());
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "not played"), 2u);
}

TEST_F(SpellEffectTest, ADelayedStartAfterTheEffectEndedStartsNothing) {
    AddUnit(kCaster, {0, 0, 0});
    auto destroyed = Configured("gone|true|self|0|1|0|200");
    destroyed->Init();
    destroyed->Destory();
    // Not passed to Hold, because the held list would keep a second reference and the reset below
    // would not end the effect.
    auto released = std::make_shared<SpellEffect>(kCaster, 0, "dropped|true|self|0|1|0|200", 1, 2, 0, kTarget);
    released->Init();
    released.reset();
    // This single frame outlasts both 200 ms delays, so the pending starts come due after their
    // effects have ended.
    Frame(0.3f);
    Frame(0.1f);
    EXPECT_EQ(PlaysOf("gone"), 0u);
    EXPECT_EQ(PlaysOf("dropped"), 0u);
}

TEST_F(SpellEffectTest, TheLoadedInstanceTakesItsOffsetInItsOwnTurnedFrame) {
    spellfx::TestUnit caster = AddUnit(kCaster, {0, 0, 0});
    caster.controller->SetRotationReal(plaf::Euler(0, 90, 0));
    auto effect = Configured("off|false|self|0|1|0|0|0,0,2");
    effect->Init();
    // The id is already given out while the instance is still to be loaded, so it can be read
    // before the frame runs.
    const int64_t id = effect->SfxHandle();
    Frame(0.05f);  // the pool loads it in a later frame
    ASSERT_TRUE(pool.HasEffect(id));
    const std::optional<plaf::Vector3> at = pool.GetEffectById(id)->GetTransform().Position();
    EXPECT_NEAR(at->x, 2.0f, 1e-4) << "forward (0, 0, 2) turned a quarter about y";
    EXPECT_NEAR(at->z, 0.0f, 1e-4);
}

// Both missiles aim at (0, 0, 10) and live 1 s. At speed 20 the fast one covers the distance in
// 0.5 s, five frames of 0.1 s; at speed 2 the slow one gets just 2 units along before its life is
// over.
TEST_F(SpellEffectTest, ALineMissileWithoutATargetAimsTenAheadAndEndsByItsLife) {
    auto slow = Hold(std::make_shared<SpellEffect>());
    slow->PlayLineMissileSfx("slow", 1000, 2, Ap({0, 0, 0}, {0, 0, 1}), {}, false);
    EXPECT_EQ(slow->TargetPos(), (plaf::Vector3{0, 0, 10}));
    auto fast = Hold(std::make_shared<SpellEffect>());
    fast->PlayLineMissileSfx("fast", 1000, 20, Ap({0, 0, 0}, {0, 0, 1}), {}, false);
    int frames = 0;
    while (!fast->IsFinished() && frames < 20) {
        Frame(0.1f);
        ++frames;
    }
    EXPECT_EQ(frames, 5) << "the frame that leaves it on its target point ends it";
    EXPECT_FALSE(slow->IsFinished());
    // The frame counter is not reset, so the 10 expected below counts from the launch of both
    // missiles.
    while (!slow->IsFinished() && frames < 20) {
        Frame(0.1f);
        ++frames;
    }
    EXPECT_EQ(frames, 10) << "by its life of 1 s";
    EXPECT_NEAR(slow->MissileTransform()->Position().z, 2.0f, 1e-3);
    EXPECT_TRUE(pool.HasEffect(slow->SfxHandle())) << "kept beyond its own duration until destroyed";
    slow->Destory();
    EXPECT_FALSE(pool.HasEffect(slow->SfxHandle()));
}

TEST_F(SpellEffectTest, ABackLineMissileFliesOutThenReturnsToItsStart) {
    auto back = Hold(std::make_shared<SpellEffect>());
    back->PlayLineMissileSfx("back", 500, 2, Ap({1, 0, 0}, {0, 0, 1}), {}, true);
    EXPECT_EQ(back->InitPos(), (plaf::Vector3{1, 0, 0}));
    // Five frames make 0.625 s, just past the 0.5 s life of the outward leg. Steps of 0.125 add up
    // exactly in binary, so the frame counts do not hang on rounding.
    for (int i = 0; i < 5; ++i) Frame(0.125f);
    EXPECT_EQ(back->TargetPos(), (plaf::Vector3{1, 0, 0})) << "the outward leg is over";
    EXPECT_EQ(back->InitPos(), (plaf::Vector3{}));
    const float turnedAt = back->MissileTransform()->Position().z;
    int frames = 0;
    while (!back->IsFinished() && frames < 20) {
        Frame(0.125f);
        ++frames;
    }
    EXPECT_EQ(frames, 4) << "it lives its time once more";
    EXPECT_LT(back->MissileTransform()->Position().z, turnedAt);
}

TEST_F(SpellEffectTest, AnArcRestsHalfASecondOfLifeAfterArriving) {
    auto arc = Hold(std::make_shared<SpellEffect>());
    AttackPosition ap = Ap({0, 0, 0}, {0, 0, 1});
    // The life starts at ten seconds and is cut down on arrival, so the test first waits for the
    // instance to reach its target and then counts the remaining frames from there.
    arc->PlayMultiStageAttackEffect("arc|3000", ap, {0, 0, 2}, 10);
    EXPECT_FLOAT_EQ(arc->TimeToLife(), 10.0f) << "the pool has it: ten seconds";
    plaf::GameObject* instance = pool.GetEffectById(arc->SfxHandle())->GetGameObject();
    int frames = 0;
    while ((instance->GetTransform().Position() - plaf::Vector3{0, 0, 2}).Magnitude() > 1e-4f && frames < 40) {
        Frame(0.05f);
        ++frames;
    }
    ASSERT_LT(frames, 40) << "it arrives";
    int after = 0;
    while (!arc->IsFinished() && after < 40) {
        Frame(0.05f);
        ++after;
    }
    // Each frame of 0.05 s takes 0.1 s off the life, so 0.5 s is used up in five frames.
    EXPECT_EQ(after, 5) << "0.5 s of life counted twice a frame: about 0.25 s";
}

TEST_F(SpellEffectTest, AFixedEffectLivesItsTime) {
    auto fixed = Hold(std::make_shared<SpellEffect>());
    fixed->PlayDefaultMissileSfx("ground", 300, {3, 0, 3}, {1, 0, 0});
    EXPECT_EQ(pool.GetEffectById(fixed->SfxHandle())->GetTransform().Position(), (plaf::Vector3{3, 0, 3}));
    // The life is 300 ms: still running at 0.2 s, over at 0.4 s.
    Frame(0.2f);
    EXPECT_FALSE(fixed->IsFinished());
    Frame(0.2f);
    EXPECT_TRUE(fixed->IsFinished());
}

} // namespace

namespace {

// The pool as the spell effects meet it: refused plays report nothing, durations end effects.
struct SpellEffectPoolTest : ::testing::Test, spellfx::EffectWorld {};

TEST_F(SpellEffectPoolTest, ARefusedPlayReportsNothingAndTheTemplatesDurationEndsAnEffect) {
    AddUnit(kCaster, {0, 0, 0});
    effecttest::WriteEffectBundles(nlohmann::json{{"short", effecttest::EffectTree("short", 0.3f)}});
    // The caster's effect point is inactive: a play without the flush option is refused.
    spellfx::TestUnit target = AddUnit(ObjGUID::MakeGuid(0, 10, 3), {1, 0, 1});
    target.sfxPoint->SetActive(false);
    // The unit called target is the caster of this effect, so its inactive effect point is the one
    // the play would attach to.
    auto refused = Hold(std::make_shared<SpellEffect>(target.guid, 0, "capped|true|self", 1, 1, 0, kTarget));
    int reports = 0;
    // Set before Init, since an undelayed play starts inside Init and a callback set later would
    // miss it.
    refused->CbPlaySuc = [&](int64_t) { ++reports; };
    refused->Init();
    EXPECT_EQ(refused->SfxHandle(), -1);
    EXPECT_EQ(reports, 0) << "a refused play reports nothing";

    const int64_t ends = pool.PlayEffect("short", plaf::Vector3{}, plaf::Quaternion{});
    const int64_t kept = pool.PlayEffect("short", plaf::Vector3{}, plaf::Quaternion{});
    // Both plays share a template of 0.3 s; this call exempts one of them, so the difference after
    // 0.6 s comes from the call alone.
    pool.GetEffectById(kept)->NotRemoveByDurationTime();
    Frame(0.2f);
    EXPECT_TRUE(pool.HasEffect(ends));
    Frame(0.2f);
    Frame(0.2f);
    EXPECT_FALSE(pool.HasEffect(ends));
    EXPECT_TRUE(pool.HasEffect(kept));
    // The id of a removed effect is no error to the pool: the call returns false, while the kept
    // one still takes changes.
    EXPECT_FALSE(pool.SetRotation(ends, plaf::Quaternion{}));
    EXPECT_TRUE(pool.SetlocalScale(kept, {2, 2, 2}));
    EXPECT_EQ(pool.GetEffectById(kept)->GetTransform().LocalScale(), (plaf::Vector3{2, 2, 2}));
}

} // namespace

} // namespace spelleffecttest
