// The attribute grid's cell: one attribute row of a player and an attribute map. From its
// creation to its destruction (also while hidden) the cell redraws from the hero's attributes
// whenever they arrive (RefreshHeroAttributes).
#pragma once

#include <cstdint>
#include <map>

#include "features/pets/attributes/PlayerAttrInfoShowPair.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class MPEventArgs;
class Player;

class RoleAttrItemData : public CodeShare::UIItemData {
public:
    RoleAttrItemData(const Player* player, const std::map<uint32_t, double>* attributes, uint32_t attrID, bool isAtt)
        : m_player(player), m_attributes(attributes), m_attrID(attrID), m_isAtt(isAtt) {}

    const Player* m_player;
    const std::map<uint32_t, double>* m_attributes;
    uint32_t m_attrID;
    bool m_isAtt;
};

class RoleAttrItemSlot : public CodeShare::UIItemSlot {
public:
    PlayerAttrInfoShowPair m_pairInfo;

    void OnReset() override;
    void OnMPEvent(const MPEventArgs& args);

protected:
    void Awake() override;
    void OnDestroyed() override;
};
