/*
 * Holds the single in-world state and the parts of it that deal with map entry, zone tests, the
 * quick-use bar and the operating caches. OnLoadMap records the instance and its special row;
 * SetMapInfo separately sets the map row that the zone tests need. Both ways of filling the bar go
 * through StoreUseItem, but only a player's edit is sent to the server.
 */
#include "control/GameState.h"

#include <algorithm>
#include <memory>

#include "app/AppGame.h"
#include "app/Utils.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/MapSpecialLookup.h"
#include "data/TextUnpacker.h"
#include "data/rows/MapRows.h"
#include "data/rows/SystemRows.h"
#include "net/GameSession.h"
#include "world/LocatableController.h"
#include "world/Unit.h"

namespace {
std::unique_ptr<GameState> gInstance;

const GlobalValue* Global(uint32_t id) { return DBMgr::Instance().tblGlobalValue->GetEntry(id); }
} // namespace

GameState::GameState() { mUseItemDatas.fill(-1); }

GameState& GameState::Instance() {
    if (!gInstance) gInstance = std::make_unique<GameState>();
    return *gInstance;
}

// Destroys the previous state, so references taken from Instance() before this call must not be
// used afterwards.
void GameState::NewInstance() { gInstance = std::make_unique<GameState>(); }

void GameState::OnLoadMap(ObjGUID heroGuid, InstGUID instGuid, const plaf::Vector4& pos) {
    HeroGuid = heroGuid;
    InstanceGuid = instGuid;
    LoadMapPosition = pos;
    mapSpecial = GetMapSpecial(instGuid.TID(), instGuid.MAPID());
}

void GameState::SetMapInfo(const ::MapInfo* pMapInfo, bool isNeedLoadScene) {
    MapInfo = pMapInfo;
    if (pMapInfo) {
        MapName = pMapInfo->strName;
        const GlobalValue* playOnce = Global(kGlobalAudioPlayOnceMapId);
        m_isMusicPlayOnce = playOnce && std::find(playOnce->u32Vals.begin(), playOnce->u32Vals.end(), pMapInfo->Id) !=
                                            playOnce->u32Vals.end();
    } else {
        MapName.reset();
    }
    // Loading comes last, so the new row, name and music flag are already in place when LoadScene
    // runs.
    if (isNeedLoadScene)
        if (AppGame* game = AppGame::Instance()) game->LoadScene();
}

// A map id without a MapInfo row looks up no group row: the map type's default row follows.
const MapSpecial* GameState::GetMapSpecial(uint32_t mapType, uint32_t mapID) {
    const ::MapInfo* info = mapType == 1 && mapID != 0 ? DBMgr::Instance().tblMapInfo->GetEntry(mapID) : nullptr;
    return MapSpecialLookup::Find(mapType, mapID, info);
}

bool GameState::IsMapAllowShowRevive() const { return mapSpecial && !mapSpecial->allow_revive_type.empty(); }

bool GameState::IsInMapZone(uint32_t mapZoneID, const plaf::Vector3& position) const {
    const MapZone* zone = DBMgr::Instance().tblMapZone->GetEntry(mapZoneID);
    if (!zone || !MapInfo) return false;
    if (zone->map_id != MapInfo->Id || zone->map_type != MapInfo->type) return false;
    std::vector<plaf::Vector2> verts;
    // The list is flat x, z pairs: 8 numbers give 4 corners, and an odd last number is dropped.
    // Height plays no part in the test.
    for (size_t i = 0; i + 1 < zone->poly_verts.size(); i += 2)
        verts.push_back(plaf::Vector2{zone->poly_verts[i], zone->poly_verts[i + 1]});
    return Utils::IsInPolygon(static_cast<int32_t>(verts.size()), verts, position.x, position.z);
}

bool GameState::IsUnitInDropZone(const Unit& unit, int32_t& dropIdx) const {
    // Set before the first test, so every false return leaves -1.
    dropIdx = -1;
    const GlobalValue* area = Global(kGlobalBloodCastleDropArea);
    if (!area || area->key != MAPID()) return false;
    LocatableController* controller = unit.controller();
    if (!controller) return false;
    plaf::Vector3 position = controller->PositionReal();
    // The first zone that holds the position wins, and the result is its place in the list, not
    // its id: with zones {7, 9} and a hero only in 9, dropIdx is 1.
    for (size_t i = 0; i < area->u32Vals.size(); ++i) {
        if (IsInMapZone(area->u32Vals[i], position)) {
            dropIdx = static_cast<int32_t>(i);
            return true;
        }
    }
    return false;
}

bool GameState::StoreUseItem(int32_t id, int32_t slotid) {
    if (id < 0 || id >= static_cast<int32_t>(kUseItemSlots)) return false;
    int32_t& slot = mUseItemDatas[static_cast<size_t>(id)];
    const bool changed = slot != slotid;
    slot = slotid;
    return changed;
}

void GameState::UpdateUseItemList(int32_t id, int32_t slotid) {
    // An unchanged or out-of-range slot sends nothing. Without a session the change stays local.
    if (!StoreUseItem(id, slotid)) return;
    if (GameSession* session = GameSession::Instance()) session->SendQuickUseSave(mUseItemDatas);
}

void GameState::UpdateUseItemList(const std::string& str) {
    if (str.empty()) return;
    TextUnpacker unpacker(str);
    // The place in the text is the slot number: three values set slots 0 to 2 and leave 3 to 13 as
    // they were. Values past slot 13 are read but ignored.
    for (int32_t n = 0; !unpacker.IsEmpty(); ++n) StoreUseItem(n, unpacker.UnpackInt32());
}

// m_OperatingGetRewardIndex is kept, so the index of the last request can still be read after the
// caches are emptied.
void GameState::CleanOperatingCache() {
    m_OperatingFinishConditionDic.clear();
    m_OperatingRankList.clear();
    OperatingSelfRankVal = 0;
}
