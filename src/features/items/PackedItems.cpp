/*
 * Turns packed item records into display items, reading keys and records through a single
 * advancing TextUnpacker position.
 */
#include "features/items/PackedItems.h"

#include <utility>

#include "data/TextUnpacker.h"
#include "features/items/Item.h"
#include "features/items/records/inst_item_prop.h"

namespace PackedItems {

void Read(const std::string& text, std::map<uint32_t, std::shared_ptr<Item>>& items) {
    TextUnpacker unpacker(text);
    while (!unpacker.IsEmpty() && !unpacker.IsAnchor(u';')) {
        const int32_t start = unpacker.m_pos;
        const uint32_t key = unpacker.UnpackUInt32();
        auto prop = std::make_shared<inst_item_prop>();
        prop->Load(unpacker);
        // Without this check, a text on which neither read advances would keep the loop running
        // forever.
        if (unpacker.m_pos == start) break;  // nothing read: a text that cannot go on
        // A record that makes no item is skipped, but its text is already consumed, so the next
        // entry still reads correctly. A repeated key keeps the last item.
        if (auto item = Item::FakeFromItemProp(prop)) items[key] = std::move(item);
    }
}

std::shared_ptr<Item> MakeItem(const std::string& text) {
    auto prop = std::make_shared<inst_item_prop>();
    TextUnpacker unpacker(text);
    prop->Load(unpacker);
    return Item::FakeFromItemProp(prop);
}

} // namespace PackedItems
