/*
 * Labels a currency tab with its currency's name and passes a click on to the base slot only while
 * the tab is not selected.
 */
#include "features/guild/guild/wupa_FactionStoreTitleSlot.h"

#include "data/DataManager.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

namespace {
constexpr uint32_t kFirstCurrencyName = 1850;
} // namespace

void wupa_FactionStoreTitleSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    m_itemData = GetItemData<StoreTypeData>();
    if (!m_itemData) return;
    // Text ids run parallel to the cheque types: type 2 shows text 1852.
    const std::string name = DataManager::GetText4UI(kFirstCurrencyName + static_cast<uint32_t>(m_itemData->m_chequeType));
    for (const plaf::Ref<plaf::Label>& label : m_nameArr)
        if (plaf::Label* l = label.Get()) l->SetText(name);
}

void wupa_FactionStoreTitleSlot::OnClickItem() {
    // Stopping here keeps the base class from handling the same selection twice.
    if (IsSelected()) return;
    CodeShare::UIItemSlot::OnClickItem();
}

void wupa_FactionStoreTitleSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<wupa_FactionStoreTitleSlot>("wupa_FactionStoreTitleSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("m_nameArr", &wupa_FactionStoreTitleSlot::m_nameArr);
}
