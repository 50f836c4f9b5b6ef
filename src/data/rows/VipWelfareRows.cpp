// The reading and writing code of the records of VipWelfareRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/VipWelfareRows.h"

ROW_RECORD_INSTANCE(vip_privilege)
ROW_RECORD_INSTANCE(vipbenefit)
ROW_RECORD_INSTANCE(vipservice)
ROW_RECORD_INSTANCE(vipservicecost)
ROW_RECORD_INSTANCE(CardBenefit)
ROW_RECORD_INSTANCE(CardService)
ROW_RECORD_INSTANCE(FuLiSignIn)
ROW_RECORD_INSTANCE(FuLiWelfare)
ROW_RECORD_INSTANCE(Purchase)
ROW_RECORD_INSTANCE(lucky_roll_log)
