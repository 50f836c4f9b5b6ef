// The static-data facade: its instance, language, the load state that the table loader
// and the loading screen share, the first-failure report and the load-function queue.
// The look-ups of texts, names, icons and formats are added by later parts.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/DateTime.h"
#include "app/StringBuilderManager.h"
#include "data/ChequeType.h"
#include "data/LookupEnums.h"
#include "data/TypedNameLookups.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/QuestEnums.h"
#include "platform/ui/UiTypes.h"
#include "data/Text4UI.h"
#include "data/rows/TextRows.h"
#include "platform/Task.h"

class EquipStrenCost;
class GlobalValue;
class GuildSalary;
class ItemPrototype;
class NetBuffer;
class RuleItem;
class RuleLocatable;
class RuleQuestLog;
class RuleSfxHolder;
class RuleSpellProto;
class uiitemtexturesetting;
struct RuleLearnedSpell;
enum class global_value_Id : uint32_t;
class LookupItem;
class NameUnit;
class PagedItemGrid;
class QuestObjInst;
class QuestPrototype;
class SObjPrototype;
class SpellInfo;
namespace plaf { class GameObject; class Label; class Sprite; class Widget; }

class DataManager {
public:
    using LoadFunc = std::function<void()>;
    enum class ELang : int32_t { eLangZH = 0, eLangZHF = 1, eLangVN = 2, eLangKR = 3 };

    static constexpr int32_t iconWidth = 110;
    static constexpr int32_t iconHeight = 110;
    static constexpr uint32_t RATIOEXP_FACTOR = 10000;

    // The newest live instance; created on first use when there is none.
    static DataManager& Instance();
    static void CreateInstance();
    // Destroys the instance that Instance() created (tests).
    static void DestroyCreatedInstance();

    // Registers itself as the instance; the destructor clears it.
    DataManager();
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // --- load state (any thread) ---
    // Published with release order after every table is in place; read with acquire.
    bool IsLoadFinished() const { return mIsLoadFinished.load(std::memory_order_acquire); }
    void SetIsLoadFinished(bool value) { mIsLoadFinished.store(value, std::memory_order_release); }
    bool IsLoadFailed() const { return m_isLoadFailed.load(std::memory_order_acquire); }
    bool HasLoadFinished() const { return mHasLoadFinished; }
    void SetHasLoadFinished(bool value) { mHasLoadFinished = value; }

    // Records a table-loading failure. Only the first one of the run is logged, as
    // baseStr + "\n" + the error text; the test and the set are one atomic step.
    void OnLoadFailed(const std::string& baseStr, const std::exception& ex);
    void OnLoadFailed(const std::string& baseStr, std::string_view errorText);
    // The failed state without a log line of its own (the caller logged it); true when
    // this was the first failure, whose text `line` then becomes FirstFailure().
    bool MarkLoadFailed(const std::string& line);
    // The line logged for the first failure ("" when none).
    std::string FirstFailure() const;

    // --- the load-function queue (main thread) ---
    bool InitCSV();
    float UpdateInitCSV();
    int32_t FinishedCSV() const { return m_hasLoadFuncCount; }
    void SetFinishedCSV(int32_t value);
    void InitFinished();
    void AddLoadFunc(LoadFunc func) { m_LoadingFuncs.push_back(std::move(func)); }
    float UpdateInitShaders() const;
    std::string GetLoadingTip() const { return ""; }

    // --- language ---
    void SetLanguage(ELang value);
    void ConfigLang();

    std::string lang;
    ELang eLang = ELang::eLangZH;
    std::vector<std::string> m_LoadAllAssets;
    bool IsAllInitTexts = false;

