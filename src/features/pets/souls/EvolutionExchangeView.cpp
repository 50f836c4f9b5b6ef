/*
 * Lists the evolution-stone exchanges of an NPC and carries out the one the player confirms.
 * `SetupArg` must run before `OnOpen`, because the title and the records built by
 * `ResetExchangeGrid` use the NPC it stores. Each record pairs the NPC's id with a shop row, and a
 * cell draws its texts from that record. A click on a cell checks the hero's storage, asks for
 * confirmation and then sends the NPC id and row id.
 */
#include "features/pets/souls/EvolutionExchangeView.h"

#include <algorithm>
#include <any>
#include <span>
#include <string>
#include <vector>

#include "app/StringBuilderManager.h"
#include "app/TextHooks.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ItemSourceRows.h"
#include "data/rows/PetRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/pets/souls/SoulRequests.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/MessageManager.h"
#include "ui/UIItemGrid.h"
#include "ui/text/ColorTools.h"
#include "world/Creature.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kTextExchangeCheck = 15104, kTextNeedCount = 15105, kTextExchanged = 15106, kTextNotEnough = 15107;
constexpr uint32_t kTextCancel = 800, kTextConfirm = 802;

// A `std::any` matches only the exact type stored in it, so const and non-const pointers are tried
// separately.
const Creature* NpcArg(const std::any& value) {
    if (const auto* creature = CodeShare::ArgAs<const Creature*>(value)) return *creature;
    if (const auto* creature = CodeShare::ArgAs<Creature*>(value)) return *creature;
    return nullptr;
}

// The window works with the first entry of a list; further entries are neither shown nor checked.
// The pointer refers into the caller's list and must not outlive it.
const FItemInfo* First(std::span<const FItemInfo> list) { return list.empty() ? nullptr : &list.front(); }

} // namespace

void EvolutionExchangeView::SetupArg(const CodeShare::FormParamterPtr& p) {
    Form::SetupArg(p);
    // Opened without parameters, the window drops any earlier NPC, and its records then carry a
    // default `ObjGUID`.
    m_npc = p ? NpcArg(p->mArg0) : nullptr;
}

void EvolutionExchangeView::OnOpen() {
    Form::OnOpen();
    if (plaf::Label* title = m_lblTitle.Get()) title->SetText(DataManager::GetCreatureNameByNameFlag(m_npc, true));
    ResetExchangeGrid();
}

void EvolutionExchangeView::ResetExchangeGrid() {
    CodeShare::UIItemGrid* grid = m_exchangeGrid.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    const ObjGUID npc = m_npc ? m_npc->Guid() : ObjGUID();
    // Each record keeps a pointer to its table row, not a copy, so the table must stay loaded
    // while cells use the records. The sort below gives the cells a fixed order that does not
    // depend on the order of the hash table.
    for (const auto& [id, row] : DBMgr::Instance().tblEvolutionStoneShop->GetHashTable())
        list.push_back(std::make_shared<EvlutionStoneExchangeData>(npc, &row));
    // Compared, not subtracted: ids above 2^31 would overflow a difference.
    std::stable_sort(list.begin(), list.end(), [](const CodeShare::UIItemDataPtr& a, const CodeShare::UIItemDataPtr& b) {
        // The casts are unchecked: the list must hold nothing but exchange records, each with a
        // row.
        return static_cast<const EvlutionStoneExchangeData&>(*a).m_cfg->ID < static_cast<const EvlutionStoneExchangeData&>(*b).m_cfg->ID;
    });
    grid->DataProvider(&list);
}

void EvolutionExchangeView::OnClickClose() { SafeClose(); }

bool EvolutionExchangeView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}

void EvlutionStoneExchangeSlot::OnReset() {
    UIItemSlot::OnReset();
    std::shared_ptr<EvlutionStoneExchangeData> data = GetItemData<EvlutionStoneExchangeData>();
    if (!data || !data->m_cfg) return;
    // Both texts start empty, so a row that lacks one side blanks that label instead of keeping
    // the text of the cell's previous record.
    std::string need, get;
    if (const FItemInfo* item = First(data->m_cfg->needItem)) {
        const std::string text = StringBuilderManager::FormatArgsOrKeep(
            TextHooks::ClientText(kTextNeedCount), {FormatArg(DataManager::GetItemName(item->id)), FormatArg(item->num)},
            "exchange need text");
        need = ColorTools::GetStringWithColorByColorType(text, CommonColorType::Text_Orange);
    }
    if (const FItemInfo* item = First(data->m_cfg->getItem)) get = Item::GetItemNameByColor(item->id);
    if (plaf::Label* label = m_needItem.Get()) label->SetText(need);
    if (plaf::Label* label = m_getItem.Get()) label->SetText(get);
}

void EvlutionStoneExchangeSlot::OnClickExchange() {
    std::shared_ptr<EvlutionStoneExchangeData> data = GetItemData<EvlutionStoneExchangeData>();
    if (!data || !data->m_cfg) return;
    const FItemInfo* need = First(data->m_cfg->needItem);
    // The hero's storage may be missing; that is refused with the same prompt as too few items.
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    // A row without a needed item offers nothing to give: refused like a short one.
    if (!need || !storage || !storage->IsItemEnough(need->id, need->num, 0)) {
        GrowthFlow::Prompt(kTextNotEnough);
        return;
    }
    // The question repeats the received item's text from the cell's label, so it depends on
    // `OnReset` having drawn this record.
    const std::string received = m_getItem ? m_getItem->Text() : std::string();
    const std::string ask =
        StringBuilderManager::FormatArgsOrKeep(TextHooks::ClientText(kTextExchangeCheck), {FormatArg(received)}, "exchange check text");
    // Both ids are copied before the box opens. The confirm handler therefore needs neither the
    // cell nor its record, which may have changed by the time the player answers.
    const ObjGUID npc = data->m_npcGUID;
    const uint32_t id = data->m_cfg->ID;
    MessageManager::Instance().PopMsgBox(
        ask, TextHooks::ClientText(kTextConfirm),
        [npc, id](MessageBox*) {
            // Nothing is sent before the player confirms, and the "exchanged" prompt waits for the
            // request's callback.
            SoulRequests::SendExchangeEvolutionStone(npc, id, [](NetBuffer&, bool) { GrowthFlow::Prompt(kTextExchanged); });
        },
        TextHooks::ClientText(kTextCancel), nullptr, nullptr, nullptr, true, true);
}

bool EvlutionStoneExchangeSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickExchange") {
        OnClickExchange();
        return true;
    }
    // Other messages go to the base cell, which would lose its own clicks otherwise.
    return UIItemSlot::ReceiveUiMessage(message, sender);
}
