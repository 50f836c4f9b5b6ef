/*
 * Applies movement packets from the server to players, other units and the hero. Path movement
 * goes to a unit's PathMoveComponent, while free movement of other players goes to their
 * RemotePlayerComponent. A handler first reads the guid and finds the target. If there is none, it
 * returns handled and leaves the rest of the packet unread. Otherwise it reads the remaining
 * fields in wire order and passes them on. Speed changes and finished teleports concern the hero
 * and are answered to the server, and the last two handlers update the shared MapState.
 */
#include "handlers/MovementHandlers.h"

#include "combat/model/Castbar.h"
#include "control/MoveProver.h"
#include "control/MovementComponent.h"
#include "control/MovementMessages.h"
#include "control/PlayerController.h"
#include "control/RemotePlayerComponent.h"
#include "handlers/HandlerSupport.h"
#include "net/GameSession.h"
#include "platform/Transform.h"
#include "scene/MapState.h"
#include "world/Hero.h"
#include "world/Player.h"
#include "world/Unit.h"
#include "world/UnitController.h"

using handlers::FindController;
using handlers::kHandled;

namespace {

// The position and direction pair with which most path and turn packets describe where the unit
// stands on the server.
struct Placement {
    plaf::Vector3 position;
    plaf::Vector3 direction;
};

// Position comes before direction on the wire. The caller must have read everything in front of
// them, as this starts at the current read position.
Placement ReadPlacement(NetBuffer& packet) {
    Placement placement;
    packet.Read(placement.position);
    packet.Read(placement.direction);
    return placement;
}

// The path mover of a registered unit; null (and a warning) when there is none.
PathMoveComponent* UnitPathMover(ObjGUID guid, const char* handler) {
    // The handler name is passed on so that the warning tells which packet named the missing unit.
    auto* controller = FindController<UnitController>(guid, handler);
    Unit* unit = controller ? controller->GetLocatable<Unit>() : nullptr;
    return unit ? &unit->GetPathMoveComponent() : nullptr;
}

// The follower of another player; none for the hero's own controller.
RemotePlayerComponent* RemoteFollower(NetBuffer& packet, const char* handler) {
    // Reads the guid itself, so callers go on with the field behind it and must not read it again.
    // A null result covers both an unknown player and a controller without a follower.
    auto* controller = FindController<PlayerController>(packet.Read<ObjGUID>(), handler);
    return controller ? controller->RemotePlayer() : nullptr;
}

} // namespace

// Several of these opcodes carry the CMSG prefix although they are handled here as incoming
// packets. The table keeps using this object, which must therefore outlive it.
void MovementHandlers::Register(PacketHandlerTable& table) {
    using M = MovementHandlers;
    handlers::BindMessages<M>(table, *this,
                              {
                                  {GAME_OPCODE::CMSG_MOVE_PATH_START, &M::HandleMovePathStart},
                                  {GAME_OPCODE::CMSG_MOVE_PATH_SYNC, &M::HandleMovePathSync},
                                  {GAME_OPCODE::CMSG_MOVE_PATH_STOP, &M::HandleMovePathStop},
                                  {GAME_OPCODE::CMSG_MOVE_FLY, &M::HandleMoveFly},
                                  {GAME_OPCODE::CMSG_MOVE_TURN, &M::HandleMoveTurn},
                                  {GAME_OPCODE::CMSG_MOVE_SYNC, &M::HandleMoveSync},
                                  {GAME_OPCODE::CMSG_MOVE_STOP, &M::HandleMoveStop},
                                  {GAME_OPCODE::SMSG_MOVE_SPEED_SYNC, &M::HandleMoveSpeedSync},
                                  {GAME_OPCODE::SMSG_LOC_TELEPORT_FINISH, &M::HandleLocTeleportFinish},
                                  {GAME_OPCODE::SMSG_UNIT_START_MOVE, &M::HandleUnitStartMove},
                                  {GAME_OPCODE::SMSG_UNIT_SYNC_MOVE, &M::HandleUnitSyncMove},
                                  {GAME_OPCODE::SMSG_UNIT_STOP_MOVE, &M::HandleUnitStopMove},
                                  {GAME_OPCODE::SMSG_UNIT_CHANGE_MOVE, &M::HandleUnitChangeMove},
                                  {GAME_OPCODE::SMSG_UNIT_START_TURN, &M::HandleUnitStartTurn},
                                  {GAME_OPCODE::SMSG_UNIT_SYNC_TURN, &M::HandleUnitSyncTurn},
                                  {GAME_OPCODE::SMSG_UNIT_STOP_TURN, &M::HandleUnitStopTurn},
                                  {GAME_OPCODE::SMSG_UPDATE_NAV_PHYSICS_FLAGS, &M::HandleUpdateNavPhysicsFlags},
                                  {GAME_OPCODE::SMSG_UPDATE_FIGHT_STAGE, &M::HandleUpdateFightStage},
                              });
}

