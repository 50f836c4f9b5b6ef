// The scripts of spell casts on the stepped clock: afterimages (saved poses, the circling copy
// and the hidden weapon, the shaders given back), ghost moves counted per spell effect, the
// fire chain's run and circle phases, and the arc line's end points, jitter and redraws.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "platform/BundleAssets.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/LineRenderer.h"
#include "platform/Log.h"
#include "platform/Mesh.h"
#include "platform/Random.h"
#include "platform/Shader.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/EffectPoolSupport.h"
#include "presentation/PresentationModule.h"
#include "presentation/effects/ArcLineEffect.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/FireChainEffect.h"
#include "presentation/effects/GhostEffect.h"
#include "presentation/effects/GhostMoveEffect.h"
#include "world/UnitController.h"
#include "world/UnitControllerHooks.h"

namespace skill_scripts_test {

// The length of one step, and the unit in which the timing tolerances below are given.
constexpr double kFrame = 1.0 / 30;
constexpr const char* kModelShader = "Legacy Shaders/Diffuse";

// A spell effect as the ghosts see it: the pool id of its effect.
class FakeSpell : public GhostMoveSpell {
public:
    // The handle is whatever the test passes: a real pool id when the removal of the effect is
    // checked, or -1 when no effect belongs to the spell.
    explicit FakeSpell(int64_t sfx) : handle(sfx) {}
    int64_t SfxHandle() const override { return handle; }
    int64_t handle;
};

float Distance(const plaf::Vector3& a, const plaf::Vector3& b) { return (a - b).Magnitude(); }

// Steps real components frame by frame on a fake clock. Units are registered with an AppGame on
// the root, because the effects find their targets by guid, and everything below the root goes
// with it in TearDown.
class SkillScriptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = plaf::GameObject::Create("Root");
        app = root->AddComponent<AppGame>();
        plaf::Shader::Register(GhostEffect::kGhostShader);
        // A fixed seed makes the random pushes, aim points and jitter the same in each run.
        plaf::Random::InitState(97);
        // Real time starts a little after zero, as on a device.
        Step(kFrame);
    }
    void TearDown() override {
        // The running counts are static and outlive the ghosts. Left filled, they would carry this
        // test's spells into the next one.
        GhostMoveEffect::m_runningSpell.clear();
        plaf::GameObject::DestroyImmediate(root);
        plaf::Shader::Unregister(GhostEffect::kGhostShader);
    }
    void Step(double seconds = kFrame) { driver.Step(seconds); }
    void StepFor(double seconds) {
        // Steps whole frames, rounding a part of a frame up. The small margin absorbs the rounding
        // error of the sum: 0.3 s gives 9 steps, where a t just below 0.3 could otherwise add a
        // tenth.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Step();
    }
    // A unit registered under `id` standing at `position`.
    ObjGUID AddUnit(uint32_t id, const plaf::Vector3& position) {
        plaf::GameObject* object = plaf::GameObject::Create("Unit" + std::to_string(id), root);
        auto* unit = object->AddComponent<UnitController>();
        const ObjGUID guid = ObjGUID::MakeGuid(1, 9, id);
        // The registration is what makes a guid usable as a target. Tests of a target without a
        // controller use a guid that was never added.
        app->AddGameObject(guid, unit, object);
        object->GetTransform().SetPosition(position);
        return guid;
    }
    // A model with one mesh renderer (material "skin"), below `parent`.
    plaf::GameObject* Model(const std::string& name, plaf::GameObject* parent) {
        plaf::GameObject* model = plaf::GameObject::Create(name, parent);
        auto* mesh = plaf::GameObject::Create("mesh", model)->AddComponent<plaf::MeshRenderer>();
        // The names are set before anyone asks for the material, so GetMaterial starts from the
        // model shader that the tests later expect back.
        mesh->materialNames = {"skin"};
        mesh->shaderNames = {kModelShader};
        return model;
    }
    // The caller shares ownership of the material, so a test can still read its shader after the
    // model is destroyed.
    std::shared_ptr<plaf::Material> MaterialOf(plaf::GameObject& model) {
        return model.GetComponentInChildren<plaf::MeshRenderer>(true)->GetMaterial();
    }

    // Declared first and so destroyed last: the fake clock is in force for as long as the log
    // capture and the frame driver exist.
    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    plaf::FrameDriver driver;
    plaf::GameObject* root = nullptr;
    AppGame* app = nullptr;
};

