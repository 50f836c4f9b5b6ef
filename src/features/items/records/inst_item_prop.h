// The item record as the server sends it: the type and count of an item with the
// equipment values that the world objects and the item texts read. The items subsystem
// owns its wire layout and fills the reader slot (ItemRecordHooks); until it does, reading
// a record fails with ItemRecordReadError and nothing is read.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/HookSlot.h"

class NetBuffer;

// A record that cannot be read, named in the message.
class ItemRecordReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class inst_item_prop {
public:
    uint32_t itemTypeID = 0;
    uint32_t itemCount = 0;
    uint32_t itemEquipForgeLevel = 0;
    std::vector<uint8_t> itemEquipSpellIdxs;
    uint32_t itemEquipAdditionLevel = 0;
    std::vector<uint8_t> itemEquipLuckyAttrIdxs;
    std::vector<uint32_t> itemEquipInlayGems;
    std::vector<uint8_t> itemEquipExcellentAttrIdxs;

    // Reads one record at the buffer's read position through the items subsystem's reader;
    // without one throws ItemRecordReadError ("no reader of the item record inst_item_prop").
    void Load(NetBuffer& packet);

    // The prototype's itemQuality (0 without a row); for equipment (itemClass 1) at least 6
    // for a suit item, else 5 with excellent attributes, else 2 with inlaid gems, else 1
    // with lucky attributes.
    uint32_t GetQuality() const;
    // The pieceSetID of the first ItemEquipSuit row, in table order, whose itemTypeID list
    // holds this type; 0 when none does.
    uint32_t GetSuitId() const;
};

// Stand-in reader of the record until the items subsystem owns its layout (the items module
// fills LoadItemProp with it). Fields in this order: u32 itemTypeID, u32 itemCount,
// u32 itemEquipForgeLevel, u8 n + n x u8 itemEquipSpellIdxs, u32 itemEquipAdditionLevel,
// u8 n + n x u8 itemEquipLuckyAttrIdxs, u8 n + n x u32 itemEquipInlayGems,
// u8 n + n x u8 itemEquipExcellentAttrIdxs. A short record throws the buffer's range error.
void LoadItemPropInOrder(inst_item_prop& record, NetBuffer& packet);

struct ItemRecordHooks : plaf::HookGroupOf<ItemRecordHooks> {
    ItemRecordHooks() : HookGroupOf("ItemRecordHooks") {}

    // inst_item_prop::Load: reads one whole record into `record` (throws what the read throws).
    HOOK_SLOT(LoadItemProp, void(inst_item_prop& record, NetBuffer& packet));
};
