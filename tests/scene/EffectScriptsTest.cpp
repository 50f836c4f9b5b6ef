// The effect scripts on a stepped clock: the hit reaction per server hit facing its attacker,
// the arc flight, the chain with and without its fly-in, the line drawer's record and the
// rub-to-wake overlay's two outcomes.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MPEventManager.h"
#include "platform/Input.h"
#include "platform/RenderRecorder.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"
#include "platform/ui/Widget.h"
#include "scene/SceneModule.h"
#include "scene/effects/ChainController.h"
#include "scene/effects/DrawScreen.h"
#include "scene/effects/EffectScriptHooks.h"
#include "scene/effects/LineRender.h"
#include "scene/effects/Parabola.h"
#include "scene/effects/PlayerDefEffect.h"
#include "ui/UiTestSupport.h"

namespace {

// A hit as the fake world gives it: the watched object it lands on, server damage or not,
// and the two positions.
struct FakeHit {
    // The defender is compared by address, so a hit counts only for exactly the object that is
    // being watched.
    const plaf::GameObject* defender = nullptr;
    bool server = true;
    plaf::Vector3 defenderAt{}, attackerAt{};
};

// The hooks are replaced by fakes that record into the members below, so a test can look at the
// spawned effects and the requested durations without real resources.
class EffectScriptsTest : public uitest::UiTest {
protected:
    EffectScriptsTest() {
        SceneModule::Install();
        EffectScriptHooks& hooks = EffectScriptHooks::Get();
        hooks.ServerHitFacing = [](const std::any& param, const plaf::GameObject& watched) -> std::optional<HitFacing> {
            const auto& hit = std::any_cast<const FakeHit&>(param);
            // An empty result means no reaction. It covers both a hit on another unit and a result
            // that did not come from the server.
            if (hit.defender != &watched || !hit.server) return std::nullopt;
            return HitFacing{hit.defenderAt, hit.attackerAt};
        };
        hooks.PlayEffectAt = [this](const std::string& name, const plaf::Vector3& at,
                                    std::function<void(plaf::GameObject&)> onLoaded) {
            plaf::GameObject* effect = plaf::GameObject::Create(name);
            effect->GetTransform().SetPosition(at);
            // The callback runs before the hook returns, so whatever the script does to the effect
            // on load is finished when the object appears in the list.
            onLoaded(*effect);
            played.push_back(effect);
        };
        hooks.SetEffectDuration = [this](plaf::GameObject&, float seconds) { durations.push_back(seconds); };
        plaf::Input::Reset();
    }
    ~EffectScriptsTest() override {
        SceneModule::Uninstall();
        plaf::Input::Reset();
    }
    void Hit(const plaf::GameObject* on, const plaf::Vector3& from, bool server = true) {
        // The defender is always placed at the origin, so the attacker's position is also the
        // direction of the hit. Tests step once after a call before they look at the effects.
        bus->AddNewEvent(MPETypes::OnNetDamage, 0, {std::any(FakeHit{on, server, {0, 0, 0}, from})});
    }

