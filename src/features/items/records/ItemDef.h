// The item constants: container sizes, the server's slot numbering over all containers,
// sentinel values, the small enumerations item code shares, and the quality frame sprites.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct ItemDef {
    static constexpr uint32_t ITEM_CHEQUE_TYPE = 100;     // cheque (currency) item type marker
    static constexpr uint32_t CHEQUE_CURRENCY_TYPE = 10;  // cheque type minus currency type
    static constexpr uint32_t ItemBagSlotCount = 124;
    static constexpr uint32_t ItemBankSlotCount = 64;
    static constexpr uint32_t ItemBagExSlotCount = 32;  // one extension bag
    static constexpr uint32_t TALISMAN_BAG_SIZE = 36;
    static constexpr uint32_t MAX_BAG_SLOT_SIZE = 140;
    static constexpr uint32_t RESERVED_BAG_SLOT = 70;
    static constexpr uint32_t MAX_BANK_SLOT_SIZE = 200;
    static constexpr uint32_t RESERVED_BANK_SLOT = 100;
    static constexpr uint32_t DEF_BANK_UPGRADE_SIZE = 20;  // warehouse slots added per upgrade
    static constexpr uint32_t MAX_LOTTERY_SLOT_SIZE = 50;
    static constexpr uint32_t MAX_LUCKY_TURN_SLOT_SIZE = 50;
    static constexpr uint32_t MAX_MOUNT_EQUIP_BAG_SLOT_SIZE = 50;
    static constexpr uint32_t MAX_EQUIP_GEM_SLOT_SIZE = 60;
    static constexpr uint32_t MAX_GLORY_EQUIP_SLOT_SIZE = 12;
    // No slot; a swap to it lets the server choose.
    static constexpr uint32_t ItemSlotInvalid = 0xFFFFFFFFu;
    static constexpr uint32_t MAX_HUNYUHOLE_IN_EQUIP = 4;  // soul jade holes per ornament

    // The level from which the online time counts towards the online benefits.
    static constexpr int32_t BENEFIT_UNLOCK_LEVEL = 5;

    // The server's slot numbering over all containers. Names sharing a value are aliases;
    // each End is the first number after its range.
    enum class ItemSolt : uint32_t {
        SubSlotInvalid = 65535,
        SlotInvalid = 65535,
        SlotBegin = 0,
        SlotEquipmentBegin = 0,
        SlotEquipmentWeapon = 0,
        SlotEquipmentBadge = 1,
        SlotEquipmentNeckLace = 2,
        SlotEquipmentBelt = 3,
        SlotEquipmentRing1 = 4,
        SlotEquipmentRing2 = 5,
        SlotEquipmentHat = 6,
        SlotEquipmentClothes = 7,
        SlotEquipmentArmlet = 8,
        SlotEquipmentShoes = 9,
        SlotEquipmentGloves1 = 10,
        SlotEquipmentGloves2 = 11,
        SlotEquipmentLittleDevil = 12,
        SlotEquipmentRing3 = 13,
        SlotEquipmentSpirit = 14,
        SlotEquipmentSpirit2 = 15,
        SlotEquipmentBodyEnd = 16,
        SlotEquipmentXXXBegin = 22,
        SlotEquipmentWing = 22,
        SlotMountHelmet = 23,
        SlotMountSuit = 24,
        SlotMountShoes = 25,
        SlotMountSaddle = 26,
        SlotEquipmentEnd = 30,
        SubSlotBagBegin = 30,
        SubSlotBagEnd = 170,
        SubSlotBankBegin = 240,
        SubSlotBankEnd = 440,
        SubEquipGemSlotBegin = 540,
        SubEquipGemSlotEnd = 600,
        SubEquipPurSlotBegin = 600,
        SlotPurWeapon = 600,
        SlotPurHat = 601,
        SlotPurBadge = 602,
        SlotPurClothes = 603,
        SlotPurNeckLace = 604,
        SlotPurArmlet = 605,
        SlotPurGloves1 = 606,
        SlotPurGloves2 = 607,
        SlotPurRing1 = 608,
        SlotPurBelt = 609,
        SlotPurShoes = 610,
        SlotPurRing2 = 611,
        SlotPurLittleDevil = 612,
        SlotPurRing3 = 613,
        SubEquipPurSlotEnd = 614,
        SubSlotTalismanBegin = 614,
        SubSlotTalismanEnd = 650,
        SubSlotLotteryBegin = 650,
        SubSlotLotteryEnd = 700,
        SubSlotLuckyTurnBegin = 700,
        SubSlotLuckyTurnEnd = 750,
        SubSlotMountEquipBagBegin = 750,
        SubSlotMountEquipBagEnd = 800,
        SubSlotGloryEquipBegin = 800,
        SubSlotGloryEquipEnd = 812,
        SlotEnd = 813,
        SlotCount = 813,
    };

    // The purification slots by helper index (607 and 611 have none).
    static constexpr std::array<ItemSolt, 12> PureHelpIndexToSlot = {
        ItemSolt::SlotPurWeapon,  ItemSolt::SlotPurHat,    ItemSolt::SlotPurBadge,       ItemSolt::SlotPurClothes,
        ItemSolt::SlotPurNeckLace, ItemSolt::SlotPurArmlet, ItemSolt::SlotPurGloves1,     ItemSolt::SlotPurRing1,
        ItemSolt::SlotPurBelt,    ItemSolt::SlotPurShoes,  ItemSolt::SlotPurLittleDevil, ItemSolt::SlotPurRing3,
    };

    // The state of a gem or soul hole.
    enum class HoleState : uint32_t { NotOpen = 0, Activate = 1, Unactivate = 2 };

    // The kinds of the rich-value request.
    enum class GetItemAttributeType : uint32_t {
        GetItemRich = 0,
        GetItemUseNum = 1,
        GetItemNextLevelRich = 2,
        GetEquipRich = 3,
    };

    // The weapon kind a piece makes the player hold.
    enum class EquipWeaponType : uint32_t {
        none = 1,
        jian = 2,
        dao = 3,
        gun = 4,
        qiang = 5,
        chui = 6,
        feiBiao = 7,
        feiDao = 8,
        xiuJian = 9,
        jiGuan = 10,
    };

    enum class EquipPartType : uint32_t { NONE = 0, Armor = 1, Weapon = 2, Jewelry = 3 };

    // The quality frame sprite: 0 "quality_white", 1 "quality_blue", 2 "quality_purple",
    // 3 "quality_orange", 4 "quality_red", 5 "quality_green", any other "kuang_jin".
    static std::string GetSpriteNameByQuality(uint32_t quality);
};
