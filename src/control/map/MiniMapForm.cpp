/*
 * Keeps the small map centred on the hero by moving the picture instead of the player marker. On
 * each frame with a local hero and an active picture, RefreshPlayerPos converts the hero's world
 * position into map units, turns it by the picture's rotation and shifts the picture by the
 * opposite amount; member markers are placed relative to that same point. Scene, team, maze and
 * chest events update the shared state of MapForm, and later frames draw from it. Button messages
 * collapse or expand the map or open the full one, which on chest maps is handed the same chest
 * table.
 */
#include "control/map/MiniMapForm.h"

#include <algorithm>
#include <any>
#include <cstdio>
#include <memory>

#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/map/SafeAreaFit.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/MapRows.h"
#include "data/rows/SystemRows.h"
#include "features/activities/views/MazeManager.h"
#include "features/guild/Team.h"
#include "hud/main/MainWindow.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"
#include "resources/web/UIItemTexture.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kMiniMapFormMazeMapType = 10;
constexpr uint32_t kMiniMapFormChestMapType = 7;
constexpr const char* kRoleMapForm = "RoleMapForm";

// The text shows x and z, the ground plane, with one decimal each; the height y is left out.
// snprintf never writes past the 64 bytes.
std::string PositionText(const plaf::Vector3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f,%.1f", static_cast<double>(p.x), static_cast<double>(p.z));
    return text;
}

} // namespace

void MiniMapForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    MapForm::SetupArg(p);
    // Without a parameter the map set before stays.
    if (p) m_mapInfo = MapRowOf(p->mArg0);
}

void MiniMapForm::Awake() {
    MapForm::Awake();
    FitAnchorsToSafeArea(*GetGameObject());
}

void MiniMapForm::OnOpen() {
    MapForm::OnOpen();
    LoadMapTexture();
    ShowExpanded(true);
}

void MiniMapForm::OnReset() {
    MapForm::OnReset();
    GetmemberPosData();
}

void MiniMapForm::LoadMapTexture() {
    // The old markers go before the base class loads the next picture, so markers of the previous
    // map do not remain on it.
    CleanPoint();
    MapForm::LoadMapTexture();
    // On a maze map the grid also has to be moved to the player's cell, since otherwise only an
    // OnMazePlayerMoved event does that.
    if (m_mapInfo && m_mapInfo->type == kMiniMapFormMazeMapType) RefreshPlayerPosInGrid();
}

void MiniMapForm::CleanPoint() {
    DestroyChildren(npcObj.Get());
    DestroyChildren(creatureObj.Get());
    DestroyChildren(teleportObj.Get());
    SiegeWarEntitys.clear();
    // The world-object markers were children of creatureObj: their entries go with them and
    // the markers are built again once the picture has loaded.
    mapPointDir.clear();
    mapPointBuffer.clear();
}

void MiniMapForm::JudgeBoxPoint() { DestroyChildren(boxObj.Get()); }

void MiniMapForm::OnFrame() {
    MapForm::OnFrame();
    // Before the local hero exists there is neither a position to follow nor a route to draw.
    if (!HeroController::Local()) return;
    if (UIItemTexture* picture = mapTexture.Get(); picture && picture->GetGameObject()->ActiveSelf()) RefreshPlayerPos();
    AutoFindWay();
}

