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
    void CastSpellToTargetOnly(uint32_t id) override;
    void CastSpellByPressCheckChoose(uint32_t id) override;
    // The appearance slots reached, by name.
    std::vector<std::string> looks;
    void ResetAppearce() override;
    void ReloadPrototype() override;
    void ResetWingColor() override;
    void SetData(std::shared_ptr<Locatable> data) { m_locatable = std::move(data); }
};

class PlayerControllerTest : public unitctrl::UnitControllerTest {
protected:
    void SetUp() override;
    void TearDown() override;
    CastingPlayer* Other(uint32_t uid);
    HeroController* SpawnHero();
    // The live effects following the controller's object, in the order they started.
    std::vector<std::string> EffectsOn(const PlayerController& c) const;
    // Every live effect removed.
    void ClearEffects();
    void Post(MPETypes type, ObjGUID uid, std::vector<std::any> params = {});

    // The swimming maps (global value 99), the careers' speeds and controlled sound, a mount
    // with its speed.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override;

    static constexpr ObjGUID kHero = ObjGUID::MakeGuid(1, 10, 1);
    static constexpr uint32_t kSwimMap = 11;
    static constexpr uint32_t kControlledSound = 70;
    static constexpr uint32_t kMusicMap = 71;  // a map whose id names a music clip
    static constexpr uint32_t kMount = 5;
    static constexpr uint32_t kLevelGuideRow = 900;
    // The effects the players play in these tests.
    static const std::vector<std::string> kEffects;
    EffectManager* pool = nullptr;
};

} // namespace playertest
