// The scene objects' questions to the player control: the water volumes' enter and leave,
// and the cutscene script's hero animation states.
#pragma once

#include "platform/HookSlot.h"

namespace SceneObjectFills {

// Fills SceneTriggerHooks and CutSceneObjectHooks through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

} // namespace SceneObjectFills
