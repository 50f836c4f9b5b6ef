// One item pet of the hero as the server last listed it, and the hero's two pet slots. A pet
// is a list record so that the pet cells can draw it.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/UIItemData.h"

enum class PetEquipSlotType : uint32_t { Equip = 0, Help = 1, Max = 2 };

class PetProp : public CodeShare::UIItemData {
public:
    uint32_t guid = 0;  // the server's identifier; 0 names no pet
    uint32_t Id = 0;    // the PetPrototype row
    uint32_t level = 0;
    bool isEvolved = false;
    int64_t getTime = 0;  // acquired, Unix seconds
};
using PetPropPtr = std::shared_ptr<PetProp>;
