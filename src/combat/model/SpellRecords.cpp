/*
 * Fills an attack position from packed text; the reads must follow the order of the packed fields.
 */
#include "combat/model/SpellRecords.h"

#include "data/TextUnpacker.h"

void AttackPosition::TextUnpacker2Data(TextUnpacker& unpacker) {
    appearTime = unpacker.UnpackUInt32();
    workTime = unpacker.UnpackUInt32();
    dir = unpacker.UnpackFloat();
    offsetx = unpacker.UnpackFloat();
    offsetz = unpacker.UnpackFloat();
}