    // --- texts (GameText.cpp); every look-up gives "" for a missing text ---
    // The table text of key `id` (a bare 32-bit id is a BASE_TEXT text).
    static std::string GetTextById(uint64_t id);
    // Client texts: key (CLIENT_TEXT << 32) | enumValue.
    static std::string GetText4UI(Text4UI enumValue);
    static std::string GetText4UI(uint32_t enumValue);
    // The client text as a composite format filled from `args`. A text whose format is
    // malformed is logged as a warning and returned unformatted.
    static std::string GetText4UI(Text4UI enumValue, const std::vector<FormatArg>& args);
    static std::string GetText4UI(uint32_t enumValue, const std::vector<FormatArg>& args);
    // The init text of `stringID` ("" until text.bin is read).
    std::string GetInitText(uint32_t stringID) const;
    // Reads text.bin (resolved like worlddb.bin) into m_allInitTexts; a main-thread task.
    plaf::Task AsyncLoadInitTexts();
    std::unordered_map<uint32_t, string_text_list> m_allInitTexts;

    // --- game rules (GameRules*.cpp); static, main thread, never failing ---
    static const ItemPrototype* GetItemPrototype(uint32_t ItemId);
    static const GlobalValue* GetGlobalValue(global_value_Id id);
    static uint32_t GetGlobalValueKey(global_value_Id id);
    static uint32_t GetGlobalValueValue(global_value_Id id);
    static std::vector<uint32_t> GetGlobalValueU32Vals(global_value_Id id);
    static const GuildSalary* GetGuildSalaryActivityByID(uint32_t id);
    // Every row of that Type, in file order.
    static std::vector<const GuildSalary*> GetGuildSalaryActivityByType(uint32_t type);
    static uint32_t GetGuildSalaryLevel(uint32_t salary);
    static float GetGuildSalaryExPersentByLevel(uint32_t level, bool isMaster);
    static double GetFightCapacityFactor(uint32_t type);
    // The experience from `level` to the next; 0 for a level without a row.
    static uint64_t GetPlayer_lvUpExp(uint32_t level);
    static const uiitemtexturesetting* GetUiitemtexturesetting(const std::string& path);
    static bool IsLvReachedFuncLock(uint32_t funcId, uint32_t lv);
    static bool IsTransStrenSuc(const RuleItem* previewequip);
    static const EquipStrenCost* GetStrenCostCfg(const RuleItem* equip);
    static bool IsCanBuyMedicineToBag(uint32_t itemId, uint32_t& maxBuyCount);
    static bool SelectSkillInEquip(uint32_t skillId);
    static int32_t GetSubSkillLv(const RuleLearnedSpell* mainSkill, const RuleSpellProto* subSkill);
    static int32_t GetCareerBySectAndRoute(int32_t sect, int32_t route);
    static uint32_t GetCareerBySectAndRoute(uint32_t sect, uint32_t route);
    static int32_t GetRouteByCareer(int32_t career);
    static uint32_t GetRouteByCareer(uint32_t career);
    static int32_t GetSectByCareer(int32_t career);
    static uint32_t GetSectByCareer(uint32_t career);
    static void CheckSpeakCD(float& targetTime, const std::function<void()>& action, float invertTime);
    static void PushMiniMap();
    static void ResetFunction(const std::vector<std::pair<uint32_t, plaf::GameObject*>>& buttonDic);
    static std::string GetWingDurabilityPT(const RuleItem* item);
    static void SetQuestTipByCreature(const RuleLocatable* creature, RuleSfxHolder* sfx);
    static int SortByAcceptedOrNot(const RuleQuestLog& x, const RuleQuestLog& y);
    static int SortByQuestClass(const RuleQuestLog& x, const RuleQuestLog& y);
    static void PopQuestTip(const RuleQuestLog* quest);
    static bool IsSynthesisEquipMat(uint32_t itemId) { (void)itemId; return false; }
    static void FillOrnamentData(const NetBuffer& pck, bool isSelf) { (void)pck; (void)isSelf; }
    static constexpr int32_t GetEquip_RootCount() { return 10; }
    static constexpr int32_t GetEquip_OrnamentCount() { return 6; }

