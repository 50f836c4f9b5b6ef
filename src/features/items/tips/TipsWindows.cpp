/*
 * Makes the equipment and wing tips known to the component factory by class name and ties each
 * widget name to the member that receives it. Register does this for both classes, then installs
 * ItemArgText as the writer for form arguments that hold a shared Item. Unregister takes back that
 * writer alone and leaves the factory entries in place. The names are plain strings, so a renamed
 * member keeps its template binding only while its string stays the same.
 */
#include "features/items/tips/TipsWindows.h"

#include <any>
#include <memory>
#include <string>
#include <typeindex>

#include "features/items/Item.h"
#include "features/items/tips/EquipTips.h"
#include "features/items/tips/WingTips.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/FormArgText.h"
#include "ui/UiClassFields.h"

namespace TipsWindows {

namespace {

// The any_cast to a reference throws std::bad_any_cast for another held type, so this function
// must stay registered under exactly std::shared_ptr<Item>. A null pointer is a valid argument:
// type id 5001 gives "item 5001", an empty pointer gives "item none".
std::string ItemArgText(const std::any& value) {
    const auto& item = std::any_cast<const std::shared_ptr<Item>&>(value);
    return item ? "item " + std::to_string(item->GetItemTypeID()) : "item none";
}

} // namespace

void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    auto b = factory.Register<EquipTips>("EquipTips");
    // The shared TableForm fields go onto the same builder as the tip's own, so each class needs
    // this call as well as its list below.
    CodeShare::TableFormFields(b);
    b.Field("itemNameLbl", &EquipTips::itemNameLbl)
        .Field("moneyLbl", &EquipTips::moneyLbl)
        .Field("mainAttLbl", &EquipTips::mainAttLbl)
        .Field("careerLimitLbl", &EquipTips::careerLimitLbl)
        .Field("regenerateLbl", &EquipTips::regenerateLbl)
        .Field("skillLbl", &EquipTips::skillLbl)
        .Field("excellentLbl", &EquipTips::excellentLbl)
        .Field("inlayGemsLbl", &EquipTips::inlayGemsLbl)
        .Field("luckyInlayGemsLbl", &EquipTips::luckyInlayGemsLbl)
        .Field("suitItemInfo", &EquipTips::suitItemInfo)
        .Field("suitLbl", &EquipTips::suitLbl)
        .Field("inlayEssenceLbl", &EquipTips::inlayEssenceLbl)
        .Field("intervalLbls", &EquipTips::intervalLbls)
        .Field("attTable", &EquipTips::attTable)
        .Field("scrollView", &EquipTips::scrollView)
        .Field("suitObj", &EquipTips::suitObj)
        .Field("m_iconModel", &EquipTips::m_iconModel)
        .Field("size", &EquipTips::size)
        .Field("itemQuality", &EquipTips::itemQuality)
        .Field("btnGrid", &EquipTips::btnGrid)
        .Field("sellBtn", &EquipTips::sellBtn)
        .Field("equipBtn", &EquipTips::equipBtn)
        .Field("unloadBtn", &EquipTips::unloadBtn)
        .Field("forgeBtn", &EquipTips::forgeBtn)
        .Field("upTradeBackBtn", &EquipTips::upTradeBackBtn)
        .Field("tradePutBtn", &EquipTips::tradePutBtn)
        .Field("tradeOutBtn", &EquipTips::tradeOutBtn)
        .Field("callBackBtn", &EquipTips::callBackBtn)
        .Field("m_discard", &EquipTips::m_discard)
        .Field("m_resolveBtn", &EquipTips::m_resolveBtn);
    auto wing = factory.Register<WingTips>("WingTips");
    CodeShare::TableFormFields(wing);
    // Only widgets are bound here. The opening state of WingTips (item, openType, m_itemCB, the
    // record pointers) is filled by SetupArg and GetItemData instead.
    wing.Field("itemNameLbl", &WingTips::itemNameLbl)
        .Field("moneyLbl", &WingTips::moneyLbl)
        .Field("mainAttLbl", &WingTips::mainAttLbl)
        .Field("careerLimitLbl", &WingTips::careerLimitLbl)
        .Field("luckyLbl", &WingTips::luckyLbl)
        .Field("excellentLbl", &WingTips::excellentLbl)
        .Field("inlayEssenceLbl", &WingTips::inlayEssenceLbl)
        .Field("regenerateLbl", &WingTips::regenerateLbl)
        .Field("m_itemDuration", &WingTips::m_itemDuration)
        .Field("attTable", &WingTips::attTable)
        .Field("scrollView", &WingTips::scrollView)
        .Field("btnGrid", &WingTips::btnGrid)
        .Field("sellBtn", &WingTips::sellBtn)
        .Field("equipBtn", &WingTips::equipBtn)
        .Field("unloadBtn", &WingTips::unloadBtn)
        .Field("forgeBtn", &WingTips::forgeBtn)
        .Field("composeBtn", &WingTips::composeBtn)
        .Field("m_cbBtn", &WingTips::m_cbBtn)
        .Field("m_tradeBackBtn", &WingTips::m_tradeBackBtn);
    // The key is the type of the whole shared pointer, the same type ItemArgText casts to; the two
    // have to change together.
    CodeShare::RegisterFormArgText(std::type_index(typeid(std::shared_ptr<Item>)), &ItemArgText);
}

// Registers a null writer under the key Register used, so ItemArgText is no longer the entry for
// items.
void Unregister() { CodeShare::RegisterFormArgText(std::type_index(typeid(std::shared_ptr<Item>)), nullptr); }

} // namespace TipsWindows
