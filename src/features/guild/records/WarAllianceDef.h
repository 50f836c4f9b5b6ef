// Stand-in of the guild war's flag definitions, until the guild flag windows are built: the
// colour texts of the 16 flag cells (not known here yet, so every cell is without colour) and
// the record of one flag cell.
#pragma once

#include <array>
#include <string>

#include "ui/UIItemData.h"

namespace WarAllianceDef {
inline const std::array<std::string, 16> CellColors{};
}

// One cell of a guild flag.
class SignItemSlotData : public CodeShare::UIItemData {
public:
    std::string colorStr;
};