    // --- names and descriptions (NameLookups*.cpp); "" for a missing text ---
#define DM_DECLARE_TYPED_NAME_(Name, Enum, Type) static std::string Name(uint32_t id);
    DM_TYPED_NAME_LOOKUPS(DM_DECLARE_TYPED_NAME_)
#undef DM_DECLARE_TYPED_NAME_
    // The 64-bit forms add the type shifted by 32 bits to the whole id.
    static std::string GetItemSpecialUseBtnName(uint64_t id);
    static std::string GetFamilyRankTitleName(uint64_t id);
    static std::string GetQuestQuestionDesc(uint32_t questionID, uint32_t idx);
    static std::string GetTradeBackBigTabName(uint32_t typeId);
    static std::string GetTradeBackSmallTabName(uint32_t typeId, uint32_t subTypeId);
    static std::string GetPlayerCareerNameById(uint32_t career);
    static std::string GetSectName(uint32_t sect);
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
    static std::string GetItem3rdClass(uint32_t itemClass, uint32_t itemSubClass, uint32_t thirdClass);
    static std::string GetItemClassStr(uint32_t itemClass, uint32_t itemSubClass);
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
    static std::string GetColorNameByQuality(ItemQuality quality);
    static std::string GetErtlType(uint32_t elemType);
    static std::string GetTreasureHuntBaguaName(uint32_t Bagua);
    static std::string GetTreasureHuntTiandiren(uint32_t Tiandiren);
    // A SocialItemData::ITEM_TYPE value.
    static std::string GetSocialName(uint32_t type);
    static std::string GetQuestTypeName(QuestClass questClass);
    static std::string GetQuestTypeName(const RuleQuestLog* log);
    static std::string GetQuestSubTypeName(uint32_t subType);
    static std::string GetTeamTargetStringById(uint32_t id);
    static std::string GetGangPostName(uint32_t title);
    static std::string GetItemName(const LookupItem* item);
    static std::string GetItemNickName(uint32_t id);
    static std::string GetSpellLvName(uint32_t spellID, int32_t Lv);
    static std::string GetNpcName(uint32_t NpcId);
    static uint32_t GetNpcModelId(uint32_t NpcId);
    static std::string GetQuestObjName(QuestObjType objType, uint32_t objID);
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

    // --- quality, element and colour tables (ColorTables*.cpp) ---
    static const std::array<const char*, 11> titleColors;
    static std::string GetQualitySpriteName(uint32_t nQuality);
    static std::string GetQualityColorString(uint32_t quality);
    static std::string GetQualityCircleSpriteName(uint32_t nQuality);
    static void SetQualitySprite(uint32_t nQuality, plaf::Sprite* icon);
    static std::string GetItemQualityStringColor(const std::string& str, uint32_t quality);
    static plaf::UiColor GetItemQualityTextColor(uint32_t quality);
    static void SetItemQualityLabelColor(plaf::Label* label, uint32_t quality);
    // Chat channels are ChatDef::ChannelType numbers.
    static std::string GetColorChatName(int32_t channelNum);
    static std::string GetColorChat(int32_t channelNum);
    static std::string GetColorTextChat(int32_t channelNum, bool full);
    static std::string GetCreatureTitleWithColor(const NameUnit* creature);
    static std::string GetSObjPrototypeTitleWithColor(const SObjPrototype* prototype);
    static plaf::UiColor GetSpellColor(SpellColor color);
    static std::string GetSpellColorString(SpellColor color);
    static std::string GetEleTypeSprite(uint32_t type);
    static std::string GetAmuletTypeName(uint32_t typeId);
    static std::string GetSpellType(const SpellInfo* spell);
    static std::string GetEleType(uint32_t type);
    static std::string GetAttachmType(uint32_t attachId);
    static std::string GetSpellAttrIconName(uint32_t id);
    static void SetElementHeadIconByElement(plaf::Sprite* sprite, uint32_t element, bool setAtlas);
    static void SetCreatureElementByElement(plaf::Sprite* sprite, ElementType elementType);
    static void SetElementIconByElement(plaf::Sprite* sprite, uint32_t element, bool setAtlas);
    // PK modes are ObjectDef::PK_MODE numbers.
    static std::string SetPkModeIcon(int32_t nId);
    static std::string SetPkModeIcon2(int32_t nId);
    static std::string SetPkModeText(int32_t nId);
    static plaf::UiColor SetPkTextColor(int32_t nId);
    static std::array<uint8_t, 4> GetPlayerHpColor32(int32_t nId);
    static std::array<uint8_t, 4> GetOtherPlayerHpColor32(int32_t nId);
    static std::string GetEquipStarSprName(bool isFullStar, uint32_t quality);
    static std::string GetEquipStarEffectName(bool isFullStar, uint32_t quality);

