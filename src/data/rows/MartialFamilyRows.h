// The martial-world boss rewards, the family fun sports, the family battle corrections,
// the camp score ranking titles and the prestige gains and exchanges.
#pragma once

#include "data/rows/RowFamily.h"

// One interval of the camp score ranking. rankIcon: the icon for camp 1, then for camp 2;
// an absent rankAward shows a hint instead of the reward grid.
class FamilyRankType : public RowRecord {
// The icon of a camp sits at index camp - 1: camp 2 reads rankIcon[1], and camp 0 has no entry.
// The three award lists are read side by side, so entry i of rankAward belongs with entry i of
// rankAwardNum and rankAwardFlags, and an edit to one list has to keep the others in step.
#define FAMILYRANKTYPE_FIELDS(F)       \
    F(Id, uint32)                      \
    F(rankIcon, list<uint32>)          \
    F(rankAward, list<uint32>)         \
    F(rankAwardNum, list<uint32>)      \
    F(rankAwardFlags, list<uint32>)
    ROW_RECORD(FamilyRankType, FAMILYRANKTYPE_FIELDS)
    ROW_TABLE("auto_family_ranktype", Hash, Id)
};

// ---- loaded, with no reader in the client

class FamliyFunSportsReward : public RowRecord {
// The reqItem side is a pair of lists and can name several items, while payReqItem and
// payReqItemCount are single values, so a second paid item would need a change of type here.
// payRewardWeight and payRewardIdx are separate lists that have to be kept equally long.
#define FAMLIYFUNSPORTSREWARD_FIELDS(F)  \
    F(playType, uint32)                  \
    F(isAllServer, bool)                 \
    F(reqItem, list<uint32>)             \
    F(reqItemCount, list<uint32>)        \
    F(freeRewardIdx, uint32)             \
    F(payReqItem, uint32)                \
    F(payReqItemCount, uint32)           \
    F(payRewardWeight, list<uint32>)     \
    F(payRewardIdx, list<uint32>)        \
    F(showItemID, list<uint32>)
    ROW_RECORD(FamliyFunSportsReward, FAMLIYFUNSPORTSREWARD_FIELDS)
    ROW_TABLE("auto_FamliyFunSportsReward", Hash, playType)
};

// Keyed by the item that is received, not by the items given up, so a lookup starts from toItemID;
// finding what a given item can be turned into means going through the rows and their fromItemID
// lists.
class FunSportExchange : public RowRecord {
#define FUNSPORTEXCHANGE_FIELDS(F)       \
    F(toItemID, uint32)                  \
    F(fromItemID, list<uint32>)          \
    F(exchangeCostType, list<uint32>)    \
    F(exchangeCost, list<uint32>)
    ROW_RECORD(FunSportExchange, FUNSPORTEXCHANGE_FIELDS)
    ROW_TABLE("auto_FunSportExchange", Hash, toItemID)
};

class FunSportsRewardPool : public RowRecord {
// One row is a whole pool spread over four lists, with one position in each list making up one
// reward. Removing a reward means removing the same position from all four, or the later rewards
// take on the wrong count, flags and weight.
#define FUNSPORTSREWARDPOOL_FIELDS(F)    \
    F(index, uint32)                     \
    F(rewardItemIDs, list<uint32>)       \
    F(rewardItemCount, list<uint32>)     \
    F(rewardFlags, list<uint32>)         \
    F(rewardLootWeight, list<uint32>)
    ROW_RECORD(FunSportsRewardPool, FUNSPORTSREWARDPOOL_FIELDS)
    ROW_TABLE("auto_FunSportsRewardPool", Hash, index)
};

class WeiWangPaiHang : public RowRecord {
// The reward is a single type and value and the price a single number, so one row describes one
// exchange; more rewards mean more rows, not longer lists.
#define WEIWANGPAIHANG_FIELDS(F) \
    F(id, uint32)                \
    F(JiangLiType, uint32)       \
    F(JiangLiValue, uint32)      \
    F(CostWeiWang, uint32)
    ROW_RECORD(WeiWangPaiHang, WEIWANGPAIHANG_FIELDS)
    ROW_TABLE("auto_WeiWangPaiHang", Sort, id)
};

// ---- never loaded by the client

class activity_WulinRewardFamily : public RowRecord {
// reward_itemPercent is a list, whereas ItemPercent in activity_WulinRewardFamilyItem is one
// number per row. Neither record fixes whether a percent runs to 1 or to 100.
#define ACTIVITY_WULINREWARDFAMILY_FIELDS(F) \
    F(Id, uint32)                            \
    F(Open_Day, uint32)                      \
    F(hurt_ranking, uint32)                  \
    F(reward_yinliang, uint32)               \
    F(reward_itemPercent, list<float32>)
    ROW_RECORD(activity_WulinRewardFamily, ACTIVITY_WULINREWARDFAMILY_FIELDS)
    ROW_TABLE("auto_activity_WulinRewardFamily", Sort, Id)
};

