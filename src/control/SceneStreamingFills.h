// The scene-part streaming's questions to the hero and the world's controllers: the hero's
// true position, the device's picture quality, the re-grounding of the units standing on a
// part that was just added, and the fake-shadow check after the main light's shadows switched.
#pragma once

#include "platform/HookSlot.h"

namespace SceneStreamingFills {

// Fills SceneStreamingHooks through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

} // namespace SceneStreamingFills
