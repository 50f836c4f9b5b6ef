// Writes item records in their binary and text forms from the record's layout tables, for
// the tests (the game-server peer has its own writer, field type "item"). It shares no code
// with the client's reader: one walk over the tables below, into bytes or into text.
//
//   head   u32 itemGuid, itemTypeID, itemCount, itemOwner, itemStatus
//   then, for each status bit 0 to 10 that is set, in that order:
//   0 i64 expiry; 1 u32 use count; 2 u32 trade count; 3 the equipment section; 4 the stage
//   list; 5 the amulet section; 6 the wing section; 7 u32 level, u32 exp, i32 life (mount);
//   8 u32 level, u32 exp, u32 durability, u64 wear (eagle); 9 u32 converter progress;
//   10 i32 life (guard pet)
//
// A list is a u8 count and its elements. The text form writes each number followed by the
// separator; its regenerate value is a whole number and its lucky-gem keys are signed.
// Byte-sized fields and counts are wider here so that a text can carry a number past 255
// (the binary form writes the low byte).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace itemwire {

constexpr uint32_t Bit(int n) { return uint32_t{1} << n; }

struct Stage {
    uint32_t lv = 0;
    uint32_t attrIdx = 0;
};

// One amulet hole: its stages are written only when ertlID is not 0.
struct Hole {
    uint32_t number = 0;
    uint32_t ertlID = 0;
    std::vector<Stage> stages;
};

struct EquipmentSection {
    bool itemEquipIsHighestGrade = false;
    bool itemEquipIsUnbindEnable = false;
    uint32_t itemEquipForgeLevel = 0;
    uint32_t itemEquipAdditionLevel = 0;
    uint32_t itemEquipRegenerateAttrIdx = 0;
    float itemEquipRegenerateAttrVal = 0;
    uint32_t itemDurability = 0;
    uint64_t itemWearDuration = 0;
    uint32_t itemEquipApplyWeight = 0;
    std::vector<uint32_t> itemEquipSpellIdxs;
    std::vector<uint32_t> itemEquipExcellentAttrIdxs;
    std::vector<uint32_t> itemEquipLuckyAttrIdxs;
    std::vector<uint32_t> itemEquipTopForgeAttrIdxs;
    std::vector<uint32_t> itemEquipInlayGems;
    std::vector<std::pair<int32_t, uint32_t>> itemEquipInlayGemsLucky;
    std::vector<uint32_t> itemEquipFixedAttrTypes;
    std::vector<double> itemEquipFixedAttrVules;
    uint32_t itemInlayEssence = 0;
    uint32_t itemEssenceSpellId = 0;
    uint32_t itemEquipRegenerateLastForgeLevel = 0;
};

struct AmuletSection {
    uint32_t itemAmuletForgeLevel = 0;
    uint32_t itemDurability = 0;
    uint64_t itemWearDuration = 0;
    std::vector<Hole> holes;
};

struct WingSection {
    uint32_t itemWingForgeLevel = 0;
    uint32_t itemWingAdditionLevel = 0;
    uint32_t itemDurability = 0;
    uint64_t itemWearDuration = 0;
    std::vector<uint32_t> itemWingExcellentAttrIdxs;
    std::vector<uint32_t> itemWingErtlAttrIdxs;
    uint32_t itemWingErtlAttrLevel = 0;
    uint32_t itemInlayEssence = 0;
    uint32_t itemEssenceSpellId = 0;
    std::vector<uint32_t> itemWingLuckyAttrIdxs;
    std::vector<uint32_t> itemWingAdditionAttrIdxs;
};

struct MountSection {
    uint32_t itemMountLevel = 0;
    uint32_t itemMountExp = 0;
    int32_t itemCreatureLife = 0;
};

struct EagleSection {
    uint32_t itemEagleLevel = 0;
    uint32_t itemEagleExp = 0;
    uint32_t itemDurability = 0;
    uint64_t itemWearDuration = 0;
};

// A record's values by section; only the sections of itemStatus's bits are written.
struct ItemFields {
    uint32_t itemGuid = 0;
    uint32_t itemTypeID = 0;
    uint32_t itemCount = 0;
    uint32_t itemOwner = 0;
    uint32_t itemStatus = 0;
    int64_t itemExpireTime = 0;
    uint32_t itemConsumableUseCount = 0;
    uint32_t itemTransactionCount = 0;
    EquipmentSection equipment;
    std::vector<Stage> itemErtl;
    AmuletSection amulet;
    WingSection wing;
    MountSection mount;
    EagleSection eagle;
    uint32_t petConverterProgress = 0;
    int32_t guardCreatureLife = 0;
};

std::vector<uint8_t> Binary(const ItemFields& record);
// The offset behind each field of the binary form, in order (a count is a field).
std::vector<size_t> BinaryFieldEnds(const ItemFields& record);
std::string Text(const ItemFields& record, char separator = ',');

// A record of that type and count with no section.
ItemFields Plain(uint32_t itemTypeID, uint32_t itemCount);
// Equipment of that type (count 1) with these excellent indexes.
ItemFields Equipment(uint32_t itemTypeID, std::vector<uint32_t> excellent);
// A record with all eleven sections, every list and hole filled with distinct values.
ItemFields Full();

} // namespace itemwire
