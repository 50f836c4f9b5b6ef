/*
 * Draws the large map: the picture, the markers on it, the hero's route and the team members.
 * Loading the picture drives the rest, since its size is part of each position conversion:
 * LoadMapTexture requests it, LoadMapTextureFinished stores it, and LoadStaticObject then builds
 * the markers. Spawn rows give the fixed markers, while live objects are followed by guid through
 * MINIMAP_DIRTY events and redrawn after a load. A placeholder flag in the spawn row decides which
 * of the two sources draws an object, so that it does not appear twice.
 */
#include "control/map/MapForm.h"

#include <any>
#include <string>

#include "app/MPEventArgs.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/map/MapPoints.h"
#include "control/map/MapRoute.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/StringTextType.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/MapRows.h"
#include "data/rows/SpawnRows.h"
#include "data/rows/SystemRows.h"
#include "features/activities/views/MazeManager.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/Team.h"
#include "platform/BundleTree.h"
#include "platform/GameObject.h"
#include "platform/TextureData.h"
#include "platform/Transform.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "resources/web/UIItemTexture.h"
#include "ui/FormManager.h"
#include "ui/UIItemGrid.h"
#include "world/Creature.h"
#include "world/Hero.h"
#include "world/LocatableController.h"
#include "world/StaticObject.h"

namespace {

constexpr uint32_t kMazeMapType = 10;
constexpr uint32_t kNoMemberMarkerMapType = 5;
constexpr uint32_t kChestMapType = 7;

// An object whose destruction is already under way is left alone, so callers may pass the same
// marker again, or null.
void DestroyObject(plaf::GameObject* go) {
    if (go && !go->IsBeingDestroyed()) plaf::GameObject::Destroy(go);
}

void SetFontSize(const plaf::Ref<plaf::Label>& label, uint32_t fontSize) {
    // A size of 0 in the row means no override: the label keeps the size it has.
    if (plaf::Label* l = label.Get(); l && fontSize != 0) l->fontSize = static_cast<int>(fontSize);
}

} // namespace

namespace {
// The picture's size (0 x 0 before it has loaded).
plaf::Vector2 PictureSize(const plaf::Ref<plaf::UITextureData>& texture) {
    const plaf::UITextureData* tex = texture.Get();
    return tex ? plaf::Vector2{static_cast<float>(tex->width), static_cast<float>(tex->height)} : plaf::Vector2{};
}
} // namespace

plaf::Vector3 MapForm::WorldPos2LocPos(const plaf::Vector3& worldPos, float depth) const {
    // The result depends on the loaded picture. Before that the size is 0 x 0, so a position
    // computed earlier has to be computed again once the picture is there.
    const plaf::Vector2 size = PictureSize(_texture);
    return Frame().WorldPos2LocPos(worldPos, depth, size.x, size.y);
}

plaf::Vector3 MapForm::LocPos2WorldPos(const plaf::Vector3& locPos) const {
    const plaf::Vector2 size = PictureSize(_texture);
    return Frame().LocPos2WorldPos(locPos, size.x, size.y);
}

void MapForm::LoadMapTexture() {
    UIItemTexture* picture = mapTexture.Get();
    // All three parts go off first, so switching between a maze and an ordinary map, or having no
    // map row at all, leaves nothing of the former view.
    plaf::SetActive(mapTexture, false);
    plaf::SetActive(m_mapGrid, false);
    plaf::SetActive(playerPos, false);
    if (!m_mapInfo) return;
    // A maze map shows its grid in place of a picture. No picture is requested on this branch, so
    // the load callback that builds the markers is not set off from here.
    if (m_mapInfo->type == kMazeMapType) {
        plaf::SetActive(m_mapGrid, true);
        MazeManager::Instance().SetMazeMapGrid(m_mapGrid.Get());
    } else {
        plaf::SetActive(mapTexture, true);
        plaf::SetActive(playerPos, true);
        if (picture) {
            // The load may finish after the window is gone. The callback therefore holds a
            // reference it can test, not a bare this pointer.
            plaf::Ref<MapForm> self = this;
            picture->LoadMiniMapBoundUI(std::to_string(m_mapInfo->sceneId), [self](plaf::UITextureData* tex) {
                if (MapForm* form = self.Get()) form->LoadMapTextureFinished(tex);
            });
        }
    }
    if (plaf::Label* name = mapNameLbl.Get()) name->SetText(DataManager::GetMapName(m_mapInfo->Id));
}

