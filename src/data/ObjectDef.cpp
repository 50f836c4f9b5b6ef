/*
 * Tests object types against one another, composes object ids and maps numbers to property indices
 * by fixed offsets. The kind tests all end in the uint32_t overload, which looks up two flag words
 * and compares their bits; the exact type test compares the numbers and needs no table. The
 * conversions come in pairs that share an offset, so both sides of a pair have to change together.
 */
#include "data/ObjectDef.h"

using F = ObjectDef::OBJECT_TYPE_FLAG;

// The position is the OBJECT_TYPE value, so the order must follow that enum; a swapped pair would
// compile and give wrong kind tests.
const std::array<ObjectDef::OBJECT_TYPE_FLAG, 37> ObjectDef::OBJECT_TYPE_FLAGS = {
    F::TYPE_OBJECT_FLAG,        F::TYPE_LOCATABLEOBJECT_FLAG, F::TYPE_STATICOBJECT_FLAG,
    F::TYPE_EFFECTOBJECT_FLAG,  F::TYPE_AURAOBJECT_FLAG,      F::TYPE_UNIT_FLAG,
    F::TYPE_PET_FLAG,           F::TYPE_EAGLE_FLAG,           F::TYPE_SPIRIT_FLAG,
    F::TYPE_CREATURE_FLAG,      F::TYPE_PLAYER_FLAG,          F::TYPE_AUTOPLAYER_FLAG,
    F::TYPE_ESCROW_PLAYER_FLAG, F::TYPE_HERO_FLAG,            F::TYPE_MAX_FLAG,
    F::TYPE_LOCATABLE_FLAG,     F::TYPE_ITEM_FLAG,            F::TYPE_DYNAMICOBJECT_FLAG,
    F::TYPE_CORPSE_FLAG,        F::TYPE_CONTAINER_FLAG,       F::TYPE_AREATRIGGER_FLAG,
    F::TYPE_TELEPORTOBJECT_FLAG, F::TYPE_SPAWNPOINT_FLAG,     F::TYPE_ETHEREAL_FLAG,
    F::TYPE_NPC_FLAG,           F::TYPE_STATUE_FLAG,          F::TYPE_MINEOBJECT_FLAG,
    F::TYPE_COMMON_FLAG,        F::TYPE_ITEM_AGENT_FLAG,      F::TYPE_TOTEMSTRIGGER_FLAG,
    F::TYPE_BIAOJU_FLAG,        F::TYPE_IMAGEPLAYER_FLAG,     F::TYPE_ROBOT_FLAG,
    F::TYPE_TRAP_FLAG,          F::TYPE_ELF_FLAG,             F::TYPE_WING_FLAG,
    F::TYPE_DROP_ITEM_FLAG,
};

bool ObjectDef::IS_KIND_OF(uint32_t tSrcType, uint32_t tDesType) {
    if (tSrcType >= OBJECT_TYPE_FLAGS.size() || tDesType >= OBJECT_TYPE_FLAGS.size()) return false;
    auto src = static_cast<uint32_t>(OBJECT_TYPE_FLAGS[tSrcType]);
    auto des = static_cast<uint32_t>(OBJECT_TYPE_FLAGS[tDesType]);
    // A player (1059 = 1024 + 35) holds all bits of a unit (35), so a player is a unit but a unit
    // is not a player. TYPE_MAX has word 0, so as destination it matches every source in range.
    return (des & src) == des;
}

bool ObjectDef::IS_KIND_OF(OBJECT_TYPE tSrcType, OBJECT_TYPE tDesType) {
    return IS_KIND_OF(static_cast<uint32_t>(tSrcType), static_cast<uint32_t>(tDesType));
}

bool ObjectDef::IS_KIND_OF(ObjGUID objGUID, OBJECT_TYPE tDesType) {
    return IS_KIND_OF(static_cast<uint32_t>(objGUID.TID()), static_cast<uint32_t>(tDesType));
}

bool ObjectDef::IS_TYPE(ObjGUID objGUID, OBJECT_TYPE tDesType) {
    return objGUID.TID() == static_cast<uint32_t>(tDesType);
}

ObjGUID ObjectDef::MAKE_GUID(OBJECT_TYPE type, uint32_t id) { return MAKE_GUID(type, 0, id); }

ObjGUID ObjectDef::MAKE_GUID(OBJECT_TYPE type, uint32_t sId, uint32_t id) {
    return ObjGUID::MakeGuid(static_cast<uint16_t>(sId & 0xFFFF), static_cast<uint16_t>(static_cast<uint32_t>(type) & 0xFFFF), id);
}

// The thousands are dropped first: 1005 gives 5 + 22 = 27.
uint32_t ObjectDef::S32POTENTIAL(PotentialType type) { return static_cast<uint32_t>(type) % 1000u + 22u; }

// Brings 27 back to 5, not to 1005, since the thousands are already lost. A remainder below 22
// wraps to a large number.
PotentialType ObjectDef::POTENTIALFORMS32(uint32_t value) { return static_cast<PotentialType>(value % 1000u - 22u); }

uint32_t ObjectDef::S64CURRENCY(CurrencyType type) { return static_cast<uint32_t>(type) + 18u; }

int32_t ObjectDef::S64BANKCURRENCY(int32_t index) {
    // Adding in unsigned makes an index near the int32_t limit wrap, where signed overflow would
    // be undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(index) + 31u);
}

CurrencyType ObjectDef::CHEQUE2CURRENCY(ChequeType type) {
    // Exact inverse of CURRENCY2CHEQUE: cheque 12 is currency 2 and back. A cheque number below 10
    // wraps.
    return static_cast<CurrencyType>(static_cast<uint32_t>(type) - 10u);
}

ChequeType ObjectDef::CURRENCY2CHEQUE(CurrencyType type) {
    return static_cast<ChequeType>(static_cast<uint32_t>(type) + 10u);
}