    // --- currencies and cheques (CurrencyLookups.cpp) ---
    static std::string GetChequeTypeName(uint32_t chequeType);
    static std::string GetChequeTypeName(ChequeType chequeType);
    static std::string GetCurrencyTypeName(uint32_t currencyType);
    static std::string GetCurrencyTypeName(CurrencyType currencyType);
    static std::string GetMoneyStringByChequeType(uint32_t moneyType);
    static std::string GetCostTypeName(uint32_t costType);
    static uint32_t GetChequeItemTypeID(uint32_t chequeType, bool haveDefaultIcon = false);
    static uint32_t GetCurrencyItemTypeID(uint32_t currencyType);
    static uint32_t GetCurrencyItemTypeID(CurrencyType currencyType);
    static bool IsItemChequeItem(uint32_t itemId);
    static ChequeType GetChequeItemChequeType(uint32_t itemId);
    static std::string GetChequeSpriteName(uint32_t chequeType);
    static std::string GetChequeSpriteName(ChequeType chequeType);
    static std::string GetCurrencySpriteName(uint32_t currencyType);
    static std::string GetCurrencySpriteName(CurrencyType currencyType);
    static std::string GetChequeIconName(uint32_t chequeType);
    static std::string GetChequeIconName(ChequeType chequeType);
    static std::string GetCurrencyIconName(uint32_t currencyType);
    static std::string GetCurrencyIconName(CurrencyType currencyType);
    static void SetChequeOrItemIcon(uint32_t id, plaf::Sprite* icon, bool haveDefaultIcon);

    // --- dates and times in the device's zone (TimeFormat*.cpp); now is the server clock ---
    // The device culture's short date pattern (M, MM, d, dd, yy, yyyy and literal text).
    static inline std::string ShortDatePattern = "M/d/yyyy";
    static DateTime UnixTimeToDateTime(int64_t unixTime);
    static uint32_t DateTimeToUnixTime(const DateTime& dateTime);
    static int32_t GetRelativeDayByUnixTime(int64_t nTimestamp);
    static std::string DateTimeToString(const DateTime& dt);
    static std::string DateTimeToStringYMD(const DateTime& dt);
    static std::string DateTimeToStringYMDChinese(const DateTime& dt, const std::string& join);
    static std::string DateTimeToStringMDChinese(const DateTime& dt, const std::string& join);
    static std::string DateTimeToStringYMDhmChinese(const DateTime& dt);
    static std::string GetTime2TimeStringChinese(int64_t nStartTime, int64_t nEndTime);
    static std::string TimeSpanToString(TimeSpan timeSpan);
    static std::string GetRemainTime(int64_t nTimestamp, const std::string& format = "");
    static std::string GetRemainTime2(int64_t nTimestamp, const std::string& format = "");
    static std::string GetTimeDiffByTimeStamp(int64_t nRemainTime, const std::string& format = "");
    static std::string DateStringFromNow(const DateTime& dt, bool bNoAfter);
    static std::string DateStringFromNow(uint32_t dt, bool bNoAfter);