    std::vector<plaf::GameObject*> played;
    std::vector<float> durations;
};

TEST_F(EffectScriptsTest, EachServerHitOnTheWatchedUnitGivesOneReactionFacingItsAttacker) {
    plaf::GameObject* unit = plaf::GameObject::Create("Unit");
    plaf::GameObject* other = plaf::GameObject::Create("Other");
    plaf::GameObject* buff = plaf::GameObject::Create("Buff");
    auto* def = buff->AddComponent<PlayerDefEffect>();
    def->m_onDefPlayEff = "sfx_def";
    def->m_distanceFromPlayer = 2;
    def->Play(unit);
    Hit(unit, {10, 0, 0});
    Hit(unit, {0, 0, -5});
    Hit(unit, {3, 0, 0}, false);  // a client-side result
    Hit(other, {3, 0, 0});        // another unit
    Hit(unit, {0, 0, 0});         // attacker on the same spot
    Step();
    // Five hits were sent; the client-side one and the one on the other unit give nothing, which
    // leaves three.
    ASSERT_EQ(played.size(), 3u);
    struct Want {
        plaf::Vector3 forward, position;
    };
    // The effect stands m_distanceFromPlayer, here 2, from the defender towards the attacker: an
    // attacker at (10, 0, 0) gives forward (1, 0, 0) and position (2, 0, 0). With both on one spot
    // there is no direction, so the effect keeps the default forward and stays at the origin.
    const Want wants[] = {{{1, 0, 0}, {2, 0, 0}}, {{0, 0, -1}, {0, 0, -2}}, {{0, 0, 1}, {0, 0, 0}}};
    for (size_t i = 0; i < 3; ++i) {
        const plaf::Transform& t = played[i]->GetTransform();
        EXPECT_NEAR(t.Forward().x, wants[i].forward.x, 1e-5) << i;
        EXPECT_NEAR(t.Forward().z, wants[i].forward.z, 1e-5) << i;
        EXPECT_NEAR((t.Position() - wants[i].position).Magnitude(), 0, 1e-5) << i;
    }
    def->Stop();
    Hit(unit, {10, 0, 0});
    Step();
    EXPECT_EQ(played.size(), 3u) << "stopped: no more reactions";
    def->Play(unit);
    // The component is destroyed while it still plays, without Stop(), so the destruction itself
    // has to end the subscription.
    plaf::GameObject::DestroyImmediate(buff);
    Hit(unit, {10, 0, 0});
    Step();
    EXPECT_EQ(played.size(), 3u) << "destroyed: unsubscribed";
}

TEST_F(EffectScriptsTest, TheArcFlightClimbsLevelsOutAndRestsOnTheTarget) {
    plaf::GameObject* arrow = plaf::GameObject::Create("Arrow");
    auto* flight = arrow->AddComponent<Parabola>();
    flight->targetPosition = {0, 0, 10};
    // The argument is a delay of 0.2 s. The distance of 10 is measured at once, but the arrow
    // stays in place until the delay is over.
    flight->Run(0.2f);
    EXPECT_FLOAT_EQ(flight->distanceToTarget, 10);
    Step(3);
    const plaf::Transform& t = arrow->GetTransform();
    EXPECT_EQ(t.Position(), (plaf::Vector3{})) << "waiting";
    // The loop ends at the first frame that moves the arrow and gives up after ten, so the test
    // does not depend on the exact frame on which the delay ends.
    for (int i = 0; i < 10 && t.Position() == plaf::Vector3{}; ++i) Step();
    EXPECT_GT(t.Position().y, 0.2f) << "the first move climbs up to 42 degrees";
    for (int i = 0; i < 60 && flight->isMove; ++i) Step();
    EXPECT_FALSE(flight->isMove);
    // The flight may end a little off the exact point, so the check allows 0.75 units.
    EXPECT_NEAR((t.Position() - flight->targetPosition).Magnitude(), 0, 0.75f);
    EXPECT_EQ(t.Rotation(), (plaf::Quaternion{})) << "the last frame resets the rotation";
}

TEST_F(EffectScriptsTest, TheChainSitsOnBothEndsAtOnceWithoutAFlyInAndGrowsWithOne) {
    plaf::GameObject* root = plaf::GameObject::Create("Chain");
    plaf::GameObject* body = plaf::GameObject::Create("Body", root);
    auto* particles = plaf::GameObject::Create("Sparks", body)->AddComponent<plaf::ParticleSystem>();
    plaf::GameObject* left = plaf::GameObject::Create("Left", root);
    plaf::GameObject* right = plaf::GameObject::Create("Right", root);
    auto* chain = root->AddComponent<ChainController>();
    chain->chain = body;
    chain->left = left;
    chain->right = right;
    chain->chain_scale = true;
    plaf::GameObject* src = plaf::GameObject::Create("Src");
    plaf::GameObject* dest = plaf::GameObject::Create("Dest");
    dest->GetTransform().SetPosition({0, 0, 4});

    // The last two arguments are the duration and the fly-in time. A duration of 3 is passed on to
    // the effect, and a fly-in of 0 puts the right end on dest without waiting for a frame.
    chain->SetChain(src, dest, 3, 0);
    EXPECT_EQ(durations, (std::vector<float>{3}));
    EXPECT_EQ(right->GetTransform().LocalPosition(), (plaf::Vector3{0, 0, 4})) << "no fly-in: on dest at once";
    // The ends are 4 apart, so both the particle length and the body's z scale become 4 * 2.89 =
    // 11.56.
    EXPECT_FLOAT_EQ(particles->lengthScale, 4 * 2.89f);
    EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().z, 4 * 2.89f);

    // A duration of 0 is not passed on, so the list still holds only the first call's entry.
    chain->SetChain(src, dest, 0, 1);
    EXPECT_EQ(durations.size(), 1u) << "no duration given";
    StepSeconds(0.5);
    // _flyto counts down the time that remains. Halfway through a fly-in of 1 s about 0.5 is left,
    // so the right end is near 4 * 0.5 = 2.
    EXPECT_NEAR(right->GetTransform().LocalPosition().z, 4 * (1 - chain->_flyto), 1e-4);
    EXPECT_LT(right->GetTransform().LocalPosition().z, 4);
    StepSeconds(0.45);  // the remainder falls below 0.1 s: full length at once
    EXPECT_EQ(chain->_flyto, 0);
    EXPECT_NEAR(right->GetTransform().LocalPosition().z, 4, 1e-5);

    // With one end gone there is nothing to span, so the body is hidden, while the end whose
    // target still exists stays visible.
    plaf::GameObject::DestroyImmediate(dest);
    Step();
    EXPECT_FALSE(body->ActiveSelf());
    EXPECT_TRUE(left->ActiveSelf());
    EXPECT_FALSE(right->ActiveSelf()) << "only the end that exists";
}

