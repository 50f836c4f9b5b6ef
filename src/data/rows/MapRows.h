// Maps and the rules that hold in them: the map, its scene and map-picture bounds, the
// special rules of a map or kind of map, zones, entry requirements, offline training
// places, and the server's graveyards (carried, not loaded).
#pragma once

#include "data/rows/RowFamily.h"

// Keyed by Id. Scene bounds, special rules and entry requirements are not stored here but in the
// other records below, each under its own key, so the full rules of one map have to be gathered
// from several tables.
class MapInfo : public RowRecord {
public:
    // A record without a table of its own: it has no ROW_TABLE line and serves as the type of the
    // flags field of MapInfo. It must stay public because MapRows.cpp names it from outside as
    // MapInfo::Flags, and it must come before the ROW_RECORD line of MapInfo, where the field list
    // that uses it is expanded.
    class Flags : public RowRecord {
// Macro names ignore class scope and this one is not undefined afterwards, so it stays visible in
// every file that includes this header. The nested record therefore needs a list name different
// from MAPINFO_FIELDS.
#define MAPINFO_FLAGS_FIELDS(F) \
    F(isFieldMap, bool)         \
    F(isFastTeleport, bool)
        ROW_RECORD(Flags, MAPINFO_FLAGS_FIELDS)
    };

// Whatever macro is passed as F is applied to the fields in this order. A field added at the end
// needs a backslash on the line above it, and a // comment inside the list would swallow all the
// fields after it, because lines are joined before comments are removed. Ranges differ between
// fields: preMapId stops at 65535 although Id has 32 bits, and pkModeLimit is signed, from -128 to
// 127.
#define MAPINFO_FIELDS(F)               \
    F(Id, uint32)                       \
    F(type, uint32)                     \
    F(subType, uint32)                  \
    F(pkFlags, uint32)                  \
    F(flags, Flags)                     \
    F(strName, string)                  \
    F(sceneId, uint32)                  \
    F(viewing_distance, float32)        \
    F(line_init_num, uint32)            \
    F(min_level, uint32)                \
    F(max_level, uint32)                \
    F(min_player, uint32)               \
    F(max_player, uint32)               \
    F(pop_map_type, uint32)             \
    F(pop_map_id, uint32)               \
    F(pop_pos_x, float32)               \
    F(pop_pos_y, float32)               \
    F(pop_pos_z, float32)               \
    F(pop_o, float32)                   \
    F(pkType, uint8)                    \
    F(pkModeLimit, int8)                \
    F(can_revive, uint8)                \
    F(needEnterHint, uint8)             \
    F(reviveCountDownTime, uint32)      \
    F(preMapId, uint16)                 \
    F(mapLevel, uint32)                 \
    F(revive_bornpoint, uint32)
    ROW_RECORD(MapInfo, MAPINFO_FIELDS)
    ROW_TABLE("map_info", Hash, Id)
};

// Bounds are kept per scene rather than per map, so maps that carry the same sceneId share one row
// and a change to that row reaches all of them.
class SceneInfo : public RowRecord {
// Two boxes, each given as its min corner and then its max corner. The record does not force max
// above min, so code that divides by an extent has to handle zero itself.
#define SCENEINFO_FIELDS(F)      \
    F(sceneId, uint32)           \
    F(strSceneFile, string)      \
    F(world_min_x, float32)      \
    F(world_min_y, float32)      \
    F(world_min_z, float32)      \
    F(world_max_x, float32)      \
    F(world_max_y, float32)      \
    F(world_max_z, float32)      \
    F(minimap_min_x, float32)    \
    F(minimap_min_y, float32)    \
    F(minimap_min_z, float32)    \
    F(minimap_max_x, float32)    \
    F(minimap_max_y, float32)    \
    F(minimap_max_z, float32)
    ROW_RECORD(SceneInfo, SCENEINFO_FIELDS)
    ROW_TABLE("scene_info", Hash, sceneId)
};

