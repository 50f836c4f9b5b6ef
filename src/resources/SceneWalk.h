// Walks over a scene object and its descendants.
#pragma once

#include <functional>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ObjectRef.h"

namespace scenewalk {

// Calls `fn` for `root` and every descendant, depth first; inactive subtrees only when asked.
inline void ForEach(plaf::GameObject& root, bool includeInactive, const std::function<void(plaf::GameObject&)>& fn) {
    if (!includeInactive && !root.ActiveInHierarchy()) return;
    fn(root);
    for (size_t i = 0; i < root.ChildCount(); ++i)
        if (plaf::GameObject* child = root.Child(i); child && child->IsAlive()) ForEach(*child, includeInactive, fn);
}

// The components of type T on or below `root` (GetComponentsInChildren).
template <class T> std::vector<T*> ComponentsInChildren(plaf::GameObject& root, bool includeInactive) {
    std::vector<T*> out;
    ForEach(root, includeInactive, [&](plaf::GameObject& go) {
        for (T* c : go.GetComponents<T>()) out.push_back(c);
    });
    return out;
}

// The same, as references that turn null when a component goes.
template <class T> std::vector<plaf::Ref<T>> RefsInChildren(plaf::GameObject& root, bool includeInactive) {
    std::vector<plaf::Ref<T>> out;
    for (T* c : ComponentsInChildren<T>(root, includeInactive)) out.emplace_back(c);
    return out;
}

// The same, of components that are enabled and active (the "active" ones).
template <class T> std::vector<T*> ActiveComponentsInChildren(plaf::GameObject& root) {
    std::vector<T*> out;
    for (T* c : ComponentsInChildren<T>(root, false))
        if (c->Enabled()) out.push_back(c);
    return out;
}

// Puts `root` and all its descendants on `layer`.
inline void SetLayerRecursively(plaf::GameObject& root, int layer) {
    ForEach(root, true, [layer](plaf::GameObject& go) { go.SetLayer(layer); });
}

} // namespace scenewalk
