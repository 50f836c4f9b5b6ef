// The name look-ups by text type and by formula over the base and client texts. All id
// arithmetic is unsigned 32-bit, as the ids are.
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/LookupText.h"
#include "data/TextKey.h"

using lookuptext::Base;
using lookuptext::Client;

#define DM_DEFINE_TYPED_NAME_(Name, Enum, Type) \
    std::string DataManager::Name(uint32_t id) { return DBMgr::GetText(id, Enum::Type); }
DM_TYPED_NAME_LOOKUPS(DM_DEFINE_TYPED_NAME_)
#undef DM_DEFINE_TYPED_NAME_

std::string DataManager::GetItemSpecialUseBtnName(uint64_t id) {
    return DBMgr::GetText(id, STRING_TEXT_TYPE_QIR::ITEM_SPECIAL_USE_TIPS_BTN_NAME);
}

std::string DataManager::GetFamilyRankTitleName(uint64_t id) {
    return DBMgr::GetText(id, STRING_TEXT_TYPE_QIR::FAMILY_RANK_TITLE_NAME);
}

std::string DataManager::GetQuestQuestionDesc(uint32_t questionID, uint32_t idx) {
    return DBMgr::GetText(questionID * 256u + idx, STRING_TEXT_TYPE::QUESTION);
}

std::string DataManager::GetTradeBackBigTabName(uint32_t typeId) {
    return DBMgr::GetText(typeId * 1000u + 1u, STRING_TEXT_TYPE_QIR::TRADE_BACK_BIG_TAB_NAME);
}

std::string DataManager::GetTradeBackSmallTabName(uint32_t typeId, uint32_t subTypeId) {
    return DBMgr::GetText(typeId * 1000u + subTypeId, STRING_TEXT_TYPE_QIR::TRADE_BACK_SMALL_TAB_NAME);
}

// ---- base texts by formula

std::string DataManager::GetPlayerCareerNameById(uint32_t career) { return Base(15000u + career); }
std::string DataManager::GetSectName(uint32_t sect) { return Base(15100u + sect); }
uint32_t DataManager::GetLocationStringIdWithPlayerAttr(uint32_t id) { return 16000u + id; }
std::string DataManager::GetLocationStringPlayerAttr(uint32_t id) { return Base(16000u + id); }
std::string DataManager::GetEquipmentAttachStrInEquipView(uint32_t id) { return Base(19000u + id); }
std::string DataManager::GetGenderText(uint32_t gender) { return Base(19052u + gender); }
std::string DataManager::GetEquipmentAttachStrNormal(uint32_t id) { return Base(19062u + id); }
std::string DataManager::GetSpellFuncType(uint32_t spellID) { return Base(28000u + spellID); }
std::string DataManager::GetEquipmentElementStr(uint32_t element) { return Base(28100u + element); }
std::string DataManager::GetSkillElementStr(uint32_t element) { return Base(28100u + element); }
std::string DataManager::GetWeaponName(uint32_t spellID) { return Base(28500u + spellID); }
std::string DataManager::GetSpellEffectText(uint32_t id) { return Base(28600u + id); }
std::string DataManager::GetLocationStringByNum(uint32_t nNum) { return Base(800000u + nNum); }
std::string DataManager::GetItemClass(uint32_t itemClass) { return Base(1000000u + itemClass * 10000u); }

std::string DataManager::GetItemSubClass(uint32_t itemClass, uint32_t itemSubClass) {
    return Base(1000000u + itemClass * 10000u + itemSubClass * 100u);
}

std::string DataManager::GetItem3rdClass(uint32_t itemClass, uint32_t itemSubClass, uint32_t thirdClass) {
    return Base(1000000u + itemClass * 10000u + itemSubClass * 100u + thirdClass);
}

std::string DataManager::GetItemClassStr(uint32_t itemClass, uint32_t itemSubClass) {
    return Base(10000u + itemClass * 100u + (itemSubClass == 0 ? 1u : itemSubClass));
}

std::string DataManager::GetCareerTypeName(uint32_t changeCount, uint32_t careerId) {
    return Base(3000000u + changeCount * 100u + careerId);
}

std::string DataManager::GetCareerTypeDes(uint32_t changeCount, uint32_t careerId) {
    return Base(3100000u + changeCount * 100u + careerId);
}

std::string DataManager::GetItemAttachTypeName(uint32_t attachType) { return Base(6000000u + attachType); }

std::string DataManager::GetCommomState(uint32_t stateName) {
    return stateName <= 34 ? Base(30000200u + stateName) : "";
}

std::string DataManager::GetCommonName(uint32_t comName) {
    constexpr uint32_t kTalismanUpgrade = 53;
    if (comName <= 51) return Base(30000100u + comName);
    return comName == kTalismanUpgrade ? Client(5994) : "";
}

// ---- client texts by formula

std::string DataManager::GetItemQualityDes(uint32_t quality) { return Client(450u + quality); }
std::string DataManager::GetShenWuQualityDes(uint32_t quality) { return Client(453u + quality); }
std::string DataManager::GetActivitySubType(uint32_t subType) { return Client(750u + subType); }
std::string DataManager::GetMagicFlageAttStr(uint32_t magicFlag) { return Client(1499u + magicFlag); }
std::string DataManager::GetConsignmentTypeStr(uint32_t type) { return Client(2313u + type); }
std::string DataManager::GetConsignmentSubTypeStr(uint32_t subType) { return Client(2318u + subType); }
std::string DataManager::GetAuctionTypeStr(uint32_t type) { return Client(type == 0 ? 2400u : 2401u + type); }
std::string DataManager::GetBattleName(uint32_t battleType) { return Client(2700u + battleType); }

std::string DataManager::GetAuctionSubTypeStr(uint32_t type, uint32_t subType) {
    switch (type) {
    case 0: return Client(2400);
    case 1: return Client(2410u + subType);
    case 2: return Client(2414u + subType);
    case 3: return Client(2419u + subType);
    case 4: return Client(2421u + subType);
    case 5: return Client(2422u + subType);
    default: return "";
    }
}
