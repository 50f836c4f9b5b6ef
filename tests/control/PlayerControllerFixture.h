// The player controller tests' scene: other players and the hero made by the registry from
// create messages, with the tables the controllers read (swimming maps, career speeds, a
// mount), and the effect pool with the bundles of the effects they play.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "app/MPEventArgs.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/MovementComponent.h"
#include "data/ObjectProperties.h"
#include "platform/Audio.h"
#include "platform/Layers.h"
#include "presentation/EffectPoolSupport.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectProxy.h"
#include "world/HeroTestSupport.h"
#include "world/UnitControllerTestSupport.h"

namespace playertest {

using PC = PlayerController;

// A player controller that notes where the queued combo spell went.
class CastingPlayer : public PlayerController {
public:
    std::vector<std::string> casts;
    void CastSpellToTargetOnly(uint32_t id) override { casts.push_back("target " + std::to_string(id)); }
    void CastSpellByPressCheckChoose(uint32_t id) override { casts.push_back("press " + std::to_string(id)); }
    // The appearance slots reached, by name.
    std::vector<std::string> looks;
    void ResetAppearce() override { looks.push_back("ResetAppearce"); }
    void ReloadPrototype() override { looks.push_back("ReloadPrototype"); }
    void ResetWingColor() override { looks.push_back("ResetWingColor"); }
    void SetData(std::shared_ptr<Locatable> data) { m_locatable = std::move(data); }
};

class PlayerControllerTest : public unitctrl::UnitControllerTest {
protected:
    void SetUp() override {
        UnitControllerTest::SetUp();
        ControllerClasses::Register(10, ControllerClassOf<CastingPlayer>("PlayerController"));
        ControllerClasses::RegisterHero(ControllerClassOf<HeroController>("HeroController"));
        AppWorldHooks::Get().HeroGuid = [] { return kHero; };
        Hero::Instance().SetGuid(kHero);
        GameState::NewInstance();
        GameState::Instance().IsInWorld = true;
        pool = &effecttest::AddEffectPool(*root);
        effecttest::WriteEffects(kEffects);
        plaf::Physics::Clear();
    }
    void TearDown() override {
        plaf::Physics::Clear();
        plaf::Audio::Instance().Reset();
        UnitControllerTest::TearDown();
    }
    CastingPlayer* Other(uint32_t uid) {
        worldwire::BodyWriter block;
        block.PropertyBody(10).LocatablePart({}).UnitPart({}).PlayerPart({});
        NetBuffer packet = worldtest::Packet(block);
        app->SpawnGameObject(Id(10, uid), packet);
        return app->GetController<CastingPlayer>(Id(10, uid));
    }
    HeroController* SpawnHero() {
        NetBuffer packet = worldtest::Packet(herotest::HeroBlock());
        app->SpawnGameObject(kHero, packet);
        return app->GetController<HeroController>(kHero);
    }
    // The live effects following the controller's object, in the order they started.
    std::vector<std::string> EffectsOn(const PlayerController& c) const {
        std::vector<std::string> names;
        for (const EffectProxy* effect : effecttest::LiveEffects())
            if (effect->GetGameObject()->Parent() == c.GetGameObject()) names.push_back(effect->effectName);
        return names;
    }
    // Every live effect removed.
    void ClearEffects() {
        for (EffectProxy* effect : effecttest::LiveEffects()) pool->RemoveEffect(effect->sfxId);
    }
    void Post(MPETypes type, ObjGUID uid, std::vector<std::any> params = {}) {
        bus.AddNewEvent(MPEventArgs(type, uid.value, std::move(params)));
        Step();
    }

    // The swimming maps (global value 99), the careers' speeds and controlled sound, a mount
    // with its speed.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        UnitControllerTest::AddTables(layouts, tables, texts);
        layouts.push_back("creatures.layout");
        layouts.push_back("mounts.layout");
        tables.push_back({"GlobalValue", {{{"Id", 99}, {"u32Vals", {kSwimMap, 12}}}}});
        tables.push_back({"tutorial_trigger", {{{"id", kLevelGuideRow}, {"tutorialType", 0}, {"triggerType", 1},
                                                {"triggerValue", 21}, {"tutorialId", 0}, {"active", 1},
                                                {"viceTriggerType", nlohmann::json::array()},
                                                {"viceTriggervalue", nlohmann::json::array()}}}});
        tables.push_back({"HeroCreateInfo", {{{"Career", 1}, {"walkSpeed", 2.0}, {"runSpeed", 6.0}, {"Controlled", kControlledSound}},
                                             {{"Career", 2}, {"walkSpeed", 3.0}, {"runSpeed", 7.0}, {"Controlled", 0}}}});
        tables.push_back({"ResourceSound", {{{"Id", kControlledSound}, {"strFile", "voice_controlled"}}}});
        tables.push_back({"MountPrototype", {{{"Id", kMount}, {"attTypes", {1202}}, {"attValues", {4.0}}}}});
    }

    static constexpr ObjGUID kHero = ObjGUID::MakeGuid(1, 10, 1);
    static constexpr uint32_t kSwimMap = 11;
    static constexpr uint32_t kControlledSound = 70;
    static constexpr uint32_t kMount = 5;
    static constexpr uint32_t kLevelGuideRow = 900;
    // The effects the players play in these tests.
    inline static const std::vector<std::string> kEffects = {
        "sfx_csdh", "sfx_csdttx", "sfx_levelup", "sfx_shenji_buff", "sfx_youyong_daiji", "sfx_youyong_yundong",
        "sfx_suit_0", "sfx_suit_1", "sfx_suit_2", "sfx_qinggong_down", "sfx_tongyong_fuhuo", "fx_hurt",
        "sfx_dir", "sfx_circle", "sfx_lhys_02", "sfx_fs04_1", "sfx_fs04_2", "sfx_a"};
    EffectManager* pool = nullptr;
};

} // namespace playertest
