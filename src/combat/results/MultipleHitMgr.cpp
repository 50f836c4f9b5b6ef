/*
 * Counts consecutive hits and shows them as a total, a draining bar and a flying number. AddHint
 * drops hits that come too fast, and RealAddHint extends the pending range
 * nCurStartNum..nCurEndNum. OnFrame turns a non-empty range into one run on a cell, and the end of
 * that run raises the total through SetShowNum. A zero nCurShowNum means idle: OnFrame does
 * nothing until the next counted hint.
 */
#include "combat/results/MultipleHitMgr.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

namespace {

constexpr float kShownAlpha = 0.00001f;

float MultipleHitMgrRealNow() { return static_cast<float>(plaf::Time::RealtimeSinceStartup()); }

} // namespace

MultipleHitMgr* MultipleHitMgr::_Instance = nullptr;

// --- the flying number ---

void MultipleHitNum::OnEnabled() {
    // Later enables must not hide a number that is already in use.
    if (mStarted) return;
    mStarted = true;
    if (plaf::Label* label = lblNum.Get()) label->SetAlpha(0);
}

bool MultipleHitNum::bIsShowing() const {
    const plaf::Label* label = lblNum.Get();
    return label && label->Alpha() > kShownAlpha;
}

void MultipleHitNum::Reset() {
    if (plaf::Label* label = lblNum.Get()) label->SetAlpha(1);
    // Stops the tweens of an earlier run, so they cannot keep moving the cell.
    for (plaf::Tweener* tween : GetGameObject()->GetComponents<plaf::Tweener>()) tween->SetEnabled(false);
}

void MultipleHitNum::Begin(uint32_t start, uint32_t end, float speed) {
    // Speed is runs per second, whatever the number of hits: 4 gives a run of 0.25 s. It must not
    // be zero.
    StartTask(ShowAnim(1 / speed, start, end));
}

plaf::Task MultipleHitNum::ShowAnim(float duration, uint32_t start, uint32_t end) {
    plaf::GameObject* object = GetGameObject();
    MultipleHitMgr* mgr = owner.Get();
    const float size1 = mgr ? mgr->F_SCALE_SIZE_1 : 0.7f;
    const float size2 = mgr ? mgr->F_SCALE_SIZE_2 : 1.2f;
    const float fadeOut = mgr ? mgr->F_FADE_OUT_TIME : 0.5f;
    GetTransform().SetLocalPosition(mgr ? mgr->V3_START_POSITION : plaf::Vector3{-150, 0, 0});
    GetTransform().SetLocalScale({size1, size1, 1});
    plaf::TweenPosition::Begin(object, duration, {0, 0, 0});
    plaf::TweenScale::Begin(object, duration, {size2, size2, 1});
    auto show = [this](uint32_t n) {
        if (plaf::Label* label = lblNum.Get()) label->SetText(std::to_string(n));
    };
    show(start);
    if (start == end) {
        co_await plaf::WaitSeconds{duration};
    } else {
        co_await plaf::WaitSeconds{duration / 3};
        // The middle number rounds up: a run from 2 to 4 shows 2, 3, 4, and one from 2 to 3 shows
        // 2, 3, 3.
        show((start + end + 1) / 2);
        co_await plaf::WaitSeconds{duration / 3};
        show(end);
        co_await plaf::WaitSeconds{duration / 3};
    }
    // The owner is looked up again because the counter may have been destroyed during the waits.
    if (MultipleHitMgr* counter = owner.Get()) counter->SetShowNum(end);
    plaf::TweenScale::Begin(object, fadeOut, {1, 1, 1});
    co_await plaf::WaitSeconds{fadeOut};
}

// --- the counter ---

void MultipleHitMgr::OnCreated() { _Instance = this; }

// The template's fields are set by the time the counter is first enabled.
void MultipleHitMgr::OnEnabled() {
    if (mStarted) return;
    mStarted = true;
    if (MultipleHitNum* cell = mHitTemplate.Get()) {
        // The template itself serves as the cell; it needs its owner for the tuning values and for
        // reporting the total.
        cell->owner = plaf::Ref<MultipleHitMgr>(this);
        mCacheBoxs.emplace_back(cell);
    }
    if (plaf::GameObject* content = gbContent.Get()) content->SetActive(false);
}

void MultipleHitMgr::OnDestroyed() {
    if (_Instance == this) _Instance = nullptr;
}

void MultipleHitMgr::AddHint(uint32_t time) {
    const float now = MultipleHitMgrRealNow();
    // Hits inside the interval are dropped, not saved for later, and do not restart it. The
    // initial fLastAddTime of -1000 lets the first hint through.
    if (now < fLastAddTime + F_ADD_INTERVAL_TIME) return;
    fLastAddTime = now;
    RealAddHint(time);
}

void MultipleHitMgr::RealAddHint(uint32_t time) {
    if (nCurShowNum == 0) {
        if (plaf::GameObject* content = gbContent.Get()) content->SetActive(true);
        SetShowNum(time);
        // Start 1 with end 0 is an empty range; adding 3 hits below makes it 1..3.
        nCurStartNum = 1;
        nCurEndNum = 0;
        fLastShowTime = MultipleHitMgrRealNow();
    }
    nCurEndNum += time;
}

void MultipleHitMgr::SetShowNum(uint32_t num) {
    if (num <= nCurShowNum) return;
    nCurShowNum = num;
    if (plaf::Label* label = lblNum.Get()) {
        label->SetText(std::to_string(num));
        label->SetAlpha(0);
    }
    if (plaf::Sprite* bar = sprForeBg.Get()) bar->SetFillAmount(1);
}

void MultipleHitMgr::ClearData() {
    nCurShowNum = 0;
    if (plaf::GameObject* content = gbContent.Get()) content->SetActive(false);
}

MultipleHitNum* MultipleHitMgr::GetFreeInCache() {
    for (const auto& ref : mCacheBoxs)
        if (MultipleHitNum* cell = ref.Get()) {
            cell->Reset();
            return cell;
        }
    return nullptr;
}

void MultipleHitMgr::OnFrame() {
    if (nCurShowNum == 0) return;
    const float now = MultipleHitMgrRealNow();
    if (nCurEndNum >= nCurStartNum) {
        fLastShowTime = now;
        if (MultipleHitNum* cell = GetFreeInCache()) cell->Begin(nCurStartNum, nCurEndNum, F_COMMON_SPEED);
        // Empties the range, so the same hits do not start a second run. After 1..3 the start is
        // 4, and two more hits give 4..5.
        nCurStartNum = nCurEndNum + 1;
    }
    const float elapsed = now - fLastShowTime;
    if (elapsed < F_RESET_TIME) {
        // Elapsed time counts from the last run's start: 1 s of a 4 s reset time leaves the bar at
        // 0.75.
        if (plaf::Sprite* bar = sprForeBg.Get()) bar->SetFillAmount(1 - elapsed / F_RESET_TIME);
    } else {
        ClearData();
    }
}
