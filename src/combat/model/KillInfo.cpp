/*
 * Shows queued kill banners one at a time and, apart from them, sets the texts of a kill counter.
 * ShowInfo with three arguments adds a record and starts the ExeWait routine if it is idle; the
 * routine works through the queue and stops when it is empty. mRunning ties the two together, so
 * that two routines never move the same plates at once.
 */
#include "combat/model/KillInfo.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

namespace {

// The fly-in runs inside the hold, so the halves rest for 1.5 - 0.3 = 1.2 s, and one record takes
// 1.5 + 0.3 = 1.8 s in all.
constexpr float kFlyIn = 0.3f, kHold = 1.5f, kFlyOut = 0.3f;
const plaf::Vector3 kLeftRest{-134.2f, 21.3f, 0};
const plaf::Vector3 kRightRest{132.3f, -44.38f, 0};

void Name(const plaf::Ref<plaf::GameObject>& plate, const std::string& text) {
    plaf::GameObject* go = plate.Get();
    if (plaf::Label* label = go ? go->GetComponentInChildren<plaf::Label>(true) : nullptr) label->SetText(text);
}

// Places the half, fully transparent, and flies it to its resting place while it fades in.
void FlyIn(const plaf::Ref<plaf::GameObject>& half, const plaf::Vector3& from, const plaf::Vector3& to) {
    plaf::GameObject* go = half.Get();
    if (!go) return;
    go->GetTransform().SetLocalPosition(from);
    if (auto* widget = go->GetComponent<plaf::Widget>()) widget->SetAlpha(0);
    plaf::TweenAlpha::Begin(go, kFlyIn, 1);
    plaf::TweenPosition::Begin(go, kFlyIn, to);
}

} // namespace

void KillInfo::ShowInfo(const std::string& killName, const std::string& deathName, bool bSelfDead) {
    if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
    // Queued before the routine starts, since a routine that finds the queue empty ends without
    // showing anything.
    mQueue.push_back({killName, deathName, bSelfDead});
    if (!mRunning) StartTask("ExeWait", ExeWait());
}

void KillInfo::ShowInfo(const std::string& killnum, const std::string& deathnum) {
    if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
    if (plaf::GameObject* counter = gbKillInfo.Get(); counter && !counter->ActiveSelf()) counter->SetActive(true);
    if (plaf::Label* kills = lblKillNum.Get()) kills->SetText(killnum);
    if (plaf::Label* deaths = lblDeathNum.Get()) deaths->SetText(deathnum);
}

plaf::Task KillInfo::ExeWait() {
    mRunning = true;
    while (!mQueue.empty()) {
        plaf::SetActive(gbWhoKillInfo, true);
        // A copy, because pop_front destroys the element that a reference would point to.
        const Record record = mQueue.front();
        mQueue.pop_front();
        // The local player's death puts the killer on red and the victim on blue.
        const bool self = record.selfDead;
        plaf::SetActive(gbLeftBule, !self);
        plaf::SetActive(gbRightRed, !self);
        plaf::SetActive(gbLeftRed, self);
        plaf::SetActive(gbRightBule, self);
        Name(self ? gbLeftRed : gbLeftBule, record.killName);
        Name(self ? gbRightBule : gbRightRed, record.deathName);
        // The previous record's exit left the banner at height 0, so it is put back for each new
        // one.
        if (plaf::GameObject* banner = gbWhoKillInfo.Get()) banner->GetTransform().SetLocalPosition({0, -300, 0});
        const float x = static_cast<float>(xLenth);
        // The halves come in from opposite sides: with xLenth at 500 the left one starts at -134.2
        // - 500 = -634.2 and the right one at 132.3 + 500 = 632.3.
        FlyIn(animLeft, {kLeftRest.x - x, kLeftRest.y, 0}, kLeftRest);
        FlyIn(animRight, {kRightRest.x + x, kRightRest.y, 0}, kRightRest);
        co_await plaf::WaitSeconds{kHold};
        if (plaf::GameObject* banner = gbWhoKillInfo.Get()) plaf::TweenPosition::Begin(banner, kFlyOut, {0, 0, 0});
        // Lets the exit movement finish before the banner is hidden.
        co_await plaf::WaitSeconds{kFlyOut};
        plaf::SetActive(gbWhoKillInfo, false);
    }
    // Reached once the queue is empty; records added during the waits were picked up by the loop.
    // From here the next ShowInfo has to start a new routine.
    mRunning = false;
}