void MapForm::LoadMapTextureFinished(plaf::UITextureData* tex) {
    if (!tex) return;
    OnMapTextureLoaded(*tex);
    // Stored before LoadStaticObject runs, because placing a marker reads the picture's size from
    // _texture. A failed load returns above and leaves the earlier picture and markers as they
    // were.
    _texture = tex;
    LoadStaticObject();
}

void MapForm::LoadStaticObject() {
    if (!m_mapInfo) return;
    const MapFrame frame = MapFrame::Of(DBMgr::Instance().tblSceneInfo->GetEntry(m_mapInfo->sceneId));
    minVector = frame.minVector;
    maxVector = frame.maxVector;
    GetStaticCreature();
    GetStaticObject();
    FillNpcList();
    const SiegeWarMgr& siege = SiegeWarMgr::Instance();
    const GlobalValue* warInfo = DataManager::GetGlobalValue(global_value_Id::GuildWarInfo);
    // Siege markers need three things: the war is being played, the global value exists, and its
    // key equals the map id of the instance the hero is in.
    if (siege.m_status == SiegeWarMgr::ActvtStatus::Playing && warInfo &&
        warInfo->key == GameState::Instance().InstanceGuid.MAPID()) {
        GetSetSiegeWarEntitysObj();
        RefreshSiegeWarEntitysLiving();
    }
    // Comes after the new picture is stored: live markers placed against an earlier picture size
    // would sit in the wrong spot, so they are made afresh from the remembered controllers.
    RebuildLocatables();
}

// --- markers from the spawn tables ---

void MapForm::GetStaticCreature() {
    mStaticCreatureList.clear();
    DBMgr& db = DBMgr::Instance();
    for (const auto& [key, row] : db.tblCreatureSpawn->GetHashTable()) {
        // Placeholder rows are skipped here and left to CreateMapPoint, which draws the live
        // creature instead. Changing one of these two tests without the other would give double or
        // absent markers.
        if (row.map_id != m_mapInfo->Id || row.flags.isPlaceholder) continue;
        const CharPrototype* proto = db.tblCharPrototype->GetEntry(row.entry);
        // The list keeps pointers into the spawn table, so they hold only as long as the table's
        // rows stay in place.
        if (proto && proto->charFlags.isShowMinimap) mStaticCreatureList.push_back(&row);
    }
    SetStaticCreaturesPos();
}

void MapForm::SetStaticCreaturesPos() {
    DBMgr& db = DBMgr::Instance();
    for (const CreatureSpawn* row : mStaticCreatureList)
        if (const CharPrototype* proto = db.tblCharPrototype->GetEntry(row->entry)) CreateCreatureObject(*proto, *row);
}

plaf::GameObject* MapForm::CreateCreatureObject(const CharPrototype& charProto, const CreatureSpawn& cSpawn) {
    MapPoint* point = NewMarker<MapPoint>("MapPoint", npcObj.Get());
    if (!point) return nullptr;
    // The icon starts hidden and returns only for a non-zero icon id. A prototype without one
    // still gets a marker object, but one that shows neither icon nor name.
    plaf::SetActive(point->pointIcon, false);
    point->HideName();
    Place(*point->GetGameObject(), {cSpawn.x, cSpawn.y, cSpawn.z});
    if (charProto.minimapIconId != 0) {
        plaf::SetActive(point->pointIcon, true);
        SetIcon(point->pointIcon.Get(), charProto.minimapIconId);
    }
    return point->GetGameObject();
}

