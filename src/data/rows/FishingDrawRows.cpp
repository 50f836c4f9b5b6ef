// The reading and writing code of the records of FishingDrawRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/FishingDrawRows.h"

ROW_RECORD_INSTANCE(FishGroup)
ROW_RECORD_INSTANCE(FishJiangLI)
ROW_RECORD_INSTANCE(LuckFish)
ROW_RECORD_INSTANCE(Dzp_ChouJiangBiao)
ROW_RECORD_INSTANCE(Dzp_ChouJiangItem)
ROW_RECORD_INSTANCE(Dzp_ItemPool)
ROW_RECORD_INSTANCE(Flower_RankingRewardPraise)
ROW_RECORD_INSTANCE(Flower_RankingRewardProtect)
ROW_RECORD_INSTANCE(moneytree)
ROW_RECORD_INSTANCE(pray)
ROW_RECORD_INSTANCE(FishFenBu)
