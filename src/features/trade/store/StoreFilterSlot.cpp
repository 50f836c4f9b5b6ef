/*
 * Resolves a filter entry's name and icon id once, when its record is constructed, and lets the
 * cell copy them into its widgets on each reset.
 */
#include "features/trade/store/StoreFilterSlot.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/AuctionShopRows.h"
#include "features/trade/store/StoreConfig.h"
#include "platform/ui/Widget.h"

wupa_StoreFilterSlotData::wupa_StoreFilterSlotData(uint32_t sellType, uint32_t subType)
    : m_sellType(sellType), m_subType(subType) {
    const StoreConfig& config = StoreConfig::Instance();
    if (subType < config.m_storeRecommondType) {
        // Store type 3 with sub type 12 gives key 3012. Keys stay distinct only while real sub
        // types are below 1000.
        const uint32_t key = sellType * 1000 + subType;
        m_name = DataManager::GetShopSubTypeName(key);
        if (const Store_Type_Label* label = DBMgr::Instance().tblStoreTypeLabel->GetEntry(key))
            m_iconId = label->Shop_Subtype_Picture;
    } else if (subType == config.m_storeRecommondType) {
        // The two pseudo sub types take their names from UI texts and keep icon id 0; any other
        // value from the recommended type upwards keeps an empty name.
        m_name = DataManager::GetText4UI(2302u);
    } else if (subType == config.m_storeNewGoodsType) {
        m_name = DataManager::GetText4UI(2303u);
    }
}

void wupa_StoreFilterSlot::OnReset() {
    UIItemSlot::OnReset();
    const std::shared_ptr<wupa_StoreFilterSlotData> data = GetItemData<wupa_StoreFilterSlotData>();
    if (!data) return;
    if (plaf::Sprite* icon = m_icon.Get()) DataManager::GetIconPath(data->m_iconId, icon, true);
    for (const auto& label : m_name)
        if (plaf::Label* l = label.Get()) l->SetText(data->m_name);
}

void wupa_StoreFilterSlot::OnClickItem() {
    // A click on the selected cell stops here and does not reach the base handling.
    if (!IsSelected()) UIItemSlot::OnClickItem();
}