void MiniMapForm::RefreshPlayerPos() {
    plaf::UITextureData* texture = _texture.Get();
    HeroController* controller = HeroController::Local();
    UIItemTexture* picture = mapTexture.Get();
    if (!texture || !controller || !picture) return;
    const plaf::Vector3 hero = controller->PositionReal();
    heroLocPos = WorldPos2LocPos(hero, 0);
    plaf::Transform& pictureTransform = picture->GetGameObject()->GetTransform();
    const plaf::Quaternion rot = pictureTransform.LocalRotation();
    // The picture is rotated about its own origin, so the hero's point has to be turned the same
    // way before it can serve as an offset in the parent's space.
    const plaf::Vector3 turned = plaf::Rotate(rot, heroLocPos);
    texPos = {turned.x, turned.y};
    // A hero at the turned position (120, -40) moves the picture to (-120, 40), which brings the
    // hero's point to the parent's origin, under the fixed marker.
    pictureTransform.SetLocalPosition({-texPos.x, -texPos.y, 0});
    if (plaf::Label* label = playerPosLbl.Get()) label->SetText(PositionText(hero));

    plaf::GameObject* mesh = controller->m_MeshObject.Get();
    if (!mesh) return;
    heroEulerAngles = mesh->GetTransform().LocalEulerAngles();
    // The model turns about the vertical axis and the marker about z in the opposite sense: a
    // heading of 90 becomes a z rotation of -90.
    if (plaf::GameObject* marker = playerPos.Get()) marker->GetTransform().SetLocalEulerAngles({0, 0, -heroEulerAngles.y});

    if (!Hero::Instance().m_Team) {
        // Without a team the markers are hidden here, whatever the members list still holds.
        for (auto& marker : memberPosT)
            if (plaf::GameObject* go = marker.Get()) go->SetActive(false);
        return;
    }
    // Marker k belongs to members[k]. Markers beyond the end of the list get a null member, just
    // like a member who has left.
    for (size_t k = 0; k < memberPosT.size(); ++k) {
        // A member whose record left the party since the last team update is hidden.
        std::shared_ptr<wupa_TeamMemberData> member = k < members.size() ? CurrentMember(*members[k]) : nullptr;
        if (!ShowMemberMarker(k, member.get())) continue;
        const plaf::Vector3 point = plaf::Rotate(rot, WorldPos2LocPos(member->lastPos, 0));
        // These markers sit in MiniMap and not in the sliding picture, so the hero's position is
        // subtracted. With texPos (120, -40), a member at (150, 20) lands at (150 - 120 - 76, 20 +
        // 40 - 58) = (-46, 2).
        memberPosT[k]->GetTransform().SetLocalPosition(
            {point.x - texPos.x + kMemberOffset.x, point.y - texPos.y + kMemberOffset.y, 0});
    }
}

void MiniMapForm::RefreshPlayerPosInGrid() {
    CodeShare::UIItemGrid* grid = m_mapGrid.Get();
    if (!grid) return;
    for (CodeShare::UIItemSlot* slot : grid->getComponentsInChildren(true)) {
        auto cell = slot->GetItemData<MazeData>();
        // Cells without a maze record are passed over. The first cell marked as holding the player
        // decides; if there is none, the grid stays where it is.
        if (!cell || !cell->m_isPlayerIn) continue;
        plaf::Transform& transform = grid->GetGameObject()->GetTransform();
        // The grid moves by the negated cell position, as the picture does for the hero: on an
        // unrotated grid a cell at (200, -100) puts the grid at (-200, 100).
        const plaf::Vector3 offset = slot->GetGameObject()->GetTransform().LocalPosition() * -1.0f;
        transform.SetLocalPosition(plaf::Rotate(transform.Rotation(), offset));
        return;
    }
}

// Locks the mini map in its collapsed state on the maps listed in the global value. A missing map
// row or a missing global value counts as not locked, and an unlocked map is expanded again.
void MiniMapForm::SetNeedCloseMiniMap() {
    const GlobalValue* hidden = DataManager::GetGlobalValue(global_value_Id::NotShowMapId);
    const bool locked = m_mapInfo && hidden &&
                        std::find(hidden->u32Vals.begin(), hidden->u32Vals.end(), m_mapInfo->Id) != hidden->u32Vals.end();
    MainWindow* main = MainWindow::Instance();
    plaf::GameObject* mapButtons = main ? main->m_MapBottomBtns.Get() : nullptr;
    if (mapButtons) mapButtons->GetTransform().SetLocalPosition(locked ? kLockedMapButtons : plaf::Vector3{});
    ShowExpanded(!locked);
    if (mapButtons) mapButtons->SetActive(true);
    // ShowExpanded leaves the open button visible on a locked map, so it is disabled here to keep
    // the map collapsed.
    EnableButtons(!locked);
}

