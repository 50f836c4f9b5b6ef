/*
 * Applies the server's messages about objects in the world: their creation and removal, value
 * updates, and changes of place, prototype, name, master, attachment and combat state. Most
 * handlers read an identifier, find its controller, take the Locatable behind it and change that,
 * then refresh the model or head plate that shows it. An object that is not found is no error for
 * the session: the handler still returns kHandled and the rest of the body may stay unread. Data
 * is changed before its presentation is refreshed, since the refresh is meant to show the new
 * values. Creation is the one case where a failed read can close the session.
 */
#include "handlers/WorldObjectHandlers.h"

#include <string>

#include "control/HeroController.h"
#include "control/PlayerController.h"
#include "data/ObjectDef.h"
#include "handlers/HandlerSupport.h"
#include "net/GameSession.h"
#include "world/CreatureController.h"
#include "world/Eagle.h"
#include "world/Hero.h"
#include "world/PetController.h"
#include "world/StaticObject.h"
#include "world/StaticObjectController.h"
#include "world/Unit.h"
#include "world/UnitController.h"
#include "world/UnitIcon2DManager.h"

using handlers::FindController;
using handlers::kHandled;
using handlers::Post;
using Type = ObjectDef::OBJECT_TYPE;

namespace {

// Callers test the result, because the plate manager may not exist; the object's data is then
// still updated and just the plate refresh is left out.
UnitIcon2DManager* Plates() { return UnitIcon2DManager::Instance(); }

// The update body of 64 or 65 for a known object; 782 is raised in every case.
SessionHandleStatus LoadUpdate(NetBuffer& packet, bool wide, const char* handler) {
    auto* controller = FindController<LocatableController>(packet.Read<ObjGUID>(), handler);
    // Null covers two cases, no controller for the identifier and a controller without a
    // Locatable. In both the value body stays unread, as its reader is a method of the object.
    Locatable* object = controller ? controller->GetLocatable<Locatable>() : nullptr;
    if (object) {
        if (wide) {
            object->LoadUpdateValue64FromPacket(packet);
        } else {
            object->LoadUpdateValue32FromPacket(packet);
            // The plate is refreshed for 32-bit values alone, after they are loaded; the 64-bit
            // branch leaves it as it is.
            if (UnitIcon2DManager* plates = Plates()) plates->RefereshUnitIcon(controller);
        }
    }
    Post(MPETypes::PLAYERNAME_TRESURE_TITLE);
    return kHandled;
}

// An eagle of the root's eagle registry.
Eagle* FindEagle(ObjGUID guid) {
    AppGame* app = AppGame::Instance();
    if (!app) return nullptr;
    // The lookup uses find, so asking for an unknown eagle adds no entry to the registry. A
    // missing root, a missing entry and an entry with a null controller all come back as null.
    const auto found = app->m_EagleDir.find(guid);
    return found != app->m_EagleDir.end() && found->second ? found->second->GetLocatable<Eagle>() : nullptr;
}

} // namespace

void WorldObjectHandlers::Register(PacketHandlerTable& table) {
    using W = WorldObjectHandlers;
    // Register is called on an object, and that object is passed along with the method list,
    // unlike a family of static handlers that needs the table alone.
    handlers::BindMessages<W>(table, *this,
                              {
                                  {GAME_OPCODE::SMSG_OBJECT_RELOCATE, &W::HandleObjectRelocate},
                                  {GAME_OPCODE::SMSG_UNIT_CHANGE_PROTOTYPE, &W::HandleUnitChangePrototype},
                                  {GAME_OPCODE::SMSG_SOBJ_CHANGE_PROTOTYPE, &W::HandleSobjChangePrototype},
                                  {GAME_OPCODE::SMSG_RENAME, &W::HandleRename},
                                  {GAME_OPCODE::SMSG_NEW_PLAYER, &W::HandleNewPlayer},
                                  {GAME_OPCODE::SMSG_CREATE_OBJECT, &W::HandleCreateObject},
                                  {GAME_OPCODE::SMSG_REMOVE_OBJECT, &W::HandleRemoveObject},
                                  {GAME_OPCODE::SMSG_VALUE32_UPDATE, &W::HandleValue32Update},
                                  {GAME_OPCODE::SMSG_VALUE64_UPDATE, &W::HandleValue64Update},
                                  {GAME_OPCODE::SMSG_SYNC_MASTER, &W::HandleSyncMaster},
                                  {GAME_OPCODE::SMSG_SYNC_ATTACH, &W::HandleSyncAttach},
                                  {GAME_OPCODE::SMSG_COMBAT_STATUS, &W::HandleCombatStatus},
                                  {GAME_OPCODE::SMSG_PET_REMOVE, &W::HandlePetRemove},
                                  {GAME_OPCODE::SMSG_EAGLE_SYNC_STATUS, &W::HandleEagleSyncStatus},
                                  {GAME_OPCODE::SMSG_EAGLE_CHANGE_ACTION_RESP, &W::HandleEagleChangeActionResp},
                              });
}

