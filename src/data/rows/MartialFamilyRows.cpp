// The reading and writing code of the records of MartialFamilyRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/MartialFamilyRows.h"

ROW_RECORD_INSTANCE(FamilyRankType)
ROW_RECORD_INSTANCE(FamliyFunSportsReward)
ROW_RECORD_INSTANCE(FunSportExchange)
ROW_RECORD_INSTANCE(FunSportsRewardPool)
ROW_RECORD_INSTANCE(WeiWangPaiHang)
ROW_RECORD_INSTANCE(activity_WulinRewardFamily)
ROW_RECORD_INSTANCE(activity_WulinRewardFamilyItem)
ROW_RECORD_INSTANCE(activity_WulinRewardPlayer)
ROW_RECORD_INSTANCE(WulinRewardMustFull)
ROW_RECORD_INSTANCE(FamliyFunSportsScore)
ROW_RECORD_INSTANCE(FamilyClassCorrection)
ROW_RECORD_INSTANCE(FamilyLevelCorrection)
ROW_RECORD_INSTANCE(JiangHuWeiWang)
