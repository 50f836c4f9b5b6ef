// What a character view shows: the player class and the 16 equipment items by attach type
// (0 None to 15 Pet_Guard; empty entries null), read from a packed text of appearance
// entries (Item::LoadAppearenceItem: slot, item type id, forge level, extra flag).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/rows/ItemEnums.h"

class RuleItem;
class TextUnpacker;

// Reads one appearance entry whole and makes its display-only item (ItemPort); false, with
// `item` null, when the type cannot be made. The entry is consumed either way.
bool LoadAppearenceItem(TextUnpacker& unpacker, std::shared_ptr<const RuleItem>& item, uint32_t& slot);

class UICharacterData {
public:
    static constexpr size_t kEquipCount = 16;

    UICharacterData(uint32_t playerCls, const std::string& equips);

    uint32_t cls = 0;
    std::array<std::shared_ptr<const RuleItem>, kEquipCount> m_equipList{};

    // The item type id of that entry, 0 when empty.
    uint32_t GetEquipPartItemID(ItemEquipAttachType type) const;
    const RuleItem* GetEquipByAttachType(ItemEquipAttachType type) const;
};
