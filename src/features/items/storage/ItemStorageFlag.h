// The bits that choose the containers and the binding for the storage's counts and searches
// (ItemStorage::GetItemAmount, GetItem4ItemTypeID and their filter forms). Only these change
// anything: ISF_EXCLUDE_BAG (the bag is otherwise always searched), ISF_INCLUDE_BANK,
// ISF_INCLUDE_EQUIP, ISF_INCLUDE_BAGEX, ISF_EXCLUDE_BINDING, ISF_EXCLUDE_NONBINDING and, for
// counting only, ISF_ENABLE_CONSUMABLE (a consumable counts its remaining uses). The other
// members are the server's names and change nothing.
#pragma once

#include <cstdint>

enum ItemStorageFlag : uint32_t {
    ISF_INCLUDE_EQUIP = 0x1,
    ISF_INCLUDE_BAG = 0x2,
    ISF_INCLUDE_BANK = 0x4,
    ISF_INCLUDE_BAGEX = 0x8,
    ISF_INCLUDE_BINDING = 0x10,
    ISF_INCLUDE_NONBINDING = 0x20,
    ISF_EXCLUDE_EQUIP = 0x100,
    ISF_EXCLUDE_BAG = 0x200,
    ISF_EXCLUDE_BANK = 0x400,
    ISF_EXCLUDE_BAGEX = 0x800,
    ISF_EXCLUDE_BINDING = 0x1000,
    ISF_EXCLUDE_NONBINDING = 0x2000,
    ISF_ENABLE_CONSUMABLE = 0x10000,
};
