// What the scene behaviours use of the platform: clip wrap modes, normalised time, speed
// changes and clip events; rotate-towards; trigger volumes; the screen-button pass; renderer
// bounds against rays; material copies and shared materials.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "platform/BundleAssets.h"
#include "platform/Bounds.h"
#include "platform/LegacyAnimation.h"
#include "platform/Mathf.h"
#include "platform/Mesh.h"
#include "platform/Messages.h"
#include "platform/Random.h"
#include "platform/ScreenButtons.h"
#include "platform/Transform.h"
#include "platform/TriggerVolume.h"
#include "SceneTestSupport.h"

using plaf::Vector3;

namespace {

// Keeps each message as "name:argument", so one list comparison checks the method called, its
// argument and the order.
class EventSink : public plaf::Component, public plaf::MessageReceiver {
public:
    std::vector<std::string> heard;
    void OnMessage(std::string_view name, const std::any& argument) override {
        // The pointer form of any_cast gives null for an argument of another type instead of
        // throwing, and such a message is noted with "?".
        const auto* text = std::any_cast<std::string>(&argument);
        heard.push_back(std::string(name) + ":" + (text ? *text : "?"));
    }
};

// Notes each contact as one line of event, layer, tag and parent name, such as "enter 9 Player
// hero". It sits on the volume's own object, where the contacts are delivered.
class ContactLog : public plaf::Component, public plaf::TriggerReceiver {
public:
    std::vector<std::string> seen;
    void OnTriggerEnter(const plaf::TriggerContact& c) override { Note("enter", c); }
    void OnTriggerExit(const plaf::TriggerContact& c) override { Note("leave", c); }

private:
    void Note(const char* what, const plaf::TriggerContact& c) {
        // A collider without a parent is written with "-" in place of the name, which avoids
        // calling Name on null.
        seen.push_back(std::string(what) + " " + std::to_string(c.Layer()) + " " + c.Tag() + " " +
                       (c.Parent() ? c.Parent()->Name() : "-"));
    }
};

class SceneSupportTest : public scenetest::SceneTest {
protected:
    // Gives three clips of 1 s, so seconds at speed 1 equal normalised time. Each event holds its
    // time, the method name and the argument. Automatic play is off, so a test decides when a clip
    // starts.
    plaf::Animation* MakeAnimation(plaf::GameObject* go) {
        auto* anim = go->AddComponent<plaf::Animation>();
        anim->playAutomatically = false;
        anim->clips = {{"once", 1.0f},
                       {"loop", 1.0f, plaf::WrapMode::Loop, {{0.5f, "Hit", "half"}}},
                       {"clamp", 1.0f, plaf::WrapMode::ClampForever, {{0.0f, "Hit", "start"}, {1.0f, "Hit", "end"}}}};
        return anim;
    }
};

} // namespace

TEST_F(SceneSupportTest, WrapModesDecideWhetherAClipPlaysOnAndItsNormalisedTime) {
    auto* anim = MakeAnimation(plaf::GameObject::Create("a"));
    anim->Play("once");
    Step(0.5);
    EXPECT_NEAR(anim->NormalizedTime("once"), 0.5f, 1e-4);
    // 0.5 + 0.6 = 1.1 s passes the clip's end: it stops, and its normalised time goes back to 0
    // instead of staying at 1.
    Step(0.6);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(anim->NormalizedTime("once"), 0.0f);

    anim->Play("clamp");
    // Two and a half lengths later the clip still counts as playing, held at its end rather than
    // wrapped round to 0.5.
    Step(2.5);
    EXPECT_TRUE(anim->IsPlaying("clamp"));
    EXPECT_GT(anim->NormalizedTime("clamp"), 0.99f);

    // The component's wrap mode overrides the clips' own.
    anim->wrapMode = plaf::WrapMode::ClampForever;
    // "once" stopped after 1.1 s above; under the component's mode it still plays after 3 s.
    anim->Play("once");
    Step(3);
    EXPECT_TRUE(anim->IsPlaying("once"));
}

TEST_F(SceneSupportTest, SpeedChangesContinueFromTheCurrentTimeAndZeroFreezes) {
    auto* anim = MakeAnimation(plaf::GameObject::Create("a"));
    anim->Play("clamp");
    Step(0.25);
    // The new speed applies only from here on: 0.25 + 0.25 x 2 = 0.75. Applied to the whole 0.5 s
    // it would give 1.
    anim->SetSpeed("clamp", 2);
    Step(0.25);
    EXPECT_NEAR(anim->NormalizedTime("clamp"), 0.75f, 1e-4);
    anim->SetSpeed("clamp", 0);
    Step(1);
    EXPECT_NEAR(anim->NormalizedTime("clamp"), 0.75f, 1e-4);
    // A clip frozen at speed zero can still be moved to another time by hand.
    anim->SetNormalizedTime("clamp", 0.1f);
    EXPECT_NEAR(anim->NormalizedTime("clamp"), 0.1f, 1e-4);
}

