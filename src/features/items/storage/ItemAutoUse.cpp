// The automatic uses: potions when HP or MP runs low and special gift bags as they arrive
// (both only under automatic control), and the treasure map again after its quest.
#include <algorithm>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "data/DataRules.h"
#include "data/ObjectProperties.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "frontend/settings/GameSetting.h"
#include "world/Hero.h"

namespace itemautouse {

// The bar's value over its maximum below the ratio (a maximum of 0 never is). The share is taken
// to the setting's own float precision first: 30 of 100 is not below a setting of 0.3.
bool Below(ObjectProperties::UNIT64_PROPERTIES value, ObjectProperties::UNIT64_PROPERTIES max, float ratio) {
    const Hero& hero = Hero::Instance();
    const double current = static_cast<double>(hero.GetS64Value(static_cast<uint32_t>(value)));
    const double full = static_cast<double>(hero.GetS64Value(static_cast<uint32_t>(max)));
    return static_cast<float>(current / full) < ratio;
}

// The gift-bag setting under automatic control.
bool AutoUsesGiftBags() {
    if (!AppGame::AutoControlOn()) return false;
    const std::shared_ptr<PlayerSetting> setting = GameSetting::Instance().m_PlayerSetting();
    return setting && setting->m_bAutoUseGiftBag_save;
}

} // namespace itemautouse

using namespace itemautouse;

void ItemStorage::AutoUseMedicine() {
    using P = ObjectProperties::UNIT64_PROPERTIES;
    if (!AppGame::AutoControlOn()) return;
    const std::shared_ptr<PlayerSetting> setting = GameSetting::Instance().m_PlayerSetting();
    if (!setting) return;
    const int64_t now = AppTime::RealServerTime();
    const float interval = setting->m_AutoUseMedicineInterval_save;
    if (setting->m_NeedAutoTakeHpMedicine_save && Below(P::UNIT64_FIELD_HP, P::UNIT64_FIELD_HP_MAX, setting->m_AutoTakeHpMedicine_save) &&
        interval < static_cast<float>(now - m_lastUseHpMedicineTime)) {
        UseMedicineFunc(ItemSubClass::Drug_HPMedicine);
        m_lastUseHpMedicineTime = now;
    }
    if (setting->m_NeedAutoTakeMpMedicine_save && Below(P::UNIT64_FIELD_MP, P::UNIT64_FIELD_MP_MAX, setting->m_AutoTakeMpMedicine_save) &&
        interval < static_cast<float>(now - m_lastUseMpMedicineTime)) {
        UseMedicineFunc(ItemSubClass::Drug_MPMedicine);
        m_lastUseMpMedicineTime = now;
    }
}

void ItemStorage::UseMedicineFunc(ItemSubClass subClass) {
    const Hero& hero = m_pOwner ? *m_pOwner : Hero::Instance();
    const int64_t level = hero.GetLevel();
    std::vector<ItemPtr> potions = GetItemsBySubClass(ItemClass::Drug, {subClass});
    std::erase_if(potions, [level](const ItemPtr& item) { return level < static_cast<int64_t>(item->GetRequireLevel()); });
    if (potions.empty()) return;
    // By sub class ascending, then by required level descending.
    auto key = [](const ItemPtr& item) {
        return static_cast<int64_t>(item->GetSubClass()) * 65536 - static_cast<int64_t>(item->GetRequireLevel());
    };
    std::stable_sort(potions.begin(), potions.end(), [&](const ItemPtr& a, const ItemPtr& b) { return key(a) < key(b); });
    UseItem(potions.front()->GetItemSlot(), 1);
}

void ItemStorage::AutoUseGetGoldenGiftBag(int32_t type, uint32_t slot) {
    // UseItem addresses the bag, so only a bag slot names the item that came.
    if (type != static_cast<int32_t>(ItemSlotType::ItemSlotBagType) || !AutoUsesGiftBags()) return;
    ItemPtr item = Find(ItemSlotType::ItemSlotBagType, slot);
    const std::vector<uint32_t> bags = DataRules::GetGlobalValueU32Vals(global_value_Id::GolednBagSpecial);
    if (item && std::find(bags.begin(), bags.end(), item->GetItemTypeID()) != bags.end())
        UseItem(item->GetItemSlot(), item->GetItemCount());
}

void ItemStorage::AutoUseHaveGoldenGiftBag() {
    if (!AutoUsesGiftBags()) return;
    const std::vector<uint32_t> bags = DataRules::GetGlobalValueU32Vals(global_value_Id::GolednBagSpecial);
    if (bags.empty()) return;
    for (const ItemPtr& item : GetItemsByTypeId(ItemSlotType::ItemSlotBagType, bags.front()))
        UseItem(item->GetItemSlot(), item->GetItemCount());
}

plaf::Task ItemStorage::HandleTreasureMapFinish() {
    const std::weak_ptr<ItemStorage> self = weak_from_this();
    co_await plaf::WaitSeconds{0.5f};
    const std::shared_ptr<ItemStorage> storage = self.lock();
    if (!storage || storage->m_lastUsedTreasureMapId == 0) co_return;
    if (ItemPtr map = storage->GetItem4ItemTypeID(storage->m_lastUsedTreasureMapId, 0)) UseItem(map->GetItemSlot(), 1);
}
