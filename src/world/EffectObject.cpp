/*
 * Reads the base part of the create block first, then the effect string that follows it.
 */
#include "world/EffectObject.h"

#include "buffer/NetBuffer.h"
#include "data/ObjectDef.h"

EffectObject::EffectObject() : Locatable(ObjectDef::OBJECT_TYPE::TYPE_EFFECTOBJECT) {}

EffectObject::~EffectObject() = default;

void EffectObject::ReadFromCreatePacket(NetBuffer& packet) {
    Locatable::ReadFromCreatePacket(packet);
    packet.Read(effectArgs);
}