// --- afterimages ---

TEST_F(SkillScriptsTest, AfterimagesSaveAPoseEveryTenthOfASecondKeepFourAndEndAfterDelayAndShow) {
    plaf::GameObject* unit = plaf::GameObject::Create("Unit", root);
    plaf::GameObject* model = Model("Monster", unit);
    auto* ghost = model->AddComponent<GhostEffect>();
    // Fetched before Play, so the same material can be followed from the model shader to the ghost
    // shader and back.
    const auto material = MaterialOf(*model);
    ghost->Play(*model, unit->GetTransform(), false);
    EXPECT_EQ(material->shader, GhostEffect::kGhostShader);
    std::vector<double> saves;
    double ended = -1;
    for (int frame = 1; frame <= 60 && ended < 0; ++frame) {
        const int before = ghost->addedCount;
        Step();
        if (ghost->addedCount > before) saves.push_back(frame * kFrame);
        // mIsPlaying is still false during the delay before the show, and the first 8 frames are
        // left out so that this is not taken for the end. The delay is about 0.2 s, or 6 frames.
        if (frame > 8 && !ghost->mIsPlaying) ended = frame * kFrame;
        EXPECT_LE(ghost->offsets.size(), 4u);
        // Frame 20 is about 0.67 s in, during the show. Had this second play been accepted, it
        // would have made a circling copy and moved the end well beyond 1.2 s.
        if (frame == 20) {
            ghost->Play(*model, unit->GetTransform(), true);
            EXPECT_EQ(ghost->mGhostGo.Get(), model) << "a play while playing is ignored";
        }
    }
    // The 0.2 s of delay and 1 s of show, with two frames of slack for where the steps fall.
    EXPECT_NEAR(ended, 1.2, 2 * kFrame);
    // One second of show with a save each 0.1 s gives about ten; nine allows for one lost to frame
    // rounding.
    ASSERT_GE(saves.size(), 9u);
    for (size_t i = 1; i < saves.size(); ++i) EXPECT_NEAR(saves[i] - saves[i - 1], 0.1, kFrame + 1e-6);
    // The shader's slots count from zero, so the fourth pose is number 3 and a slot 4 would be a
    // fifth. Note that the two names are spelled differently, with an underscore before the number
    // only in the rotation.
    EXPECT_TRUE(material->HasVector("_Offset3"));
    EXPECT_TRUE(material->HasVector("_Rotation_3"));
    EXPECT_FALSE(material->HasVector("_Offset4")) << "at most four poses are handed over";
    EXPECT_EQ(material->shader, kModelShader) << "the shader is given back";
    EXPECT_TRUE(ghost->offsets.empty());
}

TEST_F(SkillScriptsTest, TheCirclingCopyTurnsOnceOverTheShowWhileTheWeaponIsHidden) {
    plaf::GameObject* unit = plaf::GameObject::Create("Unit", root);
    // Gives the unit a layer that is not the default, so the weapon can be seen to take the unit's
    // layer when it is shown again.
    unit->SetLayer(plaf::LayerMask::NameToLayer("PlayerLayer"));
    plaf::GameObject* weapon = Model("Weapon", unit);
    weapon->GetTransform().SetLocalPosition({0, 1, 0});
    auto* ghost = weapon->AddComponent<GhostEffect>();
    const int hidden = plaf::LayerMask::NameToLayer("UnActiveGUILayer");
    ghost->Play(*weapon, unit->GetTransform(), true);
    plaf::GameObject* copy = ghost->mGhostGo.Get();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, weapon);
    EXPECT_EQ(copy->Parent(), nullptr) << "the copy stands at the scene root";
    // A copy that kept the component would carry a ghost script of its own.
    EXPECT_EQ(copy->GetComponent<GhostEffect>(), nullptr);
    // The weapon is at {0, 1, 0} and the unit looks along z, so the copy starts 1.5 in front at
    // the weapon's height.
    EXPECT_LT(Distance(copy->GetTransform().Position(), {0, 1, 1.5f}), 1e-6f);
    EXPECT_EQ(weapon->Layer(), hidden);
    EXPECT_EQ(weapon->FindChild("mesh")->Layer(), hidden);
    EXPECT_EQ(MaterialOf(*copy)->shader, GhostEffect::kGhostShader);
    EXPECT_EQ(MaterialOf(*weapon)->shader, kModelShader) << "the real weapon keeps its own";
    // The raw pointer must not be used once the copy is destroyed; the Ref turns false then and
    // can still be asked.
    plaf::Ref<plaf::GameObject> copyRef(copy);
    while (!ghost->mIsPlaying) Step();
    // Each frame of showing turns the copy by 360 / show time x frame time degrees.
    StepFor(0.5);
    // 15 frames of 360 / 30 = 12 degrees make 180, which takes z from 1.5 to -1.5. The height does
    // not change.
    EXPECT_LT(Distance(copy->GetTransform().Position(), {0, 1, -1.5f}), 1e-3f) << "half the show: half a turn";
    EXPECT_LT(copy->GetTransform().Forward().z, -0.999f) << "facing away from the unit";
    EXPECT_EQ(weapon->Layer(), hidden);
    // Brings the show to 1.1 s, just past its 1 s, so the stop has run.
    StepFor(0.6);
    EXPECT_FALSE(ghost->mIsPlaying);
    EXPECT_FALSE(copyRef) << "destroyed at the stop";
    EXPECT_EQ(weapon->Layer(), unit->Layer());
    EXPECT_EQ(weapon->FindChild("mesh")->Layer(), unit->Layer());
}

