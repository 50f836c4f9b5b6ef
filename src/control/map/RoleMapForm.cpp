/*
 * Runs the full map window: a picture that can be scrolled while the markers move over it, in
 * contrast to the mini map's sliding picture. SetupArg chooses the map, OnOpen applies the filters
 * and loads the picture, and FillNpcList builds the NPC list and leaves the touch area to the next
 * frame. OnFrame then moves the hero and member markers, draws the route and, on phantom temple
 * maps, asks the server for the players once a second. A tap on the picture or a list entry
 * becomes a walk order for the hero. Both ways out go through CloseAndClean, which removes markers
 * that the next opening builds again.
 */
#include "control/map/RoleMapForm.h"

#include <algorithm>
#include <any>

#include "app/GameTools.h"
#include "app/InstGUID.h"
#include "app/MPEventArgs.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/NPCData.h"
#include "control/map/MapPoints.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/MapRows.h"
#include "data/rows/SpawnRows.h"
#include "features/guild/Team.h"
#include "net/GameSession.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/TextureData.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "resources/web/UIItemTexture.h"
#include "ui/FormManager.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kTableMapType = 1;
constexpr uint32_t kAnyLine = 0xFFFFFFFFu;
constexpr const char* kWorldMapForm = "WorldMapForm";
constexpr size_t kFlagChild = 3;  // a phantom-temple marker's flag comes after its three parts

// Tests the map the hero is on and not m_mapInfo, which can be another map.
bool IsPhantomTempleMap() {
    const MapInfo* current = GameState::Instance().MapInfo;
    return current && current->type == RoleMapForm::kPhantomTempleMapType;
}

void SetSprite(plaf::Sprite* sprite, const char* name) {
    if (!sprite) return;
    sprite->spriteName = name;
    // spriteName is set directly as a field, so the sprite has to be told to redraw.
    sprite->MarkAsChanged();
}

} // namespace

void RoleMapForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    MapForm::SetupArg(p);
    if (!p || !p->mArg0.has_value()) return;  // keeps the map and chests it showed last
    m_mapInfo = MapRowOf(p->mArg0);
    // mArg1 holds a chest table only when the mini map opened this window on a chest map.
    // Otherwise the cast gives null and the table of an earlier map is let go.
    const auto* chests = std::any_cast<std::shared_ptr<BoxTable>>(&p->mArg1);
    boxPos = chests ? *chests : nullptr;
}

void RoleMapForm::Awake() {
    MapForm::Awake();
    // The indices 0, 1 and 2 stand for NPCs, monsters and elite monsters, the same ones the
    // OnClickCheck methods pass to ToggleFilter.
    for (size_t i = 0; i < 3; ++i) ShowFilterLook(i, true);
    if (CodeShare::UIItemGrid* grid = npcGrid.Get()) {
        // The grid's handler may outlive the form, so it holds a Ref and checks it on each
        // selection.
        plaf::Ref<RoleMapForm> self = this;
        grid->_OnSelect = [self](CodeShare::UIItemSlot* slot) {
            if (RoleMapForm* form = self.Get()) form->OnClickNPC(slot);
        };
    }
}

void RoleMapForm::OnOpen() {
    MapForm::OnOpen();
    // Opened from the world map before any opening from the mini map: the current map.
    if (!m_mapInfo) m_mapInfo = GameState::Instance().MapInfo;
    CheckMapSetting();
    LoadMapTexture();
    SetCurrMapInfo();
    if (boxPos)
        for (const auto& [id, pos] : *boxPos) CreateBoxObject(pos);
}

void RoleMapForm::OnReset() {
    MapForm::OnReset();
    GetmemberPosData();
}

// The filters hide whole containers and not single markers. The markers are built whatever the
// flags say, so switching a filter on later needs no reload.
void RoleMapForm::CheckMapSetting() {
    plaf::SetActive(npcObj, showNpc);
    plaf::SetActive(creatureObj, showMonster);
    plaf::SetActive(eliteMonsterObj, showEliteMonster);
}

void RoleMapForm::LoadMapTexture() {
    MapForm::LoadMapTexture();
    // memberPos is the template for the member markers and must not show up itself.
    plaf::SetActive(memberPos, false);
}

