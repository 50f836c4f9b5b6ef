// What the model views of the windows share: their render-queue keeper, the picture-mode
// keyword of the model's materials, the engine layer of shown windows, the display size
// taken from a widget, and the drag rotator.
#pragma once

#include "platform/ObjectRef.h"

class PanelWithMouse;
class SetRenderQueue;
namespace plaf {
class GameObject;
class Widget;
}

namespace ModelViews {

// The render-queue keeper on `view`, or one added with type MESHES_AND_PARTICLES following
// `target` (null when none can be added).
SetRenderQueue* FindOrAddRenderQueue(plaf::GameObject& view, plaf::Widget* target);
// Collects the renderers again and re-applies the queue; nothing for null.
void RefreshRenderQueue(SetRenderQueue* keeper);
// Switches the keyword "_PICMODE_ON" on or off on every material of every active renderer.
void SetPicMode(plaf::GameObject& model, bool on);
// Puts `object` and everything below it on the engine layer "GUILayer".
void PutOnGuiLayer(plaf::GameObject& object);
// The larger side of `widget`, or `fallback` without one or when that side is below 1.
float DisplaySize(const plaf::Widget* widget, float fallback);
// The drag rotator on `view` (kept in `rotator`), added when missing.
PanelWithMouse* EnsureRotator(plaf::GameObject& view, plaf::Ref<PanelWithMouse>& rotator);

} // namespace ModelViews