TEST_F(SkillScriptsTest, AGoneGhostObjectStopsTheAfterimagesAndTheShadersComeBack) {
    plaf::GameObject* unit = plaf::GameObject::Create("Unit", root);
    plaf::GameObject* model = Model("Monster", unit);
    // The component sits on the unit and not on the model, so it survives the model's destruction
    // and has to notice the loss by itself.
    auto* ghost = unit->AddComponent<GhostEffect>();
    const auto material = MaterialOf(*model);
    ghost->Play(*model, unit->GetTransform(), false);
    // Past the 0.2 s delay, so the model is lost in the middle of the show.
    StepFor(0.4);
    ASSERT_TRUE(ghost->mIsPlaying);
    plaf::GameObject::DestroyImmediate(model);
    Step();
    EXPECT_FALSE(ghost->mIsPlaying);
    // The shader has to be restored through the material itself, since the renderer that used it
    // no longer exists.
    EXPECT_EQ(material->shader, kModelShader);
}

TEST_F(SkillScriptsTest, TheUnitHookPlaysTheWeaponsGhostAddingItAndTheModelsOwn) {
    PresentationModule::Install();
    // A reference to the hook's own slot, filled by Install, so it is to be called only before
    // Uninstall.
    auto& play = UnitControllerHooks::Get().PlayGhostEffect;
    plaf::GameObject* unit = plaf::GameObject::Create("Unit", root);
    plaf::GameObject* weapon = Model("Weapon", unit);
    // With the weapon flag set, a weapon that has no ghost component is given one. Without the
    // flag, as for the monster below, nothing is added and the answer is false.
    EXPECT_TRUE(play(*weapon, true, unit->GetTransform(), true));
    GhostEffect* added = weapon->GetComponent<GhostEffect>();
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->mRotateAround);
    plaf::GameObject* monster = plaf::GameObject::Create("Monster", root);
    EXPECT_FALSE(play(*monster, false, monster->GetTransform(), false)) << "a model without a ghost";
    plaf::GameObject* body = Model("Body", monster);
    auto* own = body->AddComponent<GhostEffect>();
    EXPECT_TRUE(play(*monster, false, monster->GetTransform(), false));
    // The component was found on a child of the model passed in, and it plays on its own object
    // rather than on the monster.
    EXPECT_EQ(own->mGo.Get(), body);
    EXPECT_FALSE(own->mRotateAround);
    // The copy stands at the scene root, outside the tree that TearDown destroys, so without this
    // it would remain after the test.
    added->Stop();  // the circling copy goes
    PresentationModule::Uninstall();
}

// --- ghost moves ---

class GhostMoveTest : public SkillScriptsTest {
protected:
    void SetUp() override {
        // The base comes first because the effect scope is built on its root; TearDown goes the
        // other way and drops the scope while the root still exists.
        SkillScriptsTest::SetUp();
        scope = std::make_unique<effecttest::EffectLoaderScope>(*root);
        effecttest::WriteEffects({"ghosts"});
    }
    void TearDown() override {
        scope.reset();
        SkillScriptsTest::TearDown();
    }
    std::unique_ptr<effecttest::EffectLoaderScope> scope;
};

