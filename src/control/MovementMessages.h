// The movement messages of the local player (35 to 41), the movement record they carry and
// the path blocks that the server's movement messages share, and the requests of the hero's
// way: entering a story map (314), a quest guide (102) and switching the map's line (129);
// each declared once with its wire layout, and the builders that fill them from the hero and
// send them. The speed sync number goes first in 35, 36, 37, 39, 40 and 41; 38 carries none.
// Main thread only.
#pragma once

#include <cstdint>

#include "app/ObjGUID.h"
#include "net/NetMessage.h"
#include "platform/Math.h"

class Hero;

// The path block: target, keep distance, the index of the next point to reach and the
// points from that index on.
struct MovePathBlock : NetMessage {
#define MOVEPATHBLOCK_FIELDS(F) F(tgtPos, vec3) F(keepDist, f32) F(movePathCount, u32) F(points, list<vec3, u32>)
    NET_RECORD(MovePathBlock, MOVEPATHBLOCK_FIELDS)
};

// The move block of the server's unit moves: a point to keep facing (none when its y is
// 2147483648 or more), then the path block.
struct MoveBlock : NetMessage {
#define MOVEBLOCK_FIELDS(F) F(facePos, vec3) F(path, MovePathBlock)
    NET_RECORD(MoveBlock, MOVEBLOCK_FIELDS)
    bool HasFacePos() const { return facePos.y < 2147483648.0f; }
};

// The full movement record of a player. A negative path count reads no points.
struct NetworkTransform : NetMessage {
#define NETWORKTRANSFORM_FIELDS(F)                                                                    \
    F(positionS, vec3) F(position, vec3) F(rotation, vec3) F(speed, f32) F(speedY, f32) F(state, i32) \
        F(subState, i32) F(enterState, bool) F(isSwimming, bool) F(path, list<vec3, i32>)
    NET_RECORD_READ_BY_HAND(NetworkTransform, NETWORKTRANSFORM_FIELDS)

    NetworkTransform() { enterState = true; }

    const plaf::Vector3& Position() const { return position; }
    void Position(const plaf::Vector3& p) { position = p; }
    float AngleY() const { return rotation.y; }
    void AngleY(float yaw) { rotation.y = yaw; }
    // The yaw as a rotation about the world up axis.
    plaf::Quaternion Rotation() const;
    float Speed() const { return speed; }
    void Speed(float s) { speed = s; }
    float SpeedY() const { return speedY; }
    void SpeedY(float s) { speedY = s; }

    bool IsValid() const { return speed > 0.0001f || speedY > 0.0001f; }
    // Everything but positionS back to the constructor's values.
    void Reset();
    void FromNetPacket(NetBuffer& packet) { Read(packet); }
    void ToNetPacket(NetBuffer& packet) const { Write(packet); }
    // The hero's record: its shown position, its last uploaded position and yaw, its fly
    // speed and, unless `bMoveStop`, its real speed.
    static NetworkTransform FromTransform(bool bMoveStop, const Hero& hero);
};

// The compact stop record (28 bytes).
struct NetworkPosition : NetMessage {
#define NETWORKPOSITION_FIELDS(F) F(positionS, vec3) F(position, vec3) F(angleY, f32)
    NET_RECORD(NetworkPosition, NETWORKPOSITION_FIELDS)
    static NetworkPosition FromTransform(const Hero& hero);
    void FromNetPacket(NetBuffer& packet) { Read(packet); }
    void ToNetPacket(NetBuffer& packet) const { Write(packet); }
};

struct CMsgMovePathStart : NetMessage {
#define CMSGMOVEPATHSTART_FIELDS(F) \
    F(speedSyncInst, u32) F(position, vec3) F(direction, vec3) F(path, MovePathBlock)
    NET_MESSAGE(CMsgMovePathStart, CMSG_MOVE_PATH_START, CMSGMOVEPATHSTART_FIELDS)
};

struct CMsgMovePathSync : NetMessage {
#define CMSGMOVEPATHSYNC_FIELDS(F) \
    F(speedSyncInst, u32) F(position, vec3) F(direction, vec3) F(movePathCount, u32)
    NET_MESSAGE(CMsgMovePathSync, CMSG_MOVE_PATH_SYNC, CMSGMOVEPATHSYNC_FIELDS)
};