// The smoothing starts from where the model is shown, then the new path begins.
SessionHandleStatus MovementHandlers::HandleMovePathStart(NetPacketPtr& pck) {
    auto* controller = FindController<PlayerController>(pck->Read<ObjGUID>(), "HandleMovePathStart");
    Unit* unit = controller ? controller->GetLocatable<Unit>() : nullptr;
    if (!unit) return kHandled;
    // The value is not used, but it must be read to bring the position to the front of the packet.
    pck->Read<uint32_t>();
    const Placement at = ReadPlacement(*pck);
    // Takes the controller's real position and direction, not those of the packet. Using the
    // packet's placement here would make the model jump to it.
    unit->RelocateNetTransform(controller->PositionReal(), controller->DirectionReal());
    PathMoveComponent& mover = unit->GetPathMoveComponent();
    // The path fills the rest of the packet and is loaded before the move starts, so StartMove4Net
    // finds the new path and not the previous one.
    mover.StartMoveFromNavPath4Player(*pck);
    mover.StartMove4Net(at.position, at.direction);
    return kHandled;
}

// Corrects a path move already under way. The index read last comes with the placement and tells
// the mover how far along the path the server is.
SessionHandleStatus MovementHandlers::HandleMovePathSync(NetPacketPtr& pck) {
    auto* controller = FindController<PlayerController>(pck->Read<ObjGUID>(), "HandleMovePathSync");
    Player* player = controller ? controller->GetLocatable<Player>() : nullptr;
    if (!player) return kHandled;
    // Skipped to reach the placement, as in HandleMovePathStart.
    pck->Read<uint32_t>();
    const Placement at = ReadPlacement(*pck);
    const auto index = pck->Read<uint32_t>();
    player->GetPathMoveComponent().SyncMove4Net(at.position, at.direction, index);
    return kHandled;
}

SessionHandleStatus MovementHandlers::HandleMovePathStop(NetPacketPtr& pck) {
    auto* controller = FindController<PlayerController>(pck->Read<ObjGUID>(), "HandleMovePathStop");
    Player* player = controller ? controller->GetLocatable<Player>() : nullptr;
    if (!player) return kHandled;
    pck->Read<uint32_t>();
    const Placement at = ReadPlacement(*pck);
    // Passes on the server's final placement, so the player comes to rest there and not where the
    // local path had got to.
    player->GetPathMoveComponent().StopMove4Net(at.position, at.direction);
    return kHandled;
}

SessionHandleStatus MovementHandlers::HandleMoveFly(NetPacketPtr& pck) {
    RemotePlayerComponent* follower = RemoteFollower(*pck, "HandleMoveFly");
    if (!follower) return kHandled;
    // No unused number stands between the guid and these fields, unlike in the turn, sync and stop
    // packets. Adding a skip here would shift both states.
    const auto state = pck->Read<int32_t>();
    const auto subState = pck->Read<int32_t>();
    follower->EnterFlyingState(state, subState);
    return kHandled;
}

