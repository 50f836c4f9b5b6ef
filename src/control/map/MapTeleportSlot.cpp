/*
 * Fills one cell of a teleport list from its MapTeleportItemData record and answers the cell's two
 * inputs. OnReset looks up the transmit row, turns the texts red when the hero's level is too low,
 * and shows either the teleport button or the unmet equipment text. A toggle change goes out
 * through the record's callback, so the owning view changes the favourites and the slot keeps no
 * favourite state of its own. A click on the button checks the level again before the request is
 * sent.
 */
#include "control/map/MapTeleportSlot.h"

#include <optional>
#include <string>

#include "app/GameTools.h"
#include "app/StringBuilderManager.h"
#include "control/GameState.h"
#include "control/map/MapTeleportView.h"
#include "control/map/MapTransmitData.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/MapRows.h"
#include "data/rows/SpawnRows.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "world/Hero.h"
#include "world/WorldItem.h"

namespace {

using plaf::SetText;

// A colour code placed in front of the text, so one string carries both the colour and the value.
constexpr const char* kRed = "[FF0000]";

// The toggle's input: the buttons on its object.
void EnableInput(plaf::Toggle* toggle, bool enabled) {
    // The toggle may be gone by the time the delayed call in OnToggleChanged runs.
    if (!toggle) return;
    for (plaf::Button* b : toggle->GetGameObject()->GetComponents<plaf::Button>()) b->isEnabled = enabled;
}

std::optional<uint32_t> HeroLevelRequirement(const MapTransmit& row) {
    return TeleportLevelFor(row, static_cast<uint32_t>(Hero::Instance().Career()));
}

// The result is null when the table has no such row; both callers return early on that.
const MapTransmit* RowOf(const MapTeleportItemData& record) {
    return DBMgr::Instance().tblMapTransmit->GetEntry(record.m_teleportID);
}

} // namespace

void MapTeleportSlot::Awake() {
    UIItemSlot::Awake();
    if (plaf::Toggle* toggle = m_favoriteToggle.Get()) {
        // The handler holds a Ref instead of the bare pointer, so a change that arrives after the
        // slot is destroyed does nothing.
        plaf::Ref<MapTeleportSlot> self = this;
        toggle->onChange.push_back([self](bool value) {
            if (MapTeleportSlot* slot = self.Get()) slot->OnToggleChanged(value);
        });
    }
}

void MapTeleportSlot::OnDestroyed() {
    // This empties the toggle's whole handler list, not just the entry that Awake added.
    if (plaf::Toggle* toggle = m_favoriteToggle.Get()) toggle->onChange.clear();
    UIItemSlot::OnDestroyed();
}

void MapTeleportSlot::OnToggleChanged(bool value) {
    auto record = GetItemData<MapTeleportItemData>();
    if (!record) return;
    plaf::Toggle* toggle = m_favoriteToggle.Get();
    // Input is switched off before the callback runs and comes back after kToggleRest, so quick
    // repeated taps cannot each cause a list rebuild and a save.
    EnableInput(toggle, false);
    plaf::Ref<plaf::Toggle> ref = toggle;
    GameTools::DelayToInvokeDo([ref] { EnableInput(ref.Get(), true); }, kToggleRest);
    if (record->m_onFavoriteChanged) record->m_onFavoriteChanged(record->m_teleportID, value);
}

void MapTeleportSlot::OnReset() {
    UIItemSlot::OnReset();
    auto record = GetItemData<MapTeleportItemData>();
    const MapTransmit* row = record ? RowOf(*record) : nullptr;
    if (!row) return;
    // A destination that does not list the hero's career asks no level: the label is blank.
    const std::optional<uint32_t> level = HeroLevelRequirement(*row);
    // A missing level never counts as too low. With a requirement of 50, a hero of level 49 gets
    // red texts and one of level 50 does not.
    const bool tooLow = level && Hero::Instance().Level() < static_cast<int32_t>(*level);
    const std::string red = tooLow ? kRed : "";
    SetText(m_levelLimit, level ? red + std::to_string(*level) : std::string());
    SetText(m_mapName, red + DataManager::GetMapNameDesc(row->Id));
    SetText(m_moneyReq, red + std::to_string(row->monyeNum));
    if (plaf::Toggle* toggle = m_favoriteToggle.Get()) toggle->SetValue(record->m_isFavorite);
    const bool met = EquipmentMet(*row);
    // Exactly one of the two is shown: EquipmentMet has already written the requirement text when
    // it returned false.
    plaf::SetActive(m_teleportBtn, met);
    plaf::SetActive(m_equipmentReq, !met);
}

bool MapTeleportSlot::EquipmentMet(const MapTransmit& row) {
    // The key joins map id and map type: map 12 of type 3 is looked up as 12003. The ull suffix
    // makes the product 64 bits wide, so a large map id does not wrap.
    const MapEnterLimit* limit = DBMgr::Instance().tblMapEnterLimit->GetEntry(row.toMapId * 1000ull + row.toMapType);
    // A destination without a limit row asks for no equipment.
    if (!limit) return true;
    bool met = true;
    const Hero& hero = Hero::Instance();
    const auto& pairs = limit->itemAttachLimit;
    // The list is flat, with an attach type followed by an item type. An odd value at the end has
    // no partner and is ignored, and an empty list is met.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const uint32_t attachType = pairs[i], itemType = pairs[i + 1];
        const WorldItem* worn = hero.GetEquipment(attachType);
        // An item type of 0 names no particular item: anything worn at that attach type satisfies
        // the pair, and only an empty place fails it, in the check below.
        if (itemType != 0 && (!worn || worn->GetItemTypeID() != itemType)) {
            SetText(m_equipmentReq, DataManager::GetText4UI(kEquipmentText, {FormatArg(DataManager::GetItemName(itemType))}));
            met = false;
        }
        if (!worn) {
            SetText(m_equipmentReq, DataManager::GetText4UI(kEquipmentText, {FormatArg(DataManager::GetItemAttachTypeName(attachType))}));
            met = false;
        }
    }
    return met;
}

void MapTeleportSlot::OnClickTeleport() {
    auto record = GetItemData<MapTeleportItemData>();
    const MapTransmit* row = record ? RowOf(*record) : nullptr;
    if (!row) return;
    const std::optional<uint32_t> level = HeroLevelRequirement(*row);
    // The level is tested again here because a low level only colours the texts in OnReset; the
    // button stays clickable.
    if (level && Hero::Instance().Level() < static_cast<int32_t>(*level)) {
        PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kLevelTooLowText), true);
        return;
    }
    if (GameSession* session = GameSession::Instance()) session->SendTeleportDestination(record->m_teleportID, false);
    GameState::Instance().StopAutoCombatState();
    const MapInfo* current = GameState::Instance().MapInfo;
    // The window is closed here only when the destination lies on the map the hero is already on;
    // for another map this method leaves it open.
    if (MapTeleportView* view = m_map.Get(); view && current && row->toMapId == current->Id)
        CodeShare::Form::SafeClose(view, true);
}

bool MapTeleportSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickTeleport") {
        OnClickTeleport();
        return true;
    }
    // Messages other than the teleport click belong to the base slot, whose answer is passed on.
    return UIItemSlot::ReceiveUiMessage(message, sender);
}