// id = map type x 1000000 + map id (one map), + k x 100000 (a group), or + 0 (every map of
// the type); MapSpecialLookup finds the row of a map.
class MapSpecial : public RowRecord {
// For type 3, the row of map 1205 has id 3001205, the group row with k = 2 has 3200000 and the row
// of the whole type has 3000000. These stay distinct only while map ids are below 100000 and k is
// 1 to 9. allow_revive_type holds ReviveType values, not positions: {0, 3} offers InSitu and
// Graveyard, while Private is 100. rune_type_revive and rune_num_revive are separate lists, so
// check both lengths before pairing them by index.
#define MAPSPECIAL_FIELDS(F)                \
    F(id, uint32)                           \
    F(type, uint32)                         \
    F(subtype, uint32)                      \
    F(name, string)                         \
    F(map_id, uint32)                       \
    F(time_prepare, uint32)                 \
    F(time_duration, uint32)                \
    F(time_auto_revive, uint32)             \
    F(time_wait_revive, uint32)             \
    F(allow_revive_type, list<uint32>)      \
    F(rune_type_revive, list<uint32>)       \
    F(rune_num_revive, list<uint32>)        \
    F(allow_recovery, bool)                 \
    F(allow_pet, bool)                      \
    F(allow_ride, bool)                     \
    F(allow_medicine, bool)                 \
    F(allow_leave, bool)                    \
    F(allow_active_leave, bool)             \
    F(allow_revive_leave, bool)             \
    F(allow_back_leave, bool)               \
    F(allow_func_ui, bool)                  \
    F(allow_hero_ui, bool)                  \
    F(allow_minimap_ui, bool)               \
    F(allow_activity_ui, bool)              \
    F(allow_quest_ui, bool)                 \
    F(allow_chat_ui, bool)                  \
    F(allow_use_ji, bool)                   \
    F(allow_auto_combat, bool)              \
    F(allow_use_teleportitem, bool)         \
    F(allow_camp_score, bool)               \
    F(allow_slaughter_raise, bool)          \
    F(allow_pvp_death_loss, bool)           \
    F(allow_pve_death_loss, bool)           \
    F(allow_create_team, bool)              \
    F(allow_leave_team, bool)               \
    F(allow_recruit_players, bool)          \
    F(allow_kick_players, bool)             \
    F(allow_get_nuqi, bool)                 \
    F(allow_share_buff, bool)               \
    F(allow_pk, bool)                       \
    F(Audio, list<uint32>)
    ROW_RECORD(MapSpecial, MAPSPECIAL_FIELDS)
    ROW_TABLE("auto_map_special", Hash, id)
};

// The key is the zone's own Id; map_id is ordinary data that several zones may share, so a map id
// cannot be used as the key to fetch the zones of a map.
class MapZone : public RowRecord {
#define MAPZONE_FIELDS(F)           \
    F(Id, uint32)                   \
    F(parentId, uint32)             \
    F(priority, uint32)             \
    F(name, string)                 \
    F(map_id, uint32)               \
    F(map_type, uint32)             \
    F(y, float32)                   \
    F(poly_verts, list<float32>)    \
    F(pvp_flags, uint32)            \
    F(trait, uint32)
    ROW_RECORD(MapZone, MAPZONE_FIELDS)
    ROW_TABLE("map_zone", Hash, Id)
};

// Id = map id x 1000 + map type of the destination.
class MapEnterLimit : public RowRecord {
// Entering map 1205 of type 3 is looked up as 1205 x 1000 + 3 = 1205003. The type has to stay
// below 1000, or it would run into the digits of the map id.
#define MAPENTERLIMIT_FIELDS(F)         \
    F(Id, uint32)                       \
    F(mapID, uint32)                    \
    F(mapType, uint32)                  \
    F(itemAttachLimit, list<uint32>)
    ROW_RECORD(MapEnterLimit, MAPENTERLIMIT_FIELDS)
    ROW_TABLE("auto_map_enter_limit", Hash, Id)
};

class OfflineHangup : public RowRecord {
// pos is a list, unlike the separate pop_pos_x, pop_pos_y and pop_pos_z of MapInfo, so its length
// is not fixed by the type and has to be checked before a coordinate is taken.
#define OFFLINEHANGUP_FIELDS(F)   \
    F(id, uint32)                 \
    F(mapid, uint32)              \
    F(transmitid, uint32)         \
    F(pos, list<float32>)         \
    F(recommendlv, uint32)        \
    F(monsterexp, uint32)         \
    F(spawnid, list<uint32>)      \
    F(monsterhp, uint32)          \
    F(monsterdef, uint32)
    ROW_RECORD(OfflineHangup, OFFLINEHANGUP_FIELDS)
    ROW_TABLE("auto_offline_hangup", Hash, id)
};

// Not loaded by the client.
class MapGraveyard : public RowRecord {
#define MAPGRAVEYARD_FIELDS(F) \
    F(Id, uint32)              \
    F(name, string)            \
    F(map_id, uint32)          \
    F(map_type, uint32)        \
    F(x, float32)              \
    F(y, float32)              \
    F(z, float32)              \
    F(o, float32)              \
    F(trait, uint32)
    ROW_RECORD(MapGraveyard, MAPGRAVEYARD_FIELDS)
    ROW_TABLE("map_graveyard", Hash, Id)
};
