#include <limits>

#include "control/GameState.h"
#include "frontend/settings/PlayerSetting.h"

float GameState::autoCurDistance() const {
    const std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance();
    if (setting && setting->m_LimitAutoCombatDistance_save) return setting->m_AutoCombatDistance_save;
    return std::numeric_limits<float>::max();
}
