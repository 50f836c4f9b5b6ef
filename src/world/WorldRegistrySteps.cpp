/*
 * Lets the application core make and drive controllers without knowing their classes.
 * NewController picks the class by id and builds the object that carries it; the other slots pass
 * each later step to the controller or to its data object. Fill records them all in the caller's
 * list.
 */
#include "world/WorldRegistrySteps.h"

#include <string>

#include "app/AppWorldHooks.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "world/ControllerClasses.h"
#include "world/Locatable.h"
#include "world/LocatableController.h"

namespace WorldRegistrySteps {

namespace {

// Gives an empty result when no class fits the id or the class adds no controller, so the caller
// has to check it.
NewWorldObject NewController(ObjGUID guid, bool isHero) {
    const ControllerClass* controllerClass = ControllerClasses::Find(guid, isHero);
    if (!controllerClass) {
        plaf::Log::Warning("SpawnGameObject: no controller class for object type " + std::to_string(guid.TID()) +
                           (isHero ? " (the hero's own id)" : ""));
        return {};
    }
    plaf::GameObject* object = plaf::GameObject::Create(controllerClass->name + std::to_string(guid.UID()));
    LocatableController* controller = controllerClass->add(*object);
    if (!controller) {
        // The object was made only to carry the controller; left alone, it would stay behind
        // empty.
        plaf::GameObject::DestroyImmediate(object);
        return {};
    }
    // Sets the controller's id only; the data object gets its own through SetDataObjectGuid.
    controller->Guid = guid;
    return {controller, object};
}

// Without a data object nothing is read and the packet's position does not move.
void ReadFromCreatePacket(LocatableController& controller, NetBuffer& packet) {
    if (Locatable* data = controller.locatable()) data->ReadFromCreatePacket(packet);
}

void SetDataObjectGuid(LocatableController& controller, ObjGUID guid) {
    if (Locatable* data = controller.locatable()) data->SetGuid(guid);
}

} // namespace

void Fill(plaf::HookFills& fills) {
    auto& hooks = AppWorldHooks::Get();
    fills.Fill(hooks.NewController, &NewController);
    fills.Fill(hooks.LoadFormPacket, [](LocatableController& c, NetBuffer& packet) { c.LoadFormPacket(packet); });
    fills.Fill(hooks.SetDataObjectGuid, &SetDataObjectGuid);
    fills.Fill(hooks.ReadFromCreatePacket, &ReadFromCreatePacket);
    fills.Fill(hooks.ConfigComponent, [](LocatableController& c) { c.ConfigComponent(); });
    fills.Fill(hooks.PostInit, [](LocatableController& c) { c.PostInit(); });
    fills.Fill(hooks.UnLoadAssetBundle, [](LocatableController& c) { c.UnLoadAssetBundle(); });
    fills.Fill(hooks.DiscardController, [](LocatableController& c) { c.Discard(); });
    fills.Fill(hooks.OnSceneLoadFinished, [](LocatableController& c) { c.OnSceneLoadFinished(); });
    fills.Fill(hooks.IsShowModle, [](LocatableController& c) { return c.IsShowModle(); });
    fills.Fill(hooks.ReLoadModle, [](LocatableController& c) { return c.ReLoadModle(); });
}

} // namespace WorldRegistrySteps
