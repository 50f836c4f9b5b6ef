/*
 * Fills in a consumption record: the owned amount is looked up when needed, then a currency type
 * is replaced by its item id.
 */
#include "features/pets/attributes/yurk_ConsumeItemData.h"

#include <limits>

#include "data/DataManager.h"
#include "features/items/ItemStorage.h"
#include "world/Hero.h"

uint32_t yurk_ConsumeItemData::ClampAmount(int64_t amount) {
    if (amount < 0) return 0;
    constexpr int64_t kMax = std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(amount > kMax ? kMax : amount);
}

void yurk_ConsumeItemData::SetData() {
    const bool currency = nItemId <= kLastCurrencyType;
    if (!isUseNOBind && nHaveCount == 0) {
        const Hero& hero = Hero::Instance();
        if (currency) {
            nHaveCount = ClampAmount(hero.GetCheque(nItemId));
        } else if (const ItemStorage* storage = hero.GetItemStorage()) {
            nHaveCount = storage->GetItemAmount(nItemId, 0, std::numeric_limits<uint32_t>::max());
        }
    }
    // Must come last: GetCheque above needs the currency type, for example 5, which this line
    // overwrites with the item id.
    if (currency) nItemId = DataManager::GetChequeItemTypeID(nItemId);
}