class activity_WulinRewardFamilyItem : public RowRecord {
// Class, Days and Index are stored as plain fields beside Id, and no formula that builds Id from
// them is given here, so do not derive one from the others.
#define ACTIVITY_WULINREWARDFAMILYITEM_FIELDS(F) \
    F(Id, uint32)                                \
    F(Class, uint32)                             \
    F(Days, uint32)                              \
    F(Index, uint32)                             \
    F(ItemId, uint32)                            \
    F(ItemPercent, float32)
    ROW_RECORD(activity_WulinRewardFamilyItem, ACTIVITY_WULINREWARDFAMILYITEM_FIELDS)
    ROW_TABLE("auto_activity_WulinRewardFamilyItem", Sort, Id)
};

class activity_WulinRewardPlayer : public RowRecord {
// Two independent groups of lists: the reward_ lists go together and so do the knockout_ lists,
// but a position in one group says nothing about the other, and the groups may differ in length.
#define ACTIVITY_WULINREWARDPLAYER_FIELDS(F) \
    F(id, uint32)                            \
    F(boss_lv, uint32)                       \
    F(hurt_ranking, uint32)                  \
    F(reward_itemID, list<uint32>)           \
    F(reward_itemValue, list<uint32>)        \
    F(reward_Flags, list<uint32>)            \
    F(knockout_itemID, list<uint32>)         \
    F(knockout_itemValue, list<uint32>)      \
    F(knockout_Flags, list<uint32>)
    ROW_RECORD(activity_WulinRewardPlayer, ACTIVITY_WULINREWARDPLAYER_FIELDS)
    ROW_TABLE("auto_activity_WulinRewardPlayer", Sort, id)
};

// The record is not loaded, but MartialFamilyRows.cpp still instantiates it, so renaming or
// removing the class means changing its ROW_RECORD_INSTANCE line as well.
class WulinRewardMustFull : public RowRecord {
#define WULINREWARDMUSTFULL_FIELDS(F) \
    F(Id, uint32)                     \
    F(Days, uint32)                   \
    F(Index, uint32)                  \
    F(ItemID, list<uint32>)           \
    F(ItemNum, list<uint32>)
    ROW_RECORD(WulinRewardMustFull, WULINREWARDMUSTFULL_FIELDS)
    ROW_TABLE("auto_WulinRewardMustFull", Sort, Id)
};

class FamliyFunSportsScore : public RowRecord {
// The table key is rank alone. sportsType is carried as data and takes no part in the key, so a
// lookup by rank does not select a sport.
#define FAMLIYFUNSPORTSSCORE_FIELDS(F)         \
    F(rank, uint32)                            \
    F(sportsType, uint32)                      \
    F(rewardCount_Free, uint32)                \
    F(rewardCount_Pay, uint32)                 \
    F(settlementScore, uint32)                 \
    F(sportsRewardItem, list<uint32>)          \
    F(sportsRewardItem_Num, list<uint32>)      \
    F(sportsRewardItem_Flags, list<uint32>)
    ROW_RECORD(FamliyFunSportsScore, FAMLIYFUNSPORTSSCORE_FIELDS)
    ROW_TABLE("auto_FamliyFunSportsScore", Sort, rank)
};

class FamilyClassCorrection : public RowRecord {
// classDifference is unsigned and cannot hold a negative gap: -2 would be stored as 4294967294.
// Take the sign out before comparing with it.
#define FAMILYCLASSCORRECTION_FIELDS(F) \
    F(Id, uint32)                       \
    F(rankType, uint32)                 \
    F(classDifference, uint32)          \
    F(winnerAcquiredFame, uint32)
    ROW_RECORD(FamilyClassCorrection, FAMILYCLASSCORRECTION_FIELDS)
    ROW_TABLE("auto_family_classcorrection", Sort, Id)
};

// levelDifference is signed.
class FamilyLevelCorrection : public RowRecord {
// Because levelDifference is int32, -2 is kept as -2 and the direction of the gap survives. The
// fame of both winner and loser is unsigned, so a row can grant fame or zero but cannot express a
// deduction as a negative number.
#define FAMILYLEVELCORRECTION_FIELDS(F) \
    F(Id, uint32)                       \
    F(levelDifference, int32)           \
    F(winnerAcquiredFame, uint32)       \
    F(loseAcquiredFame, uint32)
    ROW_RECORD(FamilyLevelCorrection, FAMILYLEVELCORRECTION_FIELDS)
    ROW_TABLE("auto_family_levelcorrection", Sort, Id)
};

class JiangHuWeiWang : public RowRecord {
// The day, week, month and forever limits are four independent numbers; the record does not make a
// longer period's limit at least as large as a shorter one's, so code that applies them has to
// test each.
#define JIANGHUWEIWANG_FIELDS(F) \
    F(id, uint32)                \
    F(ActivityId, uint32)        \
    F(GetValue, uint32)          \
    F(LvReq, uint32)             \
    F(DayLimit, uint32)          \
    F(WeekLimit, uint32)         \
    F(MonthLimit, uint32)        \
    F(ForeverLimit, uint32)      \
    F(Condition, uint32)
    ROW_RECORD(JiangHuWeiWang, JIANGHUWEIWANG_FIELDS)
    ROW_TABLE("auto_JiangHuWeiWang", Sort, id)
};
