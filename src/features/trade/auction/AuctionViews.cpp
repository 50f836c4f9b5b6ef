/*
 * Holds small helpers for the market's windows, which read toggles, events and typed numbers and
 * draw an item's picture. They keep no state and accept missing controls.
 */
#include "features/trade/auction/AuctionViews.h"

#include <charconv>
#include <limits>

#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"

namespace AuctionViews {

bool ToggleOn(plaf::GameObject* sender) {
    // A null sender and an object without a toggle both end as false.
    const plaf::Toggle* toggle = sender ? sender->GetComponent<plaf::Toggle>() : nullptr;
    return toggle && toggle->Value();
}

bool IsItemChange(MPETypes type, bool withItemHandler) {
    const auto value = static_cast<int>(type);
    if (withItemHandler && type == MPETypes::OnItemHandler) return true;
    // The test is a range over the enum's numbers, so a value added between the two ends would
    // count as an item change.
    return value >= static_cast<int>(MPETypes::ITEM_ADD) && value <= static_cast<int>(MPETypes::ITEMSTORAGE_UPGRADE);
}

uint64_t ReadNumber(const plaf::Ref<plaf::InputField>& input) {
    const plaf::InputField* field = input.Get();
    if (!field) return 0;
    const std::string& text = field->Value();
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // This check comes first, because the next line would turn an oversized number into 0.
    if (error == std::errc::result_out_of_range) return std::numeric_limits<uint64_t>::max();
    // The whole text must be digits: "12a", "-5" and an empty text all read 0.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

void ShowQualityAndIcon(const Item& item, const plaf::Ref<plaf::Sprite>& quality, const plaf::Ref<plaf::Sprite>& icon) {
    if (plaf::Sprite* frame = quality.Get()) frame->spriteName = DataManager::GetQualitySpriteName(item.GetQuality());
    if (plaf::Sprite* picture = icon.Get()) {
        // Without a prototype the name is cleared, so a reused cell does not keep the previous
        // picture.
        if (const ItemPrototype* proto = item.GetItemProto()) DataManager::GetIconPath(proto->itemIconId, picture, true);
        else picture->spriteName.clear();
    }
}

} // namespace AuctionViews
