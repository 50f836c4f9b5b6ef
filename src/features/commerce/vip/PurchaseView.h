// The plain recharge list ("PurchaseView"): the player's amount of the recharge currency and
// every offer of platform 1 by rising price; an offer's buy button asks for confirmation,
// then starts the order flow.
#pragma once

#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/AnimationForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"
#include "ui/text/SpriteLabelPair.h"

class Purchase;
namespace CodeShare {
class UIItemGrid;
}

class PurchaseItemData : public CodeShare::UIItemData {
public:
    explicit PurchaseItemData(const Purchase& row) : m_purchaseCfg(&row) {}
    const Purchase* m_purchaseCfg;
};

class PurchaseView : public CodeShare::AnimationForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kConfirmText = 14902;  // PURCHASE_THE_CONFIRM

    plaf::Ref<plaf::Sprite> m_curMoneyIcon;
    plaf::Ref<plaf::Label> m_curMoneyLbl;
    plaf::Ref<CodeShare::UIItemGrid> m_grid;
    CodeShare::SpriteLabelPair m_curMoney;

    void OnOpen() override;
    // The offers of platform 1, by buyPrice ascending.
    static CodeShare::UIItemDataList Offers();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    CodeShare::UIItemDataList mOffers;
};

class PurchaseSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> m_getGoldIcon;
    plaf::Ref<plaf::Label> m_getGoldLbl;
    plaf::Ref<plaf::Sprite> m_icon;
    plaf::Ref<plaf::Label> m_price;
    CodeShare::SpriteLabelPair m_getGold;

    void OnReset() override;
    // The confirmation box; its Confirm starts the order flow of the cell's row.
    void OnClickBuy();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};