TEST_F(EffectScriptsTest, TheLineDrawerDrawsEachPassAfterTheCameras) {
    plaf::GameObject* go = plaf::GameObject::Create("Lines");
    auto* lines = go->AddComponent<LineRender>();
    EXPECT_EQ(LineRender::Instance(), lines);
    ASSERT_NE(lines->lineMaterial, nullptr);
    EXPECT_EQ(lines->lineMaterial->shader, "Unlit/Color");
    // Segments belong to the pass begun last, so the first pass gets two and the second one. The
    // recorder then holds one event per pass with that count.
    lines->BeginPass({0, 1, 0, 1});
    lines->PushLine({0, 0, 0}, {1, 0, 0});
    lines->PushLine({1, 0, 0}, {1, 0, 1});
    lines->BeginPass({0, 0, 1, 1});
    lines->PushLine({0, 0, 0}, {0, 1, 0});
    // The recorder is emptied just before the step, so only this one frame's drawing is counted.
    plaf::RenderRecorder::Clear();
    Step();
    std::vector<int> segments;
    for (const plaf::RenderEvent& e : plaf::RenderRecorder::Of(plaf::RenderEventKind::Lines)) segments.push_back(e.count);
    EXPECT_EQ(segments, (std::vector<int>{2, 1}));
    lines->Clear();
    plaf::RenderRecorder::Clear();
    Step();
    EXPECT_TRUE(plaf::RenderRecorder::Of(plaf::RenderEventKind::Lines).empty());
}

class DrawScreenTest : public EffectScriptsTest {
protected:
    DrawScreenTest() {
        plaf::GameObject* go = plaf::GameObject::Create("Overlay");
        sprite = go->AddComponent<plaf::Sprite>();
        overlay = go->AddComponent<DrawScreen>();
        // The handler is registered under this fixture's address, and the destructor removes it by
        // the same key. Without that the bus would keep a lambda pointing to a destroyed object.
        bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& e) {
            if (e.Type == MPETypes::REFRESHIMAGE || e.Type == MPETypes::RESETUI) seen.push_back(e.Type);
        });
        Step();
    }
    ~DrawScreenTest() override { bus->RemoveAllMPEventHandlerOfObj(this); }
    // The button and the axis stay set when this returns, so a second Drag continues the same rub.
    // Only Release() ends it.
    void Drag(float dx, int frames) {
        plaf::Input::SetMouseButton(0, true);
        plaf::Input::SetAxis("Mouse X", dx);
        for (int i = 0; i < frames; ++i) Step();
    }
    void Release() {
        plaf::Input::SetMouseButton(0, false);
        plaf::Input::SetAxis("Mouse X", 0);
        Step(2);
    }
    plaf::Sprite* sprite = nullptr;
    DrawScreen* overlay = nullptr;
    std::vector<MPETypes> seen;
};

TEST_F(DrawScreenTest, Rubbing13FramesWakesAnd12Resets) {
    seen.clear();
    // Each frame of rubbing takes 15 off the starting 200, so 13 frames leave 5. The sprite still
    // shows 20, the value after 12 frames.
    Drag(1, 13);
    EXPECT_EQ(overlay->judge, 5);
    EXPECT_NEAR(sprite->color.a * 255, 20, 1e-3) << "the shown alpha trails by one step";
    Release();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), MPETypes::REFRESHIMAGE);

    overlay->ResetUI();
    seen.clear();
    // One frame less leaves 200 - 12 * 15 = 20, which is not low enough: the release then sends
    // RESETUI and the overlay goes back to 200.
    Drag(1, 12);
    EXPECT_EQ(overlay->judge, 20);
    Release();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), MPETypes::RESETUI);
    EXPECT_EQ(overlay->judge, 200);
    EXPECT_NEAR(sprite->color.a * 255, 200, 1e-3);
}

TEST_F(DrawScreenTest, TheFirstDirectionRubsAndTheOtherWayFromTheTopForgetsIt) {
    // The first movement decides which way rubs. Two frames leftward give 200 - 30 = 170, and two
    // frames to the right bring it back to 200, where the choice is dropped.
    Drag(-1, 2);
    EXPECT_EQ(overlay->last, 2) << "leftward first: leftward rubs";
    EXPECT_EQ(overlay->judge, 170);
    Drag(1, 2);
    EXPECT_EQ(overlay->judge, 200) << "the other way raises it back";
    EXPECT_EQ(overlay->fx, 0) << "back at the top against the direction: forgotten";
    // With no direction chosen, a movement to the right now rubs instead of raising, so the value
    // falls by one step to 185.
    Drag(1, 1);
    EXPECT_EQ(overlay->last, 1) << "a fresh choice";
    EXPECT_EQ(overlay->judge, 185);
}

} // namespace
