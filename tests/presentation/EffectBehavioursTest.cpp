// The behaviours of effect templates on the stepped clock: the instance's end and its flight,
// delayed activation, random rotations, the billboard, the transform clone, the glow's fade,
// the camera check's second of grace, the chain and the sprite queue.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/AppGame.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Mesh.h"
#include "platform/Renderer.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/EffectPoolSupport.h"
#include "presentation/effects/CameraViewCheck.h"
#include "presentation/effects/ChainParticle.h"
#include "presentation/effects/DelayActivate.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectProxy.h"
#include "presentation/effects/GlowBlink.h"
#include "presentation/effects/IconBillboard.h"
#include "presentation/effects/RandomRota.h"
#include "presentation/effects/ReSetQueue.h"
#include "presentation/effects/TransformClone.h"
#include "world/EffectInstance.h"
#include "world/UnitController.h"

namespace {

// Each test builds a few scene objects, puts one behaviour on them and steps the fake clock, so
// every delay, fade and flight is checked at a known time. Many behaviours do their work in the
// frame, so a test sets fields and positions first and looks after Step. Some act inside the call
// itself: FlyParabala places the object, ReRandom turns its parts, and ReportVisible starts or
// replaces effects without a frame. The last checks that involve effects or units also need an
// AppGame on a root object, through which the loader scope or the unit lookup works.
class EffectBehavioursTest : public ::testing::Test {
protected:
    void Step(double seconds = 0.1) { driver.Step(seconds); }
    plaf::GameObject* Make(const std::string& name, plaf::GameObject* parent = nullptr) {
        return plaf::GameObject::Create(name, parent);
    }

    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    plaf::FrameDriver driver;
};

TEST_F(EffectBehavioursTest, ANonLoopingInstanceEndsAfterItsDurationAndSoDoesItsFlight) {
    // This one does not fly; it shows that the duration runs for a plain instance as well.
    auto* still = Make("still")->AddComponent<EffectInstance>();
    plaf::GameObject* effect = Make("effect");
    plaf::GameObject* target = Make("target");
    // At speed 1 a target 1000 away cannot be reached in under two seconds, so the callback below
    // can come only from the duration running out.
    target->GetTransform().SetPosition({0, 0, 1000});
    auto* instance = effect->AddComponent<EffectInstance>();
    instance->mSpeed = 1;
    int arrived = 0;
    instance->FlyParabala(effect->GetTransform(), target->GetTransform(), {}, [&] { ++arrived; });
    // The reference turns false once the component is destroyed. The raw pointer must not be used
    // after that, which is why the later checks go through this one and the object.
    plaf::Ref<EffectInstance> alive(instance);
    Step(0.1);  // the first frame stamps its start
    for (int i = 0; i < 14; ++i) Step(0.1);
    EXPECT_FALSE(still->IsEnd()) << "1.4 s after the start";
    EXPECT_FALSE(instance->IsEnd());
    EXPECT_EQ(arrived, 0);
    // The start was stamped at 0.1 s, so the clock now goes from 1.4 s to 1.6 s after it, and the
    // duration ends within this single step.
    Step(0.2);
    EXPECT_TRUE(still->IsEnd());
    EXPECT_EQ(arrived, 1) << "the flight ended at its next step";
    EXPECT_FALSE(alive) << "the flying component went, its object stays";
    EXPECT_TRUE(effect->IsAlive());
    // One more frame shows that the callback is not repeated after the flight has ended.
    Step(0.1);
    EXPECT_EQ(arrived, 1);
}

TEST_F(EffectBehavioursTest, AFlightNearItsAimArrivesAtItsFirstStepAndAFarOneClimbs) {
    plaf::GameObject* near = Make("near");
    plaf::GameObject* target = Make("target");
    target->GetTransform().SetPosition({2, 0, 2});
    near->GetTransform().SetPosition({2.2f, 1.7f, 2});  // 0.2 from the aim (1.5 above the target)
    auto* instance = near->AddComponent<EffectInstance>();
    // Looping keeps the duration from ending the flight, so arrival is the only thing that can
    // call back.
    instance->m_bLoop = true;
    int arrived = 0;
    instance->FlyParabala(near->GetTransform(), target->GetTransform(), {}, [&] { ++arrived; });
    EXPECT_EQ(near->GetTransform().Position(), (plaf::Vector3{2, 1.5f, 2})) << "on the aim at once";
    EXPECT_EQ(arrived, 0);
    Step();
    EXPECT_EQ(arrived, 1);

    plaf::GameObject* far = Make("far");
    auto* flying = far->AddComponent<EffectInstance>();
    flying->m_bLoop = true;
    // The aim is the target plus the offset plus 1.5 of height: (2, 0, 2) + (0, 0, 8) gives (2,
    // 1.5, 10). A null callback is allowed, and the flight still finishes.
    flying->FlyParabala(far->GetTransform(), target->GetTransform(), {0, 0, 8}, nullptr);
    // The straight line from the origin to the aim has a forward y of only about 0.15 (1.5 over a
    // length of 10.3), so a value above 0.5 proves a climb of more than 30 degrees.
    EXPECT_GT(far->GetTransform().Forward().y, 0.5f) << "pitched up toward the aim while far";
    // The count caps the wait at 6 s, so a flight that does not arrive fails the next check
    // instead of looping forever.
    for (int i = 0; i < 60 && flying->mMoveFlag; ++i) Step(0.1);
    EXPECT_FALSE(flying->mMoveFlag);
    EXPECT_NEAR((far->GetTransform().Position() - plaf::Vector3{2, 1.5f, 10}).Magnitude(), 0, 1e-3);
}

TEST_F(EffectBehavioursTest, ConfigCollectsThePartsOnce) {
    plaf::GameObject* root = Make("effect");
    auto* instance = root->AddComponent<EffectInstance>();
    Make("ps", root)->AddComponent<plaf::ParticleSystem>();
    plaf::GameObject* hidden = Make("hidden", root);
    hidden->AddComponent<plaf::ParticleSystem>();
    hidden->AddComponent<plaf::TrailRenderer>();
    // Carries both kinds of part, so one inactive object shows the two rules: its particle system
    // is collected, its trail is not.
    hidden->SetActive(false);
    Make("trail", root)->AddComponent<plaf::TrailRenderer>();
    Make("anim", root)->AddComponent<plaf::Animator>();
    instance->Config();
    EXPECT_EQ(instance->particles.size(), 2u) << "inactive ones included";
    EXPECT_EQ(instance->trails.size(), 1u) << "active ones only";
    EXPECT_EQ(instance->animtors.size(), 1u);
    // A part added after the first Config is not picked up by a second one, so the children must
    // be complete before the first call.
    Make("late", root)->AddComponent<plaf::ParticleSystem>();
    instance->Config();
    EXPECT_EQ(instance->particles.size(), 2u);
}

TEST_F(EffectBehavioursTest, DelayedActivationHoldsItsPartBack) {
    plaf::GameObject* holder = Make("holder");
    plaf::GameObject* ps = Make("ps", holder);
    ps->AddComponent<plaf::ParticleSystem>();
    // Shares its target with the particle one below, so the type alone decides that it schedules
    // nothing.
    auto* none = Make("none", holder)->AddComponent<DelayActivate>();
    none->mTarget = ps;
    auto* particle = Make("particle", holder)->AddComponent<DelayActivate>();
    particle->mType = GoType::Particle;
    particle->mTarget = ps;
    particle->mDelayTime = 0.45f;
    plaf::GameObject* self = Make("self", holder);
    auto* own = self->AddComponent<DelayActivate>();
    own->mType = GoType::Gameobject;
    own->mDelayTime = 0.25f;
    // The first frame switches both parts off and starts their delays, so later times count from
    // 0.1 s on the clock. After three more steps 0.3 s have passed: enough for 0.25 s, too little
    // for 0.45 s. The component on "self" gets its call although its own object is inactive
    // meanwhile.
    Step();
    EXPECT_FALSE(ps->ActiveSelf());
    EXPECT_FALSE(self->ActiveSelf());
    EXPECT_FALSE(none->IsInvoking()) << "type none does nothing, even with a target";
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_TRUE(self->ActiveSelf()) << "its own object back after 0.25 s";
    EXPECT_FALSE(ps->ActiveSelf());
    Step();
    Step();
    EXPECT_TRUE(ps->ActiveSelf());
}

TEST_F(EffectBehavioursTest, DelayedStatesSetTheObjectOrItsChildren) {
    plaf::GameObject* a = Make("a");
    plaf::GameObject* child = Make("child", a);
    plaf::GameObject* grandchild = Make("grandchild", child);
    grandchild->SetActive(false);
    auto* off = a->AddComponent<DelayDeActive>();
    off->Delay = 0.15f;
    plaf::GameObject* b = Make("b");
    auto* on = Make("on", b)->AddComponent<DelayActive>();
    on->AffectSelf = false;
    plaf::GameObject* sleeper = Make("sleeper", on->GetGameObject());
    sleeper->SetActive(false);
    // The delay of 0.15 s counts from the first frame: after two steps only 0.1 s have passed and
    // the child is still on, after the third 0.2 s have.
    Step();
    Step();
    EXPECT_TRUE(child->ActiveSelf());
    Step();
    EXPECT_FALSE(child->ActiveSelf()) << "direct children only";
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_FALSE(grandchild->ActiveSelf());
    EXPECT_TRUE(sleeper->ActiveSelf());
}

TEST_F(EffectBehavioursTest, RandomRotationsStayWithinTheirBounds) {
    plaf::GameObject* go = Make("rota");
    plaf::GameObject* spin = Make("spin", go);
    auto* rota = go->AddComponent<RandomRota>();
    rota->mTrans = {plaf::Ref<plaf::GameObject>(spin)};
    rota->mMinRote = {0, 10, 0};
    rota->mMaxRote = {0, 80, 0};
    // The draw is random, so it is repeated twenty times; the small margins allow for rounding
    // when the angle is read back from the stored rotation.
    for (int i = 0; i < 20; ++i) {
        rota->ReRandom();
        const float y = spin->GetTransform().LocalEulerAngles().y;
        EXPECT_GE(y, 10 - 1e-3);
        EXPECT_LE(y, 80 + 1e-3);
    }
}

TEST_F(EffectBehavioursTest, TheBillboardShowsItsFrontToItsTarget) {
    plaf::GameObject* eye = Make("eye");
    eye->GetTransform().SetPosition({0, 0, -10});
    plaf::GameObject* icon = Make("icon");
    icon->AddComponent<IconBillboard>()->m_TargetTrans = eye;
    // The eye sits at z = -10 and the icon at the origin, so the direction away from the eye is
    // +z.
    Step();
    const plaf::Vector3 forward = icon->GetTransform().Forward();
    EXPECT_NEAR(forward.z, 1, 1e-4) << "facing away from the eye";
}

TEST_F(EffectBehavioursTest, ACloneFollowsItsTargetLateInTheFrame) {
    plaf::GameObject* target = Make("target");
    plaf::GameObject* clone = Make("clone");
    clone->AddComponent<TransformClone>()->m_TargetTransform = target;
    // Moved after the clone was set up and before the frame, so an exact match means the position
    // is copied in the same frame, with no smoothing or lag.
    target->GetTransform().SetPosition({3, 1, 2});
    target->GetTransform().SetRotation(plaf::Euler(0, 45, 0));
    Step();
    EXPECT_EQ(clone->GetTransform().Position(), (plaf::Vector3{3, 1, 2}));
    EXPECT_NEAR(clone->GetTransform().LocalEulerAngles().y, 45, 1e-3) << "the rotation always, for a plain object";
}

// The expected alpha falls in a line over 20 units beyond the bound: at 12 it is 0.8 * (1 - (12 -
// 2) / 20) = 0.4, and from 22 on it is 0.
TEST_F(EffectBehavioursTest, AGlowIsBrightWithinItsBoundAndGoneTwentyBeyondIt) {
    plaf::GameObject* cameraObject = Make("Main Camera");
    cameraObject->AddComponent<plaf::Camera>()->isMainCamera = true;
    plaf::GameObject* glow = Make("glow");
    auto* mesh = glow->AddComponent<plaf::MeshRenderer>();
    mesh->boundsSize = {4, 2, 1};  // its bound: the larger half extent, 2
    mesh->materialNames = {"glow"};
    mesh->GetMaterial()->SetVector("_TintColor", {1, 0.5f, 0, 0.8f});
    auto* blink = glow->AddComponent<GlowBlink>();
    auto alphaAt = [&](float x) {
        // Were the height of 30 counted, each distance would lie beyond 22 and the glow would be
        // gone in all three cases.
        cameraObject->GetTransform().SetPosition({x, 30, 0});  // the height does not count
        Step();
        // The glow also pulses by up to a fifth with real time. The fake clock stands still after
        // the step, so the same sine can be divided out; it stays between 0.8 and 1.2, so the
        // divisor cannot be zero.
        const float breath = 1 + 0.2f * std::sin(static_cast<float>(plaf::Time::RealtimeSinceStartup()));
        return mesh->GetMaterial()->GetVector("_TintColor").w / breath;
    };
    EXPECT_NEAR(alphaAt(1.5f), 0.8f, 1e-4);
    // The starting alpha is kept in a field because the material's own alpha is overwritten with
    // the faded value.
    EXPECT_FLOAT_EQ(blink->m_initAlpha, 0.8f);
    EXPECT_FLOAT_EQ(blink->m_boundMax, 2);
    EXPECT_NEAR(alphaAt(12), 0.4f, 1e-4) << "half way through the fade";
    EXPECT_NEAR(alphaAt(22.5f), 0, 1e-6);
    EXPECT_EQ(mesh->GetMaterial()->GetVector("_TintColor").x, 1) << "the colour stays";
}

TEST_F(EffectBehavioursTest, TheCameraCheckKeepsItsEffectsForOneSecondOfInvisibility) {
    plaf::GameObject* root = Make("Root");
    root->AddComponent<AppGame>();
    effecttest::EffectLoaderScope scope(*root);
    effecttest::WriteEffects({"glint"});
    plaf::GameObject* statue = Make("statue");
    auto* renderer = statue->AddComponent<plaf::MeshRenderer>();
    plaf::GameObject* crown = Make("crown", statue);
    auto* check = statue->AddComponent<CameraViewCheck>();
    check->mSfxNames = {"glint"};
    check->mSfxParents = {plaf::Ref<plaf::GameObject>(crown)};
    // Names and parents pair up by index. The effect starts inside this call, with no frame
    // stepped.
    renderer->ReportVisible(true);
    ASSERT_EQ(check->mSfxIds.size(), 1u);
    const int64_t first = check->mSfxIds[0];
    ASSERT_TRUE(scope.pool->HasEffect(first));
    EXPECT_EQ(scope.pool->GetEffectById(first)->GetGameObject()->Parent(), crown);

    renderer->ReportVisible(false);
    // The limit itself still counts as grace; the effect goes in the first frame past one second.
    for (int i = 0; i < 4; ++i) Step(0.25);  // exactly one second
    EXPECT_TRUE(scope.pool->HasEffect(first));
    Step(0.25);
    EXPECT_FALSE(scope.pool->HasEffect(first));
    // A stored id therefore does not mean a live effect; ask the pool with HasEffect.
    EXPECT_EQ(check->mSfxIds[0], first) << "the ids stay stored";

    // Seen again: a new set; seen again within the grace: the earlier set goes first.
    renderer->ReportVisible(true);
    const int64_t second = check->mSfxIds[0];
    renderer->ReportVisible(false);
    Step(0.25);
    // Only 0.25 s have passed, so the second effect is still alive here. It is removed before its
    // replacement starts, or two would be live at the end.
    renderer->ReportVisible(true);
    EXPECT_FALSE(scope.pool->HasEffect(second));
    EXPECT_TRUE(scope.pool->HasEffect(check->mSfxIds[0]));
    EXPECT_EQ(effecttest::LiveCount("glint"), 1u);
}

TEST_F(EffectBehavioursTest, AChainLooksAtItsTargetUnitAndStretchesWithTheDistance) {
    plaf::GameObject* root = Make("Root");
    AppGame* app = root->AddComponent<AppGame>();
    plaf::GameObject* unitObject = Make("Unit");
    auto* unit = unitObject->AddComponent<UnitController>();
    const ObjGUID guid = ObjGUID::MakeGuid(1, 9, 5);
    // Play finds its target by id among the objects registered here; an id without a unit leaves
    // the chain off.
    app->AddGameObject(guid, unit, unitObject);
    unitObject->GetTransform().SetPosition({0, 0, 20});
    plaf::GameObject* parent = Make("parent");
    auto* chain = Make("chain", parent)->AddComponent<ChainParticle>();
    chain->Play(&parent->GetTransform(), ObjGUID::MakeGuid(1, 9, 6), nullptr);
    EXPECT_FALSE(chain->mPlay) << "no unit of that id";
    chain->Play(&parent->GetTransform(), guid, nullptr);
    ASSERT_TRUE(chain->mPlay);
    Step();
    // A distance of 20 gives a z scale of 2, a factor of 0.1. The chain stretches only along z,
    // while its parent is what turns to the unit.
    EXPECT_NEAR(chain->GetTransform().LocalScale().z, 2, 1e-4) << "the distance times its factor";
    EXPECT_EQ(chain->GetTransform().LocalScale().x, 1);
    EXPECT_GT(parent->GetTransform().Forward().z, 0.99f);
    chain->Stop();
    // A chain still playing would stretch to 4 at this distance.
    unitObject->GetTransform().SetPosition({0, 0, 40});
    Step();
    EXPECT_NEAR(chain->GetTransform().LocalScale().z, 2, 1e-4) << "stopped: no longer stretched";
}

TEST_F(EffectBehavioursTest, SpriteRenderersTakeTheFixedQueue) {
    plaf::GameObject* root = Make("sprites");
    auto* queue = root->AddComponent<ReSetQueue>();
    queue->mQueue = 3100;
    auto* shown = Make("shown", root)->AddComponent<plaf::SpriteRenderer>();
    shown->materialNames = {"sprite"};
    plaf::GameObject* hidden = Make("hidden", root);
    auto* off = hidden->AddComponent<plaf::SpriteRenderer>();
    off->materialNames = {"sprite"};
    hidden->SetActive(false);
    Step();
    EXPECT_EQ(shown->GetMaterial()->renderQueue, 3100);
    // Both renderers name the same material but hold their own instance, so the queue set on the
    // shown one does not reach the inactive one, which keeps the unset value -1.
    EXPECT_EQ(off->GetMaterial()->renderQueue, -1);
}

} // namespace