void MapForm::GetStaticObject() {
    mStaticObjectList.clear();
    DBMgr& db = DBMgr::Instance();
    for (const auto& [key, row] : db.tblStaticObjectSpawn->GetHashTable()) {
        // The same split as for creatures: fixed rows of this map are drawn from the table,
        // placeholder rows from the live object.
        if (row.map_id != m_mapInfo->Id || row.flags.isPlaceholder) continue;
        const SObjPrototype* proto = db.tblSObjPrototype->GetEntry(row.entry);
        if (proto && proto->sobjFlags.isShowMinimap) mStaticObjectList.push_back(&row);
    }
    SetStaticObjectPos();
}

void MapForm::SetStaticObjectPos() {
    DBMgr& db = DBMgr::Instance();
    for (const StaticObjectSpawn* row : mStaticObjectList)
        if (const SObjPrototype* proto = db.tblSObjPrototype->GetEntry(row->entry)) CreateStaticObject(*proto, *row);
}

plaf::GameObject* MapForm::CreateStaticObject(const SObjPrototype& sobjProto, const StaticObjectSpawn& spawn) {
    const std::string name = DBMgr::GetText(sobjProto.sobjTypeId, STRING_TEXT_TYPE::SOBJ_MINIMAP_NAME);
    plaf::GameObject* marker = nullptr;
    // A teleport target selects the marker kind. The teleport marker is hidden as a whole until it
    // has an icon or a name to show; the plain marker stays active and hides its icon and name
    // separately.
    if (sobjProto.teleportPointID != 0) {
        MapTeleportPoint* point = NewMarker<MapTeleportPoint>("MapTeleportPoint", teleportObj.Get());
        if (!point) return nullptr;
        marker = point->GetGameObject();
        marker->SetActive(false);
        if (sobjProto.minimapIconId != 0) {
            marker->SetActive(true);
            SetIcon(point->nameBg.Get(), sobjProto.minimapIconId);
        }
        if (!name.empty()) {
            marker->SetActive(true);
            SetFontSize(point->nameLbl, sobjProto.minimapFontSize);
            point->SetInfo(name);
        }
    } else {
        MapPoint* point = NewMarker<MapPoint>("MapPoint", npcObj.Get());
        if (!point) return nullptr;
        marker = point->GetGameObject();
        plaf::SetActive(point->pointIcon, false);
        point->HideName();
        if (sobjProto.minimapIconId != 0) {
            plaf::SetActive(point->pointIcon, true);
            SetIcon(point->pointIcon.Get(), sobjProto.minimapIconId);
        }
        // Plain objects keep their name hidden unless the window's style asks for names; teleport
        // points show theirs in either case.
        if (mStyle.namePlainStaticObjects) {
            point->SetName(name);
            SetFontSize(point->nameLbl, sobjProto.minimapFontSize);
        }
    }
    Place(*marker, {spawn.x, spawn.y, spawn.z});
    return marker;
}

// --- markers of world objects ---

void MapForm::RefreshLocatable(ObjGUID guid, LocatableController* loc, bool isShow) {
    // The controller is remembered apart from its marker, so RebuildLocatables can draw the object
    // again after a picture load. A second show for a known guid keeps the controller stored
    // first.
    if (isShow) {
        if (loc && !locatablesDataDic.count(guid)) locatablesDataDic[guid] = loc;
    } else {
        locatablesDataDic.erase(guid);
    }
    ShowLocatable(guid, loc, isShow);
}