TEST_F(GhostMoveTest, TheSpellsEffectGoesWhenItsSecondGhostArrives) {
    const ObjGUID target = AddUnit(5, {0, 0, 20});
    const int64_t id = scope->pool->PlayEffect("ghosts", plaf::Vector3{}, {});
    // Both ghosts get the same spell object, and the count is kept under that pointer. Two
    // separate objects with the same handle would be counted apart.
    auto spell = std::make_shared<FakeSpell>(id);
    plaf::GameObject* holder = plaf::GameObject::Create("Ghosts", root);
    auto* first = plaf::GameObject::Create("a", holder)->AddComponent<GhostMoveEffect>();
    auto* second = plaf::GameObject::Create("b", holder)->AddComponent<GhostMoveEffect>();
    // Longer than the first ghost's flight, so that at 1.2 s one has arrived and the other has
    // not.
    second->m_lifeTime = 1.5f;
    first->Play({}, target, spell);
    second->Play({}, target, spell);
    EXPECT_EQ(GhostMoveEffect::m_runningSpell[spell], 2u);
    StepFor(1.2);
    EXPECT_EQ(first->GetGameObject()->Layer(), plaf::LayerMask::NameToLayer("UnActiveGUILayer")) << "arrived: hidden";
    EXPECT_TRUE(scope->pool->HasEffect(id)) << "one ghost still flies";
    EXPECT_GT(first->GetTransform().Position().z, 5.0f) << "it flew toward the target";
    // At 1.7 s the second ghost is past its 1.5 s as well. The last arrival removes the pool
    // effect and the spell's entry in the map.
    StepFor(0.5);
    EXPECT_FALSE(scope->pool->HasEffect(id));
    EXPECT_TRUE(GhostMoveEffect::m_runningSpell.empty());
}

TEST_F(GhostMoveTest, ANegativePushShrinksTowardZeroLikeAPositiveOne) {
    const ObjGUID target = AddUnit(5, {0, 0, 20});
    auto spell = std::make_shared<FakeSpell>(-1);
    for (float push : {-2.0f, 2.0f}) {
        auto* ghost = plaf::GameObject::Create("g", root)->AddComponent<GhostMoveEffect>();
        // With no random part, the push has exactly the value set below.
        ghost->m_forceRandom = 0;
        ghost->Play({}, target, spell);
        // Set after Play, so that it replaces whatever push Play has chosen.
        ghost->m_force = push;
        Step();
        // The size of the push falls by 10 a second, so one frame takes it from 2 to about 1.67
        // whichever its sign.
        EXPECT_NEAR(std::fabs(ghost->m_force), 2 - 10 * kFrame, 1e-4) << push;
        // Nine more frames would take off another 3, more than is left. The push has to stop at
        // exactly zero instead of changing sign and pulling the ghost the other way.
        StepFor(0.3);
        EXPECT_EQ(ghost->m_force, 0.0f) << "never past zero, from " << push;
    }
}

TEST_F(GhostMoveTest, ATargetWithoutAControllerStartsAndCountsNothing) {
    auto spell = std::make_shared<FakeSpell>(-1);
    auto* ghost = plaf::GameObject::Create("g", root)->AddComponent<GhostMoveEffect>();
    ghost->Play({1, 0, 0}, ObjGUID::MakeGuid(1, 9, 77), spell);
    // Counting has to wait until the target is known to exist. A ghost counted without flying
    // would never arrive, and the spell's effect would never be removed.
    EXPECT_TRUE(GhostMoveEffect::m_runningSpell.empty());
    EXPECT_FALSE(ghost->IsTaskRunning("RunGhostMove"));
    EXPECT_EQ(ghost->GetTransform().Position(), plaf::Vector3{});
}

// --- fire chain ---

