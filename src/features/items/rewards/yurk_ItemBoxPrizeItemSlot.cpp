/*
 * Draws a prize cell from two sources: the count comes from the list record, while icon, quality
 * frame and name come from the prototype row in _item. A click message reaches the tip through the
 * same row, so drawing and tip both depend on _item being set.
 */
#include "features/items/rewards/yurk_ItemBoxPrizeItemSlot.h"

#include <string>

#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "platform/ui/Controls.h"
#include "ui/UIMainLayer.h"

namespace {

constexpr uint64_t kTextShortCount = 100935;

} // namespace

void yurk_ItemBoxPrizeItemSlot::OnReset() {
    UIItemSlot::OnReset();
    mItemData = GetItemData<ItemBoxPrizeItem>();
    if (!mItemData || !_item) return;
    if (plaf::Sprite* icon = sprIcon.Get()) DataManager::GetIconPath(_item->itemIconId, icon, true);
    if (plaf::Label* num = lblNum.Get()) {
        // With the default threshold, 10000 is printed in full and 25999 passes 2 to the text, as
        // the division drops the remainder. The divisor is fixed, so changing DisplayShortMoney
        // moves only the point where shortening starts.
        const uint32_t count = mItemData->_dataCount;
        num->SetText(count > DisplayShortMoney
                         ? StringBuilderManager::Format(DataManager::GetTextById(kTextShortCount), count / 10000u)
                         : std::to_string(count));
    }
    if (plaf::Sprite* frame = sprQuality.Get()) {
        frame->spriteName = DataManager::GetQualitySpriteName(_item->itemQuality);
        frame->MarkAsChanged();
    }
    if (plaf::Label* name = lblName.Get()) name->SetText(DataManager::GetItemName(_item->itemTypeID));
}

void yurk_ItemBoxPrizeItemSlot::OnClickShowTips() {
    if (!_item) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushItemTipsByItemID(_item->itemTypeID);
}

bool yurk_ItemBoxPrizeItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickShowTips") {
        OnClickShowTips();
        return true;
    }
    // Other messages go on to the base slot.
    return UIItemSlot::ReceiveUiMessage(message, sender);
}
