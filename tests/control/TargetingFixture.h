// The targeting and casting tests' scene: the hero with creatures (their own controller class
// and prototypes) and other players placed where a test puts them, the spells of a test in
// the spell model, the player's aim setting, the head frame and the recorders of the prompts
// and the head plates.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/SpellRowFlags.h"
#include "combat/model/SpellMgr.h"
#include "combat/records/SpellPropInfo.h"
#include "control/PlayerControllerFixture.h"
#include "platform/Transform.h"
#include "presentation/appearance/ChoosedRingSFX.h"
#include "world/CreatureController.h"

class PlayerSetting;

namespace targettest {

using nlohmann::json;

using combattest::SpellFlags;

// A spell of the test: its row, its one level (cast distance) and its cast row (hint).
struct TestSpell {
    uint32_t id;
    std::vector<std::string> flags = {};
    uint32_t targetType = 0;  // SpellTargetType
    float castDist = 0;
    uint32_t hintType = 0;
    uint32_t hintRange = 0;
    std::string hintSfx = {};
};

// An animation whose chant ends when it enters another state.
class ChantingAnimation : public unitctrl::FakeAnimation {
public:
    void EnterState(STATE_ID s) override;
};

class TargetingTest : public playertest::PlayerControllerTest {
protected:
    static constexpr uint32_t kWolf = 500;     // hostile, radius from its property
    static constexpr uint32_t kDeer = 501;     // neutral
    static constexpr uint32_t kStatue = 502;   // cannot be selected
    static constexpr uint32_t kBoss = 503;     // hostile, plate always shown

    void SetUp() override;
    void TearDown() override;

    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override;
    // The spells a test needs; the spell model joins them after the load.
    virtual std::vector<TestSpell> Spells() const { return {}; }

    // A creature of prototype `entry` at `pos`; hostile ones are of the hostile race.
    CreatureController* Beast(uint32_t uid, uint32_t entry, plaf::Vector3 pos, float radius = 0);
    // Another player at `pos`, shown; attackable while the hero's PK mode is "anyone" and the
    // player is not in a safe zone.
    PlayerController* Rival(uint32_t uid, plaf::Vector3 pos);
    void PkAnyone(bool on) { Hero::Instance().SetS32Value(34, on ? 4 : 0); }
    static void Place(LocatableController& c, plaf::Vector3 pos) {
        c.GetGameObject()->GetTransform().SetPosition(pos);
        c.SetPositionReal(pos);
    }
    void Aim(GameSetting::AttackAim aim) { setting->m_AttackAim_save = static_cast<int32_t>(aim); }
    // The hero knows the spell (one of its combat spells).
    static void Learn(uint32_t spellId) { Hero::Instance().m_allCombatSpellInfos[spellId] = std::make_shared<SpellPropInfo>(); }
    void JoinSpells() {
        SpellMgr::DestroyInstance();
        SpellMgr::Instance().LoadSpellRelation();
    }
    const std::vector<std::string>& Prompts() const { return prompts; }
    plaf::GameObject* Ring() const { return me->m_ChoosedEffect.Get(); }
    static ObjGUID G(const LocatableController* c) { return c ? c->Guid : ObjGUID::ObjGUID_NULL; }

    HeroController* me = nullptr;
    std::shared_ptr<PlayerSetting> setting;
    plaf::HookFills fills;
    LocatableController* frameTarget = nullptr;  // the head frame's shown unit
    std::vector<std::string> prompts;  // the floating prompts shown
};

} // namespace targettest