void RoleMapForm::SetCurrMapInfo() {
    const bool temple = IsPhantomTempleMap();
    plaf::SetActive(phantomTemplePanel, temple);
    // The arrow or hero mark is the sprite on the marker's first child; a marker without children
    // is left alone.
    if (plaf::GameObject* marker = playerPos.Get(); marker && marker->ChildCount() > 0)
        SetSprite(marker->Child(0)->GetComponent<plaf::Sprite>(), temple ? "my_hero_mark" : "icon_arrow");
    plaf::SetActive(specialObj, temple);
}

void RoleMapForm::OnMapTextureLoaded(plaf::UITextureData& tex) {
    if (tex.height < kMinPictureHeight) {
        // The ratio is tied to the height before the height changes, so the width grows along with
        // it and the picture is not stretched.
        tex.SetKeepAspectRatio(plaf::UITextureData::AspectRatioSource::BasedOnHeight);
        tex.SetHeight(kMinPictureHeight);
    }
    plaf::ScrollView* view = scrollView.Get();
    if (!view) return;
    // The scroll position and clip offset left by the previous picture are dropped before the new
    // size is compared with the window.
    view->ResetPosition();
    plaf::Panel* panel = view->GetPanel();
    if (panel) panel->clipOffset = {0, 0};
    // z and w of the clip region are its width and height. Without a panel the size is zero, so a
    // picture of any real size counts as larger in both directions.
    const plaf::Vector2 clip = panel ? plaf::Vector2{panel->baseClipRegion.z, panel->baseClipRegion.w} : plaf::Vector2{};
    const bool wider = static_cast<float>(tex.width) > clip.x;
    const bool taller = static_cast<float>(tex.height) > clip.y;
    // Scrolling is allowed only along the sides that stick out. With a clip of 900 x 600, a 1200 x
    // 600 picture scrolls horizontally, and an 800 x 600 one does not scroll at all.
    view->SetEnabled(wider || taller);
    if (wider && taller) view->movement = plaf::ScrollView::Movement::Unrestricted;
    else if (wider) view->movement = plaf::ScrollView::Movement::Horizontal;
    else if (taller) view->movement = plaf::ScrollView::Movement::Vertical;
}

void RoleMapForm::FillNpcList() {
    SetNPCDataInMap();
    // The touch area follows the picture's new size one frame later. (The picture is not
    // switched off and on to refresh it: that would load it again at its own size.)
    mColliderPending = true;
}

void RoleMapForm::CentreCollider() {
    // Cleared before the checks, so a missing picture is not tried again on every frame.
    mColliderPending = false;
    const plaf::UITextureData* tex = _texture.Get();
    UIItemTexture* picture = mapTexture.Get();
    if (!tex || !picture) return;
    if (auto* box = picture->GetGameObject()->GetComponent<plaf::BoxCollider>()) {
        // The box is centred on the picture's origin and takes its full size in UI units; the
        // depth of 0 keeps it flat.
        box->center = {0, 0, 0};
        box->size = {static_cast<float>(tex->width), static_cast<float>(tex->height), 0};
    }
}

// Rebuilds the list from the spawns of the loaded map. It is filled only when the hero's current
// map is of kTableMapType; on other maps the grid is bound to an empty list.
void RoleMapForm::SetNPCDataInMap() {
    const MapInfo* current = GameState::Instance().MapInfo;
    dataList.clear();
    sObjPos.clear();
    if (current && current->type == kTableMapType) {
        DBMgr& db = DBMgr::Instance();
        std::vector<const CharPrototype*> kinds;
        for (const CreatureSpawn* row : mStaticCreatureList) {
            const CharPrototype* proto = db.tblCharPrototype->GetEntry(row->entry);
            // Creatures are listed by kind: three spawns that share one prototype give a single
            // entry. A spawn whose prototype is missing is left out.
            if (!proto || std::find(kinds.begin(), kinds.end(), proto) != kinds.end()) continue;
            kinds.push_back(proto);
            dataList.push_back(std::make_shared<NPCData>(proto));
        }
        for (const StaticObjectSpawn* row : mStaticObjectList) {
            const SObjPrototype* proto = db.tblSObjPrototype->GetEntry(row->entry);
            if (!proto) continue;
            dataList.push_back(std::make_shared<NPCData>(proto));
            // The NPCData record carries just the prototype, so OnClickNPC needs this table to get
            // back to a spawn.
            sObjPos[proto] = row->spawnId;
        }
    }
    // On a map without the list the entries of an earlier map go.
    if (CodeShare::UIItemGrid* grid = npcGrid.Get()) {
        // The grid receives the address of the member list, so dataList has to live as long as the
        // grid uses it, and it is bound again after each refill.
        grid->DataProvider(&dataList);
        grid->ResetScrollViewPosition();
        grid->Reposition();
    }
}

