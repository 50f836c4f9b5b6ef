// The names and texts of the static-data facade (DataManager derives from DataNames):
// texts by key, client texts and the name look-ups. GameText.cpp, NameLookups.cpp and
// NameLookupsChoice.cpp define them; every look-up gives "" for a missing text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/LookupEnums.h"
#include "data/Text4UI.h"
#include "data/TypedNameLookups.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/QuestEnums.h"

// Names are enough for the declarations below, which use these types through pointers, references
// or a reference to a vector. A caller that builds a std::vector<FormatArg> needs the full
// FormatArg type.
class FormatArg;
class ItemPrototype;
class LookupItem;
class NameUnit;
class QuestObjInst;
class QuestPrototype;
class RuleQuestLog;

// Static functions only, with no data, so a call needs no DataManager object. Texts come back as
// std::string by value, and the caller may keep or change its copy.
struct DataNames {
    // --- texts (GameText.cpp) ---
    // The table text of key `id` (a bare 32-bit id is a BASE_TEXT text).
    static std::string GetTextById(uint64_t id);
    // Client texts: key (CLIENT_TEXT << 32) | enumValue.
    static std::string GetText4UI(Text4UI enumValue);
    // A plain integer picks this overload and a Text4UI value the one above. The lambdas in
    // DataModule.cpp pass a uint32_t id and so come through here without a cast.
    static std::string GetText4UI(uint32_t enumValue);
    // The client text as a composite format filled from `args`. A text whose format is
    // malformed is logged as a warning and returned unformatted.
    static std::string GetText4UI(Text4UI enumValue, const std::vector<FormatArg>& args);
    // The presence of `args` selects the format handling: an empty vector still treats the text as
    // a composite format, while the one-argument form takes no arguments to fill in.
    static std::string GetText4UI(uint32_t enumValue, const std::vector<FormatArg>& args);

