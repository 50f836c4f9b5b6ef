// The local player's online time of the day, the online benefits with their notices, the
// sign-in record reset and the instance countdowns. All run on the real frame time.
#include <algorithm>
#include <cmath>

#include "features/items/records/ItemDef.h"
#include "platform/Time.h"
#include "world/Hero.h"
#include "world/HeroEvents.h"

namespace {

constexpr float kDailyRewardCycle = 2.0f;

// Unscaled time keeps these timers at real speed when the game's time scale changes.
float RealFrameTime() { return plaf::Time::UnscaledDeltaTime(); }

bool CanTake(const HeroState::benefitinfo& benefit) { return benefit.CanGet && !benefit.hadGet; }

// Runs a countdown that is above 0 down by `elapsed`, held at 0.
void CountDown(float& remaining, float elapsed) {
    if (remaining > 0) remaining = std::max(0.0f, remaining - elapsed);
}

} // namespace

// Gathers frame time until at least one second is there, then counts the whole seconds: a gathered
// 3.4 adds 3. Below the unlock level no online time is added, but the benefits are still marked
// for a recount.
void Hero::UpdatePlayerBenefitTime() {
    m_updateDelay += RealFrameTime();
    if (m_updateDelay < 1.0f) return;
    if (GetLevel() >= ItemDef::BENEFIT_UNLOCK_LEVEL)
        m_OnlineTime += static_cast<uint32_t>(std::floor(m_updateDelay));
    m_benefitsMod = true;
    m_updateDelay = 0;
}

void Hero::UpdatePlayerBenefit() {
    if (!m_benefitsMod) return;
    // Cleared before the events are raised, so a listener that marks the benefits again gets
    // another recount.
    m_benefitsMod = false;
    const auto count = static_cast<uint32_t>(
        std::count_if(m_benefits.begin(), m_benefits.end(), [](const auto& entry) { return CanTake(entry.second); }));
    if (LastLevelBenefitNumber != 0) {
        // Set to 0 before raising, so the notice goes out once for each time the number was set.
        LastLevelBenefitNumber = 0;
        heroevents::Raise(MPETypes::BENEFIT_LEVELNOTAVAILABLE);
    }
    if (LastOnlineBenefitNumber != 0) {
        LastOnlineBenefitNumber = 0;
        heroevents::Raise(MPETypes::BENEFIT_ONLINENOTAVAILABLE);
    }
    // Only a changed count is announced. Going from 0 to 2 raises the event with 2, and staying at
    // 2 is silent. Falling to 0 is stored without an event, so a later 2 is announced again.
    if (count == LastTotalCanGetBenefits) return;
    LastTotalCanGetBenefits = count;
    if (count != 0) heroevents::Raise(MPETypes::BENEFIT_AVAILABLE, 0, {count});
}

bool Hero::HasBenefitAvailable() const {
    if (std::any_of(m_benefits.begin(), m_benefits.end(), [](const auto& entry) { return CanTake(entry.second); }))
        return true;
    // Sign-in counts as well, so this can be true with no benefit left to take.
    return m_isShowSigninRedPoint || m_canSigninToday;
}

void Hero::SetAddUpSigninData() {
    m_addUpItemDatas.clear();
    m_realAddUpDays = 0;
}

void Hero::UpdateTimeCountDown() {
    const float elapsed = RealFrameTime();
    CountDown(m_InstanceMapFinishTime, elapsed);
    CountDown(m_battleSnapCountDown, elapsed);
}

void Hero::UpdatePlayerDailyReward() {
    m_dailyUpdateTime += RealFrameTime();
    if (m_dailyUpdateTime >= kDailyRewardCycle) m_dailyUpdateTime = 0;
}