SessionHandleStatus WorldObjectHandlers::HandleObjectRelocate(NetPacketPtr& pck) {
    auto* controller = FindController<LocatableController>(pck->Read<ObjGUID>(), "HandleObjectRelocate");
    // Position and direction are read only for a known object; otherwise they stay unread in the
    // packet. When read, position must come first.
    if (!controller) return kHandled;
    const auto position = pck->Read<plaf::Vector3>();
    const auto direction = pck->Read<plaf::Vector3>();
    controller->RelocateRealTransform(position, direction);
    return kHandled;
}

// The prototype changes, then the presentation of the identifier's kind is refreshed: a
// player's whole model, a pet's model, or a creature's components and head plate.
SessionHandleStatus WorldObjectHandlers::HandleUnitChangePrototype(NetPacketPtr& pck) {
    const auto guid = pck->Read<ObjGUID>();
    const auto charTypeId = pck->Read<uint32_t>();
    auto* controller = FindController<UnitController>(guid, "HandleUnitChangePrototype");
    Unit* unit = controller ? controller->GetLocatable<Unit>() : nullptr;
    if (!unit) return kHandled;
    // This comes before the branches below, so the reloads run on a unit that already has its new
    // prototype.
    unit->ChangePrototype(charTypeId, guid);
    // The identifier's kind picks the branch, and the cast then checks the controller's real
    // class. If the two disagree the reload is skipped, but the prototype has already changed.
    if (ObjectDef::IS_KIND_OF(guid, Type::TYPE_PLAYER)) {
        if (auto* player = dynamic_cast<PlayerController*>(controller)) player->ReloadPrototype();
    } else if (ObjectDef::IS_KIND_OF(guid, Type::TYPE_PET)) {
        if (auto* pet = dynamic_cast<PetController*>(controller)) pet->ReloadPrototype();
    } else if (ObjectDef::IS_KIND_OF(guid, Type::TYPE_CREATURE)) {
        if (auto* creature = dynamic_cast<CreatureController*>(controller)) creature->ConfigComponent();
        // This stands outside the cast's condition, so a creature's plate is renewed even if its
        // controller is of another class. The player and pet branches do not touch the plates
        // here.
        if (UnitIcon2DManager* plates = Plates()) plates->AddRestIcon(guid);
    }
    return kHandled;
}

SessionHandleStatus WorldObjectHandlers::HandleSobjChangePrototype(NetPacketPtr& pck) {
    const auto guid = pck->Read<ObjGUID>();
    const auto typeId = pck->Read<uint32_t>();
    auto* controller = FindController<StaticObjectController>(guid, "HandleSobjChangePrototype");
    auto* object = controller ? controller->GetLocatable<StaticObject>() : nullptr;
    if (!object) return kHandled;
    // The object takes its new type before the controller loads the model, so the load can work
    // from the new prototype.
    object->ChangePrototype(typeId);
    controller->LoadModle();
    return kHandled;
}

SessionHandleStatus WorldObjectHandlers::HandleRename(NetPacketPtr& pck) {
    const auto guid = pck->Read<ObjGUID>();
    const auto name = pck->Read<std::string>();
    auto* controller = FindController<UnitController>(guid, "HandleRename");
    Locatable* unit = controller ? controller->GetLocatable<Locatable>() : nullptr;
    if (!unit) return kHandled;
    // The name is stored before the plate is added again, so a plate built from the unit finds the
    // new name.
    unit->ReName(name);
    if (UnitIcon2DManager* plates = Plates()) plates->AddRestIcon(guid);
    return kHandled;
}

// Nothing is read from the packet: its arrival is the whole signal. The event tells current
// listeners, while the flag on the hero stays set for code that looks later.
SessionHandleStatus WorldObjectHandlers::HandleNewPlayer(NetPacketPtr& /*pck*/) {
    Post(MPETypes::IsNewCharacter);
    Hero::Instance().m_isNewPlayer = true;
    return kHandled;
}

// A create message that cannot be read costs one object, except the hero's: the world is
// not entered without its hero, so the session is closed as a broken one and the reconnect
// takes over. (A player registered under the hero's identifier before the hero's own
// controller came is another object: its cut body is the drain's refusal, as for any.)
SessionHandleStatus WorldObjectHandlers::HandleCreateObject(NetPacketPtr& pck) {
    const auto guid = pck->Read<ObjGUID>();
    AppGame* app = AppGame::Instance();
    if (!app) return kHandled;
    // True for the hero's identifier when nothing is registered under it yet, or when a
    // HeroController is. If another kind of controller holds that identifier, the result is false
    // and the message is treated like one for an ordinary object.
    const bool heroCreate =
        handlers::IsHero(guid) && (!app->GetLocatableController(guid) || app->GetController<HeroController>(guid));
    if (!heroCreate) {
        // There is no catch on this path, so an exception from a broken body leaves the handler
        // and is dealt with by the caller.
        app->SpawnGameObject(guid, *pck);
        return kHandled;
    }
    // The spawn call is the same as above; only the treatment of failure differs. The exception
    // ends here, so the caller sees kHandled and the closing of the session is what reports the
    // failure.
    try {
        app->SpawnGameObject(guid, *pck);
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("The hero's create message cannot be read (") + e.what() +
                         "): the connection is closed as broken.");
        // Without a session there is nothing to close, and the log entry is all that remains of
        // the failure.
        if (GameSession* session = GameSession::Instance())
            session->ShutdownSession(KConnection::CloseConnectionBy::ProtocolError);
    }
    return kHandled;
}