    // --- names and descriptions (NameLookups*.cpp) ---
#define DM_DECLARE_TYPED_NAME_(Name, Enum, Type) static std::string Name(uint32_t id);
    // Expands to one declaration for each entry of the list. An entry (GetFoo, E, T) becomes
    // static std::string GetFoo(uint32_t id); E and T play no part here. A look-up added to the
    // list is therefore declared without an edit to this header, and its name must not repeat one
    // written out below.
    DM_TYPED_NAME_LOOKUPS(DM_DECLARE_TYPED_NAME_)
#undef DM_DECLARE_TYPED_NAME_
    // The 64-bit forms add the type shifted by 32 bits to the whole id.
    static std::string GetItemSpecialUseBtnName(uint64_t id);
    // The id shares the key with the type, so an id of 2^32 or more runs into the type half. With
    // type 7, id 5 gives the key (7 << 32) + 5, but id 4294967301, which is 2^32 + 5, gives (8 <<
    // 32) + 5, a key of type 8.
    static std::string GetFamilyRankTitleName(uint64_t id);
    static std::string GetQuestQuestionDesc(uint32_t questionID, uint32_t idx);
    static std::string GetTradeBackBigTabName(uint32_t typeId);
    static std::string GetTradeBackSmallTabName(uint32_t typeId, uint32_t subTypeId);
    static std::string GetPlayerCareerNameById(uint32_t career);
    static std::string GetSectName(uint32_t sect);
    // Gives the id of a string, not the text itself, so the rule of "" for a missing text doesn't
    // apply to it.
    static uint32_t GetLocationStringIdWithPlayerAttr(uint32_t id);
    static std::string GetLocationStringPlayerAttr(uint32_t id);
    static std::string GetEquipmentAttachStrInEquipView(uint32_t id);
    static std::string GetGenderText(uint32_t gender);
    static std::string GetEquipmentAttachStrNormal(uint32_t id);
    static std::string GetSpellFuncType(uint32_t spellID);
    static std::string GetEquipmentElementStr(uint32_t element);
    static std::string GetSkillElementStr(uint32_t element);
    static std::string GetWeaponName(uint32_t spellID);
    static std::string GetSpellEffectText(uint32_t id);
    static std::string GetLocationStringByNum(uint32_t nNum);
    static std::string GetItemClass(uint32_t itemClass);
    static std::string GetItemSubClass(uint32_t itemClass, uint32_t itemSubClass);
    // The arguments run from the broad class to the narrow one. All three are uint32_t, so a wrong
    // order compiles and simply asks for another text.
    static std::string GetItem3rdClass(uint32_t itemClass, uint32_t itemSubClass, uint32_t thirdClass);
    static std::string GetItemClassStr(uint32_t itemClass, uint32_t itemSubClass);
    // The career comes second here but first in DataIcons::SetSectIconByCareer. Both arguments are
    // uint32_t, so the compiler doesn't notice a swap.
    static std::string GetCareerTypeName(uint32_t changeCount, uint32_t careerId);
    static std::string GetCareerTypeDes(uint32_t changeCount, uint32_t careerId);
    static std::string GetItemAttachTypeName(uint32_t attachType);
    static std::string GetCommomState(uint32_t stateName);
    static std::string GetCommonName(uint32_t comName);
    static std::string GetItemQualityDes(uint32_t quality);
    static std::string GetShenWuQualityDes(uint32_t quality);
    static std::string GetActivitySubType(uint32_t subType);
    static std::string GetMagicFlageAttStr(uint32_t magicFlag);
    static std::string GetConsignmentTypeStr(uint32_t type);
    static std::string GetConsignmentSubTypeStr(uint32_t subType);
    static std::string GetAuctionTypeStr(uint32_t type);
    static std::string GetAuctionSubTypeStr(uint32_t type, uint32_t subType);
    static std::string GetBattleName(uint32_t battleType);
    static std::string GetCommandName(CommandName comType);
    static std::string GetLevelRealmStringByCareersTime(uint32_t nTime);
    static std::string GetLevelRealmStringByCareersTimeNoColor(uint32_t nTime);
    static std::string GetEquipTypeStr(uint32_t type);
    static std::string GetEquipQualityStr(uint32_t quality);
    // Takes the enum only: a raw quality number, which GetItemQualityDes accepts as it is, needs a
    // static_cast<ItemQuality> here.
    static std::string GetColorNameByQuality(ItemQuality quality);
    static std::string GetErtlType(uint32_t elemType);
    static std::string GetTreasureHuntBaguaName(uint32_t Bagua);
    static std::string GetTreasureHuntTiandiren(uint32_t Tiandiren);
    // A SocialItemData::ITEM_TYPE value.
    static std::string GetSocialName(uint32_t type);
    static std::string GetQuestTypeName(QuestClass questClass);
    // A literal 0 converts to a null pointer but not to an enum, so GetQuestTypeName(0) would
    // choose this overload with a null log. Cast a number to QuestClass to reach the other one.
    static std::string GetQuestTypeName(const RuleQuestLog* log);
    static std::string GetQuestSubTypeName(uint32_t subType);
    static std::string GetTeamTargetStringById(uint32_t id);
    static std::string GetGangPostName(uint32_t title);
    static std::string GetItemName(const LookupItem* item);
    static std::string GetItemNickName(uint32_t id);
    // Lv is signed while spellID is not, so a negative level arrives unchanged instead of wrapping
    // to a large number.
    static std::string GetSpellLvName(uint32_t spellID, int32_t Lv);
    static std::string GetNpcName(uint32_t NpcId);
    // Returns a number, so a caller can't test for "" as with GetNpcName.
    static uint32_t GetNpcModelId(uint32_t NpcId);
    static std::string GetQuestObjName(QuestObjType objType, uint32_t objID);
    // Takes a reference, so an object must exist; a caller that has only the type and the id uses
    // the overload above.
    static std::string GetQuestObjName(const QuestObjInst& objInst);
    static std::string GetQuestGiverDesc(const QuestPrototype& questProto);
    static std::string GetQuestFinisherDesc(const QuestPrototype& questProto);
    static std::string GetCreatureNameByNameFlag(const NameUnit* creature, bool isFirstName);
    static std::string GetReputationLevelName(uint32_t id);
    static std::string GetGangAuthoDes(uint32_t nPost);
    static std::string GetLocationStringOrder(uint32_t nOrder);
    static std::string GetItemPhaseString(uint32_t phase);
    static std::string GetEquipmentStr(const ItemPrototype* equipment);
    static std::string GetPVPorPVE(uint32_t id);
    static std::string GetLevelRealmStringByLevel(uint32_t nLevel, uint32_t nClass, bool noColor) {
        (void)nLevel; (void)nClass; (void)noColor;
        return "";
    }
};
