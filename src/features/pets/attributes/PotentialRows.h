// The five potential rows of an attribute page (strength, dexterity, intelligence,
// constitution, control), as the hero's own view and the other-player view hold them. A row
// the template did not bind is skipped by every operation.
#pragma once

#include <cstdint>
#include <map>

#include "data/PotentialType.h"
#include "features/pets/attributes/PlayerAttrInfoShowPair.h"

class Player;

struct PotentialRows {
    PlayerAttrInfoShowPair m_strength, m_dexterity, m_intelligence, m_constitution, m_control;

    // Sets the five rows' potential kinds.
    void Init();
    // The row of that kind; null for any other value.
    PlayerAttrInfoShowPair* GetPotenialPairByType(PotentialType type);
    // Redraws the rows in the order strength, dexterity, intelligence, constitution, control.
    void RefreshAll(const Player& player, const std::map<uint32_t, double>& attributes);
};

// A row is present when the template bound one of its labels.
bool IsPresent(const PlayerAttrInfoShowPair& row);
