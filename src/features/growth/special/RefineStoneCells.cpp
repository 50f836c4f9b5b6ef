/*
 * Draws refine cells from the records their grids hand them. The bag cell redraws in OnReset and
 * also when the hero's property 42 changes, through a subscription that lasts from Awake to
 * OnDestroyed. It takes its item and free count from a ReStoneItemBagData; the simpler cell looks
 * up an item type's prototype row and shows no count.
 */
#include "features/growth/special/RefineStoneCells.h"

#include <string>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemRows.h"
#include "features/growth/special/SpecialRecords.h"
#include "features/items/Item.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIGameItemData.h"
#include "world/Hero.h"

namespace {
// Element items of this sub class draw no quality frame, as gems do.
constexpr uint32_t kFramelessElementSubClass = 2;
}

void RefineStoneItemDataSlot::Awake() {
    UIItemSlot::Awake();
    // Registered under this cell as owner, the key by which OnDestroyed removes it again.
    Hero::Instance().AddAttrEventHandlerOfObj(this, [ref = plaf::Ref<RefineStoneItemDataSlot>(this)](uint32_t index) {
        RefineStoneItemDataSlot* cell = ref.Get();
        if (cell && index == kRedrawProperty) cell->Dirty(false);
    });
    mHeroSubscribed = true;
}

void RefineStoneItemDataSlot::OnDestroyed() {
    UIItemSlot::OnDestroyed();
    // The flag keeps a cell whose Awake never ran from calling the hero here.
    if (mHeroSubscribed) Hero::Instance().RemoveAllAttrEventHandlerOfObj(this);
    mHeroSubscribed = false;
}

void RefineStoneItemDataSlot::OnReset() {
    UIItemSlot::OnReset();
    plaf::SetActive(sfxObj, false);
    m_reStoneItem = GetItemData<ReStoneItemBagData>();
    if (!m_reStoneItem || !m_reStoneItem->item) {
        plaf::SetActive(itemObj, false);
        return;
    }
    item = m_reStoneItem->item;
    // Both marks go off first because CheckCareerLimit returns early for items without an
    // equipment prototype, which would leave the previous item's mark standing.
    plaf::SetActive(careerLimitObj, false);
    plaf::SetActive(attLimitObj, false);
    CheckCareerLimit();
    plaf::SetActive(itemObj, true);
    plaf::SetActive(bindObj, item->IsItemBinding());
    if (itemIcon) DataManager::GetIconPath(item->GetIconId(), itemIcon.Get(), true);
    if (itemQuality) itemQuality->spriteName = DataManager::GetQualitySpriteName(item->GetQuality());
    const ItemPrototype* proto = item->GetItemProto();
    // Shows the record's count, which excludes reserved pieces: 20 in the stack with 15 reserved
    // reads 5. A prototype with itemStack 0 gets no number.
    plaf::SetText(itemNum, proto && proto->itemStack != 0 ? std::to_string(m_reStoneItem->itemCount) : std::string());
    const uint32_t itemClass = item->GetItemClass();
    const bool frameless = itemClass == static_cast<uint32_t>(ItemClass::Gemstone) ||
                           (itemClass == static_cast<uint32_t>(ItemClass::ElementItem) && item->GetSubClass() == kFramelessElementSubClass);
    plaf::SetActive(itemQuality, !frameless);
    if (!m_reStoneItem->targetPropsState) return;
    // Drops timers of an earlier highlight, whose end would otherwise cut this one short.
    CancelInvoke();
    plaf::SetActive(sfxObj, true);
    auto set = [ref = plaf::Ref<RefineStoneItemDataSlot>(this)](bool shown) {
        return [ref, shown] {
            if (RefineStoneItemDataSlot* cell = ref.Get()) plaf::SetActive(cell->sfxObj, shown);
        };
    };
    Invoke("sfxOff", kBlinkSeconds, set(false));
    Invoke("sfxOn", kBlinkSeconds, set(true));
    Invoke("sfxEnd", kHighlightSeconds, set(false));
}

void RefineStoneItemDataSlot::CheckCareerLimit() {
    if (!careerLimitObj || !item || !item->GetEquipProto()) return;
    wear.item = item;
    wear.careerLimitObj = careerLimitObj;
    wear.CheckCareerLimit();
}

void ReStoneItemSolt::OnReset() {
    UIItemSlot::OnReset();
    uiGameData = GetItemData<CodeShare::UIGameItemData>();
    // A blank cell returns here with its widgets untouched.
    if (!uiGameData || !uiGameData->pItem) return;
    const uint32_t type = uiGameData->pItem->GetItemTypeID();
    // Without a prototype row the icon and the frame stay as they were; the name is still set.
    if (const ItemPrototype* proto = DBMgr::Instance().tblItemPrototype->GetEntry(type)) {
        if (mIcon) DataManager::GetIconPath(proto->itemIconId, mIcon.Get(), true);
        if (mQuality) mQuality->spriteName = DataManager::GetQualitySpriteName(proto->itemQuality);
    }
    plaf::SetText(nameLbl, DataManager::GetItemName(type));
}