// Turns the player's controller directly and needs no follower. Only the yaw is sent, so pitch and
// roll become 0.
SessionHandleStatus MovementHandlers::HandleMoveTurn(NetPacketPtr& pck) {
    auto* controller = FindController<PlayerController>(pck->Read<ObjGUID>(), "HandleMoveTurn");
    if (!controller) return kHandled;
    pck->Read<uint32_t>();
    const auto yaw = pck->Read<float>();
    controller->SetDirection(plaf::Euler(0, yaw, 0), true);
    return kHandled;
}

SessionHandleStatus MovementHandlers::HandleMoveSync(NetPacketPtr& pck) {
    RemotePlayerComponent* follower = RemoteFollower(*pck, "HandleMoveSync");
    if (!follower) return kHandled;
    pck->Read<uint32_t>();
    // The record reads its own fields, and the flag behind it can only be read afterwards.
    // Swapping the two would misread both.
    NetworkTransform record;
    record.FromNetPacket(*pck);
    const auto enterState = pck->Read<bool>();
    follower->PredictMove(record, enterState);
    return kHandled;
}

SessionHandleStatus MovementHandlers::HandleMoveStop(NetPacketPtr& pck) {
    RemotePlayerComponent* follower = RemoteFollower(*pck, "HandleMoveStop");
    if (!follower) return kHandled;
    pck->Read<uint32_t>();
    // A smaller record than the one in HandleMoveSync: only the position and the angle about y are
    // used to end the move.
    NetworkPosition record;
    record.FromNetPacket(*pck);
    const auto enterState = pck->Read<bool>();
    // The move is ended at the position the server gives, not at the one predicted from earlier
    // sync packets.
    follower->NetEndMove(record.position, record.angleY, enterState);
    return kHandled;
}

// Stored, applied to a running walk in this frame, and answered at once.
SessionHandleStatus MovementHandlers::HandleMoveSpeedSync(NetPacketPtr& pck) {
    // The first two values identify the change and go back in the answer. The speed itself is not
    // sent back.
    const auto inst = pck->Read<uint32_t>();
    const auto key = pck->Read<uint32_t>();
    const auto speed = pck->Read<float>();
    // The speed is stored first, whether or not the hero can move at the moment. MoveProver holds
    // it by the time the walk is refreshed.
    MoveProver::Instance().SyncMoveSpeed(inst, speed);
    auto* hero = Hero::Instance().GetController<PlayerController>();
    // Without a controller or movement component there is no walk to adjust. The answer below is
    // still sent.
    if (MovementComponent* movement = hero ? hero->Movement() : nullptr) movement->RefreshSpeed(speed);
    if (GameSession* session = GameSession::Instance()) session->SendMoveSpeedSyncResp(inst, key);
    return kHandled;
}

// Confirms the teleport with a packet that has an opcode and no fields, then takes down the
// progress bar. The two steps are independent, so the bar closes even without a session.
SessionHandleStatus MovementHandlers::HandleLocTeleportFinish(NetPacketPtr& /*pck*/) {
    if (GameSession* session = GameSession::Instance())
        session->SendAndDropNetPacket(NetPacket::New(GAME_OPCODE::CMSG_LOC_TELEPORT_FINISH));
    if (Castbar* bar = Castbar::Instance()) bar->EndShowProgreesBar(false, true, SpellInterruptBy::None);
    return kHandled;
}

SessionHandleStatus MovementHandlers::HandleUnitStartMove(NetPacketPtr& pck) {
    PathMoveComponent* mover = UnitPathMover(pck->Read<ObjGUID>(), "HandleUnitStartMove");
    if (!mover) return kHandled;
    const Placement at = ReadPlacement(*pck);
    // The placement stands before the path data in the packet. The path is read before the start,
    // so the move begins on the new path.
    mover->ReadFromCreateUpdateMovePacket(*pck);
    mover->StartMove4Net(at.position, at.direction);
    return kHandled;
}

