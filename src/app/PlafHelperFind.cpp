/*
 * Searches a tree of game objects recursively for the first descendant with a given name; the
 * root's own name is not tested.
 */
#include "app/PlafHelper.h"
#include "platform/GameObject.h"

namespace {
plaf::GameObject* FindBelow(plaf::GameObject& parent, std::string_view name) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        plaf::GameObject* child = parent.Child(i);
        if (child->Name() == name) return child;
        if (auto* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}
} // namespace

plaf::GameObject* PlafHelper::Find(plaf::GameObject* root, std::string_view name, bool isContainNotActive) {
    if (!root) return nullptr;
    plaf::GameObject* found = FindBelow(*root, name);
    // Only the first match is tested: when it is inactive the result is null, even if an active
    // namesake follows.
    if (found && !isContainNotActive && !found->ActiveInHierarchy()) return nullptr;
    return found;
}
