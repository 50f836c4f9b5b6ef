/*
 * Fills the cells of the soul windows from the record their grid has given them. Each reset runs
 * the base reset first, takes its record again and then writes the widgets that are bound. The two
 * item cells read stage count and level from `SoulRules::Stages`, where the last stage supplies
 * the level, and hide their content without an item. The requirement cell leaves its widgets as
 * they were when it has no record.
 */
#include "features/pets/souls/ElementSlot.h"

#include <string>

#include "data/DataManager.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/records/inst_item_prop.h"
#include "features/pets/elemIntensifyData.h"
#include "features/pets/souls/SoulRules.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"

namespace {
// Sub class 3 of the element items: no stages, drawn like an amulet but without a level.
constexpr uint32_t kPlainElementSubClass = 3;
}

void ElementSlot::OnReset() {
    UIItemSlot::OnReset();
    // Hidden before the record is read and shown again near the end, so a cell without an item
    // returns early and stays hidden.
    if (plaf::GameObject* show = itemShow.Get()) show->SetActive(false);
    itemData = GetItemData<Item>();
    if (!itemData) return;
    const Item& item = *itemData;
    if (plaf::Sprite* icon = itemIcon.Get()) DataManager::GetItemIconPath(item.GetItemTypeID(), icon, true);
    SoulRules::CheckSpecialIcon(itemData.get(), itemIcon.Get(), specialIcon.Get());

    const bool amulet = item.IsItemClass(ItemClass::Amulet);
    const bool plain = item.IsItemClass(ItemClass::ElementItem) && item.GetSubClass() == kPlainElementSubClass;
    const auto stages = SoulRules::Stages(item);
    // The numeral is the number of stages, so an item with three stages passes 3 to
    // `GetLevelString`. Amulets and plain element items get an empty text, which also wipes what
    // the cell showed for an earlier item.
    if (plaf::Label* phase = itemPhase.Get())
        phase->SetText(amulet || plain ? std::string() : DataManager::GetLevelString(static_cast<uint32_t>(stages.size())));
    if (amulet || plain) DataManager::SetQualitySprite(item.GetQuality(), m_itemQuality.Get());
    if (plaf::Label* lv = level.Get()) {
        if (amulet) {
            // The forge level lives in the instance property, which may be absent; the label then
            // reads 0.
            const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
            lv->SetText(std::to_string(prop ? prop->itemAmuletForgeLevel : 0));
        } else if (plain) {
            lv->SetText("");
        } else if (!stages.empty()) {
            lv->SetText(std::to_string(stages.back().lv));
        }
    }
    if (plaf::Label* num = itemNum.Get()) {
        const ItemPrototype* proto = item.GetItemProto();
        // A prototype with a zero `itemStack`, or no prototype, blanks the count instead of
        // printing a number.
        num->SetText(proto && proto->itemStack != 0 ? std::to_string(item.GetOverlap()) : std::string());
    }
    if (plaf::GameObject* show = itemShow.Get()) show->SetActive(true);
    SoulRules::LoadItemSfx(itemData.get(), itemIcon.Get(), GetGameObject()->ActiveInHierarchy());
    if (plaf::Widget* sfx = m_forgeSFX.Get()) item.LoadItemIconSfx2Widget(*sfx);
}

void EvolutionSlot::OnReset() {
    UIItemSlot::OnReset();
    _item = GetItemData<Item>();
    plaf::GameObject* show = itemShow.Get();
    // `itemShow` is required here: without it nothing below is drawn, although `_item` has already
    // been updated.
    if (!show) return;
    if (!_item) {
        show->SetActive(false);
        return;
    }
    show->SetActive(true);
    const Item& item = *_item;
    if (plaf::Sprite* icon = img_Icon.Get()) DataManager::GetItemIconPath(item.GetItemTypeID(), icon, true);
    SoulRules::CheckSpecialIcon(&item, img_Icon.Get(), specialIcon.Get());
    const auto stages = SoulRules::Stages(item);
    // Level and numeral come from the same list: stages at levels 5, 5 and 2 give the level "2"
    // and the numeral for 3.
    if (plaf::Label* lv = level.Get()) lv->SetText(stages.empty() ? std::string() : std::to_string(stages.back().lv));
    if (plaf::Label* num = lbl_Num.Get()) {
        const ItemPrototype* proto = item.GetItemProto();
        num->SetText(proto && proto->itemStack != 0 ? std::to_string(item.GetOverlap()) : std::string());
    }
    if (plaf::Label* numeral = phase.Get())
        numeral->SetText(stages.empty() ? std::string() : DataManager::GetLevelString(static_cast<uint32_t>(stages.size())));
    SoulRules::LoadItemSfx(&item, img_Icon.Get(), GetGameObject()->ActiveInHierarchy());
    if (plaf::Widget* sfx = m_forgeSFX.Get()) item.LoadItemIconSfx2Widget(*sfx);
}

void elementIntensifySlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<elemIntensifyData>();
    if (!data) return;
    if (plaf::Sprite* icon = img_Icon.Get()) DataManager::GetItemIconPath(data->itemTypeID, icon, true);
    // An owned count of 12 is written as "12/"; the needed amount is not part of this label.
    if (plaf::Label* num = lbl_num.Get()) num->SetText(std::to_string(data->itemCount) + "/");
}