struct CMsgMovePathStop : NetMessage {
#define CMSGMOVEPATHSTOP_FIELDS(F) \
    F(speedSyncInst, u32) F(position, vec3) F(direction, vec3) F(isKeepServerMoving, bool)
    NET_MESSAGE(CMsgMovePathStop, CMSG_MOVE_PATH_STOP, CMSGMOVEPATHSTOP_FIELDS)
};

struct CMsgMoveFly : NetMessage {
#define CMSGMOVEFLY_FIELDS(F) F(state, i32) F(subState, i32)
    NET_MESSAGE(CMsgMoveFly, CMSG_MOVE_FLY, CMSGMOVEFLY_FIELDS)
};

struct CMsgMoveTurn : NetMessage {
#define CMSGMOVETURN_FIELDS(F) F(speedSyncInst, u32) F(yaw, f32)
    NET_MESSAGE(CMsgMoveTurn, CMSG_MOVE_TURN, CMSGMOVETURN_FIELDS)
};

struct CMsgMoveSync : NetMessage {
#define CMSGMOVESYNC_FIELDS(F) F(speedSyncInst, u32) F(transform, NetworkTransform) F(enterState, bool)
    NET_MESSAGE(CMsgMoveSync, CMSG_MOVE_SYNC, CMSGMOVESYNC_FIELDS)
};

struct CMsgMoveStop : NetMessage {
#define CMSGMOVESTOP_FIELDS(F) F(speedSyncInst, u32) F(position, NetworkPosition) F(enterState, bool)
    NET_MESSAGE(CMsgMoveStop, CMSG_MOVE_STOP, CMSGMOVESTOP_FIELDS)
};

// 314: the hero entered a story map (map type 2); empty.
struct CMsgStartStoryMode : NetMessage {
#define CMSGSTARTSTORYMODE_FIELDS(F)
    NET_MESSAGE(CMsgStartStoryMode, CMSG_START_STORY_MODE, CMSGSTARTSTORYMODE_FIELDS)
};

// 102: the hero entered a quest guide (the object is null for a guide-type stage).
struct CMsgEnterQuestGuide : NetMessage {
#define CMSGENTERQUESTGUIDE_FIELDS(F) F(objGuid, objguid) F(questTypeID, u32) F(questUniqueKey, u32)
    NET_MESSAGE(CMsgEnterQuestGuide, CMSG_ENTER_QUEST_GUIDE, CMSGENTERQUESTGUIDE_FIELDS)
};

// 129: switch to another line of the current map.
struct CMsgSwitchMapLine : NetMessage {
#define CMSGSWITCHMAPLINE_FIELDS(F) F(line, u32)
    NET_MESSAGE(CMsgSwitchMapLine, CMSG_SWITCH_MAP_LINE, CMSGSWITCHMAPLINE_FIELDS)
};

using MovementMessageTypes = netmsg::TypeList<MovePathBlock, MoveBlock, NetworkTransform, NetworkPosition,
                                              CMsgMovePathStart, CMsgMovePathSync, CMsgMovePathStop, CMsgMoveFly,
                                              CMsgMoveTurn, CMsgMoveSync, CMsgMoveStop, CMsgStartStoryMode,
                                              CMsgEnterQuestGuide, CMsgSwitchMapLine>;

// The builders: each fills its message from the hero and sends it through the game session
// (nothing without a session).
// 35: the hero's net position and direction and its path mover's block (no points when the
// next index is past the end of the path).
void SendHeroMovePathStart();
// 36: the same with the index of the hero's next path point.
void SendHeroMovePathSync();
void SendHeroMovePathStop(bool isKeepServerMoving);
void SendStartStoryMode();
void SendPlayerFlyState(int32_t state, int32_t subState);
// 39: the local yaw of the hero's model object.
void SendPlayerTurn();
void SendPlayerMovementSync(bool bMoveStop, bool enterState);
void SendPlayerMovementStop(bool enterState);
void SendEnterQuestGuide(ObjGUID objGuid, uint32_t questTypeID, uint32_t questUniqueKey);
void SendSwitchMapLine(uint32_t lineId);