void RoleMapForm::OnClickNPC(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    auto entry = slot->GetItemData<NPCData>();
    HeroController* controller = HeroController::Local();
    if (!entry || !controller) return;
    if (entry->data) {
        // A creature is sought by its type, which fits a list that has one entry for each kind.
        controller->RunMoveToCreature(entry->data->charTypeId);
    } else if (entry->_data) {
        auto it = sObjPos.find(entry->_data);
        // 0 stands for "no spawn known" and gives no walk order.
        const uint32_t spawnId = it == sObjPos.end() ? 0 : it->second;
        if (spawnId != 0) controller->RunMoveToStaticObjectSpawn(spawnId);
    }
}

void RoleMapForm::OnFrame() {
    MapForm::OnFrame();
    // Runs at most once for each FillNpcList, on the first frame after it.
    if (mColliderPending) CentreCollider();
    RefreshPlayerPos();
    AutoFindWay();
    RefreshCurrMapSpecialObj();
}

plaf::GameObject* RoleMapForm::MemberMarkerParent() const {
    // New member markers go beside the template, so they share its coordinate space.
    plaf::GameObject* tmpl = memberPos.Get();
    return tmpl ? tmpl->Parent() : nullptr;
}

void RoleMapForm::RefreshPlayerPos() {
    UIItemTexture* picture = mapTexture.Get();
    HeroController* controller = HeroController::Local();
    if (!_texture.Get() || !picture || !controller) return;
    const plaf::Quaternion rot = picture->GetGameObject()->GetTransform().LocalRotation();
    if (plaf::GameObject* marker = playerPos.Get()) {
        // The marker itself moves over the picture here. Its position is turned by the picture's
        // rotation because the marker does not take that rotation from a parent.
        marker->GetTransform().SetLocalPosition(plaf::Rotate(rot, WorldPos2LocPos(controller->PositionReal(), 0)));
        if (plaf::GameObject* mesh = controller->m_MeshObject.Get())
            marker->GetTransform().SetLocalEulerAngles({0, 0, -mesh->GetTransform().LocalEulerAngles().y});
    }
    for (size_t k = 0; k < memberPosT.size(); ++k) {
        // The loop runs over the markers and not over the members, so markers left over from a
        // larger team get a null member.
        std::shared_ptr<wupa_TeamMemberData> member = k < members.size() ? CurrentMember(*members[k]) : nullptr;
        if (!ShowMemberMarker(k, member.get())) continue;
        memberPosT[k]->GetTransform().SetLocalPosition(plaf::Rotate(rot, WorldPos2LocPos(member->lastPos, 0)));
    }
}

// --- the phantom temple ---

void RoleMapForm::RefreshCurrMapSpecialObj() {
    // Called every frame, but lets one call through per second: at 10.0 the next pass is due at
    // 11.0. The time is set before the map is tested, so other maps pay for that test just once a
    // second as well.
    const float now = static_cast<float>(plaf::Time::Now());
    if (now < nextTime) return;
    nextTime = now + 1.0f;
    GameSession* session = GameSession::Instance();
    if (!session || !IsPhantomTempleMap()) return;
    // The window may be destroyed while the query is under way; the reply is then dropped.
    plaf::Ref<RoleMapForm> self = this;
    session->SendPhantompTempleQueryMemberDetail([self](const PhantomTempleMemberDetailReply& reply, bool) {
        if (RoleMapForm* form = self.Get()) form->OnPhantomTempleReply(reply);
    });
}

void RoleMapForm::OnPhantomTempleReply(const PhantomTempleMemberDetailReply& reply) {
    // Each reply is a complete list, so a player missing from it disappears from the table and, in
    // the refresh below, from the map.
    phantomTemplePlayerDic.clear();
    for (const auto& record : reply.players) {
        RoleMapPlayerData player;
        player.objGUID = record.objGUID;
        player.playerName = record.playerName;
        // World x and z are packed into a two-part vector; RefreshPhantompTemplePlayer unpacks y
        // as z again.
        player.playerPos = {record.x, record.z};
        player.playerTeamSide = record.playerTeamSide;
        // The first test keeps a reply that names no marked player from matching a record whose
        // guid is also the default one.
        player.playerMark = reply.markedPlayer != ObjGUID() && record.objGUID == reply.markedPlayer ? 1 : 0;
        phantomTemplePlayerDic[player.objGUID] = player;  // a repeated guid keeps its last record
    }
    RefreshPhantompTemplePlayer();
}

