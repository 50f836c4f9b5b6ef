/*
 * Fills an aura from its create packet and looks up its spell's prototype once, so GetProto needs
 * only the level and effect index afterwards.
 */
#include "world/AuraObject.h"

#include "buffer/NetBuffer.h"
#include "combat/records/SpellPrototypeView.h"

AuraObject::AuraObject() : Locatable(ObjectDef::OBJECT_TYPE::TYPE_AURAOBJECT) {}

AuraObject::~AuraObject() = default;

void AuraObject::ReadFromCreatePacket(NetBuffer& packet) {
    Locatable::ReadFromCreatePacket(packet);
    packet.Read(m_spellId);
    // May give null; GetProto tests the kept pointer before using it.
    m_pSpellProto = SpellPrototypeLookup::Find(m_spellId);
    packet.Read(m_spellLevel);
    packet.Read(m_effectIndex);
    packet.Read(ownerGuid);
    packet.Read(isFollowOwner);
}

const SpellLevelEffectInfo* AuraObject::GetProto() const {
    if (!m_pSpellProto || m_spellLevel == 0) return nullptr;
    const SpellLevelEffectView* effect = m_pSpellProto->FindLevelEffect(m_spellLevel, m_effectIndex);
    return effect ? effect->info : nullptr;
}