TEST_F(SkillScriptsTest, TheFlameReachesItsAimPointAfterTheRunAndThenCircles) {
    const ObjGUID target = AddUnit(5, {0, 0, 10});
    plaf::GameObject* holder = plaf::GameObject::Create("Fire", root);
    auto* fire = plaf::GameObject::Create("flame", holder)->AddComponent<FireChainEffect>();
    // Equal limits leave nothing to chance: the target at {0, 0, 10} plus {1, 0, -1} gives the aim
    // point {1, 0, 9} used below.
    fire->m_minPosOffset = fire->m_maxPosOffset = {1, 0, -1};  // a fixed aim point at the flame's height
    fire->Play(target);
    ASSERT_TRUE(fire->IsTaskRunning("FireChainEffectRun"));
    const plaf::Vector3 aim{1, 0, 9};
    // 11 of the 12 frames of the 0.4 s run, so this looks at the last position before the
    // circling. The single step after it crosses into the circle phase.
    StepFor(0.4 - kFrame);
    EXPECT_LT(Distance(fire->GetTransform().Position(), aim), 0.05f) << "over the aim point at the phase's end";
    Step();
    std::vector<float> speeds;
    plaf::Vector3 last = fire->GetTransform().Position();
    for (int i = 0; i < 10; ++i) {
        Step();
        // The distance covered in one frame divided by the frame time. The ten samples all fall
        // within the 0.4 s of circling, so no run or rest frame is mixed in.
        speeds.push_back(Distance(fire->GetTransform().Position(), last) / static_cast<float>(kFrame));
        last = fire->GetTransform().Position();
    }
    for (float speed : speeds) {
        EXPECT_GE(speed, 10 - 1e-3f);
        EXPECT_LE(speed, 11 + 1e-3f);
    }
    // The speed is picked at random between 10 and 11, but once for the circle and not again in
    // each frame.
    EXPECT_NEAR(speeds.front(), speeds.back(), 1e-3f) << "one rate for the whole circle";
    // With the 11 frames already stepped since the run's end, these 3 make 14, or about 0.47 s,
    // which is past the circling.
    StepFor(0.1);
    EXPECT_FALSE(fire->IsTaskRunning("FireChainEffectRun")) << "0.4 s of circling, then rest";
    fire->Stop();
    // Stop resets the played time, so a flame used again starts from the run phase.
    EXPECT_EQ(fire->m_PassedPlayTime(), 0.0f);
    auto* lonely = plaf::GameObject::Create("lonely", holder)->AddComponent<FireChainEffect>();
    lonely->Play(ObjGUID::MakeGuid(1, 9, 77));
    EXPECT_FALSE(lonely->IsTaskRunning("FireChainEffectRun")) << "no target controller: nothing plays";
}

// --- arc line ---

class ArcLineTest : public SkillScriptsTest {
protected:
    void SetUp() override {
        SkillScriptsTest::SetUp();
        effect = plaf::GameObject::Create("Arc", root);
        // Away from the origin on purpose: the line's points are relative to the effect, so a
        // point given in world space by mistake would be off by 2 in x.
        effect->GetTransform().SetPosition({2, 0, 0});
        arc = effect->AddComponent<ArcLineEffect>();
        // The renderer is on a child, while the script is on the effect object above it.
        line = plaf::GameObject::Create("line", effect)->AddComponent<plaf::LineRenderer>();
        start = plaf::GameObject::Create("Caster", root);
        start->GetTransform().SetPosition({0, 0, 0});
        end = plaf::GameObject::Create("Target", root);
        end->GetTransform().SetPosition({0, 0, 10});
    }
    plaf::GameObject* effect = nullptr;
    ArcLineEffect* arc = nullptr;
    plaf::LineRenderer* line = nullptr;
    plaf::GameObject* start = nullptr;
    plaf::GameObject* end = nullptr;
};

