// What the companion controllers (eagle, spirit, pet) share: the local-player test of a master
// id, the renderers of a loaded model, the shadow matrices written into them, and the
// visibility of another player's companion with its head plate. Main thread only.
#pragma once

#include <vector>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"

class LocatableController;
namespace plaf {
class GameObject;
class Renderer;
}

namespace companion {

// The id is the local player's and not null.
bool IsLocalPlayerGuid(ObjGUID guid);
// Every renderer on or below `model`, inactive ones included.
std::vector<plaf::Ref<plaf::Renderer>> RenderersOf(plaf::GameObject* model);
// "_World2Ground" and "_Ground2World" of each renderer still alive become the world-to-local and
// local-to-world matrices of `model`; nothing without a model.
void SetShadowMatrix(const std::vector<plaf::Ref<plaf::Renderer>>& renderers, plaf::GameObject* model);
// Visible unless `hideOthers` is on and `master` is not the local player; a shown companion
// reveals its plate, a hidden one has it removed.
void ResetIsVisible(LocatableController& controller, bool hideOthers, ObjGUID master);

} // namespace companion
