// The operating-activity records: the activity definition, a player's state and the
// activity groups (table-shaped, never loaded from the table database), and the
// parameter record of each activity type with its reward tiers. A parameter record is
// read in place from the activity's detail message; OperatingParams::Create picks the
// record for an activity type.
#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/ItemSourceRows.h"
#include "data/rows/RowFamily.h"

enum class OperatingActivityType : uint32_t {
    None = 0,
    FirstCharge = 1,
    RebateCharge = 2,
    RebateCost = 3,
    DailyPreferential = 4,
    SuperValueGiftBag = 5,
    FinancialProduct = 6,
    ExchangeItem = 7,
    FinishCondition = 8,
    RankingList = 9,
};

// The goal kinds of OperatingPlayCondition::conditionType.
enum class OperatingPlayType : uint16_t {
    Charge = 0, Cost = 1, Level = 2, FightValue = 3, RichValue = 4, LivenessValue = 5,
    ContinuousLoginDay = 6, CumulativeLoginDay = 7, OnlineTime = 8, ConsumeItem = 9, FinishQuest = 10,
    EquipGemAllLevel = 11, EquipQiHunAllLevel = 12, EquipYunLingCultivateAllLevel = 13, EquipGrowCount = 14,
    ConsignmentSellCount = 15, ConsignmentBuyCount = 16, AuctionSellCount = 17, AuctionBuyCount = 18,
    FinishXiaoYaoGuCount = 19, FinishVolunteerArmyMapCount = 20, PrayBlessingCount = 21, PlayMoneyTreeCount = 22,
    JoinTreasureCaveCount = 23, JoinBossTreasureCount = 24, JoinArenaCount = 25, JoinSongJinBattleCount = 26,
    JoinWhiteTigerHallCount = 27, JoinPlayBossCount = 28, JoinLevel1kTowerCount = 29, FinishGuildDonateCount = 30,
    FinishGuildFreightCount = 31, FinishGuildForgeCount = 32, GuildBuyGoodsCount = 33, JoinExamCount = 34,
    JoinGuildFlagCount = 35, JoinGuildQuestionCount = 36, JoinEnergyTransferCount = 37, GuildGetPlantCount = 38,
    InsertHunYuLevel = 39, OrnamentTotalLevel = 40, HorseBoneLevel = 41, HorseSkillLevel = 42,
    GivingFlowerCount = 43, PersonalShop = 44, Count = 45,
};

// The definition of one activity; nType (an OperatingActivityType) chooses its parameter
// record. strClientParams: presentation texts, meaning per activity window.
class OperatingActivity : public RowRecord {
#define OPERATINGACTIVITY_FIELDS(F) \
    F(nId, uint32)                  \
    F(strName, string)              \
    F(strDesc, string)              \
    F(nGroup, uint32)               \
    F(nUIType, uint32)              \
    F(nType, uint32)                \
    F(nTimes, uint32)               \
    F(nPreType, uint32)             \
    F(nPreTimes, uint32)            \
    F(nShowReqVipLevel, uint32)     \
    F(nShowReqLevel, uint32)        \
    F(nPlayReqVipLevel, uint32)     \
    F(nPlayReqLevel, uint32)        \
    F(nActvtReferTime, int64)       \
    F(nActvtStopTime, int64)        \
    F(nShowStartTime, int64)        \
    F(nShowEndTime, int64)          \
    F(nPlayStartTime, int64)        \
    F(nPlayEndTime, int64)          \
    F(nDailyStartTime, int32)       \
    F(nDailyEndTime, int32)         \
    F(strOpenServers, string)       \
    F(strNotOpenServers, string)    \
    F(strActivityParams, string)    \
    F(strClientParams, string)      \
    F(extPayItemTypes, list<uint32>)
    ROW_RECORD(OperatingActivity, OPERATINGACTIVITY_FIELDS)
    ROW_PLAIN_TABLE("operating_activities")
};

// A player's state in one activity.
class OperatingActivityData : public RowRecord {
public:
    enum class Flag : uint32_t { UserData = 0 };
#define OPERATINGACTIVITYDATA_FIELDS(F) \
    F(playerId, uint32)                 \
    F(actType, uint32)                  \
    F(actTimes, uint32)                 \
    F(actFlags, uint32)                 \
    F(saveData, list<int64>)            \
    F(userData, string)
    ROW_RECORD(OperatingActivityData, OPERATINGACTIVITYDATA_FIELDS)
    ROW_PLAIN_TABLE("inst_operating_activities")
};