void MapForm::ShowLocatable(ObjGUID guid, LocatableController* locatableController, bool isShow) {
    // A guid has at most one marker in mapPointDir, so repeated show calls add nothing. Hiding
    // needs just the guid, which lets a marker be removed when its controller no longer exists.
    auto it = mapPointDir.find(guid);
    if (isShow) {
        if (it != mapPointDir.end() || !locatableController || !locatableController->locatable()) return;
        plaf::GameObject* marker = CreateMapPoint(*locatableController->locatable());
        // CreateMapPoint returns null for objects the map does not show. No entry is stored then,
        // so a later show call tries again.
        if (!marker) return;
        marker->SetParent(creatureObj.Get(), false);
        const plaf::Vector3 position = locatableController->PositionReal();
        marker->GetTransform().SetLocalPosition(WorldPos2LocPos(position, position.y));
        marker->SetActive(true);
        mapPointDir[guid] = marker;
        return;
    }
    if (it == mapPointDir.end()) return;
    RemoveMapPoint(it->second.Get());
    mapPointDir.erase(it);
}

// Picks the prototype by the guid's type and gathers icon, font size and name for one marker. Null
// means no marker: another object type, a prototype not flagged for the minimap, a failed cast, or
// a spawn that the table pass already covers.
plaf::GameObject* MapForm::CreateMapPoint(const Locatable& locatable) {
    DBMgr& db = DBMgr::Instance();
    uint32_t icon = 0;
    uint32_t fontSize = 0;
    std::string name;
    switch (locatable.Guid().TID()) {
    case static_cast<uint16_t>(ObjectDef::OBJECT_TYPE::TYPE_STATICOBJECT): {
        const auto* object = dynamic_cast<const StaticObject*>(&locatable);
        const SObjPrototype* proto = object ? object->GetProto() : nullptr;
        if (!proto || !proto->sobjFlags.isShowMinimap) return nullptr;
        // An object without a spawn row passes this test, as does one with a placeholder row; a
        // fixed row ends here. This is the counterpart of the filter in GetStaticObject.
        const StaticObjectSpawn* spawn = db.tblStaticObjectSpawn->GetEntry(object->GetSpawnId());
        if (spawn && !spawn->flags.isPlaceholder) return nullptr;  // drawn from the table
        icon = proto->minimapIconId;
        fontSize = proto->minimapFontSize;
        name = DBMgr::GetText(proto->sobjTypeId, STRING_TEXT_TYPE::SOBJ_MINIMAP_NAME);
        break;
    }
    case static_cast<uint16_t>(ObjectDef::OBJECT_TYPE::TYPE_CREATURE): {
        const auto* creature = dynamic_cast<const Creature*>(&locatable);
        const CharPrototype* proto = creature ? creature->GetProto() : nullptr;
        if (!proto || !proto->charFlags.isShowMinimap) return nullptr;
        // Mirrors the filter in GetStaticCreature: a creature with no spawn row or a placeholder
        // row is drawn here, others from their row.
        const CreatureSpawn* spawn = db.tblCreatureSpawn->GetEntry(creature->GetSpawnId());
        if (spawn && !spawn->flags.isPlaceholder) return nullptr;  // drawn from the table
        icon = proto->minimapIconId;
        fontSize = proto->minimapFontSize;
        name = DBMgr::GetText(proto->charTypeId, STRING_TEXT_TYPE::CHAR_MINIMAP_NAME);
        break;
    }
    default:
        return nullptr;
    }
    // No container is given, as ShowLocatable attaches the marker to creatureObj itself.
    MapPoint* point = NewMarker<MapPoint>("MapPoint", nullptr);
    if (!point) return nullptr;
    SetIcon(point->pointIcon.Get(), icon);
    if (mStyle.hideNameOfWorldMarkers) point->HideName();
    else plaf::SetActive(point->nameLbl, false);
    // The label was hidden just above in one of two ways, so it has to be switched on again before
    // a name can be seen.
    if (!name.empty()) {
        plaf::SetActive(point->nameLbl, true);
        point->SetName(name);
        SetFontSize(point->nameLbl, fontSize);
    }
    return point->GetGameObject();
}