    // --- numbers, text templates and chat links (NumberFormat*.cpp, ChatLinks.cpp) ---
    static std::string FormatNum2Str(double num, uint32_t afterPointNum);
    static std::string FormatNum2Str(double num, uint32_t maxLimit, uint32_t text4ui, uint32_t afterPointNum);
    static std::string GetRewardNum(uint64_t num);
    static std::string GetAttrValueStr(uint32_t type, double value);
    static void SetCostItemNum(plaf::Label* lbl, uint32_t needCount, uint32_t itemID);
    static std::string GetLevelString(uint32_t level);
    static void SetArtFontByNum(uint32_t num, plaf::Sprite* spriteLeft, plaf::Sprite* spriteRight);
    static std::string BuildStringFromJson(const std::string& jsonStr);
    static std::string GetItemString(const LookupItem* pItem, std::vector<NetBuffer>& chatArgList, int32_t& chatArgSN);
    static std::string GetPositionString(std::vector<NetBuffer>& chatArgList, int32_t& chatArgSN);
    static std::string GetFaceExpressionString(const std::string& spriteName, std::vector<NetBuffer>& chatArgList,
                                               int32_t& chatArgSN);
    static std::string GetJoinTeamString(uint32_t teamID, std::vector<NetBuffer>& chatArgList, int32_t& chatArgSN);
    static std::string GetExpressionString(const std::string& expressionName, std::vector<NetBuffer>& chatArgList,
                                           int32_t& chatArgSN) {
        (void)expressionName; (void)chatArgList; (void)chatArgSN;
        return "";
    }
    static std::string GetSpokesmanHexColorByVipLevel(int32_t viplevel);

    // --- icons, models, sounds and UI widget helpers (IconLookups*.cpp) ---
    static std::string GetIconPath(uint32_t id, plaf::Sprite* sprite, bool setAltlas);
    static void GetIconPath(const std::string& name, plaf::Sprite* sprite, bool setAltlas);
    static std::string GetItemIconPath(uint32_t ItemId, plaf::Sprite* sprite, bool bSetAltlas);
    // No value for id 0.
    static std::optional<std::string> GetResourceDBPath(uint32_t id);
    static float GetResourceScale(uint32_t id);
    static std::string GetAssetOrBundlePathById(uint32_t modelId);
    static std::string GetAudioClipById(uint32_t id);
    static std::string GetPlayerAvatarName(uint32_t playerCareer);
    static std::string GetPlayerAvatarPath(uint32_t class_id);
    static std::string GetLevelRealmBaseSpriteByTime(uint32_t nTime);
    static std::string GetItem2DSprite(uint32_t itemId);
    static void SetIcon2MedicineIcon(plaf::Sprite* sprite, bool isAllServer);
    // Genders are PlayerGender numbers (Male 1, Female 2).
    static void SetGenderIcon(plaf::Sprite* spr, uint32_t gender, bool setAtlas);
    static void SetSectIconByCareer(plaf::Sprite* icon, uint32_t career, uint32_t transferNum);
    static std::string GetPlayerHeadIconName(uint32_t career, uint32_t gender) {
        (void)career; (void)gender;
        return "";
    }
    static void SetPlayerHeadIcon(plaf::Sprite* sprite, uint32_t career, uint32_t gender);
    static void SetBtnState(plaf::GameObject* btn, bool isActve);
    static void SetLabelUnderLine(plaf::Label* label);
    static void ItemGridAddNullByMaxPage(size_t itemCount, PagedItemGrid* itemGrid, int32_t& maxPage);
    static void SetSfxInUI(const std::string& sfxName, plaf::GameObject* partnerObj, plaf::Widget* sp,
                           bool isPanelClip, int32_t layerNum, float size);
    static void GetItemFrontSfx(const std::string& sfxName, plaf::GameObject* partnerObj, plaf::Widget* sp,
                                bool isPanelClip, int32_t layerNum, float size);
    static void GetItemBackSfx(const std::string& sfxName, plaf::GameObject* partnerObj, plaf::Widget* sp,
                               bool isPanelClip, int32_t layerNum, float size);

    static inline std::string playerSoundId;
    static inline std::vector<std::string> GangShopItemNeedType;
    static inline std::vector<uint32_t> mapIdList;
    static inline std::map<uint32_t, int32_t> mapIdIndex;

private:
    std::atomic<bool> mIsLoadFinished{false};
    std::atomic<bool> m_isLoadFailed{false};
    bool mHasLoadFinished = false;
    bool m_bInitCSV = false;
    std::vector<LoadFunc> m_LoadingFuncs;
    int32_t m_LoadingFuncCount = 0;
    int32_t m_hasLoadFuncCount = 0;
    mutable std::mutex mFailureMutex;
    std::string mFirstFailure;
};
