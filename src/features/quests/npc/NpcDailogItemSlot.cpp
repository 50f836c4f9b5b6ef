/*
 * Draws one NPC service in a list cell, choosing the caption and the status sprite by the
 * service's flag. OnReset takes the cell's record and asks FlagCaption for two separate answers:
 * whether the flag is listed, and which text it has, if any. Quest entries bypass FlagCaption, so
 * they count as unlisted.
 */
#include "features/quests/npc/NpcDailogItemSlot.h"

#include <optional>
#include <string>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/QuestRows.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"

namespace {

constexpr uint32_t kNormalFuncText = 6053;

// The name label's text for a flag, or none to keep it; `shown` tells whether the flag is
// listed (and so shows the status sprite).
std::optional<std::string> FlagCaption(const UINpcDailogItemData& data, bool& shown) {
    using P = NpcPrototype;
    // Only the default case clears this, so a listed flag shows the sprite even when it returns no
    // caption.
    shown = true;
    switch (data.flags) {
    case P::UNIT_NPC_FLAG_VENDER: return DataManager::GetCommonName(30);  // eVender
    case P::UNIT_NPC_FLAG_NORMAL_FUNC:
        // Only an NPC row with extValue 1 gets this text; otherwise the label keeps the text it
        // already has.
        if (data.npcPro && data.npcPro->extValue == 1) return DataManager::GetText4UI(kNormalFuncText);
        return std::nullopt;
    case P::UNIT_NPC_FLAG_REWARD: return DataManager::GetTextById(400000849);
    case P::UNIT_NPC_FLAG_CREATE_TEAM: return DataManager::GetTextById(16061);
    case P::UNIT_NPC_FLAG_GANG_CREATE: return DataManager::GetCommonName(14);  // eGangCreate
    case P::UNIT_NPC_FLAG_GANG_SECRETWAR: return DataManager::GetTextById(24193);
    case P::UNIT_NPC_FLAG_GANG_VENDOR: return std::nullopt;
    case P::UNIT_NPC_FLAG_DYE: return DataManager::GetCommonName(18);               // eDye
    case P::UNIT_NPC_FLAG_CHALLENGE_INSTANCE: return DataManager::GetCommonName(32);  // eMapDoor
    case P::UNIT_NPC_FLAG_ARENA_VENDOR:  // eHonor, then eShop
        return DataManager::GetCommonName(2) + DataManager::GetCommonName(31);
    case P::UNIT_NPC_FLAG_GANG_SACRIFICE: return DataManager::GetCommonName(17);  // eGangSacfifice
    case P::UNIT_NPC_FLAG_BIAOJU_QUESTER:
    case P::UNIT_NPC_FLAG_BIAOJU_RECIVER: return DataManager::GetTextById(80010);
    case P::UNIT_NPC_FLAG_COUNTRY_SHOP: return DataManager::GetTextById(400000916);
    case P::UINT_NPC_FLAG_GOTO_STORE: return DataManager::GetCommonName(31);  // eShop
    default: shown = false; return std::nullopt;
    }
}

} // namespace

void NpcDailogItemSlot::OnReset() {
    UIItemSlot::OnReset();
    // Hidden before the check for a record, so a cell without data shows no quest icon either.
    if (plaf::GameObject* icon = m_questIconObject.Get()) icon->SetActive(false);
    m_npcDailogItemData = GetItemData<UINpcDailogItemData>();
    // A cell without a record stops here, with its label and status sprite left as they were.
    if (!m_npcDailogItemData) return;
    const UINpcDailogItemData& data = *m_npcDailogItemData;
    bool shown = false;
    std::optional<std::string> caption;
    if (data.flags == NpcPrototype::UNIT_NPC_FLAG_QUEST) {
        // The quest's own row decides nothing drawn here; the icon stays hidden.
        (void)DBMgr::Instance().tblQuestPrototype->GetEntry(data.questItemData.questId);
    } else {
        caption = FlagCaption(data, shown);
    }
    plaf::Label* label = m_lblName.Get();
    if (label && caption) label->SetText(*caption);
    if (plaf::Sprite* status = m_sprStatus.Get()) status->GetGameObject()->SetActive(shown);
    // Without the status sprite the label moves to its parent's origin. This covers quest entries
    // too, because `shown` is still false for them.
    if (!shown && label) label->GetGameObject()->GetTransform().SetLocalPosition(plaf::Vector3{0, 0, 0});
}