void MapForm::RemoveMapPoint(plaf::GameObject* marker) {
    if (!marker) return;
    // The marker is not destroyed at once: scaled to zero it disappears from view and waits in
    // mapPointBuffer until RebuildLocatables destroys it.
    marker->GetTransform().SetLocalScale({0, 0, 0});
    // Keeps the buffer free of duplicates, so a marker removed twice is listed once.
    for (const auto& buffered : mapPointBuffer)
        if (buffered.Get() == marker) return;
    mapPointBuffer.emplace_back(marker);
}

void MapForm::RebuildLocatables() {
    for (auto& [guid, marker] : mapPointDir) DestroyObject(marker.Get());
    for (auto& marker : mapPointBuffer) DestroyObject(marker.Get());
    // Emptied before the loop below, since ShowLocatable returns early for a guid that still has
    // an entry.
    mapPointDir.clear();
    mapPointBuffer.clear();
    for (auto it = locatablesDataDic.begin(); it != locatablesDataDic.end();) {
        if (LocatableController* loc = it->second.Get()) {
            ShowLocatable(it->first, loc, true);
            ++it;
        } else {
            // A controller that has gone away is dropped here. Erase returns the next entry, so
            // the loop must not advance the iterator itself on this branch.
            it = locatablesDataDic.erase(it);
        }
    }
}

void MapForm::DestroyChildren(plaf::GameObject* container) {
    if (!container) return;
    for (size_t i = 0; i < container->ChildCount(); ++i) DestroyObject(container->Child(i));
}

// --- overlays ---

void MapForm::AutoFindWay() {
    HeroController* controller = HeroController::Local();
    Hero& hero = Hero::Instance();
    const GameState& state = GameState::Instance();
    const std::vector<plaf::Vector3>& path = hero.GetPathMoveComponent().GetMovePath();
    // The run flag follows the mover one frame late and only where the hero has an animation
    // component; the mover itself says at once that the hero follows a path.
    const bool following = hero.IsPathMoveStateRuning() || hero.IsPathMoveMovingOrTurning();
    // The route belongs to the map the hero stands on, so nothing is drawn while the window shows
    // another map. An empty path is ruled out here too, which path.back() below relies on.
    const bool draw = controller && m_mapInfo && state.MapInfo && m_mapInfo->Id == state.MapInfo->Id && following &&
                      !path.empty();
    plaf::GameObject* dots = findWayObj.Get();
    if (!draw || !dots) {
        plaf::SetActive(endPosGo, false);
        plaf::SetActive(findWayObj, false);
        return;
    }
    dots->SetActive(true);
    // Every dot is switched off first and the planned ones come back on. If the route shrinks from
    // 8 dots to 5, the other 3 stay hidden for later use.
    for (size_t i = 0; i < dots->ChildCount(); ++i) dots->Child(i)->SetActive(false);
    m_navTargetPos = path.back();
    const auto toMap = [this](const plaf::Vector3& p) { return WorldPos2LocPos(p, p.y); };
    for (const RouteDot& plan : PlanRoute(path, controller->PositionReal(), toMap)) {
        const std::string name = std::to_string(plan.index);
        // A dot is found again by its plan index used as its name. Only an index without a child
        // makes a new dot, which gets the name below so the next call can reuse it.
        plaf::GameObject* dot = dots->FindChild(name);
        if (!dot) {
            plaf::GameObject* tmpl = findWayPoint.Get();
            if (!tmpl) return;
            dot = plaf::Instantiate(*tmpl, dots);
        }
        dot->SetActive(true);
        dot->GetTransform().SetLocalPosition(plan.start);
        dot->SetName(name);
        if (auto* sprite = dot->GetComponent<plaf::Sprite>()) {
            // One sprite covers a stretch of the route: it starts at the planned point, is as wide
            // as the stretch is long and is turned about z to lie along it.
            sprite->width = plan.length;
            sprite->MarkAsChanged();
        }
        dot->GetTransform().SetLocalEulerAngles({0, 0, plan.rotationZ});
    }
    if (mStyle.showEndMarker) {
        plaf::SetActive(endPosGo, true);
        if (plaf::GameObject* end = endPosGo.Get())
            end->GetTransform().SetLocalPosition(WorldPos2LocPos(m_navTargetPos, m_navTargetPos.y));
    } else {
        plaf::SetActive(endPosGo, false);
    }
}

