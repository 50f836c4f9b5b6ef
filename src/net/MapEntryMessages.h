// The messages that take the hero into and out of a map instance: enter, leave, load, added
// to the world, the start of play, the stored client data with its save, and the client's
// load-finished answer.
#pragma once

#include "net/NetMessage.h"

// 30: the hero enters a map (the instance becomes known with 32).
struct SMsgPlayerEnterMap : NetMessage {
#define SMSGPLAYERENTERMAP_FIELDS(F) \
    F(heroGuid, objguid)             \
    F(instGuid, instguid)            \
    F(position, vec3)                \
    F(direction, vec3)               \
    F(navPhysicsFlags, u16)          \
    F(fightStage, i8)
    NET_MESSAGE(SMsgPlayerEnterMap, SMSG_PLAYER_ENTER_MAP, SMSGPLAYERENTERMAP_FIELDS)
};

// 31: a player leaves the instance.
struct SMsgPlayerLeaveMap : NetMessage {
#define SMSGPLAYERLEAVEMAP_FIELDS(F) \
    F(playerGuid, objguid)           \
    F(instGuid, instguid)
    NET_MESSAGE(SMsgPlayerLeaveMap, SMSG_PLAYER_LEAVE_MAP, SMSGPLAYERLEAVEMAP_FIELDS)
};

// 32: load a map instance; the hero stands at (x, y, z) facing the angle w.
struct SMsgPlayerLoadMap : NetMessage {
#define SMSGPLAYERLOADMAP_FIELDS(F) \
    F(heroGuid, objguid)            \
    F(instGuid, instguid)           \
    F(x, f32)                       \
    F(y, f32)                       \
    F(z, f32)                       \
    F(w, f32)
    NET_MESSAGE(SMsgPlayerLoadMap, SMSG_PLAYER_LOAD_MAP, SMSGPLAYERLOADMAP_FIELDS)
};

// 33: the client has loaded the map and waits for its objects (empty, one-way).
struct CMsgPlayerLoadMapFinish : NetMessage {
#define CMSGPLAYERLOADMAPFINISH_FIELDS(F)
    NET_MESSAGE(CMsgPlayerLoadMapFinish, CMSG_PLAYER_LOAD_MAP_FINISH, CMSGPLAYERLOADMAPFINISH_FIELDS)
};

// 438: saves client data on the server, one-way; key 0 is the quick-use bar, its slots as
// text (GameSession::SendQuickUseSave).
struct CMsgSaveClientData : NetMessage {
#define CMSGSAVECLIENTDATA_FIELDS(F) \
    F(key, u8)                       \
    F(data, string)
    NET_MESSAGE(CMsgSaveClientData, CMSG_SAVE_CLIENT_DATA, CMSGSAVECLIENTDATA_FIELDS)
};

// 439: the client data saved with 438 (the quick-use list as packed text).
struct SMsgSyncClientData : NetMessage {
    struct Entry : NetMessage {
#define SMSGSYNCCLIENTDATA_ENTRY_FIELDS(F) \
    F(key, u8)                             \
    F(data, string)
        NET_RECORD(Entry, SMSGSYNCCLIENTDATA_ENTRY_FIELDS)
    };
#define SMSGSYNCCLIENTDATA_FIELDS(F) F(entries, list<Entry, u8>)
    NET_MESSAGE(SMsgSyncClientData, SMSG_SYNC_CLIENT_DATA, SMSGSYNCCLIENTDATA_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using MapEntryMessageTypes = netmsg::TypeList<SMsgPlayerEnterMap, SMsgPlayerLeaveMap, SMsgPlayerLoadMap,
                                              CMsgPlayerLoadMapFinish, CMsgSaveClientData, SMsgSyncClientData,
                                              SMsgSyncClientData::Entry>;
