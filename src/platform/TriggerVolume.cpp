/*
 * Keeps the list of objects inside a volume and passes each accepted change on to the receivers on
 * the volume's own object. Enter and Leave update the list before they report, so a receiver that
 * asks the volume sees the new state, and a repeated call for the same object is refused. Entries
 * whose object is gone stay in the list but are not counted.
 */
#include "platform/TriggerVolume.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace plaf {

int TriggerContact::Layer() const { return other ? other->Layer() : 0; }

const std::string& TriggerContact::Tag() const {
    static const std::string untagged = "Untagged";
    return other ? other->Tag() : untagged;
}

GameObject* TriggerContact::Parent() const {
    Transform* parent = other ? other->GetTransform().Parent() : nullptr;
    return parent ? &parent->Owner() : nullptr;
}

size_t TriggerVolume::InsideCount() const {
    return std::count_if(mInside.begin(), mInside.end(), [](const Ref<GameObject>& r) { return r.Get() != nullptr; });
}

bool TriggerVolume::Enter(GameObject& other) {
    if (!IsActiveAndEnabled()) return false;
    for (const auto& r : mInside)
        if (r.Get() == &other) return false;
    mInside.emplace_back(&other);
    Report(other, true);
    return true;
}

bool TriggerVolume::Leave(GameObject& other) {
    if (!IsActiveAndEnabled()) return false;
    auto it = std::find_if(mInside.begin(), mInside.end(), [&](const Ref<GameObject>& r) { return r.Get() == &other; });
    if (it == mInside.end()) return false;
    mInside.erase(it);
    Report(other, false);
    return true;
}

void TriggerVolume::Report(GameObject& other, bool enter) {
    const TriggerContact contact{&other};
    GameObject* self = GetGameObject();
    // A receiver may add or remove components while it is being told, so the list is collected
    // first and each ref is resolved again just before its call.
    std::vector<Ref<Component>> receivers;
    for (size_t i = 0; i < self->ComponentCount(); ++i)
        if (dynamic_cast<TriggerReceiver*>(self->ComponentAt(i))) receivers.emplace_back(self->ComponentAt(i));
    for (const Ref<Component>& component : receivers) {
        auto* receiver = dynamic_cast<TriggerReceiver*>(component.Get());
        if (!receiver) continue;
        if (enter)
            receiver->OnTriggerEnter(contact);
        else
            receiver->OnTriggerExit(contact);
    }
}

} // namespace plaf
