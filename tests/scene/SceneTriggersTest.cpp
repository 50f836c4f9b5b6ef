// The scene's occluder fades and triggers: the see-through fade and its ray below the hero,
// hiding walls, hidden groups over overlapping volumes, water volumes and footsteps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/BundleAssets.h"
#include "platform/Camera.h"
#include "platform/Layers.h"
#include "platform/Mesh.h"
#include "platform/Shader.h"
#include "platform/Transform.h"
#include "platform/TriggerVolume.h"
#include "platform/SceneTestSupport.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraHooks.h"
#include "scene/effects/HideWall.h"
#include "scene/effects/LeaderTrigger.h"
#include "scene/effects/SceneTriggerHooks.h"
#include "scene/effects/TrampSfxTrigger.h"
#include "scene/effects/TransparentControl.h"
#include "scene/effects/TransparentTrigger.h"
#include "scene/effects/WaterTrigger.h"

using plaf::Vector3;

namespace {

// Drives trigger volumes by hand and steps a fake clock, then reads materials, renderers and hook
// calls to see what the scene effects did. A test builds its objects, calls Enter or Leave on a
// volume (or the fade directly), and lets Step() run the per-frame code that moves the alphas.
// Hooks and shader registrations are shared between tests, so the constructor registers the
// shaders the fades switch to and the destructor takes everything back. Effects that collect their
// renderers at start need a Step() or an activation before the first Enter.
class SceneTriggersTest : public scenetest::SceneTest {
protected:
    SceneTriggersTest() {
        plaf::Shader::Register(TransparentControl::kTrunkShader, true, 1, {"_Color"});
        plaf::Shader::Register(TransparentControl::kLeafShader, true, 1, {"_Color"});
        plaf::Shader::Register("Transparent/Diffuse", true, 1, {"_Color"});
    }
    ~SceneTriggersTest() override {
        CameraHooks::Get().Clear();
        // The hooks hold lambdas that capture a test's locals, some by reference. They must be
        // cleared here, because those locals are gone once the test body returns and a later call
        // would reach dead variables.
        SceneTriggerHooks::Get().Clear();
        TransparentControl::ResetSharedShaders();
        for (const char* s : {TransparentControl::kTrunkShader, TransparentControl::kLeafShader, "Transparent/Diffuse"})
            plaf::Shader::Unregister(s);
    }

    // A null parent makes a root object. Red, green and blue differ from each other and alpha
    // starts at 1, so a test can tell a fade that changes only alpha from one that overwrites the
    // colour. Object and material are named "rock" whatever the shader, which leaves the shader
    // name as the input that varies.
    plaf::MeshRenderer* Scenery(plaf::GameObject* parent, const char* shader, const Vector3& at) {
        plaf::GameObject* go = plaf::GameObject::Create("rock", parent);
        go->GetTransform().SetPosition(at);
        auto* renderer = go->AddComponent<plaf::MeshRenderer>();
        renderer->materialNames = {"rock"};
        renderer->shaderNames = {shader};
        renderer->boundsSize = {2, 2, 2};
        renderer->GetMaterial()->SetVector("_Color", {0.5f, 0.6f, 0.7f, 1});
        return renderer;
    }

    void StepFor(double seconds, double dt = 0.02) {
        // Summing 0.02 in floating point can end a hair below the target and would then run one
        // step too many; the 1e-9 margin absorbs that. For 0.4 s this gives 20 steps, and a
        // duration that is no multiple of dt is rounded up to the next whole step.
        for (double t = 0; t < seconds - 1e-9; t += dt) Step(dt);
    }
};

float Alpha(plaf::Renderer* r) { return r->GetMaterial()->GetVector("_Color").w; }

} // namespace

