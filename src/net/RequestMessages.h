// The feature requests that GameSession's request builders send.
#pragma once

#include "net/NetMessage.h"

// 239: applies to join a guild; one-way.
struct CMsgGuildApply : NetMessage {
#define CMSGGUILDAPPLY_FIELDS(F) F(gangId, u32)
    NET_MESSAGE(CMsgGuildApply, CMSG_GUILD_APPLY, CMSGGUILDAPPLY_FIELDS)
};

// 14: creates a character of a career with a name; the server answers 15.
struct CMsgCharacterCreate : NetMessage {
#define CMSGCHARACTERCREATE_FIELDS(F) \
    F(name, string)                  \
    F(career, u8)
    NET_MESSAGE(CMsgCharacterCreate, CMSG_CHARACTER_CREATE, CMSGCHARACTERCREATE_FIELDS)
};

// 426: puts a spell into a slot of the main bar (isPC) or of the second bar; a request whose
// reply starts with an i32 result.
struct CMsgSpellEquip : NetMessage {
#define CMSGSPELLEQUIP_FIELDS(F) \
    F(spellId, u32)              \
    F(slot, u8)                  \
    F(isPC, bool)
    NET_MESSAGE(CMsgSpellEquip, CMSG_SPELL_EQUIP, CMSGSPELLEQUIP_FIELDS)
};

// 420: asks for a delayed property of an item held in a container. Two callers fill `itemId`
// differently: the use-count query of an item type (GameSession::SendGetItemUseNum) with the
// type id, whose reply starts with an i32 result and then the u32 number of uses so far; the
// equipment's value queries (SendGetEquipRichOrUseNum) with the item's slot, whose reply is
// the value alone (a double for the rich values, a u32 for the use count).
struct CMsgItemDelayProperty : NetMessage {
    static constexpr uint8_t kSlotTypeBag = 1;
    // queryKind (ItemDef::GetItemAttributeType).
    static constexpr uint8_t kQueryRich = 0;
    static constexpr uint8_t kQueryUseNum = 1;
    static constexpr uint8_t kQueryNextLevelRich = 2;
    static constexpr uint8_t kQueryEquipRich = 3;
#define CMSGITEMDELAYPROPERTY_FIELDS(F) \
    F(slotType, u8)                     \
    F(itemId, u32)                      \
    F(queryKind, u8)
    NET_MESSAGE(CMsgItemDelayProperty, CMSG_ITEM_DELAYPROPERTY, CMSGITEMDELAYPROPERTY_FIELDS)
};

// 482: claims a title whose condition the local player reached; one-way.
struct CMsgTitleGetTitle : NetMessage {
#define CMSGTITLEGETTITLE_FIELDS(F) F(titleId, u32)
    NET_MESSAGE(CMsgTitleGetTitle, CMSG_TITLE_GETTITLE, CMSGTITLEGETTITLE_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using RequestMessageTypes =
    netmsg::TypeList<CMsgGuildApply, CMsgCharacterCreate, CMsgSpellEquip, CMsgItemDelayProperty, CMsgTitleGetTitle>;
