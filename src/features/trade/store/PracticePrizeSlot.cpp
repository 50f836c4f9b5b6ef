/*
 * Paints a prize cell and answers a click on it with item tips. OnReset takes the bound
 * PracticePrize and UpdateData fills the widgets from it, choosing model or icon through static
 * helpers that the NPC shop cell also uses. A fashion prize adds a server request whose reply
 * arrives later, so that step first checks that the cell still exists.
 */
#include "features/trade/store/PracticePrizeSlot.h"

#include "app/CTimeZoneMgr.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSideRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/model/ItemSlotType.h"
#include "features/trade/store/SellListReply.h"
#include "features/trade/store/StoreMessages.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kMaxChequeType = 22;

} // namespace

void wupa_PracticePrizeSlot::OnReset() {
    UIItemSlot::OnReset();
    m_data = GetItemData<PracticePrize>();
    UpdateData();
}

void wupa_PracticePrizeSlot::UpdateData() {
    if (!m_data) {
        plaf::SetActive(m_selected, false);
        plaf::SetActive(m_prizeIcon, false);
        return;
    }
    const std::shared_ptr<Item> item = Item::FakeFromItemTypeID(m_data->m_id, 0);
    if (!item) return;
    plaf::SetActive(m_LockIcon, m_data->m_Count == 1);
    const ItemPrototype* proto = item->GetItemProto();
    if (!proto) return;
    // The model path still falls back to the icon when the item has no equipment row.
    if (mIcon3DModel) SetItemModel(*item, *proto);
    else SetItemIcon(*proto);
    if (plaf::Label* name = m_itemName.Get()) name->SetText(DataManager::GetItemName(m_data->m_id));
    if (plaf::Label* count = m_prizeCount.Get()) {
        // The hide flag wins over any count; a non-zero count is formatted, and only a count of 0
        // gives way to m_rangeStr.
        if (m_data->m_hideCount) count->SetText(" ");
        else if (m_data->m_Count != 0)
            count->SetText("\xC3\x97" + DataManager::FormatNum2Str(static_cast<double>(m_data->m_Count), 1));
        else count->SetText(m_data->m_rangeStr);
    }
    if (plaf::Sprite* quality = m_quality.Get()) {
        if (const std::shared_ptr<Item> one = Item::FakeFromItemTypeID(m_data->m_id, 1)) one->GetItemQualityIconSprite(*quality);
        // This name replaces any sprite name the item call has set, so it has to come after it;
        // the pixel-perfect sizing comes last to fit the final sprite.
        quality->spriteName = DataManager::GetQualitySpriteName(proto->itemQuality);
        quality->MakePixelPerfect();
    }
    plaf::SetActive(m_disableBg, Hero::Instance().GetLevel() < static_cast<int32_t>(proto->itemReqLevel));
    // The mark shows when the equipment storage already holds at least one item of this type; with
    // no storage it is hidden.
    if (m_selected) {
        const ItemStorage* storage = Hero::Instance().GetItemStorage();
        plaf::SetActive(m_selected, storage && !storage->GetItemsByTypeId(ItemSlotType::ItemSlotEquipType, m_data->m_id).empty());
    }
    // Only a cell with an m_content label asks for the expiry, and the label is blanked at once,
    // without waiting for the reply.
    if (m_data->m_isFashion && m_content) {
        SetFashionTime();
        m_content->SetText("");
    }
}

void wupa_PracticePrizeSlot::SetItemModel(const Item& item, const ItemPrototype& proto) {
    ShowModelOrIcon(mIcon3DModel.Get(), m_prizeIcon.Get(), item, proto);
}

void wupa_PracticePrizeSlot::SetItemIcon(const ItemPrototype& proto) { ShowIcon(m_prizeIcon.Get(), proto); }

void wupa_PracticePrizeSlot::ShowModelOrIcon(Icon3DModel* model, plaf::Sprite* icon, const Item& item, const ItemPrototype& proto) {
    // A true value implies a non-null model, which the unguarded ResetModel call at the end relies
    // on.
    const bool shown = model && item.GetEquipProto() != nullptr;
    if (model) model->GetGameObject()->SetActive(shown);
    if (!shown) {
        ShowIcon(icon, proto);
        return;
    }
    if (icon) {
        icon->width = 80;
        icon->height = 80;
        icon->spriteName.clear();
    }
    if (const DropItemModle* row = DBMgr::Instance().tblDropItemModle->GetEntry(item.GetItemTypeID()))
        model->ResetModel(row->resourceID, item.GetItemEquipForgeLevel(), item.GetSubClass(), item.Get3rdClass(), false,
                          false);
}

void wupa_PracticePrizeSlot::ShowIcon(plaf::Sprite* icon, const ItemPrototype& proto) {
    if (!icon) return;
    DataManager::GetIconPath(proto.itemIconId, icon, true);
    // GetIconPath must run first: an atlas name that is still empty after it leaves nothing to
    // draw, so the icon object is hidden.
    icon->GetGameObject()->SetActive(!icon->atlasName.empty());
    icon->MakePixelPerfect();
}

void wupa_PracticePrizeSlot::SetFashionTime() {
    GameSession* session = GameSession::Instance();
    if (!session || !m_data) return;
    NetPacketPtr pck = NetPacket::New(CMsgGetFashionActiveInfo::kOpcode);
    CMsgGetFashionActiveInfo{}.Write(*pck);
    plaf::Ref<wupa_PracticePrizeSlot> self(this);
    // The id is copied for the callback, so the reply is matched against the item that was asked
    // about even if m_data has changed by then.
    const uint32_t itemId = m_data->m_id;
    session->AsyncRPCInvoke<FashionActiveReply>(std::move(pck), [self, itemId](const FashionActiveReply& reply, bool) {
        wupa_PracticePrizeSlot* cell = self.Get();
        if (!cell) return;
        // For item 9, records for items 5 and 9 first show m_timeout, then the match swaps it for
        // m_time. An empty reply changes nothing.
        for (const FashionActiveRecord& record : reply.records) {
            if (record.itemTypeId != itemId) {
                plaf::SetActive(cell->m_time, false);
                plaf::SetActive(cell->m_timeout, true);
                continue;
            }
            const DateTime expiry = CTimeZoneMgr::GetDateTimeByStamp(record.expiry);
            if (expiry < CTimeZoneMgr::curTime()) continue;
            plaf::SetActive(cell->m_time, true);
            plaf::SetActive(cell->m_timeout, false);
            if (plaf::Label* time = cell->m_time.Get())
                time->SetText(DataManager::GetText4UI(5931u) + ":" + expiry.ToString());
            // Leaving the loop keeps the result; a later record of another item would switch the
            // cell back to m_timeout.
            return;
        }
    });
}

void wupa_PracticePrizeSlot::OnClickShowTips() {
    if (!m_data) return;
    uint32_t id = m_data->m_id;
    // The constructor leaves m_prizeType at money even for item ids, so the type alone does not
    // mark a currency. Id 5 of type money is converted to its item type, while id 5000 is used as
    // it stands.
    if (id <= kMaxChequeType && m_data->m_prizeType == PracticePrizeType::PracticePrizeTypeMoney)
        id = DataManager::GetChequeItemTypeID(id);
    if (id == 0) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushItemTipsByItemID(id);
}

bool wupa_PracticePrizeSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickShowTips") {
        OnClickShowTips();
        return true;
    }
    return UIItemSlot::ReceiveUiMessage(message, sender);
}