class OperatingActivityGroup : public RowRecord {
#define OPERATINGACTIVITYGROUP_FIELDS(F) \
    F(nId, uint32)                       \
    F(nGroup, uint32)                    \
    F(strOpenServers, string)            \
    F(strNotOpenServers, string)         \
    F(strClientParams, string)
    ROW_RECORD(OperatingActivityGroup, OPERATINGACTIVITYGROUP_FIELDS)
    ROW_PLAIN_TABLE("operating_activity_groups")
};

// A goal: conditionType is an OperatingPlayType. For Charge and Cost, conditionParams[0]
// 99 shows requirement and progress divided by 100; OnlineTime counts seconds.
class OperatingPlayCondition : public RowRecord {
#define OPERATINGPLAYCONDITION_FIELDS(F) \
    F(conditionType, uint16)             \
    F(conditionReq, uint64)              \
    F(conditionParams, list<uint32>)
    ROW_RECORD(OperatingPlayCondition, OPERATINGPLAYCONDITION_FIELDS)
};

class OperatingFirstCharge : public RowRecord {
public:
    // dayReq: days since the first charge before the tier can be claimed.
    class RewardData : public RowRecord {
#define OPERATINGFIRSTCHARGE_REWARDDATA_FIELDS(F) \
    F(dayReq, uint32)                             \
    F(rewardItems, list<FItemInfo>)
        ROW_RECORD(RewardData, OPERATINGFIRSTCHARGE_REWARDDATA_FIELDS)
    };
#define OPERATINGFIRSTCHARGE_FIELDS(F) \
    F(isAccumulatible, bool)           \
    F(rmbReq, uint32)                  \
    F(rewardDataList, list<RewardData>)
    ROW_RECORD(OperatingFirstCharge, OPERATINGFIRSTCHARGE_FIELDS)
};

class OperatingRebateCharge : public RowRecord {
public:
    // rmbReq: the amount charged, in hundredths of the display unit.
    class RewardData : public RowRecord {
#define OPERATINGREBATECHARGE_REWARDDATA_FIELDS(F) \
    F(isAll, bool)                                 \
    F(rmbReq, uint32)                              \
    F(rewardItems, list<FItemInfo>)
        ROW_RECORD(RewardData, OPERATINGREBATECHARGE_REWARDDATA_FIELDS)
    };
#define OPERATINGREBATECHARGE_FIELDS(F) F(rewardDataList, list<RewardData>)
    ROW_RECORD(OperatingRebateCharge, OPERATINGREBATECHARGE_FIELDS)
};

class OperatingRebateCost : public RowRecord {
public:
    // typeReq: the currency types whose spending counts; valueReq: the amount to spend.
    class RewardData : public RowRecord {
#define OPERATINGREBATECOST_REWARDDATA_FIELDS(F) \
    F(isAll, bool)                               \
    F(typeReq, list<uint8>)                      \
    F(valueReq, uint64)                          \
    F(rewardItems, list<FItemInfo>)
        ROW_RECORD(RewardData, OPERATINGREBATECOST_REWARDDATA_FIELDS)
    };
#define OPERATINGREBATECOST_FIELDS(F) F(rewardDataList, list<RewardData>)
    ROW_RECORD(OperatingRebateCost, OPERATINGREBATECOST_FIELDS)
};

// payId: the Purchase good bought to join; dayNum: days the offer runs after it.
class OperatingDailyPreferential : public RowRecord {
public:
    class RewardData : public RowRecord {
#define OPERATINGDAILYPREFERENTIAL_REWARDDATA_FIELDS(F) \
    F(chequeInfo, ChequeInfo)                           \
    F(rewardItems, list<FItemInfo>)
        ROW_RECORD(RewardData, OPERATINGDAILYPREFERENTIAL_REWARDDATA_FIELDS)
    };
#define OPERATINGDAILYPREFERENTIAL_FIELDS(F) \
    F(payId, uint32)                         \
    F(dayNum, uint32)                        \
    F(extraItems, list<FItemInfo>)           \
    F(rewardDataList, list<RewardData>)
    ROW_RECORD(OperatingDailyPreferential, OPERATINGDAILYPREFERENTIAL_FIELDS)
};

