/*
 * Turns the shared exchange steps into a duel stake: each change, lock, unlock, confirm and cancel
 * goes to DuelManager with the items collected by the base class and the gold read from the own
 * label. Incoming duel events fill the other half, set its lock mark or close the window. The base
 * handler runs first for each event, so item changes and put or take-out requests are already
 * handled there.
 */
#include "features/trade/exchange/RoleDuelForm.h"

#include <any>
#include <string>
#include <vector>

#include "app/MPEventManager.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "features/items/ItemDataInfo.h"
#include "features/trade/DuelManager.h"
#include "hud/PromptBoxMgr.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/DecimalParse.h"
#include "ui/FormParamter.h"

namespace {
constexpr uint32_t kDuelStakeFullText = 18206;
}

void RoleDuelForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    RoleExchangeForm::SetupArg(p);
    // Reset before the early return, so opening without arguments does not keep the previous
    // opponent or challenge. The base class reads mArg0; this class reads mArg1 and mArg2.
    hasInfo = false;
    info = RPCReqMetaInfo{};
    targetid = ObjGUID::ObjGUID_NULL;
    if (!p) return;
    if (const auto* request = CodeShare::ArgAs<RPCReqMetaInfo>(p->mArg1)) {
        info = *request;
        hasInfo = true;
    }
    if (const auto* id = CodeShare::ArgAs<ObjGUID>(p->mArg2)) targetid = *id;
}

void RoleDuelForm::OnOpen() {
    RoleExchangeForm::OnOpen();
    GlobalDate = DataManager::GetGlobalValueValue(global_value_Id::BetItemNum);
}

void RoleDuelForm::OnMPEventHandler(const MPEventArgs& args) {
    RoleExchangeForm::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::Refresh_Duel_Item: OnOtherHalf(args); break;
    case MPETypes::Duel_Lock_Item:
        // The order matters: the offer is shown, then the mark is set, and only then can
        // CheckBothSidesTradeState see the other half as locked.
        OnOtherHalf(args);
        plaf::SetActive(otherConfirmTipsObj, true);
        CheckBothSidesTradeState();
        break;
    case MPETypes::Duel_Cancel_Lock_Item: plaf::SetActive(otherConfirmTipsObj, false); break;
    case MPETypes::Duel_Cancel_Bet: CancelDuelBet(); break;
    default: break;
    }
}

// GoldOf matches only a parameter stored as exactly uint64_t; another integer type shows as 0.
void RoleDuelForm::OnOtherHalf(const MPEventArgs& args) { ShowOtherHalf(OfferOf(args), std::to_string(GoldOf<uint64_t>(args))); }

uint64_t RoleDuelForm::StakedGold() const {
    const plaf::Label* label = myMoney.Get();
    return label ? CodeShare::ParseDecimal<uint64_t>(label->Text()).value_or(0) : 0;
}

int64_t RoleDuelForm::OwnGold() const { return static_cast<int64_t>(StakedGold()); }

void RoleDuelForm::SendTradeItemRefresh() {
    // Without this the report would carry the items of an earlier collection.
    CollectOwnHalf();
    DuelManager::Instance().RefreshDuelItem(targetid, StakedGold(), myLockItemList);
}

// Digits without separators, because StakedGold parses this text again.
void RoleDuelForm::KeepOwnGold(int64_t gold) { plaf::SetText(myMoney, std::to_string(gold)); }

void RoleDuelForm::AfterOwnGoldReported() {
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddNewEvent(MPEventArgs(MPETypes::Duel_Money_Num, 0, {std::any(OwnGold())}));
}

// OnClickLockTrade has just filled myLockItemList when this runs.
void RoleDuelForm::SendLock() { DuelManager::Instance().LockingDuelItem(myLockItemList, StakedGold()); }
void RoleDuelForm::SendUnlock() { DuelManager::Instance().CancelLokingDuelItem(); }
void RoleDuelForm::OnClickConfirm() { DuelManager::Instance().DeteRmineDuel(); }

void RoleDuelForm::OnClickClose() {
    DuelManager::Instance().CancelDuelBet();
    CloseWindow();
}

// The bet is already off here, so unlike OnClickClose nothing is sent.
void RoleDuelForm::CancelDuelBet() { CloseWindow(); }

bool RoleDuelForm::AppendToFullHalf() {
    // False makes PutItem return before the bag is touched.
    PromptBoxMgr::PopPromtBubblingBoxByText4UI(kDuelStakeFullText, true);
    return false;
}

// The server is told as the close button tells it: the bet would stay open otherwise.
void RoleDuelForm::EndForDistance() { OnClickClose(); }
