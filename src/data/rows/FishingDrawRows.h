// The fishing game, the wheel draw, the flower rankings, the money tree and the blessing
// service. The loaded tables have no reader in the client.
#pragma once

#include "data/rows/RowFamily.h"

// One row per fishing group, found by fishGroup through a Hash table. Like each record of this
// header it needs a matching ROW_RECORD_INSTANCE line in FishingDrawRows.cpp, which emits its
// reading and writing code.
class FishGroup : public RowRecord {
// The list is handed over as a macro that applies F to a name and a type, in the written order. A
// macro ignores class scope, so its name must stay unique among all headers included together. A
// type with a bare comma would split into two arguments of F.
#define FISHGROUP_FIELDS(F) \
    F(fishGroup, uint32)    \
    F(successChance, uint32) \
    F(fishId, uint32)       \
    F(lajiChance, uint32)   \
    F(lajiLoot, uint32)
    ROW_RECORD(FishGroup, FISHGROUP_FIELDS)
    ROW_TABLE("auto_FishGroup", Hash, fishGroup)
};

// Unlike FishGroup, this is a Sort table, and its key is weight rather than index.
class FishJiangLI : public RowRecord {
// One reward is spread over the three lists: position i of rewardItem goes with position i of
// rewardItemNum and rewardItemFlags.
#define FISHJIANGLI_FIELDS(F)         \
    F(weight, uint32)                 \
    F(index, uint32)                  \
    F(rewardItem, list<uint32>)       \
    F(rewardItemNum, list<uint32>)    \
    F(rewardItemFlags, list<uint32>)
    ROW_RECORD(FishJiangLI, FISHJIANGLI_FIELDS)
    ROW_TABLE("auto_FishJiangLI", Sort, weight)
};

// A rank carries a single item, so its id, count and flags are plain numbers instead of lists.
class LuckFish : public RowRecord {
#define LUCKFISH_FIELDS(F) \
    F(rank, uint32)        \
    F(itemId, uint32)      \
    F(itemNum, uint32)     \
    F(itemFlags, uint32)
    ROW_RECORD(LuckFish, LUCKFISH_FIELDS)
    ROW_TABLE("auto_LuckFish", Sort, rank)
};

// Wheel draw chances: drawWeight holds the weight of each grid of drawGrids.
class Dzp_ChouJiangBiao : public RowRecord {
// With drawGrids {2, 5} and drawWeight {30, 70}, grid 5 has the weight 70; reordering one list
// alone would pair grids with the wrong weights.
#define DZP_CHOUJIANGBIAO_FIELDS(F) \
    F(index, uint32)                \
    F(drawGrids, list<uint32>)      \
    F(drawWeight, list<uint32>)
    ROW_RECORD(Dzp_ChouJiangBiao, DZP_CHOUJIANGBIAO_FIELDS)
    ROW_TABLE("auto_Dzp_ChouJiangBiao", Hash, index)
};

class Dzp_ChouJiangItem : public RowRecord {
#define DZP_CHOUJIANGITEM_FIELDS(F) \
    F(index, uint32)                \
    F(type, uint32)                 \
    F(star, uint32)                 \
    F(ItemId, uint32)
    ROW_RECORD(Dzp_ChouJiangItem, DZP_CHOUJIANGITEM_FIELDS)
    ROW_TABLE("auto_Dzp_ChouJiangItem", Hash, index)
};

// Shares the type and star fields with Dzp_ChouJiangItem, but holds lists of items where that
// record names one ItemId.
class Dzp_ItemPool : public RowRecord {
#define DZP_ITEMPOOL_FIELDS(F)        \
    F(index, uint32)                  \
    F(type, uint32)                   \
    F(star, uint32)                   \
    F(glodenShell, uint32)            \
    F(rewardItems, list<uint32>)      \
    F(rewardItemCount, list<uint32>)  \
    F(rewardItemFlag, list<uint32>)
    ROW_RECORD(Dzp_ItemPool, DZP_ITEMPOOL_FIELDS)
    ROW_TABLE("auto_Dzp_ItemPool", Sort, index)
};

// The two flower rankings share their eleven fields.
#define FLOWER_RANKING_FIELDS(F)           \
    F(index, uint32)                       \
    F(Flower_value, uint32)                \
    F(show_rewardItemId, list<uint32>)     \
    F(show_rewardItemvalue, list<uint32>)  \
    F(Reward_itemID, list<uint32>)         \
    F(Reward_itemValue, list<uint32>)      \
    F(reward_Flags, list<uint32>)          \
    F(Add_Flower_value, uint32)            \
    F(Add_Reward_itemID, list<uint32>)     \
    F(Add_Reward_itemValue, list<uint32>)  \
    F(Add_reward_Flags, list<uint32>)

class Flower_RankingRewardPraise : public RowRecord {
    // The shared list does not mention a class, so it serves both rankings; a field added there
    // changes both tables. A field for one ranking alone needs a wrapping list, as
    // LEVELXYG_SET_FIELDS does.
    ROW_RECORD(Flower_RankingRewardPraise, FLOWER_RANKING_FIELDS)
    ROW_TABLE("auto_Flower_RankingRewardPraise", Hash, index)
};

class Flower_RankingRewardProtect : public RowRecord {
    ROW_RECORD(Flower_RankingRewardProtect, FLOWER_RANKING_FIELDS)
    ROW_TABLE("auto_Flower_RankingRewardProtect", Hash, index)
};

// Money tree shakes: Mult holds the multiplier of each entry of Weight.
class moneytree : public RowRecord {
// Weight and Mult pair by position, while AWARD_type and AWARD_count are single values for the
// whole row.
#define MONEYTREE_FIELDS(F)  \
    F(ID, uint32)            \
    F(Weight, list<uint32>)  \
    F(Mult, list<uint32>)    \
    F(AWARD_type, uint32)    \
    F(AWARD_count, uint32)
    ROW_RECORD(moneytree, MONEYTREE_FIELDS)
    ROW_TABLE("auto_moneytree", Sort, ID)
};

// Blessing rewards: AWARD_ITEM_sex is the gender of each item entry; AWARD_buff_level the
// level of each buff.
class pray : public RowRecord {
// Two independent groups of parallel lists: four for items and two for buffs, so the item and buff
// counts may differ.
#define PRAY_FIELDS(F)                    \
    F(ID, uint32)                         \
    F(AWARD_ITEM, list<uint32>)           \
    F(AWARD_ITEM_num, list<uint32>)       \
    F(AWARD_ITEM_sex, list<uint32>)       \
    F(AWARD_ITEM_Flags, list<uint32>)     \
    F(AWARD_buff, list<uint32>)           \
    F(AWARD_buff_level, list<uint32>)
    ROW_RECORD(pray, PRAY_FIELDS)
    ROW_TABLE("auto_pray", Hash, ID)
};

// ---- never loaded by the client

class FishFenBu : public RowRecord {
// The key is the map, and its groups are kept together as a list in the row.
#define FISHFENBU_FIELDS(F) \
    F(mapId, uint32)        \
    F(fishGroups, list<uint32>)
    ROW_RECORD(FishFenBu, FISHFENBU_FIELDS)
    ROW_TABLE("auto_FishFenBu", Hash, mapId)
};
