// The hero's teleports on the way to a target: the path reply, the VIP quick teleport, the
// map-world teleport along a path, the nearest teleport point and the coachman NPC.
#include <algorithm>
#include <limits>

#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/NearestObject.h"
#include "control/hero/TeleportMessages.h"
#include "features/quests/npc/NpcMessages.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/MapRows.h"
#include "data/rows/NpcFunctionRows.h"
#include "data/rows/SpawnRows.h"
#include "data/rows/VipWelfareRows.h"
#include "features/quests/QuestRequestMessages.h"
#include "net/GameSession.h"
#include "ui/ports/MoveToAction.h"
#include "world/Hero.h"
#include "world/LocatableController.h"
#include "world/Unit.h"

namespace {

// Map types whose maps the map-world teleport may reach.
constexpr uint32_t kWorldMapType = 1, kFieldMapType = 17;
// Serves both as the object type a navigation target must have and as the kind asked of the
// nearest-object search.
constexpr uint32_t kTeleportPathCreatureSpawn = 2;
// Lowest key at which the coachman scan enters the sorted function table.
constexpr uint32_t kCoachmanFunctionsFrom = 300;
constexpr uint32_t kCoachmanFuncType = 3;  // CharFuncType Coachman
// Transmit rows are keyed by group times this span, so the rows of group 4 are looked for from key
// 4000.
constexpr uint32_t kTransmitGroupSpan = 1000;
// Within this squared distance of the first hop to walk, a teleport to the second is not worth it.
constexpr float kNearFirstHopSqr = 100.0f;

// A y above the marker value means the hop names a map but no exact spot.
bool HasPosition(const QuestNavData& hop) { return !(hop.tgtPos.y > MoveToAction::kNoFixedPositionY); }

// A hop without a fixed position gives 0, the smallest distance there is, so it counts as near
// wherever `to` lies.
float SqrDistanceTo(const QuestNavData& hop, const plaf::Vector3& to) {
    return HasPosition(hop) ? (hop.tgtPos - to).SqrMagnitude() : 0.0f;
}

// Without a session the message is dropped silently, and callers are not told.
template <class Message> void TeleportPathSend(const Message& message) {
    if (GameSession* session = GameSession::Instance()) session->SendMessage(message);
}

} // namespace

// Decodes the reply in two parts: a fixed head, then hops up to the end of the body. On a
// malformed body it fills `error` and returns nothing. A reply that found no path is valid and
// comes back without map or hops.
std::optional<TeleportPathReply> TeleportPathReply::Read(NetBuffer& body, std::string& error) {
    TeleportPathReply reply;
    try {
        body.Read(reply.found);
        if (!reply.found) return reply;
        body.Read(reply.mapType);
        body.Read(reply.mapId);
    } catch (const NetBufferOutOfRange&) {
        error = "the body ends before its map";
        return std::nullopt;
    }
    const int rest = body.ReadableSize();
    // The remaining length must be a whole number of records. Checking this before the loop keeps
    // a truncated last hop from being read.
    if (rest % static_cast<int>(QuestNavRecord::kSize) != 0) {
        error = std::to_string(rest % QuestNavRecord::kSize) + " bytes after the last whole hop";
        return std::nullopt;
    }
    reply.hops.reserve(static_cast<size_t>(rest) / QuestNavRecord::kSize);
    while (!body.IsReadableEmpty()) {
        QuestNavRecord hop;
        hop.Read(body);
        reply.hops.push_back({hop.objType, hop.objID, hop.instGuid, hop.tgtPos, hop.keepDist});
    }
    return reply;
}

void SendTeleportInstance(ObjGUID npcGuid, uint32_t npcFunctionId, uint32_t teleportPointId) {
    TeleportPathSend(netmsg::Make<CMsgTeleportInstance>(npcGuid, npcFunctionId, teleportPointId));
}

void SendVipQuickTeleport(uint32_t questUniqueKey, uint32_t questTypeID, int8_t navIdx) {
    TeleportPathSend(netmsg::Make<CMsgVipQuickTeleport>(questUniqueKey, questTypeID, navIdx));
}

// Returns true when the request was sent, not when the teleport has happened. It needs a quest
// log, a hero who is not yet at the target, and a VIP level whose row opens the quick teleport.
bool HeroController::TryTeleportByVIP(const MoveToAction& action) {
    if (!action.questLog) return false;
    const QuestNavData& target = action.questNavData;
    // Both conditions are needed: a position on another map can have close coordinates without
    // being near.
    if (GameState::Instance().IsOnCurrentMap(target.instGuid) &&
        (PositionReal() - target.tgtPos).Magnitude() <= target.keepDist)
        return false;
    const vip_privilege* vip = DBMgr::Instance().tblVipPrivilege->GetEntry(static_cast<uint32_t>(Hero::Instance().m_vipLv()));
    if (!vip || !vip->openQuickTeleport) return false;
    SendVipQuickTeleport(action.questLog.questGuid, action.questLog.questTypeID, action.questNavIdx);
    return true;
}

