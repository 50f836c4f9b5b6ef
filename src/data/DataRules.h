// The game rules of the static-data facade (DataManager derives from DataRules): rows and
// values of the tables, careers, skills, quests, the chat cooldown and the function
// buttons. GameRules.cpp, GameRulesGrowth.cpp and GameRulesQuest.cpp define them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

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
namespace plaf { class GameObject; }

struct DataRules {
    static constexpr uint32_t RATIOEXP_FACTOR = 10000;

    // --- game rules (GameRules*.cpp); static, main thread, never failing ---
    static const ItemPrototype* GetItemPrototype(uint32_t ItemId);
    static const GlobalValue* GetGlobalValue(global_value_Id id);
    static uint32_t GetGlobalValueKey(global_value_Id id);
    static uint32_t GetGlobalValueValue(global_value_Id id);
    static std::vector<uint32_t> GetGlobalValueU32Vals(global_value_Id id);
    // The effect position a forged suit's value reaches in its StrengLevel thresholds: the
    // last threshold not above the value, scanning in order (0 when the first is above it).
    static size_t SuitEffectIndex(std::span<const uint32_t> thresholds, uint32_t value);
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

    static inline std::vector<std::string> GangShopItemNeedType;
    static inline std::vector<uint32_t> mapIdList;
    static inline std::map<uint32_t, int32_t> mapIdIndex;
};
