/*
 * Delivers a named message in two passes: it gathers the receiving components, then calls them.
 */
#include "platform/Messages.h"

#include <vector>

#include "platform/GameObject.h"

namespace plaf {

void SendMessage(GameObject* target, std::string_view name, const std::any& argument) {
    if (!target) return;
    // The calls run over this copy, so a handler may add or remove components.
    std::vector<Ref<Component>> receivers;
    for (size_t i = 0; i < target->ComponentCount(); ++i)
        if (dynamic_cast<MessageReceiver*>(target->ComponentAt(i))) receivers.emplace_back(target->ComponentAt(i));
    for (const Ref<Component>& component : receivers)
        if (auto* receiver = dynamic_cast<MessageReceiver*>(component.Get())) receiver->OnMessage(name, argument);
}

} // namespace plaf