// Finds or makes the marker of one player. Its object name is the guid in decimal, so the same
// player gets the same marker from reply to reply. The caller must have checked that specialObj is
// set.
plaf::GameObject* RoleMapForm::PhantomTempleMarker(ObjGUID guid, bool& failed) {
    plaf::GameObject* container = specialObj.Get();
    const std::string name = std::to_string(guid.value);
    if (plaf::GameObject* marker = container->FindChild(name)) {
        marker->SetActive(true);
        // The player may have lost the mark since the last reply, so the flag is hidden on reuse;
        // MarkPhantomTempleLeader shows it again if needed.
        if (marker->ChildCount() > kFlagChild) marker->Child(kFlagChild)->SetActive(false);
        return marker;
    }
    CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
    plaf::GameObject* made = forms ? forms->GetPrefabByName("MapPoint") : nullptr;
    // A prefab without a MapPoint is of no use to the caller, which reads that component; it is
    // destroyed below and reported as a failure.
    if (made && made->GetComponent<MapPoint>()) {
        made->SetParent(container, false);
        made->SetName(name);
        return made;
    }
    if (made) plaf::GameObject::Destroy(made);
    failed = true;
    return nullptr;
}

void RoleMapForm::RefreshPhantompTemplePlayer() {
    plaf::GameObject* container = specialObj.Get();
    if (!container) return;
    // All markers are hidden first, and those of players in the table are switched on again one by
    // one. The others stay as hidden objects, ready for reuse.
    for (size_t i = 0; i < container->ChildCount(); ++i) container->Child(i)->SetActive(false);
    const ObjGUID hero = Hero::Instance().Guid();
    for (const auto& [guid, player] : phantomTemplePlayerDic) {
        // The hero already has the playerPos marker.
        if (guid == hero) continue;
        bool failed = false;
        plaf::GameObject* marker = PhantomTempleMarker(guid, failed);
        // One failed marker ends the whole refresh, so the remaining players stay hidden until a
        // later reply.
        if (failed || !marker) return;
        auto* point = marker->GetComponent<MapPoint>();
        marker->GetTransform().SetLocalPosition(WorldPos2LocPos({player.playerPos.x, 0, player.playerPos.y}, 0));
        point->HideName();
        plaf::Sprite* icon = point->pointIcon.Get();
        // The mark takes precedence over the team side, so a marked player does not get a team
        // colour.
        if (player.playerMark == 1) {
            SetSprite(icon, "transport_mark");
            MarkPhantomTempleLeader(*marker, *point, player);
        } else if (player.playerTeamSide == 0) {
            SetSprite(icon, "team_member_red");
        } else if (player.playerTeamSide == 1) {
            SetSprite(icon, "team_member_blue");
        }
        // The size is fitted after the sprite name is set, because the sprites may differ in size.
        if (icon) icon->MakePixelPerfect();
    }
}

void RoleMapForm::MarkPhantomTempleLeader(plaf::GameObject& marker, const MapPoint& point, const RoleMapPlayerData& player) {
    // The flag is appended after the template's three children and so has index 3. If it is there
    // already, from an earlier reply, showing it is enough.
    if (marker.ChildCount() > kFlagChild) {
        marker.Child(kFlagChild)->SetActive(true);
        return;
    }
    CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
    plaf::GameObject* flag = forms ? forms->GetPrefabByName("MapPoint") : nullptr;
    if (!flag) return;
    auto* flagPoint = flag->GetComponent<MapPoint>();
    // The flag is built from the same prefab as the markers; an instance without the component is
    // destroyed, not left without a parent.
    if (!flagPoint) {
        plaf::GameObject::Destroy(flag);
        return;
    }
    flag->SetParent(&marker, false);
    flag->SetName("flag");
    flag->GetTransform().SetLocalPosition(kFlagOffset);
    flagPoint->HideName();
    if (plaf::Sprite* icon = flagPoint->pointIcon.Get()) {
        // One depth step above the marker's own icon draws the flag over it.
        if (const plaf::Sprite* base = point.pointIcon.Get()) icon->depth = base->depth + 1;
        const bool friendly = player.playerTeamSide == static_cast<int32_t>(Hero::Instance().GetTeamSide());
        SetSprite(icon, friendly ? "flag_friendly" : "flag_enemy");
        icon->MakePixelPerfect();
    }
}

