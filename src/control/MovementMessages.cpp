/*
 * Fills the hero's movement and travel messages from live game state and passes them through one
 * gate, Send, which drops them while the client is out of the world or has no session. The path
 * messages combine the hero's net position with the state of its path mover, while the sync and
 * stop messages take a snapshot of the player controller and its movement component through the
 * two FromTransform functions. Nothing is stored or retried here, so a dropped message is lost and
 * the next call samples the state afresh.
 */
#include "control/MovementMessages.h"

#include <algorithm>

#include "control/GameState.h"
#include "control/MoveProver.h"
#include "control/MovementComponent.h"
#include "control/PlayerController.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "world/Hero.h"
#include "world/PathMoveComponent.h"

namespace {

// The hero's movement only means something to the server of the world the hero is in: while
// the client is out of the world (a reconnect under way) nothing is sent, so no movement is
// queued ahead of the next login.
template <class Message> void Send(const Message& message) {
    if (!GameState::Instance().IsInWorld) return;
    if (GameSession* session = GameSession::Instance()) session->SendMessage(message);
}

// Called even for a message that Send then drops, because the message is built before the gate is
// checked.
uint32_t SyncNumber() { return MoveProver::Instance().SpeedSyncInst(); }

// Drops w, which in m_MoveData holds the yaw; NetworkTransform::FromTransform reads it separately.
plaf::Vector3 Xyz(const plaf::Vector4& v) { return {v.x, v.y, v.z}; }

} // namespace

// The reads must keep the order of NETWORKTRANSFORM_FIELDS: the values carry no tags, so one
// swapped or missing read shifts every later one.
void NetworkTransform::Read(NetBuffer& buffer) {
    buffer.Read(positionS);
    buffer.Read(position);
    buffer.Read(rotation);
    buffer.Read(speed);
    buffer.Read(speedY);
    buffer.Read(state);
    buffer.Read(subState);
    buffer.Read(enterState);
    buffer.Read(isSwimming);
    const int32_t count = buffer.Read<int32_t>();
    // Points are read one by one: a count larger than the packet runs out of bytes first.
    for (int32_t i = 0; i < count; ++i) {
        plaf::Vector3 point;
        buffer.Read(point);
        // Points are appended, so a record that is read again must have its path cleared first.
        path.push_back(point);
    }
}

// Only the yaw counts; rotation.x and rotation.z are read from the packet but left out, so the
// result stays upright.
plaf::Quaternion NetworkTransform::Rotation() const { return plaf::Euler(0, rotation.y, 0); }

void NetworkTransform::Reset() {
    path.clear();
    rotation = {};
    position = {};
    speed = 0;
    speedY = 0;
    state = 0;
    subState = 0;
    enterState = true;
}

// Without a player controller the record keeps its defaults; with a controller but no movement
// component only positionS is filled.
NetworkTransform NetworkTransform::FromTransform(bool bMoveStop, const Hero& hero) {
    NetworkTransform record;
    const auto* controller = hero.GetController<PlayerController>();
    MovementComponent* movement = controller ? controller->Movement() : nullptr;
    if (controller) record.positionS = controller->PositionReal();
    if (movement) {
        record.position = Xyz(movement->m_MoveData);
        record.AngleY(movement->m_MoveData.w);
        record.speedY = movement->GetYSpeed();
    }
    // A stop also clears the fly speed copied just above, so IsValid is false for the record.
    if (!movement || bMoveStop) {
        record.speed = 0;
        record.speedY = 0;
    } else {
        record.speed = movement->GetRealSpeed();
    }
    return record;
}

NetworkPosition NetworkPosition::FromTransform(const Hero& hero) {
    NetworkPosition record;
    const auto* controller = hero.GetController<PlayerController>();
    if (!controller) return record;
    record.positionS = controller->PositionReal();
    if (const MovementComponent* movement = controller->Movement()) record.position = Xyz(movement->m_MoveData);
    // The yaw comes from ModelYaw and not from m_MoveData.w as in NetworkTransform, so it is
    // filled even without a movement component.
    record.angleY = MovementComponent::ModelYaw(*controller);
    return record;
}

void SendHeroMovePathStart() {
    Hero& hero = Hero::Instance();
    const PathMoveComponent& mover = hero.GetPathMoveComponent();
    CMsgMovePathStart message;
    message.speedSyncInst = SyncNumber();
    message.position = hero.GetNetPosition();
    message.direction = hero.GetNetDirection();
    mover.GetPathTarget(message.path.tgtPos, message.path.keepDist);
    message.path.movePathCount = mover.GetMovePathCount();
    const std::vector<plaf::Vector3>& points = mover.GetMovePath();
    // Only the points still ahead are sent: with 5 points and index 2, points 2, 3 and 4 go. The
    // check keeps begin() plus the index from running past the end.
    if (mover.GetMovePathCount() < points.size())
        message.path.points.assign(points.begin() + static_cast<std::ptrdiff_t>(mover.GetMovePathCount()), points.end());
    Send(message);
}

void SendHeroMovePathSync() {
    Hero& hero = Hero::Instance();
    Send(netmsg::Make<CMsgMovePathSync>(SyncNumber(), hero.GetNetPosition(), hero.GetNetDirection(),
                                        hero.GetPathMoveComponent().GetMovePathCount()));
}

void SendHeroMovePathStop(bool isKeepServerMoving) {
    const Hero& hero = Hero::Instance();
    Send(netmsg::Make<CMsgMovePathStop>(SyncNumber(), hero.GetNetPosition(), hero.GetNetDirection(),
                                        isKeepServerMoving));
}

void SendStartStoryMode() { Send(CMsgStartStoryMode{}); }

void SendPlayerFlyState(int32_t state, int32_t subState) {
    Send(netmsg::Make<CMsgMoveFly>(state, subState));
}

void SendPlayerTurn() {
    CMsgMoveTurn message;
    message.speedSyncInst = SyncNumber();
    // Without a controller the message still goes out, with yaw at its default; without a model
    // the controller's own transform gives the yaw.
    if (const auto* controller = Hero::Instance().GetController<PlayerController>()) {
        plaf::GameObject* model = controller->m_MeshObject.Get();
        const plaf::Transform& transform = model ? model->GetTransform() : controller->GetTransform();
        message.yaw = transform.LocalEulerAngles().y;
    }
    Send(message);
}

void SendPlayerMovementSync(bool bMoveStop, bool enterState) {
    Send(netmsg::Make<CMsgMoveSync>(SyncNumber(), NetworkTransform::FromTransform(bMoveStop, Hero::Instance()),
                                    enterState));
}

// Carries the compact record without speeds or path, whereas SendPlayerMovementSync with bMoveStop
// sends the full record with both speeds at zero.
void SendPlayerMovementStop(bool enterState) {
    Send(netmsg::Make<CMsgMoveStop>(SyncNumber(), NetworkPosition::FromTransform(Hero::Instance()), enterState));
}

void SendEnterQuestGuide(ObjGUID objGuid, uint32_t questTypeID, uint32_t questUniqueKey) {
    Send(netmsg::Make<CMsgEnterQuestGuide>(objGuid, questTypeID, questUniqueKey));
}

void SendSwitchMapLine(uint32_t lineId) {
    Send(netmsg::Make<CMsgSwitchMapLine>(lineId));
}
