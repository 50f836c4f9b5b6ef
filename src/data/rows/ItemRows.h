// The static description of every item type, keyed by item type id; every other item
// table is keyed by, or points to, the same id.
#pragma once

#include "data/rows/RowFamily.h"

class ItemPrototype : public RowRecord {
public:
    // A record without a table or key, held by value in itemFlags. It stands before the outer
    // field list because a member needs its complete type.
    class Flags : public RowRecord {
// Macros ignore class scope, so the outer class is part of this name to keep it distinct. The
// flags do not share one polarity: canUse and canSell permit, cannotStore forbids. A record with
// every flag false therefore blocks use and sale but not storing.
#define ITEMPROTOTYPE_FLAGS_FIELDS(F) \
    F(canUse, bool)                   \
    F(canSell, bool)                  \
    F(canDestroy, bool)               \
    F(canDiscard, bool)               \
    F(cannotStore, bool)              \
    F(isExpireDestroy, bool)          \
    F(isSpellDelayUse, bool)          \
    F(isDestroyAfterUse, bool)        \
    F(isShortcutUse, bool)            \
    F(isSpecial, bool)                \
    F(isCareOutOfUseItem, bool)       \
    F(isIdentification, bool)         \
    F(isMapLimitHave, bool)           \
    F(isBatchUse, bool)               \
    F(isUsedLootToWorld, bool)        \
    F(isRarityProp, bool)
        ROW_RECORD(Flags, ITEMPROTOTYPE_FLAGS_FIELDS)
    };

// Flags needs no qualifier here because the list is expanded inside ItemPrototype; elsewhere the
// type is ItemPrototype::Flags. itemSpellId and spellId are separate fields and easily confused.
#define ITEMPROTOTYPE_FIELDS(F)       \
    F(itemTypeID, uint32)             \
    F(itemFlags, Flags)               \
    F(itemClass, uint32)              \
    F(itemSubClass, uint32)           \
    F(item3rdClass, uint32)           \
    F(itemQuality, uint32)            \
    F(itemPhase, uint32)              \
    F(itemLevel, uint32)              \
    F(itemStack, uint32)              \
    F(itemIconId, uint32)             \
    F(itemMagicType, uint32)          \
    F(itemElemType, uint32)           \
    F(itemBindType, uint32)           \
    F(itemReqLevel, uint32)           \
    F(itemReqCareer, uint32)          \
    F(itemReqGender, uint32)          \
    F(itemLimitMapType, uint32)       \
    F(itemLimitMapID, uint32)         \
    F(itemEffectSfx, string)          \
    F(itemSellType, uint32)           \
    F(itemSellPrice, uint32)          \
    F(itemDuration, uint32)           \
    F(itemConsumable, uint32)         \
    F(itemLootId, uint32)             \
    F(itemSpellId, uint32)            \
    F(itemSpellLevel, uint32)         \
    F(itemScriptId, uint32)           \
    F(itemScriptArgs, string)         \
    F(itemParams, list<uint32>)       \
    F(itemRemark, string)             \
    F(itemDropSoundId, uint32)        \
    F(itemUseSoundId, uint32)         \
    F(itemDiscardSoundId, uint32)     \
    F(specialFlag, uint32)            \
    F(baseValue, uint32)              \
    F(appearance, uint32)             \
    F(auctionValue, uint32)           \
    F(typeDesc, uint32)               \
    F(baseDesc, uint32)               \
    F(buyDesc, uint32)                \
    F(spellId, uint32)                \
    F(useCostMoneyType, uint32)       \
    F(useConstMoneyNum, uint32)       \
    F(sellitemexp, uint32)            \
    F(discard, uint32)                \
    F(maxUseCount, uint32)            \
    F(UseGroup, uint32)               \
    F(keyItemId, uint32)              \
    F(keyItemNumber, uint32)          \
    F(showSource, uint32)             \
    F(consignment, uint32)            \
    F(canlock, uint8)                 \
    F(IsQuestItem, uint32)            \
    F(itemRichValue, float32)         \
    F(itemAttachType, uint32)
    // Some fields are parts of other tables' keys. itemSubClass 3 with item3rdClass 4 gives
    // EquipAddition id 304, and itemAttachType 5 at grow level 12 gives StrenValue Id 512. The
    // last part must stay below 100: level 112 would give 612, the key of attach type 6 at level
    // 12.
    ROW_RECORD(ItemPrototype, ITEMPROTOTYPE_FIELDS)
    ROW_TABLE("item_prototype", Hash, itemTypeID)
};
