// The name look-ups by text type and by formula over the base and client texts. All id
// arithmetic is unsigned 32-bit, as the ids are.
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/LookupText.h"
#include "data/TextKey.h"

using lookuptext::Base;
using lookuptext::Client;

// One list entry (Name, Enum, Type) becomes one member function that reads the text type
// Enum::Type, so adding such a look-up means adding an entry to the list.
#define DM_DEFINE_TYPED_NAME_(Name, Enum, Type) \
    std::string DataNames::Name(uint32_t id) { return DBMgr::GetText(id, Enum::Type); }
DM_TYPED_NAME_LOOKUPS(DM_DEFINE_TYPED_NAME_)
#undef DM_DEFINE_TYPED_NAME_

std::string DataNames::GetItemSpecialUseBtnName(uint64_t id) {
    // The id is 64 bits wide here and in the family rank title look-up, while the macro above
    // makes functions with a uint32_t id; that is why both are written out.
    return DBMgr::GetText(id, STRING_TEXT_TYPE_QIR::ITEM_SPECIAL_USE_TIPS_BTN_NAME);
}

std::string DataNames::GetFamilyRankTitleName(uint64_t id) {
    return DBMgr::GetText(id, STRING_TEXT_TYPE_QIR::FAMILY_RANK_TITLE_NAME);
}

std::string DataNames::GetQuestQuestionDesc(uint32_t questionID, uint32_t idx) {
    // The index takes the low 8 bits of the key: question 3 with index 2 reads 770. An index of
    // 256 or more would read a text of the next question.
    return DBMgr::GetText(questionID * 256u + idx, STRING_TEXT_TYPE::QUESTION);
}

std::string DataNames::GetTradeBackBigTabName(uint32_t typeId) {
    // Uses the key layout of the small tabs with a fixed 1, so type 2 reads 2001; the separate
    // text type keeps the two from clashing.
    return DBMgr::GetText(typeId * 1000u + 1u, STRING_TEXT_TYPE_QIR::TRADE_BACK_BIG_TAB_NAME);
}

std::string DataNames::GetTradeBackSmallTabName(uint32_t typeId, uint32_t subTypeId) {
    return DBMgr::GetText(typeId * 1000u + subTypeId, STRING_TEXT_TYPE_QIR::TRADE_BACK_SMALL_TAB_NAME);
}

// ---- base texts by formula

std::string DataNames::GetPlayerCareerNameById(uint32_t career) { return Base(15000u + career); }
// Starts 100 ids after the careers, so a career number of 100 or more would read a sect name.
std::string DataNames::GetSectName(uint32_t sect) { return Base(15100u + sect); }
// Returns the id instead of the text; its base must stay equal to the one in the next function.
uint32_t DataNames::GetLocationStringIdWithPlayerAttr(uint32_t id) { return 16000u + id; }
std::string DataNames::GetLocationStringPlayerAttr(uint32_t id) { return Base(16000u + id); }
std::string DataNames::GetEquipmentAttachStrInEquipView(uint32_t id) { return Base(19000u + id); }
// The gender texts lie between the two attachment blocks: 19052 is also what the equip view
// look-up reads for id 52, and 19062 starts the normal attachment names.
std::string DataNames::GetGenderText(uint32_t gender) { return Base(19052u + gender); }
std::string DataNames::GetEquipmentAttachStrNormal(uint32_t id) { return Base(19062u + id); }
std::string DataNames::GetSpellFuncType(uint32_t spellID) { return Base(28000u + spellID); }
std::string DataNames::GetEquipmentElementStr(uint32_t element) { return Base(28100u + element); }
std::string DataNames::GetSkillElementStr(uint32_t element) { return Base(28100u + element); }
std::string DataNames::GetWeaponName(uint32_t spellID) { return Base(28500u + spellID); }
std::string DataNames::GetSpellEffectText(uint32_t id) { return Base(28600u + id); }
std::string DataNames::GetLocationStringByNum(uint32_t nNum) { return Base(800000u + nNum); }
std::string DataNames::GetItemClass(uint32_t itemClass) { return Base(1000000u + itemClass * 10000u); }

std::string DataNames::GetItemSubClass(uint32_t itemClass, uint32_t itemSubClass) {
    // Class and sub class take two decimal digits each: class 2 with sub class 3 reads 1020300,
    // and a third class 4 makes it 1020304. A part of 100 or more carries into the part above it.
    return Base(1000000u + itemClass * 10000u + itemSubClass * 100u);
}

std::string DataNames::GetItem3rdClass(uint32_t itemClass, uint32_t itemSubClass, uint32_t thirdClass) {
    return Base(1000000u + itemClass * 10000u + itemSubClass * 100u + thirdClass);
}

std::string DataNames::GetItemClassStr(uint32_t itemClass, uint32_t itemSubClass) {
    // Sub class 0 shares the text of sub class 1, so class 1 reads 10101 for both.
    return Base(10000u + itemClass * 100u + (itemSubClass == 0 ? 1u : itemSubClass));
}

std::string DataNames::GetCareerTypeName(uint32_t changeCount, uint32_t careerId) {
    // Change count 2 with career 5 reads 3000205. The descriptions use the same layout 100000 ids
    // higher, so both formulas have to change together.
    return Base(3000000u + changeCount * 100u + careerId);
}

std::string DataNames::GetCareerTypeDes(uint32_t changeCount, uint32_t careerId) {
    return Base(3100000u + changeCount * 100u + careerId);
}

std::string DataNames::GetItemAttachTypeName(uint32_t attachType) { return Base(6000000u + attachType); }

std::string DataNames::GetCommomState(uint32_t stateName) {
    // Texts 30000200 to 30000234 are reachable; the bound keeps larger numbers from reading ids
    // past that block.
    return stateName <= 34 ? Base(30000200u + stateName) : "";
}

std::string DataNames::GetCommonName(uint32_t comName) {
    constexpr uint32_t kTalismanUpgrade = 53;
    // Names 0 to 51 follow one another in the base texts. 53 comes from the client texts, and 52
    // and numbers above 53 give an empty string.
    if (comName <= 51) return Base(30000100u + comName);
    return comName == kTalismanUpgrade ? Client(5994) : "";
}

// ---- client texts by formula

std::string DataNames::GetItemQualityDes(uint32_t quality) { return Client(450u + quality); }
// This block overlaps the item qualities: quality 0 here and item quality 3 both read client text
// 453.
std::string DataNames::GetShenWuQualityDes(uint32_t quality) { return Client(453u + quality); }
std::string DataNames::GetActivitySubType(uint32_t subType) { return Client(750u + subType); }
std::string DataNames::GetMagicFlageAttStr(uint32_t magicFlag) { return Client(1499u + magicFlag); }
std::string DataNames::GetConsignmentTypeStr(uint32_t type) { return Client(2313u + type); }
std::string DataNames::GetConsignmentSubTypeStr(uint32_t subType) { return Client(2318u + subType); }
// Type 0 has its own id and 2401 is skipped: type 1 reads 2402.
std::string DataNames::GetAuctionTypeStr(uint32_t type) { return Client(type == 0 ? 2400u : 2401u + type); }
std::string DataNames::GetBattleName(uint32_t battleType) { return Client(2700u + battleType); }

std::string DataNames::GetAuctionSubTypeStr(uint32_t type, uint32_t subType) {
    // The blocks adjoin when sub types count from 1, and subType is not tested: type 1 with sub
    // type 5 reads 2415, the same text as type 2 with sub type 1.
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