class OperatingSuperValueGiftBag : public RowRecord {
public:
    // cycleType: the purchase limit resets at the end of the month 0, week 1 or day 2;
    // joinCount purchases per cycle at the price chequeInfo.
    class RewardData : public RowRecord {
#define OPERATINGSUPERVALUEGIFTBAG_REWARDDATA_FIELDS(F) \
    F(cycleType, uint8)                                 \
    F(joinCount, uint32)                                \
    F(chequeInfo, ChequeInfo)                           \
    F(mustItems, list<FItemInfo>)                       \
    F(extraItems, list<FItemInfo>)                      \
    F(extraWeights, list<uint32>)
        ROW_RECORD(RewardData, OPERATINGSUPERVALUEGIFTBAG_REWARDDATA_FIELDS)
    };
#define OPERATINGSUPERVALUEGIFTBAG_FIELDS(F) \
    F(freeItems, list<FItemInfo>)            \
    F(rewardDataList, list<RewardData>)
    ROW_RECORD(OperatingSuperValueGiftBag, OPERATINGSUPERVALUEGIFTBAG_FIELDS)
};

class OperatingFinancialProduct : public RowRecord {
public:
    enum class ConditionType : uint8_t { ByDayNum = 0, ByLevel = 1, ByFight = 2, ByRich = 3 };
    // conditionReq: the requirement in the unit of the product's conditionType.
    class RewardData : public RowRecord {
#define OPERATINGFINANCIALPRODUCT_REWARDDATA_FIELDS(F) \
    F(conditionReq, uint64)                            \
    F(rewardItems, list<FItemInfo>)
        ROW_RECORD(RewardData, OPERATINGFINANCIALPRODUCT_REWARDDATA_FIELDS)
    };
#define OPERATINGFINANCIALPRODUCT_FIELDS(F) \
    F(cycleMax, uint32)                     \
    F(chequeInfo, ChequeInfo)               \
    F(conditionType, uint8)                 \
    F(rewardDataList, list<RewardData>)
    ROW_RECORD(OperatingFinancialProduct, OPERATINGFINANCIALPRODUCT_FIELDS)
};

class OperatingExchangeItem : public RowRecord {
public:
    // vipLvReq, dayNum, totalNum: 0 = no requirement or limit.
    class RewardData : public RowRecord {
#define OPERATINGEXCHANGEITEM_REWARDDATA_FIELDS(F) \
    F(vipLvReq, uint32)                            \
    F(dayNum, uint32)                              \
    F(totalNum, uint32)                            \
    F(sourceItems, list<FItemInfo>)                \
    F(rewardItems, list<FItemInfo>)
        ROW_RECORD(RewardData, OPERATINGEXCHANGEITEM_REWARDDATA_FIELDS)
    };
#define OPERATINGEXCHANGEITEM_FIELDS(F) F(rewardDataList, list<RewardData>)
    ROW_RECORD(OperatingExchangeItem, OPERATINGEXCHANGEITEM_FIELDS)
};

class OperatingFinishCondition : public RowRecord {
public:
    // A goal tier: the goal's fields first, then its own.
    class RewardData : public OperatingPlayCondition {
#define OPERATINGFINISHCONDITION_REWARDDATA_FIELDS(F) \
    F(isAll, bool)                                    \
    F(isDaily, bool)                                  \
    F(rewardItems, list<FItemInfo>)
        ROW_DERIVED_RECORD(RewardData, OperatingPlayCondition, OPERATINGFINISHCONDITION_REWARDDATA_FIELDS)
    };
#define OPERATINGFINISHCONDITION_FIELDS(F) F(rewardDataList, list<RewardData>)
    ROW_RECORD(OperatingFinishCondition, OPERATINGFINISHCONDITION_FIELDS)
};

class OperatingRankingList : public RowRecord {
public:
    enum class RankingType : uint8_t { ByCharge = 0, ByCost = 1, ByLevel = 2, ByFightValue = 3, ByRichValue = 4 };
    class RewardData : public RowRecord {
#define OPERATINGRANKINGLIST_REWARDDATA_FIELDS(F) \
    F(rankingReq, uint32)                         \
    F(rewardReq, uint64)                          \
    F(rewardItems, list<FItemInfo>)
        ROW_RECORD(RewardData, OPERATINGRANKINGLIST_REWARDDATA_FIELDS)
    };
#define OPERATINGRANKINGLIST_FIELDS(F) \
    F(rankingType, uint8)              \
    F(rankingParam, uint32)            \
    F(rewardDataList, list<RewardData>)
    ROW_RECORD(OperatingRankingList, OPERATINGRANKINGLIST_FIELDS)
};

// The parameter record of an activity type.
struct OperatingParams {
    // For nType 1 to 9 (OperatingActivityType), a new record of that type read from
    // `buffer` at its read position; for any other type nothing, with nothing read.
    static std::unique_ptr<BinaryHelper::ISerializable> Create(uint32_t nType, NetBuffer& buffer);
};
