// The face-to-face trade window "RoleTradeForm": the shared exchange halves with the trade's
// own messages (642 on every change, 644 lock, 646 unlock, 648 confirm, 650 end), the gold
// with thousands separators on both halves, no locking of an empty exchange, a confirmation
// box once both halves are locked, and the trade ended when the partner walks away.
#pragma once

#include <cstdint>

#include "features/trade/exchange/RoleExchangeForm.h"

class RoleTradeForm : public RoleExchangeForm {
public:
    int64_t m_IntMyMoney = 0;
    int64_t m_IntOtherMoney = 0;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ROLE_TRADE; }
    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    void SendTradeItemRefresh() override;
    void OnClickConfirm() override;
    void OnClickClose() override;
    void OnClickRefreshBag() override;
    int64_t OwnGold() const override { return m_IntMyMoney; }

protected:
    void KeepOwnGold(int64_t gold) override;
    bool CanLock() override;
    void SendLock() override;
    void SendUnlock() override;
    void OnBothLocked() override;
    bool AppendToFullHalf() override { return true; }
    void EndForDistance() override;

private:
    void OnOtherHalf(const MPEventArgs& args);
};
