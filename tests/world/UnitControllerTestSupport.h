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
    void LoadFormPacket(NetBuffer& packet) override;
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

    void ConfigComponent(MoveableController&) override;
    bool ReInit() override;
    bool IsSpellAnim() const override { return spellAnim; }
    bool IsInChantSpellState() const override { return chant; }
    STATE_ID GetCurState() const override { return state; }
    void EnterState(STATE_ID s) override;
    bool IsRunState(STATE_ID s) const override { return s == STATE_ID::ACTION_STATE_RUN; }
};

class FakeRenderSFX : public RenderSFXComponent {
public:
    explicit FakeRenderSFX(Journal& j) : journal(j) {}
    void ConfigComponent(MoveableController&) override;
    void UnLoadAssetBundle() override;
    void OutlineRed(float time) override;
    void DissolveFade(float time) override;
    Journal& journal;
};

// Journals the buff effects shown ("<unit name> shows <key>") and the clears.
class FakeSpellEffects : public SpellEffectComponent {
public:
    explicit FakeSpellEffects(Journal& j) : journal(j) {}
    void ConfigureComponent(UnitController& c) override;
    void ClearSpellEffect() override;
    void SetSpellBuffEffect(uint32_t key, const std::shared_ptr<BuffDataInfo>&) override;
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
    void SetUp() override;
    void TearDown() override;

    static std::string Num(float v);
    static std::string Vec(const plaf::Vector3& v);

    // A unit of `type` through message 62 at `position`, with prototype `entry`.
    TestUnitController* SpawnUnit(uint16_t type, uint32_t uid, std::array<float, 3> position = {0, 0, 0},
                                  uint32_t entry = 0);
    TestUnitController* SpawnUnit(uint16_t type, uint32_t uid, std::array<float, 3> position,
                                  const worldwire::UnitFields& unit);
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
