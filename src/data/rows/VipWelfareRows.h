// The VIP, card, welfare and purchase tables, and the lucky-wheel log record that travels
// only in server replies.
#pragma once

#include "data/rows/RowFamily.h"
#include "data/rows/ItemSourceRows.h"

// The privileges of one VIP level.
class vip_privilege : public RowRecord {
#define VIP_PRIVILEGE_FIELDS(F)  \
    F(vipLevel, uint32)          \
    F(bonusType, list<uint32>)   \
    F(bonusValue, list<float32>) \
    F(openQuickTeleport, bool)   \
    F(attrType, list<uint32>)    \
    F(attrValue, list<float32>)
    ROW_RECORD(vip_privilege, VIP_PRIVILEGE_FIELDS)
    ROW_TABLE("auto_vip_privilege", Hash, vipLevel)
};

// The gift box of a VIP level (ID = the VIP level). Prices are in gold.
class vipbenefit : public RowRecord {
#define VIPBENEFIT_FIELDS(F)        \
    F(ID, uint32)                   \
    F(viplv, uint32)                \
    F(giftBagIdx, uint32)           \
    F(Vip_boxId, uint32)            \
    F(box_itemId, list<uint32>)     \
    F(box_itemNum, list<uint32>)    \
    F(box_item_Flags, list<uint32>) \
    F(original_price, uint32)       \
    F(discounted_price, uint32)     \
    F(concession_price, uint32)
    ROW_RECORD(vipbenefit, VIPBENEFIT_FIELDS)
    ROW_TABLE("auto_vipbenefit", Sort, ID)
};

// The allowance of one VIP service from a VIP level on; id = servicetype * 1000 +
// viplevel, looked up by reverse lower bound.
class vipservice : public RowRecord {
#define VIPSERVICE_FIELDS(F) \
    F(id, uint32)            \
    F(viplevel, uint32)      \
    F(servicetype, uint32)   \
    F(vip_type, uint32)      \
    F(use_count, uint32)     \
    F(buy_count, uint32)     \
    F(accu_count, uint32)    \
    F(grow_count, uint32)    \
    F(grow_time, uint32)     \
    F(show, uint32)
    ROW_RECORD(vipservice, VIPSERVICE_FIELDS)
    ROW_TABLE("auto_vipservice", Sort, id)
};

// The price of one bought use; id = servicetype * 1000 + buycount, looked up by lower
// bound.
class vipservicecost : public RowRecord {
#define VIPSERVICECOST_FIELDS(F) \
    F(id, uint32)                \
    F(servicetype, uint32)       \
    F(buycount, uint32)          \
    F(buyMoneyType, uint32)      \
    F(buyMoneyValue, uint32)     \
    F(buyItemId, uint32)         \
    F(buyItemNum, uint32)
    ROW_RECORD(vipservicecost, VIPSERVICECOST_FIELDS)
    ROW_TABLE("auto_vipservicecost", Sort, id)
};

// A week (1) or month (2) card.
class CardBenefit : public RowRecord {
#define CARDBENEFIT_FIELDS(F)         \
    F(cardType, uint32)               \
    F(priceUnit, uint32)              \
    F(Price, uint32)                  \
    F(returnUnit, uint32)             \
    F(returnQuantity, uint32)         \
    F(returnUnitEveryday, uint32)     \
    F(returnQuantityEveryday, uint32) \
    F(lastTime, uint32)
    ROW_RECORD(CardBenefit, CARDBENEFIT_FIELDS)
    ROW_TABLE("auto_cardbenefit", Hash, cardType)
};

// An extra service count that a card grants.
class CardService : public RowRecord {
#define CARDSERVICE_FIELDS(F) \
    F(Id, uint32)             \
    F(cardType, uint32)       \
    F(vipType, uint32)        \
    F(addCount, uint32)
    ROW_RECORD(CardService, CARDSERVICE_FIELDS)
    ROW_TABLE("auto_cardservice", Hash, Id)
};

// One day of the monthly sign-in calendar; id = 100 * (month + 1) + day of month.
class FuLiSignIn : public RowRecord {
#define FULISIGNIN_FIELDS(F) \
    F(id, uint32)            \
    F(index, uint32)         \
    F(start_month, uint32)   \
    F(Type, uint32)          \
    F(Item, uint32)          \
    F(value, uint32)         \
    F(reward_Flags, uint32)  \
    F(money_type, uint32)    \
    F(sign_cost, uint32)     \
    F(Vip_Lv, uint32)        \
    F(times, uint32)         \
    F(sign_times, uint32)
    ROW_RECORD(FuLiSignIn, FULISIGNIN_FIELDS)
    ROW_TABLE("auto_FuLiSignIn", Hash, id)
};

// A welfare reward step (type 2 online time, 3 level, 4 power).
class FuLiWelfare : public RowRecord {
#define FULIWELFARE_FIELDS(F)     \
    F(id, uint32)                 \
    F(type, uint32)               \
    F(index, uint32)              \
    F(condition, uint32)          \
    F(money_type, list<uint32>)   \
    F(money_value, list<uint32>)  \
    F(item_type, list<uint32>)    \
    F(item_value, list<uint32>)   \
    F(reward_Flags, list<uint32>)
    ROW_RECORD(FuLiWelfare, FULIWELFARE_FIELDS)
    ROW_TABLE("auto_FuLiWelfare", Hash, id)
};

// A good sold for real money. getMoney element 0: the recharged currency and amount.
class Purchase : public RowRecord {
#define PURCHASE_FIELDS(F)        \
    F(ID, uint32)                 \
    F(platformID, uint32)         \
    F(buyType, uint32)            \
    F(buyPrice, uint32)           \
    F(buyPriceShow, string)       \
    F(getPointValue, uint32)      \
    F(getMoney, list<ChequeInfo>) \
    F(getItems, list<FItemInfo>)  \
    F(showInClient, string)       \
    F(gotoURL, string)            \
    F(channels, list<uint32>)     \
    F(scriptFile, string)         \
    F(scriptArgs, string)
    ROW_RECORD(Purchase, PURCHASE_FIELDS)
    ROW_TABLE("auto_purchase", Hash, ID)
};

// One spin of the lucky wheel, read from the wheel log replies.
class lucky_roll_log : public RowRecord {
#define LUCKY_ROLL_LOG_FIELDS(F) \
    F(playerId, uint32)          \
    F(rollRst, uint32)           \
    F(rollTime, int64)           \
    F(isGrandPrize, bool)
    ROW_RECORD(lucky_roll_log, LUCKY_ROLL_LOG_FIELDS)
    ROW_PLAIN_TABLE("lucky_roll_log")
};
