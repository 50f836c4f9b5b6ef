// The fighter records of the in-world state: Enlivener, one fighter as the server
// describes it, and Actor, the local player's actor record, which the in-world state creates
// on first need and fills from its actor message.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "features/items/records/FSpellInfo.h"

class Enlivener {
public:
    virtual ~Enlivener() = default;

    uint32_t Id = 0;
    bool isBinding = false;
    std::map<uint32_t, double> attrLimits;
    std::vector<FSpellInfo> spells;
};

class Actor : public Enlivener {
public:
    // Values per inner-core slot (ElfDef::pet_neidan_attr_num).
    static constexpr size_t kInnerCoreValues = 4;

    std::string name;
    bool isFighting = false;
    std::map<uint32_t, double> attrs;
    std::map<uint32_t, int32_t> attrXLTemps;
    std::vector<std::array<uint32_t, kInnerCoreValues>> ndLvs;
};
