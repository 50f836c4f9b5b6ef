// Display items packed in a text: "key,item record" entries up to the end or the anchor ';',
// as the ranking and arena replies carry a player's equipment and appearance.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class Item;

namespace PackedItems {
// Adds each entry's item under its key; an entry that cannot be read ends the text.
void Read(const std::string& text, std::map<uint32_t, std::shared_ptr<Item>>& items);
// The display item of one packed item record (a text holding the record alone); null when
// its type has no prototype.
std::shared_ptr<Item> MakeItem(const std::string& text);
}