// --- buttons ---

void RoleMapForm::OnClickAutoFindWay() {
    UIItemTexture* picture = mapTexture.Get();
    HeroController* controller = HeroController::Local();
    if (!picture || !controller || !m_mapInfo || !_texture.Get()) return;
    // The touch position is converted into the picture's own space, which takes out scrolling and
    // rotation, and from there back to a world position.
    const plaf::Vector3 local =
        picture->GetGameObject()->GetTransform().InverseTransformPoint(plaf::UiCamera::LastTouchPosition());
    const plaf::Vector3 target = LocPos2WorldPos(local);
    // The target instance is that of the displayed map, so a tap can also send the hero to a map
    // other than the current one.
    const InstGUID instance = InstGUID::MakeInstGuid(m_mapInfo->type, m_mapInfo->Id, kAnyLine);
    // Auto combat ends before the walk order is given, so the two do not both steer the hero.
    GameState::Instance().StopAutoCombat();
    controller->RunMoveToPosition(instance, target, 0, nullptr);
}

// Each filter has two looks, and exactly one is shown. The bounds checks allow a template that
// fills fewer entries in either list.
void RoleMapForm::ShowFilterLook(size_t index, bool on) {
    if (index < selectObjs.size()) plaf::SetActive(selectObjs[index], on);
    if (index < lables.size()) plaf::SetActive(lables[index], !on);
}

// The flag is taken by reference and is the form's own member, so CheckMapSetting applies the same
// choice at the next opening.
void RoleMapForm::ToggleFilter(size_t index, bool& flag, const plaf::Ref<plaf::GameObject>& container) {
    flag = !flag;
    ShowFilterLook(index, flag);
    plaf::SetActive(container, flag);
}

void RoleMapForm::OnClickCheckNpc() { ToggleFilter(0, showNpc, npcObj); }
void RoleMapForm::OnClickCheckMonster() { ToggleFilter(1, showMonster, creatureObj); }
void RoleMapForm::OnClickCheckEliteMonster() { ToggleFilter(2, showEliteMonster, eliteMonsterObj); }

void RoleMapForm::OnClickShowSetting() { plaf::SetActive(btnsObj, true); }
void RoleMapForm::OnClickCloseSetting() { plaf::SetActive(btnsObj, false); }

void RoleMapForm::CleanMapPoint() {
    DestroyChildren(npcObj.Get());
    DestroyChildren(creatureObj.Get());
    DestroyChildren(teleportObj.Get());
    DestroyChildren(boxObj.Get());
    // The world-object markers lived in creatureObj: their entries go with them.
    mapPointDir.clear();
    mapPointBuffer.clear();
}

void RoleMapForm::CloseAndClean() {
    CleanMapPoint();
    CodeShare::Form::SafeClose(CodeShare::FormType::FORM_TYPE_ROLE_MAP, true, false);
    SiegeWarEntitys.clear();
}

void RoleMapForm::OnClickOpenWorldMap() {
    // Cleaned as the close button does, so that the next opening draws the markers once.
    CloseAndClean();
    // The world map is pushed after this window has been cleaned and closed.
    CodeShare::PushMainForm(kWorldMapForm, nullptr);
}

void RoleMapForm::OnClickClose() { CloseAndClean(); }

// --- events and messages ---

void RoleMapForm::OnMPEventHandler(const MPEventArgs& args) {
    // The base class handles the event first; the cases below concern only the member list.
    MapForm::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::TEAM_SELF_LEAVE:
    case MPETypes::TEAM_DISBAND:
        // With the list empty, the next RefreshPlayerPos passes a null member for each marker.
        members.clear();
        break;
    case MPETypes::TEAM_INFO_REFRISH:
        GetmemberPosData();
        break;
    default:
        break;
    }
}

bool RoleMapForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickAutoFindWay") OnClickAutoFindWay();
    else if (message == "OnClickCheckNpc") OnClickCheckNpc();
    else if (message == "OnClickCheckMonster") OnClickCheckMonster();
    else if (message == "OnClickCheckEliteMonster") OnClickCheckEliteMonster();
    else if (message == "OnClickOpenWorldMap") OnClickOpenWorldMap();
    else if (message == "OnClickShowSetting") OnClickShowSetting();
    else if (message == "OnClickCloseSetting") OnClickCloseSetting();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    // True tells the sender's side that the message was taken; an unknown name has returned false
    // above.
    return true;
}