void MapForm::GetmemberPosData() {
    members.clear();
    Hero& hero = Hero::Instance();
    const Team* team = hero.m_Team;
    if (!team) return;
    const InstGUID instance = GameState::Instance().InstanceGuid;
    // Only members in the very same instance count, not merely on the same map, and the hero is
    // left out.
    for (const auto& [guid, member] : team->m_newMembers)
        if (member && member->instGUID == instance && member->objGUID != hero.Guid()) members.push_back(member);
    plaf::GameObject* tmpl = memberPos.Get();
    // Markers are added up to the member count and not taken away here: after a drop from 4
    // members to 2 there are still 4, and ShowMemberMarker hides the surplus. The template test
    // also ends the loop when there is nothing to copy.
    while (tmpl && memberPosT.size() < members.size()) {
        plaf::GameObject* marker = plaf::Instantiate(*tmpl, MemberMarkerParent());
        marker->GetTransform().SetLocalScale({1, 1, 1});
        memberPosT.emplace_back(marker);
    }
}

const MapInfo* MapForm::MapRowOf(const std::any& id) {
    // The value must be held as exactly uint32_t; another integer type gives null, just as an
    // unknown id or an empty argument does.
    const auto* mapId = std::any_cast<uint32_t>(&id);
    return mapId ? DBMgr::Instance().tblMapInfo->GetEntry(*mapId) : nullptr;
}

std::shared_ptr<wupa_TeamMemberData> MapForm::CurrentMember(const wupa_TeamMemberData& member) {
    const Team* team = Hero::Instance().m_Team;
    // Looks the member up again by guid, so the caller gets the team's present record; null once
    // there is no team or no such member.
    return team ? team->FindMember(member.objGUID) : nullptr;
}

bool MapForm::ShowMemberMarker(size_t k, const wupa_TeamMemberData* member) {
    plaf::GameObject* marker = k < memberPosT.size() ? memberPosT[k].Get() : nullptr;
    // An index past the member list hides its marker. With 4 markers and 2 members, k = 2 and k =
    // 3 come out false and are switched off. The null test stands first because the later terms
    // read the member.
    const bool shown = member && k < members.size() && m_mapInfo && m_mapInfo->type != kNoMemberMarkerMapType &&
                       member->isOnline && member->instGUID.MAPID() == m_mapInfo->Id;
    if (!marker) return false;
    marker->SetActive(shown);
    if (shown) marker->GetTransform().SetLocalEulerAngles({0, 0, -HeadingOf(member->m_MemberDir)});
    return shown;
}

void MapForm::CreateBoxObject(const plaf::Vector3& pos) {
    const MapInfo* current = GameState::Instance().MapInfo;
    if (!current || current->type != kChestMapType) return;
    MapPoint* point = NewMarker<MapPoint>("MapPoint", boxObj.Get());
    if (!point) return;
    point->HideName();
    if (plaf::Sprite* icon = point->pointIcon.Get()) {
        icon->spriteName = spriteName;
        // Follows the sprite name, because the size is taken from the sprite chosen by it.
        icon->MakePixelPerfect();
    }
    Place(*point->GetGameObject(), pos);
}

