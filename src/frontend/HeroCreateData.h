// The list records of the character create window: one career (a row of the hero creation
// table) and one displayed attribute with its value.
#pragma once

#include <cstdint>

#include "data/rows/CreatureRows.h"
#include "ui/UIItemData.h"

// One career on the character creation window.
class HeroCreateData : public CodeShare::UIItemDataT<HeroCreateInfo> {
public:
    using UIItemDataT::UIItemDataT;
};

// One displayed attribute of a career.
class RoleAttItemData : public CodeShare::UIItemData {
public:
    RoleAttItemData(uint32_t id, double value) : attId(id), attValue(value) {}
    uint32_t attId = 0;
    double attValue = 0;
};