// Hops are stored from the target back to the hero, so back() is the first one to walk. On success
// the hops that the teleport skips are cut off: with four hops and a point reaching index 1, hops
// 0 and 1 remain. A VIP teleport leaves the list as it is.
bool HeroController::TryTeleport2MapWorld(MoveToAction& action) {
    if (TryTeleportByVIP(action)) return true;
    std::vector<QuestNavData>& hops = action.questNavDataList;
    const int count = static_cast<int>(hops.size());
    if (count < 2) return false;
    int index = -1;
    const uint32_t id = FindNearestTeleportPoint(hops, index);
    // A point that only reaches the last hop saves nothing, since that hop is the next one anyway.
    if (id == 0 || index + 1 >= count) return false;
    // Applies when the teleport would skip just one hop. If the hero is within 10 units of that
    // hop, or it has no fixed position, he walks.
    if (index + 2 >= count && SqrDistanceTo(hops.back(), PositionReal()) < kNearFirstHopSqr) return false;
    if (GameSession* session = GameSession::Instance()) session->SendTeleportDestination(id, action.isFreeCostGlod);
    hops.resize(static_cast<size_t>(index) + 1);
    return true;
}

// Returns the transmit row that gets closest to the target, with `index` set to the hop it
// reaches; 0 and -1 mean none.
uint32_t HeroController::FindNearestTeleportPoint(const std::vector<QuestNavData>& hops, int& index) {
    index = -1;
    if (hops.size() < 2) return 0;
    uint32_t chosen = 0;
    float chosenDistance = 0;
    for (const auto& [key, row] : DBMgr::Instance().tblMapTransmit->GetHashTable()) {
        auto hop = std::find_if(hops.begin(), hops.end(), [&row](const QuestNavData& h) {
            return h.instGuid.TID() == row.toMapType && h.instGuid.MAPID() == row.toMapId;
        });
        if (hop == hops.end()) continue;
        const int at = static_cast<int>(hop - hops.begin());
        const float distance = SqrDistanceTo(*hop, {row.toPosX, row.toPosY, row.toPosZ});
        // The lower index wins first, then the shorter distance. Rows reaching index 2 at 5, index
        // 1 at 400 and index 1 at 90 replace each other in turn, and the last is kept.
        if (chosen == 0 || at < index || (at == index && distance < chosenDistance)) {
            chosen = row.Id;
            index = at;
            chosenDistance = distance;
        }
    }
    if (chosen == 0) index = -1;
    return chosen;
}

// The map must have a row in the table and its type must be one of the two allowed.
bool HeroController::CanEnter4MapWorld(uint32_t mapId, uint32_t mapType) {
    return DBMgr::Instance().tblMapInfo->GetEntry(mapId) && (mapType == kWorldMapType || mapType == kFieldMapType);
}

// Finds a coachman function of the target NPC that leads to the map of the next hop, and asks for
// the teleport point nearest to that hop. Any missing piece ends the attempt without a message.
void HeroController::TryTeleportInstanceByCoachman() {
    // The local shared pointer keeps the action alive while references into it are used below.
    const std::shared_ptr<MoveToAction> action = GameState::Instance().MoveToAction;
    if (!action || action->questNavDataList.empty() || !action->hasStage) return;
    if (action->questNavData.objType != kTeleportPathCreatureSpawn) return;
    LocatableController* npc = NearestLocatableController(kTeleportPathCreatureSpawn, action->questNavData.objID);
    const Unit* unit = npc ? dynamic_cast<const Unit*>(npc->locatable()) : nullptr;
    if (!unit) return;
    const uint32_t npcEntry = unit->GetEntry();
    const QuestNavData& next = action->questNavDataList.back();

    const DBMgr& db = DBMgr::Instance();
    const auto& functions = db.tblNpcFunction->GetSortTable();
    const auto& transmits = db.tblLimitlessTransmit->GetSortTable();
    uint32_t bestFunction = 0, bestPoint = 0;
    bool found = false;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t f = functions.LowerBound(kCoachmanFunctionsFrom); f < functions.size(); ++f) {
        const npc_function& function = functions.At(f);
        // The scan ends at the first row of another type, so it relies on the coachman rows
        // standing together from the start key on.
        if (function.funcType != kCoachmanFuncType) break;
        const auto& protos = function.protoIDs;
        if (std::find(protos.begin(), protos.end(), npcEntry) == protos.end()) continue;
        const uint64_t group = function.funcParam1;
        // Starts at the group's first possible key and stops at the first row of another group.
        // The product is computed in 64 bits, so a large group does not wrap.
        for (size_t t = transmits.LowerBound(group * kTransmitGroupSpan); t < transmits.size(); ++t) {
            const limitless_transmit& transmit = transmits.At(t);
            if (transmit.transmitGroup != group) break;
            const TeleportPoint* point = db.tblTeleportPoint->GetEntry(transmit.transmitPlace);
            if (!point || point->map_type != next.instGuid.TID() || point->map_id != next.instGuid.MAPID()) continue;
            const float distance = SqrDistanceTo(next, {point->x, point->y, point->z});
            // On equal distances the first point found stays. When the hop has no fixed position
            // all distances are 0, so the first point on its map is taken.
            if (distance < bestDistance) {
                bestDistance = distance;
                bestFunction = function.Id;
                bestPoint = point->Id;
                found = true;
            }
        }
    }
    if (found) SendTeleportInstance(npc->Guid, bestFunction, bestPoint);
}
