/*
 * Reads a statue's create body into its StatuePack, after the base part, and names the object
 * after the player.
 */
#include "world/StatueObj.h"

#include "buffer/NetBuffer.h"

StatueObj::StatueObj() : Locatable(ObjectDef::OBJECT_TYPE::TYPE_STATUE) {}

StatueObj::~StatueObj() = default;

void StatueObj::ReadFromCreatePacket(NetBuffer& packet) {
    Locatable::ReadFromCreatePacket(packet);
    StatuePack& p = m_statuePack;
    // The order of this list is the wire order, so it must not be rearranged.
    for (uint32_t* field : {&p.playerId, &p.face, &p.faceColor, &p.hair, &p.hairColor, &p.body, &p.bodyColor,
                            &p.headwear, &p.headwearColor, &p.weapon, &p.weaponEffectId, &p.weaponEffectLevel,
                            &p.activationEffect})
        packet.Read(*field);
    packet.Read(p.name);
    packet.Read(p.subTitle);
    packet.Read(p.playerClass);
    SetName(p.name);
}
