// Placed things of the world and the ways between maps: creature and static-object spawns,
// named points, the teleport lists, the spirit tree, and server tables that the client
// carries but never loads.
#pragma once

#include "data/rows/RowFamily.h"

// Declares the rows for placed objects, named points and map transfers, each as a field list that
// ROW_RECORD expands into members, codec declarations and the field walk. The order of a list is
// the byte order of the row, so moving, inserting or retyping an entry shifts everything read
// after it. Each table here is keyed by its first field, and members start zeroed or empty until
// LoadFromBuffer fills them.
class CreatureSpawn : public RowRecord {
public:
    // Declared ahead of the outer field list because the member `flags` needs the complete type.
    // As a record it is read through its own LoadFromBuffer, so its two bools sit on the wire
    // between spawnId and entry. It has no table line, since it exists only inside a spawn.
    class Flags : public RowRecord {
// Macros ignore class scope, so the outer class name is part of this one; a plain FLAGS_FIELDS
// would clash with the list of the other Flags class below.
#define CREATURESPAWN_FLAGS_FIELDS(F) \
    F(isRespawn, bool)                \
    F(isPlaceholder, bool)
        ROW_RECORD(Flags, CREATURESPAWN_FLAGS_FIELDS)
    };

#define CREATURESPAWN_FIELDS(F)          \
    F(spawnId, uint32)                   \
    F(flags, Flags)                      \
    F(entry, uint32)                     \
    F(level, uint32)                     \
    F(round, uint32)                     \
    F(map_id, uint32)                    \
    F(map_type, uint32)                  \
    F(x, float32)                        \
    F(y, float32)                        \
    F(z, float32)                        \
    F(o, float32)                        \
    F(idleType, uint32)                  \
    F(wayPointId, uint32)                \
    F(stageIndex, uint32)                \
    F(gossipDialogues, list<uint32>)
    ROW_RECORD(CreatureSpawn, CREATURESPAWN_FIELDS)
    ROW_TABLE("creature_spawn", Hash, spawnId)
};

class StaticObjectSpawn : public RowRecord {
public:
    // A separate type from CreatureSpawn::Flags despite the same two fields; the name resolves to
    // the enclosing class, and each has its own ROW_RECORD_INSTANCE line.
    class Flags : public RowRecord {
#define STATICOBJECTSPAWN_FLAGS_FIELDS(F) \
    F(isRespawn, bool)                    \
    F(isPlaceholder, bool)
        ROW_RECORD(Flags, STATICOBJECTSPAWN_FLAGS_FIELDS)
    };

// Not interchangeable with the CreatureSpawn layout: map_id follows entry directly here, while
// level and round come between them there.
#define STATICOBJECTSPAWN_FIELDS(F) \
    F(spawnId, uint32)              \
    F(flags, Flags)                 \
    F(entry, uint32)                \
    F(map_id, uint32)               \
    F(map_type, uint32)             \
    F(x, float32)                   \
    F(y, float32)                   \
    F(z, float32)                   \
    F(o, float32)                   \
    F(triggerRadius, float32)       \
    F(stageIndex, uint32)
    ROW_RECORD(StaticObjectSpawn, STATICOBJECTSPAWN_FIELDS)
    ROW_TABLE("staticobject_spawn", Hash, spawnId)
};

class TeleportPoint : public RowRecord {
#define TELEPORTPOINT_FIELDS(F) \
    F(Id, uint32)               \
    F(name, string)             \
    F(map_id, uint32)           \
    F(map_type, uint32)         \
    F(x, float32)               \
    F(y, float32)               \
    F(z, float32)               \
    F(o, float32)               \
    F(trait, uint32)
    ROW_RECORD(TeleportPoint, TELEPORTPOINT_FIELDS)
    ROW_TABLE("teleport_point", Hash, Id)
};

class LandmarkPoint : public RowRecord {
// Matches the first seven fields of TeleportPoint but ends at z, with no o or trait. The two are
// separate tables, so the same Id can occur in both and a bare Id does not tell which one it
// belongs to.
#define LANDMARKPOINT_FIELDS(F) \
    F(Id, uint32)               \
    F(name, string)             \
    F(map_id, uint32)           \
    F(map_type, uint32)         \
    F(x, float32)               \
    F(y, float32)               \
    F(z, float32)
    ROW_RECORD(LandmarkPoint, LANDMARKPOINT_FIELDS)
    ROW_TABLE("landmark_point", Hash, Id)
};

class MapTransmit : public RowRecord {
// The four lists are separate containers and nothing in the row makes their sizes agree, so code
// that pairs them by index has to check the sizes first. Field names reach visitors as text
// through #name: respelling monyeType would leave the wire bytes alone but change what a visitor
// that uses names sees.
#define MAPTRANSMIT_FIELDS(F)          \
    F(Id, uint32)                      \
    F(uiPosX, float32)                 \
    F(uiPosY, float32)                 \
    F(toMapType, uint32)               \
    F(toMapId, uint32)                 \
    F(toPosX, float32)                 \
    F(toPosY, float32)                 \
    F(toPosZ, float32)                 \
    F(toO, float32)                    \
    F(vocation, list<uint32>)          \
    F(levelReq, list<uint32>)          \
    F(vocationTele, list<uint32>)      \
    F(levelReqTele, list<uint32>)      \
    F(monyeType, uint32)               \
    F(monyeNum, uint32)
    ROW_RECORD(MapTransmit, MAPTRANSMIT_FIELDS)
    ROW_TABLE("auto_map_transmit", Hash, Id)
};

