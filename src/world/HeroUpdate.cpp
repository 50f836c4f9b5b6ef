// The hero's per-frame step.
#include "world/Hero.h"

#include "app/AppTime.h"
#include "app/MPEventManager.h"
#include "app/PlafHelper.h"
#include "net/XGameSession.h"
#include "platform/Time.h"

void Hero::Update(float updateTime) {
    if (m_GameSession) m_GameSession->Update();
    UpdateCombo(updateTime);
    UpdateTimeZone(updateTime);
    UpdateBossTreasureFollow(updateTime);
    UpdateQuickBuy(updateTime);
    UpdateNewDayCheck();
    Unit::Update(updateTime);
}

// The combo window runs on game time.
void Hero::UpdateCombo(float updateTime) {
    if (m_fTimeCount > 0) m_fTimeCount -= updateTime * plaf::Time::TimeScale();
}

void Hero::UpdateQuickBuy(float updateTime) {
    if (MaxHP() == 0) return;
    fQuickBuyUpdateTime -= updateTime * plaf::Time::TimeScale();
    if (fQuickBuyUpdateTime > 0) return;
    fQuickBuyUpdateTime = kQuickBuyInterval;
    CheckMedicineHp();
}

// Compares with the time of the last check, in the device's local time.
void Hero::UpdateNewDayCheck() {
    const auto now = static_cast<uint32_t>(AppTime::RealServerTime());
    if (now == nNewDayCheckTime) return;
    if (!PlafHelper::IsSameDay(now, nNewDayCheckTime)) {
        if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::NEW_DAY_EVENT);
        SendGetNewDayPack();
    }
    nNewDayCheckTime = now;
}
