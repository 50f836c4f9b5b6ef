// What the guild and siege-war readers share: the event posts, the session, and the local
// player's UID as the guild messages name players (the low 32 bits of its ObjGUID).
#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "app/AppWorldHooks.h"
#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "net/GameSession.h"
#include "platform/HookSlot.h"

namespace guildsupport {

// By kind alone: queued at most once until the next delivery pass.
inline void Post(MPETypes type) { MPEventManager::Post(type); }
// As a full record with its parameters: always queued.
inline void PostRecord(MPETypes type, std::vector<std::any> params) {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPEventArgs(type, 0, std::move(params)));
}
// The session the requests go through; null before one exists.
inline GameSession* Session() { return GameSession::Instance(); }
// Guild and shop messages carry only a player's UID; this is the local player's.
inline uint32_t LocalPlayerUid() { return AppWorldHooks::LocalPlayer().UID(); }

} // namespace guildsupport
