// Helpers of the moveable and unit controller tests: a unit controller that makes a unit
// (or a player for type 10) from its create block, recorders for the components the
// controllers own and for their slots, and a fixture that spawns units through the
// registry on a stepped clock.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/AppWorldHooks.h"
#include "app/FrameHooks.h"
#include "buffer/NetBuffer.h"
#include "combat/records/BuffDataInfo.h"
#include "data/ports/GameStatePort.h"
#include "frontend/settings/GameSetting.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include "world/AnimationComponent.h"
#include "world/ControllerClasses.h"
#include "world/ControllerTestSupport.h"
#include "world/Hero.h"
#include "world/Player.h"
#include "world/RenderSFXComponent.h"
#include "world/SpellEffectComponent.h"
#include "world/Unit.h"
#include "world/UnitController.h"
#include "world/UnitControllerHooks.h"
#include "world/WorldTestSupport.h"

namespace unitctrl {

using ctrltest::Journal;

// Makes a Player for type 10 and a Unit of the id's type otherwise, then reads the block.
class TestUnitController : public UnitController {
public:
    void LoadFormPacket(NetBuffer& packet) override {
        auto type = static_cast<ObjectDef::OBJECT_TYPE>(Guid.TID());
        if (!m_locatable) {
            if (type == ObjectDef::OBJECT_TYPE::TYPE_PLAYER)
                m_locatable = std::make_shared<Player>(type);
            else
                m_locatable = std::make_shared<Unit>(type);
        }
        UnitController::LoadFormPacket(packet);
    }
    void SetData(std::shared_ptr<Locatable> data) { m_locatable = std::move(data); }
    Unit& unit() { return *GetLocatable<Unit>(); }
    float FrameStep() const { return FrameDeltaTime(); }
};

// An animation component that journals the states entered.
class FakeAnimation : public AnimationComponent {
public:
    Journal* journal = nullptr;
    STATE_ID state = STATE_ID::ACTION_STATE_IDLE;
    bool spellAnim = false;
    bool chant = false;
    int configured = 0;
    int reinits = 0;
    bool reinitOk = true;

    void ConfigComponent(MoveableController&) override { ++configured; }
    bool ReInit() override {
        ++reinits;
        return reinitOk;
    }
    bool IsSpellAnim() const override { return spellAnim; }
    bool IsInChantSpellState() const override { return chant; }
    STATE_ID GetCurState() const override { return state; }
    void EnterState(STATE_ID s) override {
        state = s;
        if (journal) journal->push_back("state " + std::to_string(static_cast<int>(s)));
    }
    bool IsRunState(STATE_ID s) const override { return s == STATE_ID::ACTION_STATE_RUN; }
};

class FakeRenderSFX : public RenderSFXComponent {
public:
    explicit FakeRenderSFX(Journal& j) : journal(j) {}
    void ConfigComponent(MoveableController&) override { journal.push_back("render config"); }
    void UnLoadAssetBundle() override { journal.push_back("render restore"); }
    void OutlineRed(float time) override { journal.push_back("outline " + std::to_string(time)); }
    void DissolveFade(float time) override { journal.push_back("dissolve " + std::to_string(time)); }
    Journal& journal;
};

// Journals the buff effects shown ("<unit name> shows <key>") and the clears.
class FakeSpellEffects : public SpellEffectComponent {
public:
    explicit FakeSpellEffects(Journal& j) : journal(j) {}
    void ConfigureComponent(UnitController& c) override { name = c.GetGameObject()->Name(); }
    void ClearSpellEffect() override { journal.push_back(name + " clears"); }
    void SetSpellBuffEffect(uint32_t key, const std::shared_ptr<BuffDataInfo>&) override {
        journal.push_back(name + " shows " + std::to_string(key));
    }
    Journal& journal;
    std::string name;
};

struct PlayedEffect {
    std::string name;
    plaf::Vector3 position;
    plaf::Quaternion rotation;
    plaf::Vector3 scale;
    double at;  // real seconds since start-up
};

class UnitControllerTest : public ctrltest::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        ControllerClasses::Register(9, ControllerClassOf<TestUnitController>("CreatureController"));
        ControllerClasses::Register(10, ControllerClassOf<TestUnitController>("PlayerController"));
        FrameHooks::Get().HeroUpdate = nullptr;  // the hero's own step stays out of these tests
        UnitControllerHooks& h = UnitControllerHooks::Get();
        h.AddAnimationComponent = [this](plaf::GameObject& object) {
            auto* animation = object.AddComponent<FakeAnimation>();
            animation->journal = &moves;
            return animation;
        };
        h.MakeRenderSFXComponent = [this] { return std::make_unique<FakeRenderSFX>(effects); };
        h.MakeSpellEffectComponent = [this] { return std::make_unique<FakeSpellEffects>(effects); };
        h.FollowPath = [this](MoveableController& c, const std::vector<plaf::Vector3>& path, float speed, STATE_ID state) {
            std::string line = c.GetGameObject()->Name() + " follows";
            for (const plaf::Vector3& p : path) line += " " + Vec(p);
            moves.push_back(line + " at " + Num(speed) + " in " + std::to_string(static_cast<int>(state)));
        };
        h.PlayEffect = [this](const std::string& name, const plaf::Vector3& pos, const plaf::Quaternion& rot,
                              const plaf::Vector3& scale) {
            played.push_back({name, pos, rot, scale, plaf::Time::RealtimeSinceStartup()});
            return static_cast<int64_t>(played.size());
        };
        Step();  // the root's first frame starts the audio
    }
    void TearDown() override {
        ControllerTest::TearDown();
        GameStatePort::Get().Clear();
        Hero::ResetInstanceForTests();
        GameSetting::ResetInstance();
    }

    static std::string Num(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return text;
    }
    static std::string Vec(const plaf::Vector3& v) { return "(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ")"; }

    // A unit of `type` through message 62 at `position`, with prototype `entry`.
    TestUnitController* SpawnUnit(uint16_t type, uint32_t uid, std::array<float, 3> position = {0, 0, 0},
                                  uint32_t entry = 0) {
        worldwire::UnitFields unit;
        unit.entry = entry;
        return SpawnUnit(type, uid, position, unit);
    }
    TestUnitController* SpawnUnit(uint16_t type, uint32_t uid, std::array<float, 3> position,
                                  const worldwire::UnitFields& unit) {
        worldwire::LocatableFields located;
        for (int i = 0; i < 3; ++i) located.position[i] = position[static_cast<size_t>(i)];
        worldwire::BodyWriter block;
        block.PropertyBody(type).LocatablePart(located).UnitPart(unit);
        if (type == 10) block.PlayerPart({});
        NetBuffer packet = worldtest::Packet(block);
        app->SpawnGameObject(Id(type, uid), packet);
        return app->GetController<TestUnitController>(Id(type, uid));
    }
    TestUnitController* Creature(uint32_t uid, std::array<float, 3> position = {0, 0, 0}, uint32_t entry = 0) {
        return SpawnUnit(9, uid, position, entry);
    }
    TestUnitController* OtherPlayer(uint32_t uid) { return SpawnUnit(10, uid); }
    static FakeAnimation* AnimationOf(MoveableController& c) { return dynamic_cast<FakeAnimation*>(c.GetAnimationComponent()); }

    Journal moves;    // animation states and paths handed to the movement components
    Journal effects;  // render and spell effects
    std::vector<PlayedEffect> played;
};

} // namespace unitctrl
