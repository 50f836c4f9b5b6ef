// Names, item ids, sprites and icons of the cheque types; a currency type is turned into
// its cheque type first.
#include "data/DataManager.h"
#include "data/LookupText.h"
#include "data/ObjectDef.h"
#include "data/rows/ItemRows.h"
#include "platform/ui/Widget.h"

namespace {

constexpr uint32_t kChequeItemBase = 500000;
constexpr uint32_t kLastChequeType = 22;

uint32_t Cheque(uint32_t currencyType) {
    return static_cast<uint32_t>(ObjectDef::CURRENCY2CHEQUE(static_cast<CurrencyType>(currencyType)));
}

} // namespace

std::string DataManager::GetChequeTypeName(uint32_t chequeType) { return lookuptext::Base(4000000u + chequeType); }
std::string DataManager::GetChequeTypeName(ChequeType chequeType) {
    return GetChequeTypeName(static_cast<uint32_t>(chequeType));
}
std::string DataManager::GetCurrencyTypeName(uint32_t currencyType) { return GetChequeTypeName(Cheque(currencyType)); }
std::string DataManager::GetCurrencyTypeName(CurrencyType currencyType) {
    return GetCurrencyTypeName(static_cast<uint32_t>(currencyType));
}

std::string DataManager::GetMoneyStringByChequeType(uint32_t moneyType) { return lookuptext::Base(14000u + moneyType); }

std::string DataManager::GetCostTypeName(uint32_t costType) {
    return costType > kLastChequeType ? GetItemName(costType) : GetChequeTypeName(costType);
}

uint32_t DataManager::GetChequeItemTypeID(uint32_t chequeType, bool haveDefaultIcon) {
    (void)haveDefaultIcon;
    return kChequeItemBase + chequeType;
}
uint32_t DataManager::GetCurrencyItemTypeID(uint32_t currencyType) { return GetChequeItemTypeID(Cheque(currencyType)); }
uint32_t DataManager::GetCurrencyItemTypeID(CurrencyType currencyType) {
    return GetCurrencyItemTypeID(static_cast<uint32_t>(currencyType));
}

bool DataManager::IsItemChequeItem(uint32_t itemId) {
    return itemId >= kChequeItemBase && itemId <= kChequeItemBase + kLastChequeType;
}

ChequeType DataManager::GetChequeItemChequeType(uint32_t itemId) {
    return IsItemChequeItem(itemId) ? static_cast<ChequeType>(itemId - kChequeItemBase) : ChequeType::None;
}

std::string DataManager::GetChequeSpriteName(ChequeType chequeType) {
    switch (chequeType) {
    case ChequeType::Gold: return "gold";
    case ChequeType::BindGold: return "bind_gold";
    default: return "";
    }
}
std::string DataManager::GetChequeSpriteName(uint32_t chequeType) {
    return GetChequeSpriteName(static_cast<ChequeType>(chequeType));
}
std::string DataManager::GetCurrencySpriteName(uint32_t currencyType) { return GetChequeSpriteName(Cheque(currencyType)); }
std::string DataManager::GetCurrencySpriteName(CurrencyType currencyType) {
    return GetCurrencySpriteName(static_cast<uint32_t>(currencyType));
}

std::string DataManager::GetChequeIconName(ChequeType chequeType) {
    switch (chequeType) {
    case ChequeType::Exp: return "jing_yan";
    case ChequeType::VipExp: return "VIPjing_yan";
    case ChequeType::Gold: return "gold";
    case ChequeType::BindGold: return "bind_gold";
    default: return "";
    }
}
std::string DataManager::GetChequeIconName(uint32_t chequeType) {
    return GetChequeIconName(static_cast<ChequeType>(chequeType));
}
std::string DataManager::GetCurrencyIconName(uint32_t currencyType) { return GetChequeIconName(Cheque(currencyType)); }
std::string DataManager::GetCurrencyIconName(CurrencyType currencyType) {
    return GetCurrencyIconName(static_cast<uint32_t>(currencyType));
}

void DataManager::SetChequeOrItemIcon(uint32_t id, plaf::Sprite* icon, bool haveDefaultIcon) {
    (void)haveDefaultIcon;
    if (!icon) return;
    if (id <= kLastChequeType) id = GetChequeItemTypeID(id);
    const ItemPrototype* proto = GetItemPrototype(id);
    if (proto) GetIconPath(proto->itemIconId, icon, true);
    else icon->atlasName.clear();
}
