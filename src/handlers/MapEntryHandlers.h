// The map entry handlers (opcodes 30, 31, 32, 140, 439, 440): entering, leaving and loading a
// map instance, the end of the hero's insertion, the start of play and the restored quick-use
// bar. Install fills the scene set-up's look-ups of the hero and the in-world state, and the
// map state's queries of the world objects.
#pragma once

#include "net/MapEntryMessages.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class MapEntryHandlers {
public:
    // Binds the six handlers into the table, once per fill.
    void Register(PacketHandlerTable& table);

    static void Install();
    static void Uninstall();

    static void HandlePlayerEnterMap(const SMsgPlayerEnterMap& msg);
    static void HandlePlayerLeaveMap(const SMsgPlayerLeaveMap& msg);
    static void HandlePlayerLoadMap(const SMsgPlayerLoadMap& msg);
    static void HandlePlayerAddToWorldFinished();
    static void HandleSyncClientData(const SMsgSyncClientData& msg);
    static void HandleEnterGameWorld();
};