TEST_F(SceneSupportTest, ClipEventsCallTheNamedMethodOncePerPass) {
    plaf::GameObject* go = plaf::GameObject::Create("a");
    auto* anim = MakeAnimation(go);
    auto* sink = go->AddComponent<EventSink>();
    anim->Play("clamp");
    // 2.5 s in all, of which the clip spends 1.5 s held at its end. The event at 1.0 must not
    // repeat while the time stays there, and the one at 0.0 must not be missed at the start.
    for (int i = 0; i < 10; ++i) Step(0.25);
    EXPECT_EQ(sink->heard, (std::vector<std::string>{"Hit:start", "Hit:end"}));

    sink->heard.clear();
    anim->Play("loop");
    // The events fall at 0.5, 1.5 and 2.5 s. The last coincides with the end of the tenth step, so
    // a step includes the events at its end time.
    for (int i = 0; i < 10; ++i) Step(0.25);  // 2.5 loops: the event at 0.5 of each
    EXPECT_EQ(sink->heard, (std::vector<std::string>{"Hit:half", "Hit:half", "Hit:half"}));
}

TEST_F(SceneSupportTest, RotateTowardsTurnsByAtMostTheAngleAndMovesTheLength) {
    using plaf::Mathf::RotateTowards;
    // The vectors are 90 degrees apart with lengths 1 and 3. The limits allow 45 degrees and 1
    // unit, so the result lies halfway round with length 2.
    const Vector3 turned = RotateTowards({1, 0, 0}, {0, 0, 3}, static_cast<float>(M_PI / 4), 1);
    EXPECT_NEAR(turned.Magnitude(), 2.0f, 1e-4);
    EXPECT_NEAR(std::atan2(turned.z, turned.x), M_PI / 4, 1e-4);
    // With limits larger than the whole difference, the result stops at the target and does not
    // overshoot.
    const Vector3 reached = RotateTowards({1, 0, 0}, {0, 0, 3}, 10, 100);
    EXPECT_NEAR(reached.z, 3.0f, 1e-4);
    EXPECT_NEAR(reached.x, 0.0f, 1e-4);
    // From zero it moves straight by at most the length step.
    EXPECT_NEAR(RotateTowards({}, {0, 4, 0}, 1, 1).y, 1.0f, 1e-5);
    // A fixed seed makes the 200 samples the same on every run. Comparing the squared length with
    // 1 tests the unit radius without a square root.
    plaf::Random::InitState(7);
    for (int i = 0; i < 200; ++i) EXPECT_LE(plaf::Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
}

TEST_F(SceneSupportTest, TriggerVolumesReportEnterAndLeaveOncePerCollider) {
    plaf::GameObject* volume = plaf::GameObject::Create("volume");
    auto* trigger = volume->AddComponent<plaf::TriggerVolume>();
    auto* log = volume->AddComponent<ContactLog>();
    plaf::GameObject* hero = plaf::GameObject::Create("hero");
    plaf::GameObject* body = plaf::GameObject::Create("body", hero);
    body->SetLayer(9);
    body->SetTag("Player");
    // Enter and Leave return whether they changed anything: a second Enter of the same collider
    // and a second Leave are both refused and reach no receiver.
    EXPECT_TRUE(trigger->Enter(*body));
    EXPECT_FALSE(trigger->Enter(*body));
    EXPECT_TRUE(trigger->Leave(*body));
    EXPECT_FALSE(trigger->Leave(*body));
    // Contacts are tracked per object: the child's visit does not count as one by its parent.
    EXPECT_FALSE(trigger->Leave(*hero));
    // A disabled volume takes no new contacts, so the log still holds just the pair from the body.
    trigger->SetEnabled(false);
    EXPECT_FALSE(trigger->Enter(*hero));
    EXPECT_EQ(log->seen, (std::vector<std::string>{"enter 9 Player hero", "leave 9 Player hero"}));
}

TEST_F(SceneSupportTest, ScreenButtonsTakeAPressInTheNextPassOnly) {
    // The presses are static state, so the test clears them at both ends.
    plaf::ScreenButtons::Reset();
    const plaf::Rect rect{10, 20, 100, 50};
    Step();
    // The point lies inside the rectangle, which spans 10 to 110 across and 20 to 70 down, but the
    // press does not count until the next frame's pass.
    plaf::ScreenButtons::Press(50, 40);
    EXPECT_FALSE(plaf::ScreenButtons::Button(rect));  // the same frame's pass
    Step();
    // A button that the press does not touch leaves it for the ones asked later in the pass.
    EXPECT_FALSE(plaf::ScreenButtons::Button({0, 0, 5, 5}));
    EXPECT_TRUE(plaf::ScreenButtons::Button(rect));
    EXPECT_FALSE(plaf::ScreenButtons::Button(rect));  // taken once
    // All three buttons asked since the last Step are listed, including the two that returned
    // false.
    EXPECT_EQ(plaf::ScreenButtons::LastPass().size(), 3u);
    plaf::ScreenButtons::Press(500, 500);  // missed: dropped after the next pass
    Step();
    EXPECT_FALSE(plaf::ScreenButtons::Button(rect));
    plaf::ScreenButtons::Reset();
}

TEST_F(SceneSupportTest, RendererBoundsMeetRaysThatPointAtThem) {
    plaf::GameObject* go = plaf::GameObject::Create("rock");
    go->GetTransform().SetPosition({0, 0, 10});
    auto* renderer = go->AddComponent<plaf::MeshRenderer>();
    // With neither a size nor a mesh the renderer has nothing to derive bounds from, and the
    // result is marked invalid.
    EXPECT_FALSE(plaf::RendererWorldBounds(*renderer).valid);
    renderer->boundsSize = {2, 2, 2};
    const plaf::UiBounds box = plaf::RendererWorldBounds(*renderer);
    // The box spans 9 to 11 in z and -1 to 1 in x and y. The sloped ray is at y = 0.9 when it
    // reaches z = 9, so it just enters. A ray starting inside hits, one pointing away does not,
    // and a zero direction hits nothing.
    const struct {
        Vector3 origin, direction;
        bool hit;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}, true},   {{0, 0, 0}, {0, 0, -1}, false}, {{0, 5, 0}, {0, 0, 1}, false},
        {{0, 0, 10}, {1, 0, 0}, true},  {{0, 0, 0}, {0, 0.1f, 1}, true}, {{0, 0, 0}, {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plaf::IntersectRay(box, c.origin, c.direction), c.hit) << c.direction.y << " " << c.direction.z;

    auto mesh = std::make_shared<plaf::Mesh>();
    // The two corners span 2 units on each axis, which the local scale of 3 turns into 6 in the
    // world.
    mesh->vertices = {{-1, -1, -1}, {1, 1, 1}};
    mesh->RecalculateBounds();
    go->AddComponent<plaf::MeshFilter>()->mesh = mesh;
    go->GetTransform().SetLocalScale({3, 3, 3});
    EXPECT_NEAR(plaf::RendererWorldBounds(*renderer).Size().x, 6.0f, 1e-4);
}

TEST_F(SceneSupportTest, MaterialCopiesAreIndependentAndSharedMaterialsSeedTheInstances) {
    auto shared = std::make_shared<plaf::Material>("wall", "Diffuse");
    shared->SetVector("_Color", {1, 0.5f, 0.25f, 1});
    auto copy = shared->Copy("wall (Instance)");
    // The write must show in the copy alone: the source keeps its 0.5, while the shader name has
    // been carried over.
    copy->SetVector("_Color", {0, 0, 0, 0});
    EXPECT_EQ(shared->GetVector("_Color").y, 0.5f);
    EXPECT_EQ(copy->shader, "Diffuse");

    auto* renderer = plaf::GameObject::Create("r")->AddComponent<plaf::MeshRenderer>();
    // A shared material takes the listed name, and GetMaterial gives the renderer its own
    // instance, marked by the suffix.
    renderer->materialNames = {"a"};
    EXPECT_EQ(renderer->SharedMaterial()->Name(), "a");
    EXPECT_EQ(renderer->GetMaterial()->Name(), "a (Instance)");
    // New shared materials replace the instance already handed out: the next GetMaterial starts
    // from "wall" and carries its colour.
    renderer->SetSharedMaterials({shared});
    EXPECT_EQ(renderer->GetMaterial()->Name(), "wall (Instance)");
    EXPECT_EQ(renderer->GetMaterial()->GetVector("_Color").z, 0.25f);
    // The instance is a separate object, so changing it through this renderer leaves other users
    // of the shared material alone.
    EXPECT_NE(renderer->GetMaterial(), shared);
}
