/*
 * Runs the shared life of an unlock show: BeginShow resets the model view and starts the given
 * routine and the auto-close check, and StopShow ends both. StartSpellAnim adds a task that waits
 * for the model and then replays the spell until the show is closing.
 */
#include "combat/skillbook/SkillUnlockShow.h"

#include <utility>

#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "data/rows/SpellRows.h"
#include "platform/Time.h"

namespace {

float SkillUnlockShowRealNow() { return static_cast<float>(plaf::Time::UnscaledNow()); }

constexpr float kModelPollSeconds = 0.1f;
constexpr float kReplayPauseSeconds = 2;

} // namespace

void SkillUnlockShow::BeginShow(plaf::Task routine) {
    if (CodeShare::yurk_DrawPlayerRT* view = playerRT.Get()) view->Dirty(false);
    // Earlier tasks are stopped before the new one starts; the other way round the new routine
    // would be stopped as well.
    StopAllTasks();
    ShowSpellInfo(sprIcon.Get(), lblDesc.Get());
    StartTask("ShowRoutine", std::move(routine));
    StartAutoClose();
}

void SkillUnlockShow::StopShow() {
    CancelInvoke();
    StopAllTasks();
}

void SkillUnlockShow::StartAutoClose() {
    CancelInvoke();
    _nAutoCloseTimeStamp = SkillUnlockShowRealNow() + kAutoCloseSeconds;
    // The check repeats until StopShow or a restart cancels it, so OnAutoCloseTime can be called
    // again on later checks once the time has passed.
    InvokeRepeating("RefreshAutoCloseTime", 0, 0.5f, [this] { RefreshAutoCloseTime(); });
}

bool SkillUnlockShow::AutoCloseTimePassed() const { return _nAutoCloseTimeStamp < SkillUnlockShowRealNow(); }

void SkillUnlockShow::RefreshAutoCloseTime() {
    if (AutoCloseTimePassed()) OnAutoCloseTime();
}

bool SkillUnlockShow::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}

void SkillUnlockShow::StartSpellAnim() { StartTask("SpellAnim", SpellAnimRoutine(ShownSpellId())); }

plaf::Task SkillUnlockShow::SpellAnimRoutine(uint32_t spellId) {
    for (;;) {
        // The view is fetched again after each wait, since it may be gone by then.
        const CodeShare::yurk_DrawPlayerRT* view = playerRT.Get();
        if (!view) co_return;  // no model to play on
        if (view->IsLoadComplete()) break;
        co_await plaf::WaitSeconds(kModelPollSeconds);
    }
    const SpellPrototype* proto = SpellMgr::Instance().GetSpellPrototype(spellId);
    if (!proto) co_return;
    const Spell_Cast* cast = proto->FirstLevelCast();
    // goTime is in milliseconds: 1500 gives 1.5 + 2 = 3.5 seconds between plays. Without a
    // first-level cast the pause is 2 seconds.
    const float pause = (cast ? static_cast<float>(cast->goTime) / 1000.0f : 0.0f) + kReplayPauseSeconds;
    while (!IsClosing()) {
        if (CodeShare::yurk_DrawPlayerRT* view = playerRT.Get()) view->PlaySpellAnim(spellId);
        co_await plaf::WaitSeconds(pause);
    }
}
