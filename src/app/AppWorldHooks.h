// What the core asks of the hero and the world. An empty slot does nothing; a query gives
// the default named beside it.
#pragma once

#include <string>

#include "app/ObjGUID.h"
#include "platform/HookSlot.h"

class LocatableController;
class NetBuffer;
namespace plaf {
class GameObject;
}

// A controller made for a new world object, on its own new scene object.
struct NewWorldObject {
    LocatableController* controller = nullptr;
    plaf::GameObject* object = nullptr;
};

struct AppWorldHooks : plaf::HookGroupOf<AppWorldHooks> {
    AppWorldHooks() : HookGroupOf("AppWorldHooks") {}

    // The local player's identifier (HeroGuid; null before there is one), and whether `guid`
    // is it (never for a null one).
    static ObjGUID LocalPlayer() { return AskHook<ObjGUID>(Get().HeroGuid, ObjGUID::ObjGUID_NULL); }
    static bool IsLocalPlayer(ObjGUID guid) { return !guid.IsNull() && guid == LocalPlayer(); }

    HOOK_SLOT(HeroGuid, ObjGUID());                                 // default null
    HOOK_SLOT(HeroController, LocatableController*());              // default null
    HOOK_SLOT(SetAutoCombatStatePause, void());                     // GameState::autoCombatState = Pause
    HOOK_SLOT(ReloadPrototype, void(LocatableController&));         // PlayerController::ReloadPrototype
    HOOK_SLOT(TakeHeroReturnLoginMsg, std::string());               // Hero::ReturnLoginMsg, emptied; default ""
    HOOK_SLOT(HeroClear, void(bool isReconnection));                // Hero::Clear

    // --- the registry's steps on the world objects' controllers ---
    // The controller of the id's class (the hero's for `isHero`) on a new active scene
    // object named after the class and the id's low 32 bits, with its Guid set; default
    // none: the id's type has no class.
    HOOK_SLOT(NewController, NewWorldObject(ObjGUID guid, bool isHero));
    HOOK_SLOT(LoadFormPacket, void(LocatableController&, NetBuffer& recvPacket));        // throws what the read throws
    HOOK_SLOT(SetDataObjectGuid, void(LocatableController&, ObjGUID guid));              // Locatable::Guid
    HOOK_SLOT(ReadFromCreatePacket, void(LocatableController&, NetBuffer& recvPacket));  // into its data object
    HOOK_SLOT(ConfigComponent, void(LocatableController&));
    HOOK_SLOT(PostInit, void(LocatableController&));
    HOOK_SLOT(UnLoadAssetBundle, void(LocatableController&));
    // Destroys, at once, a new controller whose read failed and that nothing has seen yet.
    HOOK_SLOT(DiscardController, void(LocatableController&));
    HOOK_SLOT(OnSceneLoadFinished, void(LocatableController&));
    // The creature controller's model choice: whether its real model is shown (default
    // false), and the switch from its placeholder to the real model (CreatureController::
    // ReLoadModle; false, the default, when the real model was shown already).
    HOOK_SLOT(IsShowModle, bool(LocatableController&));
    HOOK_SLOT(ReLoadModle, bool(LocatableController&));
    // Whether the controller's data object is a neutral creature (an NPC, filed in m_NpcDir
    // too); default false.
    HOOK_SLOT(IsNpc, bool(LocatableController&));
    // Whether the controller is a unit controller (a player or a creature); default false.
    HOOK_SLOT(IsUnitController, bool(LocatableController&));
};
HOOK_GROUP_EXTERN(AppWorldHooks);
