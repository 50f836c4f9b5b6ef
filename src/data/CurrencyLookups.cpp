// Names, item ids, sprites and icons of the cheque types; a currency type is turned into
// its cheque type first.
#include "data/DataManager.h"
#include "data/LookupText.h"
#include "data/ObjectDef.h"
#include "data/rows/ItemRows.h"
#include "platform/ui/Widget.h"

namespace {

// A cheque type's item id is this base plus the type, so type 22 is item 500022 and item 500000 is
// type 0.
constexpr uint32_t kChequeItemBase = 500000;
// The bound is inclusive: where one number may be a cheque type or an item id, 0 to 22 are taken
// as cheque types and 23 upwards as items.
constexpr uint32_t kLastChequeType = 22;

// The currency look-ups convert here once and then use the cheque look-up, so a currency has no
// names or icons of its own.
uint32_t Cheque(uint32_t currencyType) {
    return static_cast<uint32_t>(ObjectDef::CURRENCY2CHEQUE(static_cast<CurrencyType>(currencyType)));
}

} // namespace

// The text key is the offset plus the type: type 2 reads text 4000002.
std::string DataIcons::GetChequeTypeName(uint32_t chequeType) { return lookuptext::Base(4000000u + chequeType); }
std::string DataIcons::GetChequeTypeName(ChequeType chequeType) {
    return GetChequeTypeName(static_cast<uint32_t>(chequeType));
}
std::string DataIcons::GetCurrencyTypeName(uint32_t currencyType) { return GetChequeTypeName(Cheque(currencyType)); }
std::string DataIcons::GetCurrencyTypeName(CurrencyType currencyType) {
    return GetCurrencyTypeName(static_cast<uint32_t>(currencyType));
}

std::string DataIcons::GetMoneyStringByChequeType(uint32_t moneyType) { return lookuptext::Base(14000u + moneyType); }

std::string DataIcons::GetCostTypeName(uint32_t costType) {
    // Cost type 22 still gets a cheque name; 23 is looked up as an item.
    return costType > kLastChequeType ? DataManager::GetItemName(costType) : GetChequeTypeName(costType);
}

uint32_t DataIcons::GetChequeItemTypeID(uint32_t chequeType, bool haveDefaultIcon) {
    (void)haveDefaultIcon;
    return kChequeItemBase + chequeType;
}
uint32_t DataIcons::GetCurrencyItemTypeID(uint32_t currencyType) { return GetChequeItemTypeID(Cheque(currencyType)); }
uint32_t DataIcons::GetCurrencyItemTypeID(CurrencyType currencyType) {
    return GetCurrencyItemTypeID(static_cast<uint32_t>(currencyType));
}

bool DataIcons::IsItemChequeItem(uint32_t itemId) {
    return itemId >= kChequeItemBase && itemId <= kChequeItemBase + kLastChequeType;
}

ChequeType DataIcons::GetChequeItemChequeType(uint32_t itemId) {
    // The range test must come first because the subtraction is unsigned: item 499999 would wrap
    // round to a huge value instead of giving None.
    return IsItemChequeItem(itemId) ? static_cast<ChequeType>(itemId - kChequeItemBase) : ChequeType::None;
}

std::string DataIcons::GetChequeSpriteName(ChequeType chequeType) {
    switch (chequeType) {
    case ChequeType::Gold: return "gold";
    case ChequeType::BindGold: return "bind_gold";
    // Types without a sprite give an empty name, so callers must expect one.
    default: return "";
    }
}
std::string DataIcons::GetChequeSpriteName(uint32_t chequeType) {
    return GetChequeSpriteName(static_cast<ChequeType>(chequeType));
}
std::string DataIcons::GetCurrencySpriteName(uint32_t currencyType) { return GetChequeSpriteName(Cheque(currencyType)); }
std::string DataIcons::GetCurrencySpriteName(CurrencyType currencyType) {
    return GetCurrencySpriteName(static_cast<uint32_t>(currencyType));
}

std::string DataIcons::GetChequeIconName(ChequeType chequeType) {
    switch (chequeType) {
    case ChequeType::Exp: return "jing_yan";
    case ChequeType::VipExp: return "VIPjing_yan";
    case ChequeType::Gold: return "gold";
    case ChequeType::BindGold: return "bind_gold";
    default: return "";
    }
}
std::string DataIcons::GetChequeIconName(uint32_t chequeType) {
    return GetChequeIconName(static_cast<ChequeType>(chequeType));
}
std::string DataIcons::GetCurrencyIconName(uint32_t currencyType) { return GetChequeIconName(Cheque(currencyType)); }
std::string DataIcons::GetCurrencyIconName(CurrencyType currencyType) {
    return GetCurrencyIconName(static_cast<uint32_t>(currencyType));
}

void DataIcons::SetChequeOrItemIcon(uint32_t id, plaf::Sprite* icon, bool haveDefaultIcon) {
    (void)haveDefaultIcon;
    if (!icon) return;
    // Cheque types become item ids here, so both kinds share the prototype look-up below: 3 turns
    // into 500003, while 500003 passed in directly stays as it is.
    if (id <= kLastChequeType) id = GetChequeItemTypeID(id);
    const ItemPrototype* proto = DataManager::GetItemPrototype(id);
    // With no prototype the atlas name is cleared, so a reused sprite does not keep the atlas of
    // an earlier item.
    if (proto) GetIconPath(proto->itemIconId, icon, true);
    else icon->atlasName.clear();
}
