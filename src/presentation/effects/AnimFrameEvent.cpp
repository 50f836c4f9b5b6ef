/*
 * Ties clip events to one pooled effect, with mSfxHandle as the shared state: -1 means idle, any
 * other value is the id to remove. Playing fills it from the load callback or from the returned
 * id, and stopping sets it back to -1.
 */
#include "presentation/effects/AnimFrameEvent.h"

#include "app/PlafHelper.h"
#include "platform/GameObject.h"
#include "platform/ObjectRef.h"
#include "presentation/effects/EffectEventDelegate.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectProxy.h"

void AnimFrameEvent::PlayRunEffect(const std::string& str) {
    const EffectEventDelegate::Fields fields = EffectEventDelegate::Split(str);
    plaf::GameObject* target = fields.size() >= 2 ? PlafHelper::Find(GetGameObject(), fields[1]) : nullptr;
    EffectManager* pool = EffectManager::Instance();
    if (mSfxHandle != -1 || !pool) return;
    // A load that completes inside PlayEffect calls back before the id is returned.
    plaf::Ref<AnimFrameEvent> self(this);
    const int64_t id = pool->PlayEffect(fields[0], target, true, false, [self](plaf::GameObject& holder) {
        AnimFrameEvent* me = self.Get();
        const auto* proxy = holder.GetComponent<EffectProxy>();
        if (me && proxy && me->mSfxHandle == -1) me->mSfxHandle = proxy->sfxId;
    });
    // A callback that ran inside PlayEffect has already stored the id and is left alone; otherwise
    // the returned id gives StopRunEffect something to remove.
    if (mSfxHandle == -1) mSfxHandle = id;
}

void AnimFrameEvent::StopRunEffect() {
    if (mSfxHandle == -1) return;
    if (EffectManager* pool = EffectManager::Instance()) pool->RemoveEffect(mSfxHandle);
    // Reset even when there is no manager, or the stale id would block the next PlayRunEffect.
    mSfxHandle = -1;
}

void AnimFrameEvent::OnMessage(std::string_view name, const std::any& argument) {
    if (name == "PlayRunEffect") {
        if (const auto* text = std::any_cast<std::string>(&argument)) PlayRunEffect(*text);
    } else if (name == "StopRunEffect") {
        StopRunEffect();
    }
}