SessionHandleStatus MovementHandlers::HandleUnitSyncMove(NetPacketPtr& pck) {
    PathMoveComponent* mover = UnitPathMover(pck->Read<ObjGUID>(), "HandleUnitSyncMove");
    if (!mover) return kHandled;
    const Placement at = ReadPlacement(*pck);
    // The index follows the placement, as in HandleMovePathSync, but no skipped number precedes it
    // in unit packets.
    const auto index = pck->Read<uint32_t>();
    mover->SyncMove4Net(at.position, at.direction, index);
    return kHandled;
}

SessionHandleStatus MovementHandlers::HandleUnitStopMove(NetPacketPtr& pck) {
    PathMoveComponent* mover = UnitPathMover(pck->Read<ObjGUID>(), "HandleUnitStopMove");
    if (!mover) return kHandled;
    // Unit packets go from the guid straight to the placement. Copying the extra skip of the
    // player handlers would shift every field.
    const Placement at = ReadPlacement(*pck);
    mover->StopMove4Net(at.position, at.direction);
    return kHandled;
}

SessionHandleStatus MovementHandlers::HandleUnitChangeMove(NetPacketPtr& pck) {
    PathMoveComponent* mover = UnitPathMover(pck->Read<ObjGUID>(), "HandleUnitChangeMove");
    if (!mover) return kHandled;
    // The type says what kind of change it is, and the mover reads the rest of the packet
    // accordingly. There is no common placement to read here.
    const auto type = pck->Read<int32_t>();
    mover->ChangeMove4Net(type, *pck);
    return kHandled;
}

SessionHandleStatus MovementHandlers::HandleUnitStartTurn(NetPacketPtr& pck) {
    PathMoveComponent* mover = UnitPathMover(pck->Read<ObjGUID>(), "HandleUnitStartTurn");
    if (!mover) return kHandled;
    const Placement at = ReadPlacement(*pck);
    // The order is the reverse of HandleUnitStartMove: the turn is started from the placement, and
    // its details are read from the packet afterwards.
    mover->StartTurn4Net(at.position, at.direction);
    mover->ReadFromCreateUpdateTurnPacket(*pck);
    return kHandled;
}

SessionHandleStatus MovementHandlers::HandleUnitSyncTurn(NetPacketPtr& pck) {
    PathMoveComponent* mover = UnitPathMover(pck->Read<ObjGUID>(), "HandleUnitSyncTurn");
    if (!mover) return kHandled;
    const Placement at = ReadPlacement(*pck);
    // A turn has no path, so there is no index to read, unlike in HandleUnitSyncMove.
    mover->SyncTurn4Net(at.position, at.direction);
    return kHandled;
}

SessionHandleStatus MovementHandlers::HandleUnitStopTurn(NetPacketPtr& pck) {
    PathMoveComponent* mover = UnitPathMover(pck->Read<ObjGUID>(), "HandleUnitStopTurn");
    if (!mover) return kHandled;
    const Placement at = ReadPlacement(*pck);
    // Ends the turn at the server's direction, which settles any difference left by the local
    // turning.
    mover->StopTurn4Net(at.position, at.direction);
    return kHandled;
}

SessionHandleStatus MovementHandlers::HandleUpdateNavPhysicsFlags(NetPacketPtr& pck) {
    // Changes the flags in the current map state. HandlePlayerEnterMap sets the first values on a
    // new one, so an update lasts until the next map entry.
    MapState::Instance().SetNavPhysicsFlags(pck->Read<uint16_t>());
    return kHandled;
}

SessionHandleStatus MovementHandlers::HandleUpdateFightStage(NetPacketPtr& pck) {
    // The stage is sent as one signed byte. Once it is stored, the IsFightingStage hook filled in
    // MapEntryHandlers answers from the new stage.
    MapState::Instance().SetFightStage(static_cast<ArenaFightStage>(pck->Read<int8_t>()));
    return kHandled;
}