SessionHandleStatus WorldObjectHandlers::HandleRemoveObject(NetPacketPtr& pck) {
    const auto guid = pck->Read<ObjGUID>();
    // The identifier is passed on without a lookup, so an unknown one is left to DeleteGameObject.
    if (AppGame* app = AppGame::Instance()) app->DeleteGameObject(guid);
    return kHandled;
}

SessionHandleStatus WorldObjectHandlers::HandleValue32Update(NetPacketPtr& pck) {
    return LoadUpdate(*pck, false, "HandleValue32Update");
}

SessionHandleStatus WorldObjectHandlers::HandleValue64Update(NetPacketPtr& pck) {
    return LoadUpdate(*pck, true, "HandleValue64Update");
}

SessionHandleStatus WorldObjectHandlers::HandleSyncMaster(NetPacketPtr& pck) {
    auto* controller = FindController<UnitController>(pck->Read<ObjGUID>(), "HandleSyncMaster");
    Locatable* unit = controller ? controller->GetLocatable<Locatable>() : nullptr;
    if (!unit) return kHandled;
    // Both values are read into locals before either is stored. If reading the name throws, the
    // unit keeps its old master and old name together, not a new identifier beside an old name.
    const auto master = pck->Read<ObjGUID>();
    auto name = pck->Read<std::string>();
    unit->m_masterGuid = master;
    unit->m_masterName = std::move(name);
    // The name icon and the plate are refreshed last, once both master fields are in place.
    controller->ShowNameIcon();
    if (UnitIcon2DManager* plates = Plates()) plates->ResetIcon(controller);
    return kHandled;
}

// Attached to nothing keeps the old node name.
SessionHandleStatus WorldObjectHandlers::HandleSyncAttach(NetPacketPtr& pck) {
    auto* controller = FindController<UnitController>(pck->Read<ObjGUID>(), "HandleSyncAttach");
    Locatable* unit = controller ? controller->GetLocatable<Locatable>() : nullptr;
    if (!unit) return kHandled;
    const auto attachedTo = pck->Read<ObjGUID>();
    // The node name is on the wire only when the target is not null. Attaching to a unit at node
    // "A" stores both; a later null target clears the identifier and leaves "A" in m_attachNode,
    // so m_attachGuid is what tells whether the unit is attached.
    if (attachedTo != ObjGUID::ObjGUID_NULL) {
        auto node = pck->Read<std::string>();
        unit->m_attachNode = std::move(node);
    }
    // Stored after the name has been read, so a failed read leaves the old attachment whole.
    unit->m_attachGuid = attachedTo;
    return kHandled;
}

SessionHandleStatus WorldObjectHandlers::HandleCombatStatus(NetPacketPtr& pck) {
    const auto guid = pck->Read<ObjGUID>();
    const auto inCombat = pck->Read<bool>();
    // Both fields are already consumed at this point, so an unknown unit leaves nothing of them
    // unread.
    auto* controller = FindController<UnitController>(guid, "HandleCombatStatus");
    if (Unit* unit = controller ? controller->GetLocatable<Unit>() : nullptr) unit->SetIsInCombat(inCombat);
    return kHandled;
}

// The packet is not read and no pet is removed here; the event only asks listeners to refresh
// their pet data.
SessionHandleStatus WorldObjectHandlers::HandlePetRemove(NetPacketPtr& /*pck*/) {
    Post(MPETypes::EVENT_REFRESH_PET_DATA);
    return kHandled;
}

SessionHandleStatus WorldObjectHandlers::HandleEagleSyncStatus(NetPacketPtr& pck) {
    const auto guid = pck->Read<ObjGUID>();
    Eagle* eagle = FindEagle(guid);
    // Eagles are looked up in their own registry and not through FindController, so the warning
    // for an unknown one is written here. Its status body then stays unread.
    if (!eagle) {
        plaf::Log::Warning("HandleEagleSyncStatus: no eagle " + std::to_string(guid.value));
        return kHandled;
    }
    eagle->UpdateEagleStatus(*pck);
    return kHandled;
}

SessionHandleStatus WorldObjectHandlers::HandleEagleChangeActionResp(NetPacketPtr& pck) {
    // The byte is read to consume it and its value is dropped; an eagle's status is changed by
    // HandleEagleSyncStatus.
    pck->Read<uint8_t>();
    return kHandled;
}
