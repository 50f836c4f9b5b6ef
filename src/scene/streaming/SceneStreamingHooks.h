// What the scene-part streaming, the scene lights and the weather ask of the hero, the world's
// controllers and the effects, which come after the scene folder. An empty slot gives the default named beside it.
#pragma once

#include <optional>

#include "platform/HookSlot.h"
#include "platform/Math.h"
#include "scene/streaming/AxisBox.h"

struct SceneStreamingHooks : plaf::HookGroupOf<SceneStreamingHooks> {
    SceneStreamingHooks() : HookGroupOf("SceneStreamingHooks") {}
    // The true position of the hero's controller; none while the hero has no controller
    // (the default).
    HOOK_SLOT(HeroTruePosition, std::optional<plaf::Vector3>());
    // GameSetting::GetQuality, the device's picture quality (1 low, 2 middle, 3 high); default
    // 0 (the keywords stay as they are).
    HOOK_SLOT(PictureQuality, int());
    // A scene part was added: the hero's controller and every moving controller standing
    // inside the box in x and z are set 10 units higher with the ground check.
    HOOK_SLOT(RegroundInside, void(const AxisBox& box));
    // The main light's shadows were switched on or off: the fake-shadow check of every
    // controller of the world-object registry, then of the hero's controller.
    HOOK_SLOT(CheckFakeShadows, void());
    // The effect scripts' global rainy flag (EffectEventDelegate::s_bRainy).
    HOOK_SLOT(SetEffectsRainy, void(bool rainy));
};
HOOK_GROUP_EXTERN(SceneStreamingHooks);
