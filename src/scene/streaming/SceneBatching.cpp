/*
 * Gathers the object's whole tree and hands it to static batching in one call, on creation.
 */
#include "scene/streaming/SceneBatching.h"

#include "platform/GameObject.h"
#include "platform/StaticBatching.h"

namespace {

// Walks depth first: A with children B and D, and C under B, gives A, B, C, D.
void Collect(plaf::GameObject& object, std::vector<plaf::GameObject*>& out) {
    out.push_back(&object);
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (plaf::GameObject* child = object.Child(i)) Collect(*child, out);
}

} // namespace

void SceneBatching::OnCreated() {
    gos.clear();
    Collect(*GetGameObject(), gos);
    plaf::StaticBatching::Combine(gos, GetGameObject());
}
