/*
 * Shows an item that can be used for a reward, with its bag count, its source and how often it has
 * been used against its limit. Binding a record only sends a request for the use count; the
 * widgets are filled when the reply arrives, and an event then tells listeners to refresh the
 * spell points. The exchange click uses one item from the bag, and the item click opens its tip.
 */
#include "combat/skillbook/yurk_AdditionSpellSlot.h"

#include <utility>
#include <vector>

#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ports/ItemPort.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSideRows.h"
#include "net/GameSession.h"
#include "platform/Log.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"

namespace {

using plaf::SetText;

} // namespace

yurk_AdditionSpellData::yurk_AdditionSpellData(uint32_t id, std::string description, std::string from)
    : des(std::move(description)), source(std::move(from)), itemId(id), item(DataManager::GetItemPrototype(id)) {}

yurk_AdditionSpellData::yurk_AdditionSpellData(uint32_t id, std::string description, std::string from,
                                               uint32_t costId, uint32_t costNum)
    : yurk_AdditionSpellData(id, std::move(description), std::move(from)) {
    // The cost arrives as a cheque id and is turned into an item type first, since the description
    // needs that item's name.
    specialCostItem = DataManager::GetItemPrototype(DataManager::GetChequeItemTypeID(costId, true));
    specialCostNum = costNum;
}

void yurk_AdditionSpellSlot::OnReset() {
    UIItemSlot::OnReset();
    m_itemData = GetItemData<yurk_AdditionSpellData>();
    if (m_itemData) RefreshData();
}

void yurk_AdditionSpellSlot::RefreshData() {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    // The reply may outlive the cell, so the callback holds a reference and resolves it on
    // arrival.
    session->SendGetItemUseNum(m_itemData->itemId, [cell = plaf::Ref<yurk_AdditionSpellSlot>(this)](NetBuffer& reply) {
        if (yurk_AdditionSpellSlot* c = cell.Get()) c->OnUseNumReply(reply);
    });
}

void yurk_AdditionSpellSlot::OnUseNumReply(NetBuffer& reply) {
    // The cell may have been reset without a record while the request was under way.
    if (!m_itemData) return;
    // A reply shorter than the four bytes of the count is logged and leaves the cell as it was.
    if (reply.ReadableSize() < static_cast<int>(sizeof(uint32_t))) {
        plaf::Log::Error("item use count reply of item " + std::to_string(m_itemData->itemId) + " is too short");
        return;
    }
    const uint32_t used = reply.Read<uint32_t>();
    const ItemUseDesign* design = DBMgr::Instance().tblItemUseDesign->GetEntry(m_itemData->itemId);
    // An item without a design row has limit 0, so two uses read "2/0"; with a limit of 5 they
    // read "2/5".
    const uint32_t limit = design ? design->AllGameUseNum : 0;
    // This must run before the count is written, because it ends by clearing m_CanGet.
    ResetShow();
    SetText(m_CanGet, StringBuilderManager::FormatArgs("{0}/{1}", {FormatArg(used), FormatArg(limit)}));
    if (MPEventManager* events = MPEventManager::Instance()) events->AddNewEvent(MPETypes::RefreshSpellPoint);
}

void yurk_AdditionSpellSlot::ResetShow() {
    const yurk_AdditionSpellData& data = *m_itemData;
    if (plaf::Sprite* icon = m_Icon.Get(); icon && data.item) DataManager::GetIconPath(data.item->itemIconId, icon, true);
    SetText(m_Count, std::to_string(ItemPort::BagCount(data.itemId)));
    SetText(m_name, DataManager::GetItemName(data.itemId));
    std::string description = data.des;
    // Only a record with a cost item has its text formatted: {0} becomes the item's name and {1}
    // the amount. Other descriptions are shown unchanged.
    if (data.specialCostItem)
        description = StringBuilderManager::FormatArgsOrKeep(
            description,
            {FormatArg(DataManager::GetItemName(data.specialCostItem->itemTypeID)), FormatArg(data.specialCostNum)},
            "addition-spell description");
    SetText(m_Des, description);
    SetText(m_Source, data.source);
    SetText(m_CanGet, std::string());
}

void yurk_AdditionSpellSlot::OnClickExchange() {
    if (!m_itemData) return;
    // With no handler behind the hook the list is empty, and the click then sends nothing.
    const auto items = AskHook<std::vector<std::shared_ptr<LookupItem>>>(ItemPort::Get().GetItemsByTypeId, {},
                                                                         kBagSlotType, m_itemData->itemId);
    if (items.empty() || !items.front()) return;
    // One unit is used from the first stack found, addressed by its bag slot rather than by item
    // id.
    if (GameSession* session = GameSession::Instance()) session->SendUseItem(items.front()->GetItemSlot(), 1);
}

void yurk_AdditionSpellSlot::OnClickExchangeItem() {
    if (!m_itemData) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushItemTipsByItemID(m_itemData->itemId);
}

bool yurk_AdditionSpellSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickExchange") OnClickExchange();
    else if (message == "OnClickExchangeItem") OnClickExchangeItem();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}
