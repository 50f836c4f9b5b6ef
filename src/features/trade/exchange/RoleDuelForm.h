// The duel stake window "RoleDuelForm": the exchange halves of the trade window as the stake
// table of a duel. Its differences: the own gold lives only in its label (plain decimal, read
// back as u64 when reported), the other side's gold is unsigned and plain, changes go out as
// 865 with the opponent and lock as 867 without a check, both halves locked confirm at once
// (871), unlocking is 869, closing calls the bet off (873), at most the own grid's records
// can be staked (text 18206 beyond), and a gold change tells the money strip the stake (915).
#pragma once

#include <cstdint>

#include "features/trade/exchange/RoleExchangeForm.h"
#include "net/RPCUtils.h"

class RoleDuelForm : public RoleExchangeForm {
public:
    ObjGUID targetid;
    RPCReqMetaInfo info;  // the challenge request's, on the challenged side only
    bool hasInfo = false;
    uint32_t GlobalDate = 0;  // global value 288, read when opening; nothing uses it

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::Duel_Bottom_Pour_Form; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    void SendTradeItemRefresh() override;
    void OnClickConfirm() override;
    void OnClickClose() override;
    void OnClickRefreshBag() override {}
    int64_t OwnGold() const override;
    // Closes the stake window (the bet was called off).
    void CancelDuelBet();

protected:
    void KeepOwnGold(int64_t gold) override;
    void AfterOwnGoldReported() override;
    void SendLock() override;
    void SendUnlock() override;
    void OnBothLocked() override { OnClickConfirm(); }
    bool AppendToFullHalf() override;
    void EndForDistance() override;

private:
    uint64_t StakedGold() const;
    void OnOtherHalf(const MPEventArgs& args);
};