TEST_F(SceneTriggersTest, ASeeThroughFadeReturnsToOpaqueRestoresTheShaderAndRemovesItself) {
    plaf::MeshRenderer* rock = Scenery(nullptr, "Yurk/Scene/Standard", {});
    auto* fade = rock->GetGameObject()->AddComponent<TransparentControl>();
    fade->BeginFade();
    EXPECT_EQ(rock->GetMaterial()->shader, TransparentControl::kTrunkShader);
    // Long enough to reach the floor: alpha stops at 0.2 and does not go on to 0.
    StepFor(0.4);
    EXPECT_NEAR(Alpha(rock), 0.2f, 1e-4);
    EXPECT_NEAR(rock->GetMaterial()->GetVector("_Color").x, 0.5f, 1e-6);
    fade->BeginFade();  // already fading: nothing
    fade->StopFade();
    // Only part of the way back, so the fade component still exists and can be turned round.
    // Waiting until it was opaque would remove it and leave the pointer dangling.
    Step(0.1);
    const float partly = Alpha(rock);
    EXPECT_GT(partly, 0.2f);
    fade->BeginFade();  // within the fade back: from the current alpha, same original shader
    Step(0.02);
    EXPECT_LT(Alpha(rock), partly);
    fade->StopFade();
    StepFor(0.6);
    // The component is looked up again through its object, since fade no longer points to a live
    // component here.
    EXPECT_EQ(rock->GetGameObject()->GetComponent<TransparentControl>(), nullptr);
    // Checks that the second BeginFade() did not record the see-through shader as the original,
    // which would have left the rock on it for good.
    EXPECT_EQ(rock->GetMaterial()->shader, "Yurk/Scene/Standard");
}

// The leaf shader is chosen from the renderer's own shader name, as nothing else differs from the
// rock of the test above. The bare renderer gets neither a shader name nor a _Color, so its fade
// has no colour to start from and uses black, with alpha at 0.75 after 0.1 s.
TEST_F(SceneTriggersTest, FoliageFadesWithTheLeafShaderAndAMaterialWithoutColourTurnsBlack) {
    plaf::MeshRenderer* leaves = Scenery(nullptr, "Yurk/Scene/Leaf", {});
    auto* fade = leaves->GetGameObject()->AddComponent<TransparentControl>();
    fade->BeginFade();
    EXPECT_TRUE(fade->bLeaf);
    EXPECT_EQ(leaves->GetMaterial()->shader, TransparentControl::kLeafShader);

    auto* bare = plaf::GameObject::Create("bare")->AddComponent<plaf::MeshRenderer>();
    bare->materialNames = {"bare"};
    auto* plain = bare->GetGameObject()->AddComponent<TransparentControl>();
    plain->BeginFade();
    Step(0.1);
    const plaf::Vector4 color = bare->GetMaterial()->GetVector("_Color");
    EXPECT_EQ(color.x, 0.0f);
    EXPECT_NEAR(color.w, 0.75f, 1e-4);
}

TEST_F(SceneTriggersTest, TheSeeThroughRayStartsBelowTheHeroAndKeepsCheckingAfterTheLeave) {
    plaf::GameObject* hero = plaf::GameObject::Create("hero");
    hero->SetLayer(TransparentTrigger::kHeroLayer);
    hero->GetTransform().SetPosition({0, 1.5f, 0});
    CameraHooks::Get().HeroControllerObject = [hero] { return hero; };
    plaf::GameObject* cam = plaf::GameObject::Create("Main Camera");
    cam->AddComponent<plaf::Camera>();
    cam->AddComponent<CameraController>()->SetEnabled(false);
    // With the camera at y 0, a ray from the hero's own y of 1.5 would pass z 9 to 11 at heights
    // of about 0.83 to 0.68, above the wall's top of 0.1. A ray from y 0 stays at 0 and hits the
    // wall, which spans y -0.9 to 0.1.
    cam->GetTransform().SetPosition({0, 0, 20});

    plaf::GameObject* house = plaf::GameObject::Create("house");
    // On the line from just below the hero (y 0) to the camera, but not from the hero itself.
    plaf::MeshRenderer* wall = Scenery(house, "Yurk/Scene/Standard", {0, -0.4f, 10});
    wall->boundsSize = {2, 1, 2};
    plaf::GameObject* volume = plaf::GameObject::Create("volume", house);
    auto* trigger = volume->AddComponent<plaf::TriggerVolume>();
    auto* seeThrough = volume->AddComponent<TransparentTrigger>();
    Step();
    // The volume has no renderer of its own. The wall is its sibling, so it is found through the
    // parent they share.
    ASSERT_EQ(seeThrough->meshRenders.size(), 1u);

    plaf::GameObject* other = plaf::GameObject::Create("other");
    trigger->Enter(*other);  // not the hero's layer
    Step();
    EXPECT_FALSE(seeThrough->needCheck);
    trigger->Enter(*hero);
    Step();
    EXPECT_TRUE(seeThrough->needCheck);
    EXPECT_NE(wall->GetGameObject()->GetComponent<TransparentControl>(), nullptr);
    Step(0.1);
    // Leaving stops the fade within the call itself, which is why _fading is already false before
    // the next step. The component stays, as it still has to fade back.
    trigger->Leave(*hero);
    auto* fade = wall->GetGameObject()->GetComponent<TransparentControl>();
    ASSERT_NE(fade, nullptr);
    EXPECT_FALSE(fade->_fading);
    // The leave did not end the ray check, so this one frame finds the wall in the way again and
    // restarts the fade.
    Step();
    // Faded again without a new entry.
    fade = wall->GetGameObject()->GetComponent<TransparentControl>();
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->_fading);
}

