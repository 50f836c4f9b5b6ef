// The guild flag: 64 cells, each painted in one of 16 fixed colours. A flag travels as 64
// bytes, byte i the colour index of cell i (0: unpainted). Every window that shows a flag
// builds one SignItemSlotData per byte and draws it with WarAllianceSignItemSlot.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/UIItemData.h"

namespace WarAllianceDef {
inline constexpr int32_t SignCount = 64;
// By colour index: "none" (unpainted) or six hexadecimal digits.
inline const std::array<std::string, 16> CellColors{"none",   "00ff00", "000001", "00ff81", "818081", "00ffff",
                                                    "ffffff", "0080ff", "ff0000", "0000ff", "ff8000", "8100ff",
                                                    "ffff00", "ff00ff", "84ff00", "ff0081"};
// The colour of an index; an index past the table (only a server sends one) is unpainted.
inline const std::string& ColorOf(uint8_t index) { return CellColors[index < CellColors.size() ? index : 0]; }
} // namespace WarAllianceDef

// One cell of a guild flag.
class SignItemSlotData : public CodeShare::UIItemData {
public:
    std::string colorStr;
};

namespace WarAllianceDef {
// One record per flag byte, in byte order; no bytes, no records.
inline void FillFlagRecords(const std::vector<uint8_t>& flag, CodeShare::UIItemDataList& records) {
    records.clear();
    for (uint8_t index : flag) {
        auto cell = std::make_shared<SignItemSlotData>();
        cell->colorStr = ColorOf(index);
        records.push_back(std::move(cell));
    }
}
} // namespace WarAllianceDef
