/*
 * Ties the life of a placed effect to its object. LoadFormPacket creates the data object,
 * OnFirstFrame splits its string and asks a hook to play the effect, and OnDestroyed removes it
 * through the handle kept in sfxHandle.
 */
#include "world/EffectObjectController.h"

#include <memory>
#include <string>
#include <vector>

#include "app/TextFields.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Layers.h"
#include "platform/Transform.h"
#include "world/EffectObject.h"
#include "world/UnitControllerHooks.h"
#include "world/WorldHooks.h"

EffectObjectController::EffectObjectController() = default;
EffectObjectController::~EffectObjectController() = default;

void EffectObjectController::LoadFormPacket(NetBuffer& recvPacket) {
    // The data object has to exist before the base step handles the packet.
    m_locatable = std::make_shared<EffectObject>();
    LocatableController::LoadFormPacket(recvPacket);
}

void EffectObjectController::ConfigComponent() {
    LocatableController::ConfigComponent();
    plaf::GameObject* go = GetGameObject();
    go->SetTag("NPC");
    go->SetLayer(plaf::LayerMask::NameToLayer("NpcLayer"));
}

void EffectObjectController::OnFirstFrame() {
    LocatableController::OnFirstFrame();
    const EffectObject* effect = GetLocatable<EffectObject>();
    if (!effect || effect->effectArgs.empty()) return;
    const std::vector<std::string_view> fields = SplitText(effect->effectArgs, '|');
    // The name is the second field, so "0|fire" plays "fire" while "fire" alone plays nothing.
    if (fields.size() < 2) return;
    const plaf::Transform& t = GetGameObject()->GetTransform();
    const plaf::Quaternion rotation = fields.size() > 2 && fields[2] == "NoRotation" ? plaf::Quaternion{} : t.Rotation();
    // The answer stays -1 when no hook is set, which OnDestroyed takes as nothing to remove.
    sfxHandle = AskHook<int64_t>(UnitControllerHooks::Get().PlayEffect, int64_t{-1}, std::string(fields[1]),
                                 t.Position(), rotation, plaf::Vector3{1, 1, 1});
}

void EffectObjectController::OnDestroyed() {
    if (sfxHandle != -1) RunHook(WorldHooks::Get().RemoveEffect, sfxHandle);
    // Clearing the handle prevents a second removal.
    sfxHandle = -1;
    LocatableController::OnDestroyed();
}
