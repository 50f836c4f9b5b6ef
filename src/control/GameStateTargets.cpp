// The auto combat's target, attacker and leash, and its queries.
#include <limits>

#include "app/AppTime.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "data/ObjectDef.h"
#include "features/guild/Team.h"
#include "frontend/settings/PlayerSetting.h"
#include "net/GameSession.h"
#include "world/Hero.h"
#include "world/UnitController.h"

namespace {
constexpr int64_t kAttackedSeconds = 5;
} // namespace

// Without a limit the largest float is returned, so callers can compare distances without a
// special case.
float GameState::autoCurDistance() const {
    const std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance();
    if (setting && setting->m_LimitAutoCombatDistance_save) return setting->m_AutoCombatDistance_save;
    return std::numeric_limits<float>::max();
}

// A target the hero has chosen himself wins over the one passed in, even when that one is null.
void GameState::SetAutoCombatTarget(ObjGUID guid) {
    if (const HeroController* hero = Hero::Instance().Controller())
        if (!hero->ChooseTargetId().IsNull()) guid = hero->ChooseTargetId();
    // The guid is stored before the type test, so a target that is no unit is kept but not sent to
    // the server.
    m_autoCombatTargetGuid = guid;
    if (guid.IsNull() || !ObjectDef::IS_KIND_OF(guid, ObjectDef::OBJECT_TYPE::TYPE_UNIT)) return;
    if (GameSession* session = GameSession::Instance()) session->SendChangeTarget(guid);
}

void GameState::SetAttackplayer(UnitController* controller) {
    mAttackplayer = controller;
    mAttackplayerGuid = controller ? controller->Guid : ObjGUID::ObjGUID_NULL;
    isAttacked = controller != nullptr;
    // Hit at 100, the state holds through 105; UpdateAttacked clears it after that.
    if (controller) m_AttackResfhTime = AppTime::RealServerTime() + kAttackedSeconds;
}

bool GameState::IsFollowState() const {
    const Hero& hero = Hero::Instance();
    return hero.m_Team && hero.m_Team->m_newMembers.size() > 1 && hero.IsFollowTeamMember();
}

// A zero vector means no anchor is set. The hero's own position then serves, which makes his
// distance to the anchor 0.
plaf::Vector3 GameState::AnchorOr(const plaf::Vector3& hero) const {
    const plaf::Vector3 none{};
    return m_autoCombatPos == none ? hero : m_autoCombatPos;
}
