/*
 * Senders turn trigger contacts into enter and leave calls on one receiver, which counts them in
 * mEnteredTriggerCount. Awake has to run first, since it creates the senders and collects the
 * renderers. The renderers are switched only when the count leaves 0 or returns to it.
 */
#include "scene/effects/LeaderTrigger.h"

#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Renderer.h"

namespace {
bool IsHero(const plaf::TriggerContact& contact) {
    return contact.Layer() == plaf::LayerMask::NameToLayer("MyHeroLayer");
}
} // namespace

void LeaderTriggerReceiver::Awake() {
    for (plaf::TriggerVolume* volume : GetGameObject()->GetComponentsInChildren<plaf::TriggerVolume>()) {
        if (!volume->Enabled()) continue;
        if (auto* sender = volume->GetGameObject()->AddComponent<LeaderTriggerSender>()) sender->receiver = this;
    }
    // Renderers that are disabled at this moment are not collected, so showing the group later
    // does not switch them on.
    for (const auto& ref : hideObjects)
        if (plaf::GameObject* object = ref.Get())
            for (plaf::Renderer* renderer : object->GetComponentsInChildren<plaf::Renderer>())
                if (renderer->Enabled()) hideRenderers.emplace_back(renderer);
}

void LeaderTriggerReceiver::SetRenderersEnabled(bool enabled) {
    for (const auto& ref : hideRenderers)
        if (plaf::Renderer* renderer = ref.Get()) renderer->SetEnabled(enabled);
}

void LeaderTriggerReceiver::OnLeaderEnter() {
    if (mEnteredTriggerCount == 0) SetRenderersEnabled(false);
    ++mEnteredTriggerCount;
}

void LeaderTriggerReceiver::OnLeaderLeave() {
    // A count of -1 would make the next enter miss its test for 0.
    if (mEnteredTriggerCount <= 0) return;
    // With volumes A and B both entered the count is 2; leaving A gives 1 and the group stays
    // hidden, leaving B gives 0.
    if (--mEnteredTriggerCount == 0) SetRenderersEnabled(true);
}

void LeaderTriggerSender::OnTriggerEnter(const plaf::TriggerContact& contact) {
    if (LeaderTriggerReceiver* r = receiver.Get(); r && IsHero(contact)) r->OnLeaderEnter();
}

void LeaderTriggerSender::OnTriggerExit(const plaf::TriggerContact& contact) {
    if (LeaderTriggerReceiver* r = receiver.Get(); r && IsHero(contact)) r->OnLeaderLeave();
}
