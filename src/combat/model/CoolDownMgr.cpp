/*
 * Keeps a separate map of records for each cooldown kind, with MapOf checking the kind for adding,
 * removing and reading alike. Expired records are dropped when they are read, not by a timer.
 */
#include "combat/model/CoolDownMgr.h"

#include <stdexcept>
#include <string>

#include "combat/model/CombatErrors.h"

namespace {
CoolDownMgr* gCoolDownMgr = nullptr;
}

CoolDownMgr* CoolDownMgr::Instance() { return gCoolDownMgr; }

CoolDownMgr::CoolDownMgr() { gCoolDownMgr = this; }

CoolDownMgr::~CoolDownMgr() {
    if (gCoolDownMgr == this) gCoolDownMgr = nullptr;
}

CoolDownMgr::Map& CoolDownMgr::MapOf(uint32_t type) {
    if (type >= m_cooldownMap.size()) throw CoolDownTypeError("no cooldown kind " + std::to_string(type));
    return m_cooldownMap[type];
}

void CoolDownMgr::AddCoolDown(uint32_t Type, uint32_t Key, const SpellCooldownInfo& info) { MapOf(Type)[Key] = info; }

void CoolDownMgr::RemoveCoolDown(uint32_t Type, uint32_t Key) { MapOf(Type).erase(Key); }

bool CoolDownMgr::GetCoolDown(uint32_t Type, uint32_t Key, SpellCooldownInfo& info) {
    Map& map = MapOf(Type);
    auto it = map.find(Key);
    if (it == map.end()) return false;
    info = it->second;
    // Works on the caller's copy; the stored record stays as it was added.
    info.Flush();
    // A record with no time left still counts while MoreCount is not zero.
    if (info.GetRemainder() != 0 || info.MoreCount != 0) return true;
    map.erase(it);
    return false;
}