void MapForm::GetSetSiegeWarEntitysObj() {
    // The markers are built once. Later refresh events come through here again and would otherwise
    // place a second set over the first.
    if (!SiegeWarEntitys.empty()) return;
    const SiegeWarMgr& siege = SiegeWarMgr::Instance();
    for (const auto& [entityId, standing] : siege.siegeWarEntitys) {
        auto icon = siege.siegeWarBuildingIcon.find(entityId);
        if (icon == siege.siegeWarBuildingIcon.end()) continue;  // no icon record: no marker
        MapSiegeWarPoint* point = NewMarker<MapSiegeWarPoint>("MapSiegeWarPoint", npcObj.Get());
        if (!point) continue;
        point->entityID = entityId;
        // The icon stays hidden after creation; RefreshSiegeWarEntitysLiving switches it on if the
        // entity still stands.
        plaf::SetActive(point->pointIcon, false);
        const SiegeWarIconData& data = icon->second;
        Place(*point->GetGameObject(), {data.posX, data.posY, data.posZ});
        SetIcon(point->pointIcon.Get(), data.iconID);
        SiegeWarEntitys[entityId] = point;
    }
}

// Hides every siege icon, then shows those whose standing value is not 0. Starting from all hidden
// means that an entity gone from the manager's list, or an empty list, leaves no icon behind.
void MapForm::RefreshSiegeWarEntitysLiving() {
    for (auto& [id, point] : SiegeWarEntitys)
        if (MapSiegeWarPoint* p = point.Get()) plaf::SetActive(p->pointIcon, false);
    const SiegeWarMgr& siege = SiegeWarMgr::Instance();
    if (siege.siegeWarEntitys.empty() || SiegeWarEntitys.empty()) return;
    for (const auto& [entityId, standing] : siege.siegeWarEntitys) {
        auto it = SiegeWarEntitys.find(entityId);
        if (it == SiegeWarEntitys.end()) continue;  // no marker for it
        if (MapSiegeWarPoint* p = it->second.Get()) plaf::SetActive(p->pointIcon, standing != 0);
    }
}

// --- events ---

void MapForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::MINIMAP_DIRTY: {
        // The event carries a controller reference and a bool, in that order. A short list or
        // another type is ignored, as the casts ask for exact types.
        if (args.m_Params.size() < 2) return;
        const auto* controller = std::any_cast<plaf::Ref<LocatableController>>(&args.m_Params[0]);
        const auto* shown = std::any_cast<bool>(&args.m_Params[1]);
        if (!controller || !shown) return;
        LocatableController* loc = controller->Get();
        // When the object is already gone its reference gives null, and the event's UID supplies
        // the guid. Without that the marker of a vanished object could not be found and hidden.
        const ObjGUID guid = loc ? loc->Guid : ObjGUID(args.UID);
        RefreshLocatable(guid, loc, *shown);
        break;
    }
    case MPETypes::SiegeRefreshEntitysData:
        // Creation goes first, so markers made by this very event get their icon state in the same
        // pass.
        GetSetSiegeWarEntitysObj();
        RefreshSiegeWarEntitysLiving();
        break;
    default:
        break;
    }
}

// --- helpers ---

template <class T> T* MapForm::NewMarker(const char* name, plaf::GameObject* container) {
    CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
    plaf::GameObject* go = forms ? forms->GetPrefabByName(name) : nullptr;
    if (!go) return nullptr;
    T* component = go->GetComponent<T>();
    // A prefab without the wanted component is destroyed here, as the caller gets only null and
    // could not release it. Callers must expect null, also when there is no form manager.
    if (!component) {
        DestroyObject(go);
        return nullptr;
    }
    if (container) go->SetParent(container, false);
    return component;
}

void MapForm::SetIcon(plaf::Sprite* sprite, uint32_t iconId) {
    if (!sprite) return;
    // The icon is set before the sizing, which reads the sprite's own dimensions.
    DataManager::GetIconPath(iconId, sprite, true);
    sprite->MakePixelPerfect();
}

void MapForm::Place(plaf::GameObject& marker, const plaf::Vector3& worldPos) {
    // The world height doubles as the depth on the map: a spawn at (10, 3, 20) is converted with
    // depth 3.
    marker.GetTransform().SetLocalPosition(WorldPos2LocPos(worldPos, worldPos.y));
}
