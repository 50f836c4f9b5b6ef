// A stepped client for the spell effects: the root with the effect pool (and the loader of its
// generated "SFX/" bundles, which live until removed) and the key and missile manager, and
// units whose controllers have effect points. Frame(dt) runs one frame and then advances the
// effects the test holds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "combat/presentation/CombatSpellEffectComponent.h"
#include "combat/presentation/SpellEffect.h"
#include "combat/presentation/SpellEffectMgr.h"
#include "control/PlayerController.h"
#include "data/ObjectDef.h"
#include "data/PotentialType.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "presentation/EffectPoolSupport.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectProxy.h"
#include "world/AnimationComponent.h"
#include "world/Player.h"
#include "world/UnitController.h"

namespace spellfx {

class TestUnitController : public UnitController {
public:
    void SetData(std::shared_ptr<Locatable> data) { m_locatable = std::move(data); }
    // The combat spell-effect component, configured.
    CombatSpellEffectComponent& UseCombatEffects() {
        auto made = std::make_unique<CombatSpellEffectComponent>();
        CombatSpellEffectComponent& effects = *made;
        m_spellEffectComponent = std::move(made);
        effects.ConfigureComponent(*this);
        return effects;
    }
};

// An animation component that keeps the states entered.
class StateAnimation : public AnimationComponent {
public:
    std::vector<STATE_ID> states;
    void ConfigComponent(MoveableController&) override {}
    bool IsSpellAnim() const override { return false; }
    bool IsInChantSpellState() const override { return false; }
    STATE_ID GetCurState() const override { return states.empty() ? STATE_ID::ACTION_STATE_IDLE : states.back(); }
    void EnterState(STATE_ID state) override { states.push_back(state); }
    bool IsRunState(STATE_ID) const override { return false; }
};

// A player's controller, for casts that only players make (the light skill's flight).
class TestPlayerController : public PlayerController {
public:
    void SetData(std::shared_ptr<Locatable> data) { m_locatable = std::move(data); }
    StateAnimation& UseAnimation() {
        auto* animation = GetGameObject()->AddComponent<StateAnimation>();
        m_AnimationComponent = animation;
        return *animation;
    }
};

struct TestUnit {
    ObjGUID guid;
    std::shared_ptr<Player> data;
    TestUnitController* controller = nullptr;
    plaf::GameObject* object = nullptr;
    plaf::GameObject* sfxPoint = nullptr;
};

// The effects the spell tests play.
inline const std::vector<std::string> kEffectNames = {
    "a", "b", "c", "d", "late", "early", "only", "fx", "fx1", "fx2", "fx3", "gone", "dropped", "off", "slow",
    "fast", "back", "arc", "ground", "capped", "flushed", "long", "root", "main", "own", "w1", "w2", "s1", "s2",
    "s3", "s4", "c1", "c2", "loop", "homing", "m", "g", "hit", "light"};

struct EffectWorld {
    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    plaf::FrameDriver driver;
    plaf::GameObject* root = plaf::GameObject::Create("AppGame");
    AppGame& app = *root->AddComponent<AppGame>();
    SpellEffectMgr& keys = *root->AddComponent<SpellEffectMgr>();
    effecttest::EffectLoaderScope effects{*root};
    EffectManager& pool = *effects.pool;
    std::vector<std::shared_ptr<SpellEffect>> held;

    EffectWorld() { effecttest::WriteEffects(kEffectNames); }
    ~EffectWorld() {
        held.clear();
        plaf::GameObject::DestroyImmediate(root);
    }

    TestUnit AddUnit(ObjGUID guid, plaf::Vector3 pos, int32_t dexterity = 0) {
        TestUnit u;
        u.object = plaf::GameObject::Create("Unit", root);
        u.controller = u.object->AddComponent<TestUnitController>();
        Place(u, guid, pos, dexterity, [&](std::shared_ptr<Player> data) { u.controller->SetData(std::move(data)); });
        return u;
    }
    // The same with a player's controller.
    TestPlayerController* AddPlayer(ObjGUID guid, plaf::Vector3 pos) {
        TestUnit u;
        u.object = plaf::GameObject::Create("Player", root);
        auto* controller = u.object->AddComponent<TestPlayerController>();
        Place(u, guid, pos, 0, [&](std::shared_ptr<Player> data) { controller->SetData(std::move(data)); }, controller);
        return controller;
    }

    // The unit's data, its place and effect point, and its registration.
    template <class SetData>
    void Place(TestUnit& u, ObjGUID guid, plaf::Vector3 pos, int32_t dexterity, SetData setData,
               UnitController* controller = nullptr) {
        UnitController* c = controller ? controller : u.controller;
        u.guid = guid;
        u.data = std::make_shared<Player>();
        u.data->SetGuid(guid);
        u.data->SetS32Value(ObjectDef::S32POTENTIAL(PotentialType::Dexterity), dexterity);
        c->Guid = guid;
        setData(u.data);
        u.object->GetTransform().SetPosition(pos);
        u.sfxPoint = plaf::GameObject::Create("SFXPoint", u.object);
        c->m_SFXPos = u.sfxPoint;
        app.AddGameObject(guid, c, u.object);
    }

    std::shared_ptr<SpellEffect> Hold(std::shared_ptr<SpellEffect> effect) {
        held.push_back(effect);
        return effect;
    }
    // One frame of `dt` seconds: the frame's routines and the pool, then the held effects.
    void Frame(float dt) {
        driver.Step(dt);
        for (const auto& effect : held)
            if (!effect->IsFinished()) effect->Update(dt);
    }
    // The live effects of a name, and the newest of them.
    static size_t PlaysOf(const std::string& name) { return effecttest::LiveCount(name); }
    static EffectProxy* LastPlay(const std::string& name) { return effecttest::LastLive(name); }
    // The scene object an effect follows, or null for a placed one.
    static plaf::GameObject* Followed(const EffectProxy& effect) { return effect.GetGameObject()->Parent(); }
    // Every live effect removed.
    void ClearEffects() {
        for (EffectProxy* effect : effecttest::LiveEffects()) pool.RemoveEffect(effect->sfxId);
    }
};

} // namespace spellfx
