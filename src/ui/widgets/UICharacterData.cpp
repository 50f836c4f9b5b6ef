/*
 * Unpacks appearance entries into a fixed table indexed by attach type, which the two getters then
 * read. Entries that give no item or a slot beyond the table are left out, and the rest still
 * load.
 */
#include "ui/widgets/UICharacterData.h"

#include "data/TextUnpacker.h"
#include "data/ports/ItemPort.h"
#include "platform/Log.h"

bool LoadAppearenceItem(TextUnpacker& unpacker, std::shared_ptr<const RuleItem>& item, uint32_t& slot) {
    slot = unpacker.UnpackUInt32();
    const uint32_t itemTypeID = unpacker.UnpackUInt32();
    const uint32_t forgeLevel = unpacker.UnpackUInt32();
    const bool extra = unpacker.UnpackBool();
    item = AskHook(ItemPort::Get().MakeAppearenceItem, std::shared_ptr<const RuleItem>(), itemTypeID, forgeLevel, extra);
    return item != nullptr;
}

UICharacterData::UICharacterData(uint32_t playerCls, const std::string& equips) : cls(playerCls) {
    TextUnpacker unpacker(equips);
    while (!unpacker.IsEmpty()) {
        std::shared_ptr<const RuleItem> item;
        uint32_t slot = 0;
        // Skipping is possible because the failed entry has been read to its end, so the next pass
        // starts on a fresh one.
        if (!LoadAppearenceItem(unpacker, item, slot)) continue;
        // Widened before adding, so slot 4294967295 becomes 4294967296 and is rejected instead of
        // wrapping to 0. Slot 14 lands in the last entry, 15.
        const uint64_t index = static_cast<uint64_t>(slot) + 1;  // equipment slot 0 is Topclass (1)
        if (index >= kEquipCount) {
            plaf::Log::Warning("UICharacterData: equipment slot " + std::to_string(slot) + " is out of range, skipped");
            continue;
        }
        // When a slot occurs twice, the later item replaces the earlier.
        m_equipList[index] = std::move(item);
    }
}

uint32_t UICharacterData::GetEquipPartItemID(ItemEquipAttachType type) const {
    const RuleItem* item = GetEquipByAttachType(type);
    return item ? item->GetItemTypeID() : 0;
}

const RuleItem* UICharacterData::GetEquipByAttachType(ItemEquipAttachType type) const {
    const auto index = static_cast<size_t>(type);
    return index < kEquipCount ? m_equipList[index].get() : nullptr;
}