// The open and close buttons take turns: one of them is shown while the other is hidden.
void MiniMapForm::ShowExpanded(bool expanded) {
    plaf::SetActive(MiniMap, expanded);
    plaf::SetActive(MapBg, expanded);
    plaf::SetActive(CloseBtn, expanded);
    plaf::SetActive(OpenBtn, !expanded);
}

void MiniMapForm::EnableButtons(bool enabled) {
    for (const auto* ref : {&CloseBtn, &OpenBtn})
        if (plaf::GameObject* go = ref->Get())
            if (auto* button = go->GetComponent<plaf::Button>()) button->isEnabled = enabled;
}

void MiniMapForm::OnClickOpenMap() {
    const MapInfo* current = GameState::Instance().MapInfo;
    if (!current) return;
    // The id travels inside a std::any, and RoleMapForm::SetupArg turns it back into a map row.
    auto arg = std::make_shared<CodeShare::FormParamter>(std::any(current->Id));
    // The shared pointer is passed, not a copy of the table, so chests added or cleared here are
    // seen by the full map as well.
    if (current->type == kMiniMapFormChestMapType) arg->mArg1 = boxPos;
    CodeShare::PushMainForm(kRoleMapForm, arg);
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::BUFF_HIDE);
}

void MiniMapForm::OnClickOpenMiniMap() {
    // The picture and markers are loaded afresh before the body is shown; collapsing does not
    // unload them.
    LoadMapTexture();
    ShowExpanded(true);
    if (MainWindow* main = MainWindow::Instance()) main->OnCliackCloseMapBtns();
}

void MiniMapForm::OnClickCloseMiniMap() {
    ShowExpanded(false);
    if (MainWindow* main = MainWindow::Instance()) main->OnCliackCloseMapBtns();
}

bool MiniMapForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickOpenMap") OnClickOpenMap();
    else if (message == "OnClickOpenMiniMap") OnClickOpenMiniMap();
    else if (message == "OnClickCloseMiniMap") OnClickCloseMiniMap();
    else return false;
    return true;
}

void MiniMapForm::OnChestList(const MPEventArgs& args) {
    // The parameters come in pairs of id and position. The pointer form of any_cast gives null for
    // another type, so such a pair is skipped, and an id already in the table keeps its first
    // position.
    for (size_t i = 0; i + 1 < args.m_Params.size(); i += 2) {
        const auto* id = std::any_cast<uint32_t>(&args.m_Params[i]);
        const auto* pos = std::any_cast<plaf::Vector3>(&args.m_Params[i + 1]);
        if (id && pos && !boxPos->count(*id)) (*boxPos)[*id] = *pos;
    }
    for (const auto& [id, pos] : *boxPos) CreateBoxObject(pos);
}

void MiniMapForm::OnMPEventHandler(const MPEventArgs& args) {
    // The base class handles the event first, so the cases below work on its updated state.
    MapForm::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::OnMazePlayerEnter:
        MazeManager::Instance().SetMazeMapGrid(m_mapGrid.Get());
        break;
    case MPETypes::OnMazePlayerMoved:
        RefreshPlayerPosInGrid();
        break;
    case MPETypes::TEAM_UPDATE:
    case MPETypes::TEAM_INFO_REFRISH:
        GetmemberPosData();
        break;
    case MPETypes::TEAM_SELF_LEAVE:
    case MPETypes::TEAM_DISBAND:
        // The markers are not touched here; the next RefreshPlayerPos hides them.
        members.clear();
        break;
    case MPETypes::LOAD_SCENE_COMPLETE:
        if (!args.m_Params.empty()) {
            m_mapInfo = MapRowOf(args.m_Params[0]);
            LoadMapTexture();
        }
        break;
    case MPETypes::SOULSPAREBOX:
        OnChestList(args);
        break;
    case MPETypes::SOULSQUARECLEAR:
        // The table is emptied in place and not replaced, because the full map may hold the same
        // pointer.
        boxPos->clear();
        JudgeBoxPoint();
        break;
    case MPETypes::SWITCHSCENE:
        SetNeedCloseMiniMap();
        break;
    default:
        break;
    }
}
