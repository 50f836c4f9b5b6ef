/*
 * Gives five label pairs their potential kind, finds one by kind, and redraws them from a player;
 * Init has to run before RefreshAll, or the rows are still base attribute 0.
 */
#include "features/pets/attributes/PotentialRows.h"

#include <utility>

bool IsPresent(const PlayerAttrInfoShowPair& row) { return row.m_typeName || row.m_typeValue; }

void PotentialRows::Init() {
    const std::pair<PlayerAttrInfoShowPair*, PotentialType> rows[] = {
        {&m_strength, PotentialType::Strength}, {&m_dexterity, PotentialType::Dexterity},
        {&m_intelligence, PotentialType::Intelligence}, {&m_constitution, PotentialType::Constitution},
        {&m_control, PotentialType::Control}};
    for (const auto& [row, type] : rows)
        if (IsPresent(*row)) row->Init(type);
}

// The pointer leads into this struct and is returned even for a row without labels, so a non-null
// result doesn't mean the row is bound.
PlayerAttrInfoShowPair* PotentialRows::GetPotenialPairByType(PotentialType type) {
    switch (type) {
    case PotentialType::Strength: return &m_strength;
    case PotentialType::Dexterity: return &m_dexterity;
    case PotentialType::Intelligence: return &m_intelligence;
    case PotentialType::Constitution: return &m_constitution;
    case PotentialType::Control: return &m_control;
    default: return nullptr;
    }
}

void PotentialRows::RefreshAll(const Player& player, const std::map<uint32_t, double>& attributes) {
    for (PlayerAttrInfoShowPair* row : {&m_strength, &m_dexterity, &m_intelligence, &m_constitution, &m_control})
        if (IsPresent(*row)) row->Reset(player, attributes, false);
}