TEST_F(SceneTriggersTest, WallsFadeOutAndHideAndFadeBackToSevenTenthsWithTheOpaqueShader) {
    plaf::GameObject* wallObject = plaf::GameObject::Create("wall");
    auto* wall = wallObject->AddComponent<plaf::MeshRenderer>();
    wall->materialNames = {"brick", "trim"};
    wall->shaderNames = {"Diffuse", "Diffuse"};
    // Only the first material gets a colour, and its red of 1 must survive the fade. The second is
    // there to show that the shader is switched on all of a wall's materials.
    wall->SharedMaterials()[0]->SetVector("_Color", {1, 0, 0, 1});
    plaf::GameObject* room = plaf::GameObject::Create("room");
    auto* trigger = room->AddComponent<plaf::TriggerVolume>();
    auto* hide = room->AddComponent<HideWall>();
    hide->m_WallsToHide = {wallObject};
    hide->m_Speed = 2;
    Step();
    plaf::GameObject* player = plaf::GameObject::Create("player");
    player->SetTag("Player");
    trigger->Enter(*player);
    EXPECT_EQ(wall->Materials()[1]->shader, "Transparent/Diffuse");
    // At speed 2 a step of 0.25 s takes 0.5 off the alpha of 1. The 0.3 s that follow are worth
    // 0.6, more than the 0.5 left, so the wall reaches 0 and is deactivated.
    Step(0.25);
    EXPECT_NEAR(wall->Materials()[0]->GetVector("_Color").w, 0.5f, 1e-5);
    EXPECT_EQ(wall->Materials()[0]->GetVector("_Color").x, 1.0f);
    StepFor(0.3);
    EXPECT_FALSE(wallObject->ActiveSelf());
    trigger->Leave(*player);
    // The wall must be active again at once, before any step, or the fade back could not be seen.
    EXPECT_TRUE(wallObject->ActiveSelf());
    StepFor(0.2);
    trigger->Enter(*player);  // again while fading in: down from the current alpha
    const float current = wall->Materials()[0]->GetVector("_Color").w;
    Step(0.05);
    EXPECT_LT(wall->Materials()[0]->GetVector("_Color").w, current);
    trigger->Leave(*player);
    // A full second at speed 2 is more than the way up needs, so the result shows the cap at 0.7
    // and not a value on the way.
    StepFor(1);
    EXPECT_NEAR(wall->Materials()[0]->GetVector("_Color").w, 0.7f, 1e-5);
    // "Diffuse" is no shader of the headless engine unless registered: the opaque shader is none.
    EXPECT_EQ(wall->Materials()[0]->shader, plaf::Shader::Find("Diffuse") ? "Diffuse" : "");
    EXPECT_FALSE(hide->m_Fading);
}

// The receiver sits on the parent of both volumes and counts their enters together: 1, 2, then 1
// and 0 on the leaves. The group is hidden by disabling its renderers, and they come back only at
// 0. The stranger must not be counted, or the last leave would end at 1.
TEST_F(SceneTriggersTest, OverlappingLeaderVolumesKeepTheGroupHiddenUntilTheLastIsLeft) {
    plaf::GameObject* group = plaf::GameObject::Create("group");
    auto* roof = plaf::GameObject::Create("roof", group)->AddComponent<plaf::MeshRenderer>();
    plaf::GameObject* area = plaf::GameObject::Create("area");
    area->SetActive(false);  // the template's fields come first
    auto* first = plaf::GameObject::Create("a", area)->AddComponent<plaf::TriggerVolume>();
    auto* second = plaf::GameObject::Create("b", area)->AddComponent<plaf::TriggerVolume>();
    auto* receiver = area->AddComponent<LeaderTriggerReceiver>();
    receiver->hideObjects = {group};
    area->SetActive(true);
    // No step has run, so activation alone collected the renderers. They come from the hideObjects
    // set while the area was inactive.
    ASSERT_EQ(receiver->hideRenderers.size(), 1u);

    plaf::GameObject* hero = plaf::GameObject::Create("hero");
    hero->SetLayer(plaf::LayerMask::NameToLayer("MyHeroLayer"));
    plaf::GameObject* stranger = plaf::GameObject::Create("stranger");

    first->Enter(*stranger);
    EXPECT_TRUE(roof->Enabled());
    first->Enter(*hero);
    second->Enter(*hero);
    EXPECT_FALSE(roof->Enabled());
    first->Leave(*hero);
    EXPECT_FALSE(roof->Enabled());
    second->Leave(*hero);
    EXPECT_TRUE(roof->Enabled());
    EXPECT_EQ(receiver->mEnteredTriggerCount, 0);

    // A leave without an enter keeps the count at 0, so the next enter hides.
    receiver->OnLeaderLeave();
    EXPECT_EQ(receiver->mEnteredTriggerCount, 0);
    // Had the extra leave taken the count to -1, this enter would only bring it to 0, the value at
    // which the group is shown.
    first->Enter(*hero);
    EXPECT_FALSE(roof->Enabled());
}

