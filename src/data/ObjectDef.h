// The object types of world objects (the TID bits of an ObjGUID), the kind tests built on
// their flag words, the composition of object ids, and the conversions between attribute,
// currency and cheque numbers and the property indices of ObjectProperties.
#pragma once

#include <array>
#include <cstdint>

#include "app/ObjGUID.h"
#include "app/SIDUID.h"
#include "data/ChequeType.h"
#include "data/ObjectProperties.h"
#include "data/PotentialType.h"

class ObjectDef : public ObjectProperties {
public:
    enum class OBJECT_TYPE : uint32_t {
        TYPE_OBJECT = 0,
        TYPE_LOCATABLEOBJECT = 1,
        TYPE_STATICOBJECT = 2,
        TYPE_EFFECTOBJECT = 3,
        TYPE_AURAOBJECT = 4,
        TYPE_UNIT = 5,
        TYPE_PET = 6,
        TYPE_EAGLE = 7,
        TYPE_SPIRIT = 8,
        TYPE_CREATURE = 9,
        TYPE_PLAYER = 10,
        TYPE_AUTOPLAYER = 11,
        TYPE_ESCROW_PLAYER = 12,
        TYPE_HERO = 13,
        TYPE_MAX = 14,
        TYPE_LOCATABLE = 15,
        TYPE_ITEM = 16,
        TYPE_DYNAMICOBJECT = 17,
        TYPE_CORPSE = 18,
        TYPE_CONTAINER = 19,
        TYPE_AREATRIGGER = 20,
        TYPE_TELEPORTOBJECT = 21,
        TYPE_SPAWNPOINT = 22,
        TYPE_ETHEREAL = 23,
        TYPE_NPC = 24,
        TYPE_STATUE = 25,
        TYPE_COLLIDEROBJECT = 26,
        TYPE_COMMON = 27,
        TYPE_ITEM_AGENT = 28,
        TYPE_TOTEMSTRIGGER = 29,
        TYPE_BIAOJU = 30,
        TYPE_IMAGEPLAYER = 31,
        TYPE_ROBOT = 32,
        TYPE_TRAP = 33,
        TYPE_ELF = 34,
        TYPE_WING = 35,
        TYPE_DROP_ITEM = 36,
        TYPE_COUNT = 37,
    };

    // A type's flag word holds the words of every type it counts as.
    enum class OBJECT_TYPE_FLAG : uint32_t {
        TYPE_OBJECT_FLAG = 1,
        TYPE_LOCATABLEOBJECT_FLAG = 3,
        TYPE_STATICOBJECT_FLAG = 7,
        TYPE_EFFECTOBJECT_FLAG = 11,
        TYPE_AURAOBJECT_FLAG = 19,
        TYPE_UNIT_FLAG = 35,
        TYPE_PET_FLAG = 99,
        TYPE_EAGLE_FLAG = 163,
        TYPE_SPIRIT_FLAG = 291,
        TYPE_CREATURE_FLAG = 547,
        TYPE_PLAYER_FLAG = 1059,
        TYPE_AUTOPLAYER_FLAG = 3107,
        TYPE_ESCROW_PLAYER_FLAG = 5155,
        TYPE_HERO_FLAG = 9251,
        TYPE_MAX_FLAG = 0,
        TYPE_LOCATABLE_FLAG = 2,
        TYPE_ITEM_FLAG = 4,
        TYPE_DYNAMICOBJECT_FLAG = 34,
        TYPE_CORPSE_FLAG = 66,
        TYPE_CONTAINER_FLAG = 130,
        TYPE_AREATRIGGER_FLAG = 258,
        TYPE_TELEPORTOBJECT_FLAG = 514,
        TYPE_SPAWNPOINT_FLAG = 1026,
        TYPE_ETHEREAL_FLAG = 8194,
        TYPE_NPC_FLAG = 16386,
        TYPE_STATUE_FLAG = 65538,
        TYPE_MINEOBJECT_FLAG = 262146,
        TYPE_COMMON_FLAG = 524295,
        TYPE_ITEM_AGENT_FLAG = 1048578,
        TYPE_TOTEMSTRIGGER_FLAG = 2097410,
        TYPE_BIAOJU_FLAG = 4194339,
        TYPE_IMAGEPLAYER_FLAG = 8389667,
        TYPE_ROBOT_FLAG = 33554467,
        TYPE_TRAP_FLAG = 67108899,
        TYPE_ELF_FLAG = 134217763,
        TYPE_WING_FLAG = 268435456,
        TYPE_DROP_ITEM_FLAG = 536870912,
    };

    // The flag word of each type, indexed by type value 0 to 36.
    static const std::array<OBJECT_TYPE_FLAG, 37> OBJECT_TYPE_FLAGS;

    // True when every bit of the destination's word is in the source's word; false when
    // either type has no flag word (outside 0 to 36).
    static bool IS_KIND_OF(uint32_t tSrcType, uint32_t tDesType);
    static bool IS_KIND_OF(OBJECT_TYPE tSrcType, OBJECT_TYPE tDesType);
    static bool IS_KIND_OF(ObjGUID objGUID, OBJECT_TYPE tDesType);
    static bool IS_TYPE(uint32_t tSrcType, uint32_t tDesType) { return tSrcType == tDesType; }
    static bool IS_TYPE(OBJECT_TYPE tSrcType, OBJECT_TYPE tDesType) { return tSrcType == tDesType; }
    static bool IS_TYPE(ObjGUID objGUID, OBJECT_TYPE tDesType);

    // Type and server id are masked to 16 bits.
    static ObjGUID MAKE_GUID(OBJECT_TYPE type, uint32_t id);
    static ObjGUID MAKE_GUID(OBJECT_TYPE type, uint32_t sId, uint32_t id);
    static SIDUID MAKE_SIDUID(uint32_t uid, uint32_t sid) { return SIDUID(sid, uid); }
    static SIDUID OBJGUID_TO_SIDUID(ObjGUID guid) { return SIDUID(guid.SID(), guid.UID()); }

    // Unsigned 32-bit arithmetic, wrapping, no range test.
    static uint32_t S32POTENTIAL(PotentialType type);
    static PotentialType POTENTIALFORMS32(uint32_t value);
    static uint32_t S64CURRENCY(CurrencyType type);
    static int32_t S64BANKCURRENCY(int32_t index);
    static CurrencyType CHEQUE2CURRENCY(ChequeType type);
    static ChequeType CURRENCY2CHEQUE(CurrencyType type);
};
