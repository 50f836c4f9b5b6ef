/*
 * Runs one endless task per NPC that waits, draws by chance and weight, plays the chosen animation
 * with its effects, then returns the creature to its standing clip. Init looks up the table row
 * and starts the task on the creature's controller; StopRunPlaySpecialAnim ends it through that
 * same controller. The task reads the row and the controller through members, so Init stops the
 * old task before it replaces either of them.
 */
#include "world/CreatureSpecialAnimController.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "app/GameTools.h"
#include "app/TextFields.h"
#include "app/Utils.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/CreatureRows.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/LegacyAnimation.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "world/AnimationComponent.h"
#include "world/CreatureController.h"
#include "world/Unit.h"
#include "world/UnitControllerHooks.h"

namespace {

// A whole decimal number of milliseconds ("500", "12.5"); false for anything else.
bool ParseDelay(std::string_view text, float& ms) {
    // Only plain decimals pass: "500ms" stops at the m and "1e3" at the e, so the parse does not
    // reach the end and the entry is refused.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, ms, std::chars_format::fixed);
    return ec == std::errc() && ptr == end;
}

} // namespace

void CreatureSpecialAnimController::Init(CreatureController& controller) {
    if (!controller.IsNPC() || !controller.GetAnimationComponent()) return;
    // This must come before m_selfController changes, because the old task has to be stopped on
    // the controller that started it.
    StopRunPlaySpecialAnim();
    m_selfController = &controller;
    m_task.reset();
    const Unit* unit = controller.GetLocatable<Unit>();
    m_extraAction = unit ? DBMgr::Instance().tblExtraAction->GetEntry(unit->GetEntry()) : nullptr;
    // The task dereferences the row without a check, so none is started for a creature without
    // one.
    if (!m_extraAction) return;
    if (plaf::TaskId id = controller.StartTask(RunCheckPlaySpecialAnim()); id != 0) m_task = id;
}

void CreatureSpecialAnimController::StopRunPlaySpecialAnim() {
    if (m_selfController && m_task) m_selfController->StopTask(*m_task);
    m_task.reset();
}

bool CreatureSpecialAnimController::IsRunning() const {
    // A task that ended by itself leaves its id in m_task, so the controller is asked as well.
    return m_selfController && m_task && m_selfController->IsTaskRunning(*m_task);
}

int CreatureSpecialAnimController::Draw(int minInclusive, int maxExclusive) {
    return m_random ? m_random->Next(minInclusive, maxExclusive) : plaf::Random::Range(minInclusive, maxExclusive);
}

plaf::Task CreatureSpecialAnimController::RunCheckPlaySpecialAnim() {
    const ExtraAction& row = *m_extraAction;
    float waitTime = 0;
    for (;;) {
        co_await plaf::WaitSeconds{static_cast<float>(row.animCheckTime) / 1000.0f};
        // The draw is 0 to 999, so an animChance of 999 or more passes each time. A failed draw
        // goes back to the wait above.
        if (static_cast<uint32_t>(Draw(0, 1000)) > row.animChance) continue;
        int32_t index = m_random ? Utils::RandomListIdxByWeight(row.animWeight, *m_random)
                                 : Utils::RandomListIdxByWeight(row.animWeight);
        // Without a pick the task ends for good; only another Init starts it again.
        if (index < 0) co_return;
        const auto at = static_cast<size_t>(index);
        // A row without a count for this animation plays it once.
        uint32_t maxCount = at < row.maxPlayCount.size() ? row.maxPlayCount[at] : 1;
        // The upper bound is exclusive, hence the + 1: a maxPlayCount of 3 draws from 1 to 3, and
        // a count of 0 is raised to 1.
        int repetitions = Draw(1, static_cast<int>(std::max<uint32_t>(maxCount, 1)) + 1);

        std::vector<std::string_view> names = SplitText(row.animName, ',');
        float length = CrossFadeAll(at < names.size() ? std::string(names[at]) : std::string());
        // Repetitions only lengthen the wait, as nothing here restarts the clip: a 2 second clip
        // drawn 3 times holds off the return to standing for 6 seconds.
        waitTime = std::max(waitTime, length * static_cast<float>(repetitions));
        if (!row.animSfx.empty()) {
            std::vector<std::string_view> effects = SplitText(row.animSfx, ',');
            if (at < effects.size()) PlayEffects(effects[at]);
        }
        if (waitTime > 0) co_await plaf::WaitSeconds{waitTime};
        waitTime = 0;
        CrossFadeAll(kStandClip);
    }
}

float CreatureSpecialAnimController::CrossFadeAll(const std::string& clip) {
    AnimationComponent* animation = m_selfController ? m_selfController->GetAnimationComponent() : nullptr;
    if (!animation) return 0;
    float length = 0;
    for (const plaf::Ref<plaf::Animation>& ref : animation->m_animations) {
        plaf::Animation* player = ref.Get();
        if (!player) continue;
        const plaf::AnimationClip* found = player->GetClip(clip);
        if (!found) {
            plaf::Log::Warning("CreatureSpecialAnimController: no clip \"" + clip + "\" on " +
                               m_selfController->GetGameObject()->Name());
            continue;
        }
        player->CrossFade(clip, kCrossFadeSeconds);
        // The longest clip counts, so the wait covers the slowest player; one without the clip is
        // skipped and the others still fade.
        length = std::max(length, found->length);
    }
    return length;
}

void CreatureSpecialAnimController::PlayEffects(std::string_view entries) {
    for (std::string_view entry : SplitText(entries, '|')) {
        std::vector<std::string_view> parts = SplitText(entry, ';');
        float delayMs = 0;
        // An entry such as "glow;500;self" plays glow on the effect point after 0.5 seconds. A
        // malformed entry is skipped alone, and parts after the third are ignored.
        if (parts.size() < 3 || !ParseDelay(parts[1], delayMs)) {
            plaf::Log::Warning("CreatureSpecialAnimController: skipped the effect entry \"" + std::string(entry) + "\"");
            continue;
        }
        plaf::GameObject* target = nullptr;
        if (parts[2] == "self") {
            target = m_selfController->SFX_Point();
        } else if (plaf::GameObject* model = m_selfController->mModleParent.Get()) {
            target = m_selfController->GetGd(model, std::string(parts[2]));
        }
        // The model may be gone when the delay ends, so the callback keeps a reference and checks
        // it again; an unresolved target ends there too, without a warning.
        plaf::Ref<plaf::GameObject> point(target);
        GameTools::DelayToInvokeDo(
            [name = std::string(parts[0]), point] {
                if (plaf::GameObject* go = point.Get()) RunHook(UnitControllerHooks::Get().PlayEffectOn, name, *go, true);
            },
            delayMs / 1000.0f, 1);
    }
}
