/*
 * Two cells redraw themselves from their record each time OnReset runs. ElementSelect hides its
 * parts, then turns on what its ErtlSlot record calls for, so a cell without a record stays blank.
 * SoulBookSlot takes an item from its record and GetData weighs the hero's stock against that
 * item's stack count. Empty widget references are skipped.
 */
#include "features/pets/souls/SoulHoleCells.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIGameItemData.h"
#include "world/Hero.h"

namespace {
constexpr uint32_t kMaxStageMarks = 5;
}

void ElementSelect::OnReset() {
    UIItemSlot::OnReset();
    plaf::SetActive(itemShow, false);
    plaf::SetActive(_select, false);
    // Hidden up front because the later loop only turns marks on: a cell going from four stages to
    // two would otherwise keep two old marks.
    for (const plaf::Ref<plaf::Sprite>& mark : phaseShow)
        if (plaf::Sprite* sprite = mark.Get()) sprite->GetGameObject()->SetActive(false);
    if (plaf::Sprite* sprite = disable.Get()) sprite->GetGameObject()->SetActive(false);
    _ertSlot = GetItemData<ErtlSlot>();
    if (!_ertSlot) return;
    if (plaf::Sprite* sprite = disable.Get()) sprite->GetGameObject()->SetActive(true);
    if (_ertSlot->iconId == 0) return;
    if (plaf::Sprite* sprite = icon.Get()) DataManager::GetItemIconPath(_ertSlot->iconId, sprite, true);
    const std::string colour = DataManager::GetAttachmType(_ertSlot->amuletType);
    // The smallest of the three keeps the index inside phaseShow: 7 stages with 6 sprites light 5
    // marks, 3 stages light 3.
    const uint32_t marks = std::min<uint32_t>({_ertSlot->ertjie, kMaxStageMarks, static_cast<uint32_t>(phaseShow.size())});
    for (uint32_t i = 0; i < marks; ++i)
        if (plaf::Sprite* sprite = phaseShow[i].Get()) {
            sprite->spriteName = colour;
            sprite->GetGameObject()->SetActive(true);
        }
    plaf::SetActive(itemShow, true);
}

void SoulBookSlot::OnReset() {
    UIItemSlot::OnReset();
    synDatas = GetItemData<CodeShare::UIGameItemData>();
    if (synDatas)
        if (auto owned = std::dynamic_pointer_cast<Item>(synDatas->pItem)) item = owned;
    plaf::SetActive(mAdd, true);
    GetData();
}

void SoulBookSlot::GetData() {
    if (!synDatas || !item) return;
    if (plaf::Label* label = numLbl.Get()) {
        const ItemStorage* storage = Hero::Instance().GetItemStorage();
        const uint32_t owned = storage ? storage->GetItemAmount(item->GetItemTypeID(), 0, 0xFFFFFFFFu) : 0;
        // With 3 owned and 5 needed the text is "[c61e00]3[-]/5" and mAdd shows; with 5 owned it
        // is "5[-]/5" and mAdd is hidden.
        const uint32_t needed = item->GetOverlap();
        const std::string counts = std::to_string(owned) + "[-]/" + std::to_string(needed);
        label->SetText(owned < needed ? "[c61e00]" + counts : counts);
        plaf::SetActive(mAdd, owned < needed);
    }
    if (plaf::Sprite* sprite = icon.Get()) DataManager::GetItemIconPath(item->GetItemTypeID(), sprite, true);
}