TEST_F(ArcLineTest, TheEndsSitExactlyOnStartAndEndInBothModesAndOnlyInnerPointsJitter) {
    arc->m_startPosOffset = {0, 0.5f, 0};
    // The world point less the effect's position, which gives {-2, 0.5, 0}. The end below has 1
    // added in y without the test setting it, from the effect's own end offset.
    const plaf::Vector3 s = plaf::Vector3{0, 0.5f, 0} - plaf::Vector3{2, 0, 0};
    const plaf::Vector3 e = plaf::Vector3{0, 1, 10} - plaf::Vector3{2, 0, 0};
    for (ArcLineEffect::LineType type : {ArcLineEffect::LineType::Normal, ArcLineEffect::LineType::Lightning}) {
        arc->m_lineType = type;
        std::vector<plaf::Vector3> points;
        arc->CalcLinePoints({}, start->GetTransform().Position(), end->GetTransform().Position(), points);
        ASSERT_EQ(points.size(), 40u);
        EXPECT_EQ(points[0], s);
        EXPECT_EQ(points[39], e);
        // Point 20 of 0 to 39 lies 20/39 of the way along, a little past the middle. The divisor
        // is the number of gaps, 39, not the 40 points.
        const plaf::Vector3 straight = s * (1 - 20.0f / 39) + e * (20.0f / 39);
        const float off = Distance(points[20], straight);
        // The straight mode has no jitter. In the lightning mode each axis may be off by up to
        // 0.2, so the distance is at most the square root of 3 x 0.04, about 0.35.
        if (type == ArcLineEffect::LineType::Normal) EXPECT_LT(off, 1e-5f);
        else EXPECT_LE(off, std::sqrt(3 * 0.04f) + 1e-5f);
    }
    arc->m_lineType = ArcLineEffect::LineType::Normal;
    arc->m_lineOffset = {1, 0, 0};
    std::vector<plaf::Vector3> bent;
    // Turned 90 degrees about y, the offset along x comes to lie along z. So the first point moves
    // by 1 but keeps its x of -2, and the offset has faded to nothing at the last point.
    arc->CalcLinePoints(plaf::Euler(0, 90, 0), {}, {0, 0, 10}, bent);
    EXPECT_NEAR(Distance(bent[0], s), 1, 1e-5f) << "the whole offset at the start";
    EXPECT_NEAR(bent[0].x, s.x, 1e-5f) << "turned with the start's rotation";
    EXPECT_EQ(bent[39], e);
}

TEST_F(ArcLineTest, ASinglePointStandsAtTheStart) {
    // With one point there are no gaps, and index / (points - 1) would be 0 / 0. The NaN checks
    // below guard against that division.
    arc->m_step = 1;
    std::vector<plaf::Vector3> points;
    arc->CalcLinePoints({}, {0, 0, 0}, {0, 0, 10}, points);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_FALSE(std::isnan(points[0].x) || std::isnan(points[0].y) || std::isnan(points[0].z));
    EXPECT_EQ(points[0], (plaf::Vector3{-2, 0, 0}));
}

TEST_F(ArcLineTest, ItRedrawsOnItsSleepAndEndsWhenAnEndGoesOrItIsParked) {
    arc->m_startAttach = "Hand";
    // Two levels below the caster, so the attach name has to be searched for in depth and not only
    // among the direct children.
    plaf::GameObject* hand = plaf::GameObject::Create("Hand", plaf::GameObject::Create("Arm", start));
    hand->GetTransform().SetPosition({0, 1, 0});
    arc->Play(&start->GetTransform(), &end->GetTransform());
    // Play draws the line at once, before any step.
    EXPECT_EQ(line->PositionCount(), 40);
    EXPECT_EQ(arc->m_start.Get(), hand);
    EXPECT_EQ(arc->m_target.Get(), end) << "no end attach: the transform itself";
    // The hand's {0, 1, 0} less the effect's {2, 0, 0}: the line starts at the attach object and
    // not at the caster.
    EXPECT_EQ(line->Positions()[0], (plaf::Vector3{-2, 1, 0}));
    const int first = line->PositionSets();
    StepFor(0.3);
    EXPECT_NEAR(line->PositionSets() - first, 3, 1) << "a redraw every 0.1 s";
    // Slightly longer than the 1/30 s frame. Counted in time, it would skip some frames, yet ten
    // frames are expected to give ten redraws.
    arc->m_sleepTime = 0.04f;
    arc->Play(&start->GetTransform(), &end->GetTransform());
    // Read after Play, so that its immediate draw is not counted. Exactly ten more also shows that
    // the earlier run was replaced: two runs side by side would draw more.
    const int before = line->PositionSets();
    StepFor(10 * kFrame);
    EXPECT_EQ(line->PositionSets() - before, 10) << "a short sleep redraws every frame";
    effect->SetLayer(plaf::LayerMask::NameToLayer("UnActiveGUILayer"));
    Step();
    EXPECT_FALSE(arc->IsTaskRunning("RunArcLineEffect")) << "parked";
    // The run ended when the effect was parked, and changing the layer back does not resume it;
    // only a new Play does.
    effect->SetLayer(0);
    arc->Play(&start->GetTransform(), &end->GetTransform());
    // Destroyed between two frames, so the running task has to check its ends before it reads
    // their positions.
    plaf::GameObject::DestroyImmediate(end);
    Step();
    EXPECT_FALSE(arc->IsTaskRunning("RunArcLineEffect")) << "an end is gone";
}

} // namespace skill_scripts_test
