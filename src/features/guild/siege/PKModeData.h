// One entry of the player-kill mode list: a mode (1 to 6) that the current map allows.
#pragma once

#include <cstdint>

#include "ui/UIItemData.h"

class PKModeData : public CodeShare::UIItemData {
public:
    explicit PKModeData(int32_t id) : pkModeId(id) {}
    int32_t pkModeId = 0;
};