// ID = transmitGroup x 1000 + a running number: a group's rows are contiguous in key order.
class limitless_transmit : public RowRecord {
// For example, group 3 with running number 2 gives 3 x 1000 + 2 = 3002, and the rows of group 3
// lie from 3000 to 3999. A running number of 1000 would land in the range of group 4. The Sort
// driver suits walking such a range, and transmitGroup repeats the group as a field of its own,
// which the class does not check against ID.
#define LIMITLESS_TRANSMIT_FIELDS(F)   \
    F(ID, uint32)                      \
    F(transmitGroup, uint32)           \
    F(transmitType, uint32)            \
    F(transmitPlace, uint32)           \
    F(vocation, list<uint32>)          \
    F(levelReq, list<uint32>)          \
    F(monyeType, uint32)               \
    F(monyeNum, uint32)
    ROW_RECORD(limitless_transmit, LIMITLESS_TRANSMIT_FIELDS)
    ROW_TABLE("auto_limitless_transmit", Sort, ID)
};

class TreasureMapHole : public RowRecord {
// The key is spelled iD, and ROW_TABLE must use that exact spelling because it expands to the
// member itself. The three reward lists can differ in size as far as this class is concerned.
#define TREASUREMAPHOLE_FIELDS(F)                \
    F(iD, uint32)                                \
    F(treePrototypeID, uint32)                   \
    F(treeGrowupUseID, uint32)                   \
    F(treeGrowupUseNum, uint32)                  \
    F(treeGrowupProbability, uint32)             \
    F(treeGrowupRewardType, list<uint32>)        \
    F(treeGrowupRewardNum, list<uint32>)         \
    F(treeGrowupRewardFlags, list<uint32>)
    ROW_RECORD(TreasureMapHole, TREASUREMAPHOLE_FIELDS)
    ROW_TABLE("auto_TreasureMapHole", Hash, iD)
};

// Not loaded by the client.
class WayPoint : public RowRecord {
// keep_idle is the one signed field, so it can hold negative values; changing it to uint32 would
// turn -1 into 4294967295 for its readers.
#define WAYPOINT_FIELDS(F)  \
    F(Id, uint32)           \
    F(first_wp_id, uint32)  \
    F(prev_wp_id, uint32)   \
    F(next_wp_id, uint32)   \
    F(map_id, uint32)       \
    F(x, float32)           \
    F(y, float32)           \
    F(z, float32)           \
    F(keep_idle, int32)     \
    F(emote_state, uint32)
    ROW_RECORD(WayPoint, WAYPOINT_FIELDS)
    ROW_TABLE("way_point", Hash, Id)
};

// Not loaded by the client.
class DoorPosition : public RowRecord {
// Both lists hold however many floats the row carries, so check the size before indexing a
// component. Being float lists, they compare element by element on bits.
#define DOORPOSITION_FIELDS(F)        \
    F(id, uint32)                     \
    F(bossPosition, list<float32>)    \
    F(rotation, list<float32>)
    ROW_RECORD(DoorPosition, DOORPOSITION_FIELDS)
    ROW_TABLE("auto_door_position", Hash, id)
};

// Not loaded by the client.
class UITransmit : public RowRecord {
// levelReq is a single number here, whereas MapTransmit and limitless_transmit hold a list under
// the same name, so code written for one does not carry over to the other.
#define UITRANSMIT_FIELDS(F) \
    F(Id, uint32)            \
    F(ui_Name, string)       \
    F(toMapType, uint32)     \
    F(toMapId, uint32)       \
    F(toPosX, float32)       \
    F(toPosY, float32)       \
    F(toPosZ, float32)       \
    F(toO, float32)          \
    F(levelReq, uint32)      \
    F(monyeType, uint32)     \
    F(monyeNum, uint32)
    ROW_RECORD(UITransmit, UITRANSMIT_FIELDS)
    ROW_TABLE("auto_ui_transmit", Hash, Id)
};

// Not loaded by the client.
class TreasureMap : public RowRecord {
// The only field is also the key, so two rows are equal exactly when their keys are.
#define TREASUREMAP_FIELDS(F) F(questTargetId, uint32)
    ROW_RECORD(TreasureMap, TREASUREMAP_FIELDS)
    ROW_TABLE("auto_TreasureMap", Hash, questTargetId)
};

// Not loaded by the client.
class Scriptable : public RowRecord {
#define SCRIPTABLE_FIELDS(F) \
    F(scriptId, uint32)      \
    F(scriptType, uint32)    \
    F(scriptFile, string)
    ROW_RECORD(Scriptable, SCRIPTABLE_FIELDS)
    ROW_TABLE("scriptable", Hash, scriptId)
};
