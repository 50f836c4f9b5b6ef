/*
 * Fills a grid with one cell for each row of the transmit table and sends the chosen row's id as a
 * teleport request. Awake hooks the grid's callbacks before OnOpen loads the data; a selection
 * then comes back through OnSelectItem. Cells take their position from their row both when their
 * data is reset and after the grid lays itself out, so the grid's own layout doesn't last.
 */
#include "control/map/WorldMapForm.h"

#include <string>

#include "app/StringBuilderManager.h"
#include "control/GameState.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/MapRows.h"
#include "data/rows/SpawnRows.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {
constexpr const char* kWorldMapFormRoleMapForm = "RoleMapForm";
}

void WorldMapForm::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) {
        // The callbacks hold a Ref and look the form up at each call, so a selection arriving
        // after the form is gone does nothing.
        plaf::Ref<WorldMapForm> self = this;
        grid->_OnSelect = [self](CodeShare::UIItemSlot* slot) {
            if (WorldMapForm* form = self.Get()) form->OnSelectItem(slot);
        };
        // The cells stand where their destinations are, whatever the grid's own layout.
        grid->onReposition = [self] {
            if (WorldMapForm* form = self.Get(); form && form->itemGrid)
                for (CodeShare::UIItemSlot* slot : form->itemGrid->getComponentsInChildren(false))
                    if (auto* cell = dynamic_cast<WorldMapItemSlot*>(slot)) cell->Place();
        };
    }
}

void WorldMapForm::OnOpen() {
    TableForm::OnOpen();
    GetMapData();
}

void WorldMapForm::GetMapData() {
    mapDataList.clear();
    for (const auto& [key, row] : DBMgr::Instance().tblMapTransmit->GetHashTable())
        mapDataList.push_back(std::make_shared<MapTransmitData>(&row));
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->DataProvider(&mapDataList);
}

void WorldMapForm::OnSelectItem(CodeShare::UIItemSlot* slot) {
    auto record = slot ? slot->GetItemData<MapTransmitData>() : nullptr;
    if (!record || !record->BaseData()) return;
    // Remembered before the checks below, so a refused choice also becomes currMapData.
    currMapData = record;
    const MapTransmit& row = *record->BaseData();
    const MapInfo* current = GameState::Instance().MapInfo;
    // The hero's own map is tested first, so it gets its own message even below minLv; with no
    // current map only the level decides.
    if (current && row.toMapId == current->Id) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kCurrentMapText, true);
    } else if (Hero::Instance().Level() >= minLv) {
        // The request carries the row's id, not the destination map's id; without a session
        // nothing is sent and no message appears.
        if (GameSession* session = GameSession::Instance()) session->SendTeleportDestination(row.Id, false);
    } else {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kLevelTooLowText, true);
    }
}

void WorldMapForm::OnClickClose() { SafeClose(CodeShare::FormType::FORM_TYPE_WORLD_MAP, true, false); }

void WorldMapForm::OnClickOpenRoleMap() {
    OnClickClose();
    CodeShare::PushMainForm(kWorldMapFormRoleMapForm, nullptr);
}

bool WorldMapForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickClose") OnClickClose();
    else if (message == "OnClickOpenRoleMap") OnClickOpenRoleMap();
    else return false;
    return true;
}

void WorldMapItemSlot::OnReset() {
    UIItemSlot::OnReset();
    auto record = GetItemData<MapTransmitData>();
    const MapTransmit* row = record ? record->BaseData() : nullptr;
    if (!row) return;
    if (plaf::Label* name = mapName.Get()) name->SetText(DataManager::GetMapName(row->toMapId));
    const Hero& hero = Hero::Instance();
    const auto career = static_cast<uint32_t>(hero.Career());
    plaf::Label* level = mapLv.Get();
    // The row's vocation list must name the hero's career for the label to change at all.
    for (uint32_t vocation : row->vocation) {
        // The level sits at (career - 1); a row without that entry keeps the template's label.
        if (vocation != career || !level || career == 0 || career > row->levelReq.size()) continue;
        // Career 3 reads levelReq[2], so the list needs at least three entries; the check above
        // also keeps career 0 from wrapping the index.
        const uint32_t required = row->levelReq[career - 1];
        level->SetText(DataManager::GetText4UI(kLevelText, {FormatArg(required)}));
        if (hero.Level() < static_cast<int32_t>(required)) {
            level->color = kTooLowColor;
            level->MarkAsChanged();
        } else {
            // A hero who meets the level sees the fee in its place.
            level->SetText("[dfdfdf]" + std::to_string(row->monyeNum) + DataManager::GetText4UI(kFeeText));
        }
    }
    Place();
}

void WorldMapItemSlot::Place() {
    auto record = GetItemData<MapTransmitData>();
    if (const MapTransmit* row = record ? record->BaseData() : nullptr)
        GetGameObject()->GetTransform().SetLocalPosition({row->uiPosX, row->uiPosY, 0});
}
