// The eidolon records: Enlivener, one eidolon as the server describes it (its kind, caps and
// skills), and Actor, the hero's own eidolon with its name, fight state, attributes and
// inner-core levels. The game state holds them; the eidolon pages only read them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "features/items/records/FSpellInfo.h"
#include "features/pets/eidolons/ElfDef.h"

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
    // Values per inner core (ElfDef::pet_neidan_attr_num).
    static constexpr size_t kInnerCoreValues = static_cast<size_t>(ElfDef::pet_neidan_attr_num);

    // Empty when the player gave it none (the pages then show the kind's name).
    std::string name;
    bool isFighting = false;
    std::map<uint32_t, double> attrs;
    std::map<uint32_t, int32_t> attrXLTemps;
    std::vector<std::array<uint32_t, kInnerCoreValues>> ndLvs;
};
