/*
 * Finds a light by walking the scene's objects depth first, root by root, afresh on each call. An
 * object's own lights come before those of its children.
 */
#include "platform/Light.h"

#include "platform/FrameDriver.h"
#include "platform/GameObject.h"

namespace plaf {

namespace {

Light* FirstIn(const GameObject& object, LightType type) {
    // An inactive object ends the search of its whole branch, since nothing below it can be
    // active.
    if (!object.ActiveInHierarchy()) return nullptr;
    for (Light* light : object.GetComponents<Light>())
        if (light->type == type && light->IsActiveAndEnabled()) return light;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (Light* light = FirstIn(*object.Child(i), type)) return light;
    return nullptr;
}

} // namespace

Light* Light::FirstOfType(LightType type) {
    const FrameDriver* driver = FrameDriver::Instance();
    if (!driver) return nullptr;
    for (size_t i = 0; i < driver->RootCount(); ++i)
        if (Light* light = FirstIn(*driver->Root(i), type)) return light;
    return nullptr;
}

} // namespace plaf
