// What the handler families share: binding a family's methods into the table, and the
// look-up of the object a message names (a warning when it is missing).
#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "net/GameOpcode.h"
#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"
#include "platform/Log.h"
#include "world/LocatableController.h"

namespace handlers {

template <class Family>
using HandlerMethod = SessionHandleStatus (Family::*)(NetPacketPtr&);

// Registers each method of `family` under its opcode.
template <class Family>
void BindMessages(PacketHandlerTable& table, Family& family,
                  std::initializer_list<std::pair<GAME_OPCODE, HandlerMethod<Family>>> methods) {
    for (const auto& [opcode, method] : methods)
        table.Register(opcode, [&family, method](NetPacketPtr& pck) { return (family.*method)(pck); });
}

// The registered controller of `guid` when it is a T; null and a warning naming the handler
// otherwise.
template <class T>
T* FindController(ObjGUID guid, const char* handler) {
    T* controller = AppGame::ControllerOf<T>(guid);
    if (!controller) plaf::Log::Warning(std::string(handler) + ": no object " + std::to_string(guid.value));
    return controller;
}

// The registered controller of `guid` when it is a T; null otherwise, without a word.
template <class T>
T* ControllerOf(ObjGUID guid) {
    return AppGame::ControllerOf<T>(guid);
}

// The local player's identifier (null before there is one).
inline ObjGUID HeroGuid() { return AppWorldHooks::LocalPlayer(); }
inline bool IsHero(ObjGUID guid) { return AppWorldHooks::IsLocalPlayer(guid); }

// Raises the event on the event bus (nothing without one).
inline void Post(MPETypes type) { MPEventManager::Post(type); }

// Raises the event with its parameters, owned by `uid` (nothing without a bus).
inline void Post(MPETypes type, std::vector<std::any> params, ObjGUID uid = {}) {
    MPEventManager::Post(type, uid.value, std::move(params));
}

// Raises the event as a record: delivered once per post, whatever else the frame posts.
inline void PostRecord(MPETypes type, uint64_t uid = 0, std::vector<std::any> params = {}) {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPEventArgs(type, uid, std::move(params)));
}

inline constexpr SessionHandleStatus kHandled = SessionHandleStatus::SessionHandleSuccess;

} // namespace handlers