TEST_F(SceneTriggersTest, WaterVolumesHandTheSurfaceToThePlayersControllerObject) {
    std::vector<std::string> calls;
    SceneTriggerHooks::Get().EnterWater = [&](plaf::GameObject& o, float h) {
        calls.push_back("enter " + o.Name() + " " + (std::isinf(h) ? std::string("inf") : std::to_string(h)));
    };
    SceneTriggerHooks::Get().LeaveWater = [&](plaf::GameObject& o) { calls.push_back("leave " + o.Name()); };

    plaf::GameObject* lake = plaf::GameObject::Create("lake");
    lake->GetTransform().SetPosition({0, 3, 0});
    // The surface passed on is 3, the object's own height, and not 4, the top of bounds 2 high
    // around it.
    lake->AddComponent<plaf::MeshRenderer>()->boundsSize = {10, 2, 10};
    auto* lakeVolume = lake->AddComponent<plaf::TriggerVolume>();
    lake->AddComponent<WaterTrigger>();
    EXPECT_EQ(lake->Layer(), plaf::LayerMask::NameToLayer("WaterLayer"));
    plaf::GameObject* pond = plaf::GameObject::Create("pond");
    auto* pondVolume = pond->AddComponent<plaf::TriggerVolume>();
    // Without a renderer the pond has no surface to measure, and the hook receives infinity.
    pond->AddComponent<WaterTrigger>();

    plaf::GameObject* player = plaf::GameObject::Create("player");
    plaf::GameObject* collider = plaf::GameObject::Create("PlayerCollider", player);
    // The tag is on the child, but the hooks receive its parent, which is why the calls name
    // "player" and an object without a parent is dropped.
    collider->SetTag("Player");
    plaf::GameObject* loose = plaf::GameObject::Create("loose");
    loose->SetTag("Player");

    lakeVolume->Enter(*collider);
    lakeVolume->Enter(*loose);  // no parent: ignored
    lakeVolume->Leave(*collider);
    pondVolume->Enter(*collider);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter player 3.000000", "leave player", "enter player inf"}));
}

TEST_F(SceneTriggersTest, FootstepsPlaceAnEffectObjectThatGoesAwayWhenNothingLoaded) {
    plaf::GameObject* ground = plaf::GameObject::Create("ground");
    plaf::GameObject* foot = plaf::GameObject::Create("foot");
    foot->GetTransform().SetPosition({1, 2, 3});
    auto* tramp = foot->AddComponent<TrampSfxTrigger>();
    tramp->m_RelativePath = "SFX/sfx_step";
    tramp->m_ParentObj = ground;
    // The effect object is created within this call, under m_ParentObj but at the foot's world
    // position. The failed load does not prevent it.
    plaf::SendMessage(foot, "OnTramp", std::any(true));
    ASSERT_EQ(ground->ChildCount(), 1u);
    plaf::GameObject* effect = ground->Child(0);
    EXPECT_EQ(effect->Name(), "TrampSfx");
    EXPECT_EQ(effect->GetTransform().Position(), (Vector3{1, 2, 3}));
    EXPECT_TRUE(log.Contains("Try load: SFX/sfx_step"));
    EXPECT_TRUE(log.Contains("Loading SFX/sfx_step failed!"));
    // The object is still there after 2.9 s and gone by 3.2 s, so a failed load leaves an empty
    // object for about three seconds. Both the component's own count and the ground's children
    // must drop to 0.
    StepFor(2.9, 0.1);
    EXPECT_EQ(tramp->LiveEffects(), 1u);
    StepFor(0.3, 0.1);
    EXPECT_EQ(tramp->LiveEffects(), 0u);
    EXPECT_EQ(ground->ChildCount(), 0u);
}
