#include <limits>

#include "control/GameState.h"
#include "frontend/settings/PlayerSetting.h"
#include "world/UnitController.h"

float GameState::autoCurDistance() const {
    const std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance();
    if (setting && setting->m_LimitAutoCombatDistance_save) return setting->m_AutoCombatDistance_save;
    return std::numeric_limits<float>::max();
}

void GameState::SetAttackplayer(UnitController* controller) { mAttackplayer = controller; }
