// The run's long-lived objects that exist before the modules are installed, made in
// start-up order: the event bus, the table database (with the load tasks of the spell
// tables, the game configuration and the equipment suits), the game session, the legacy
// session and the session's handler table. The modules and the start-up object reach them
// through their Instance(); the launcher owns them for the whole run, and a test can build a
// whole client the same way.
#pragma once

#include "app/MPEventManager.h"
#include "combat/model/SpellMgr.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/GameConfig.h"
#include "features/items/records/ItemSuitManager.h"
#include "handlers/GameSessionHandler.h"
#include "net/GameSession.h"
#include "net/XGameSession.h"

struct ClientObjects {
    ClientObjects() {
        SpellMgr::RegisterLoadTask(db);
        GameConfig::RegisterLoadTask(db);
        ItemSuitManager::RegisterLoadTask(db);
    }
    ClientObjects(const ClientObjects&) = delete;
    ClientObjects& operator=(const ClientObjects&) = delete;

    MPEventManager bus;
    DataManager data;
    DBMgr db;
    GameSession session;
    XGameSession legacySession;
    GameSessionHandler handler;
};
