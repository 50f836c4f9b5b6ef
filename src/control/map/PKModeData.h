// One entry of the PK mode chooser: a PK mode (1 to 6) that the current map allows.
#pragma once

#include <cstdint>

#include "ui/UIItemData.h"

class PKModeData : public CodeShare::UIItemData {
public:
    explicit PKModeData(int32_t id) : pkModeId(id) {}
    int32_t pkModeId = 0;
};
