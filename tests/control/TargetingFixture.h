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
#include "control/TargetingFills.h"
#include "data/ports/PromptPort.h"
#include "data/rows/SpellRows.h"
#include "frontend/settings/PlayerSetting.h"
#include "hud/PromptBoxMgr.h"
#include "hud/TargetFrameHooks.h"
#include "platform/BuiltInArchive.h"
#include "platform/Transform.h"
#include "presentation/appearance/ChoosedRingSFX.h"
#include "presentation/PresentationModule.h"
#include "world/ControllerHooks.h"
#include "world/Creature.h"
#include "world/CreatureController.h"
#include "world/CreatureTestSupport.h"
#include "world/UnitControllerHooks.h"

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
    void EnterState(STATE_ID s) override {
        chant = false;
        FakeAnimation::EnterState(s);
    }
};

class TargetingTest : public playertest::PlayerControllerTest {
protected:
    static constexpr uint32_t kWolf = 500;     // hostile, radius from its property
    static constexpr uint32_t kDeer = 501;     // neutral
    static constexpr uint32_t kStatue = 502;   // cannot be selected
    static constexpr uint32_t kBoss = 503;     // hostile, plate always shown

    void SetUp() override {
        PlayerControllerTest::SetUp();
        plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        PresentationModule::Install();
        WriteModelBundles();
        ControllerClasses::Register(9, ControllerClassOf<CreatureController>("CreatureController"));
        TargetingFills::Install(fills);
        // The head frame as the control sees it: what it was last told to show.
        fills.Fill(TargetFrameHooks::Get().SetInteractiveGO, [this](LocatableController* target, bool) { frameTarget = target; });
        fills.Fill(TargetFrameHooks::Get().GetLocatableController, [this] { return frameTarget; });
        ControllerHooks::Get().ShowUnitIconByOp = [this](LocatableController& c) { hooks.push_back("ShowUnitIconByOp " + c.GetGameObject()->Name()); };
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
        UnitControllerHooks::Get().AddAnimationComponent = [this](plaf::GameObject& object) {
            auto* animation = object.AddComponent<ChantingAnimation>();
            animation->journal = &moves;
            return animation;
        };
        me = SpawnHero();
        ASSERT_NE(me, nullptr);
        hero = me;
        setting = PlayerSetting::mInstance();
        ASSERT_NE(setting, nullptr);
    }
    void TearDown() override {
        fills.ClearAll();
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        setting.reset();
        PlayerSetting::ResetInstanceCache();
        PresentationModule::Uninstall();
        SpellMgr::DestroyInstance();
        PlayerControllerTest::TearDown();
    }

    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        PlayerControllerTest::AddTables(layouts, tables, texts);
        layouts.push_back("spells.layout");
        using creaturetest::Flags;
        using creaturetest::Proto;
        tables.push_back({"CharPrototype",
                          {Proto(kWolf, 0, 0, {{"charFlags", Flags({"isJoinCombat"})}}),
                           Proto(kDeer, 0, 0), Proto(kStatue, 0, 0, {{"charFlags", Flags({"isCantSelected"})}}),
                           Proto(kBoss, 0, 0, {{"charFlags", Flags({"isJoinCombat", "isShowUIAlways"})}})}});
        json spells = json::array(), levels = json::array(), casts = json::array();
        for (const TestSpell& s : Spells()) {
            spells.push_back({{"spellID", s.id}, {"spellFlags", SpellFlags(s.flags)}, {"spellTargetType", s.targetType}});
            levels.push_back({{"spellLevelID", s.id}, {"spellID", s.id}, {"spellCastID", s.id}, {"spellCastDistMax", s.castDist}});
            casts.push_back({{"id", s.id}, {"spellHintType", s.hintType}, {"spellHintRange", s.hintRange}, {"spellHintSfx", s.hintSfx}});
        }
        tables.push_back({"SpellInfo", spells});
        tables.push_back({"SpellLevelInfo", levels});
        tables.push_back({"Spell_Cast", casts});
        texts.push_back(Text(400100060, "no target"));
        texts.push_back(Text(400100274, "passive"));
        texts.push_back(Text(400100275, "cannot attack"));
    }
    // The spells a test needs; the spell model joins them after the load.
    virtual std::vector<TestSpell> Spells() const { return {}; }

    // A creature of prototype `entry` at `pos`; hostile ones are of the hostile race.
    CreatureController* Beast(uint32_t uid, uint32_t entry, plaf::Vector3 pos, float radius = 0) {
        CreatureController* c = creaturetest::SpawnCreature(*app, Id(9, uid), entry, {pos.x, pos.y, pos.z});
        if (!c) return nullptr;
        auto* creature = c->GetLocatable<::Creature>();
        creature->SetF32Value(1, radius);
        if (entry == kWolf || entry == kBoss)
            creature->SetS32Value(31, static_cast<int32_t>(CharRaceType::HostileForces));
        else if (entry == kDeer)
            creature->SetS32Value(31, static_cast<int32_t>(CharRaceType::Neutral));
        Place(*c, pos);
        return c;
    }
    // Another player at `pos`, shown; attackable while the hero's PK mode is "anyone" and the
    // player is not in a safe zone.
    PlayerController* Rival(uint32_t uid, plaf::Vector3 pos) {
        PlayerController* p = Other(uid);
        if (!p) return nullptr;
        p->m_bShowSelfMesh = true;
        Place(*p, pos);
        return p;
    }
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
