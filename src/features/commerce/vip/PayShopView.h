// The older pay shop ("PayShopView", kind 115): a list of paid goods, an amount form for goods
// without a price, the player's gold and bound gold, and a waiting indicator that ends with
// PAY_SHOP_FINISH or after 10 s of real time. Nothing fills its goods list and no purchase
// request leaves it yet.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class InputField;
}

class PayShopDef : public CodeShare::UIItemData {
public:
    uint32_t id = 0;
    std::string itemName;
    uint32_t channelId = 0;
    std::string channelName, channelItemId, channelItemName;
    uint32_t itemType = 0;
    uint32_t buyPrice = 0;  // 0: the player chooses the amount
    uint32_t buyPriceUnit = 0, giveExp = 0, giveNum = 0, giftNum = 0, firstBuyGiftNum = 0;
    std::string remark;
    uint32_t statistindex = 0;
    std::string appid;
    uint32_t buyitemboxId = 0;
    uint32_t desc = 0;  // a text id; 0 none
    bool bDouble = false;
};

class PayShopView : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    enum class STATIST_S : uint32_t {
        S_VIP = 0, S_HEAD = 1, S_MALL = 2, S_FIRSTPAY = 3, S_FIRSTPAYLEVEL = 4, S_EXT0 = 5, S_EXT1 = 6, S_EXT2 = 7,
        S_GOODS1 = 8, S_GOODS2 = 9, S_GOODS3 = 10, S_GOODS4 = 11, S_GOODS5 = 12, S_GOODS6 = 13, S_GOODS7 = 14, S_GOODS8 = 15
    };
    static constexpr double kWaitSeconds = 10;
    static constexpr uint32_t kTextTooFew = 400000188;

    // The window created last; the goods cells reach it through this.
    static plaf::Ref<PayShopView> mInstance;

    plaf::Ref<plaf::Label> lblGold, lblBindGold;
    plaf::Ref<CodeShare::UIItemGrid> ShopGrid;
    plaf::Ref<plaf::GameObject> GBWait, BuyForm, m_btn_plus, m_btn_minus;
    plaf::Ref<plaf::InputField> BuyNUM;
    STATIST_S m_index = STATIST_S::S_VIP;
    CodeShare::UIItemDataList m_lstGoods;
    uint32_t goodId = 0, goodStatistId = 0;
    float m_lastSendTime = 0;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_PAY_SHOP; }
    void OnOpen() override;
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void myOnAttrDataChanged(uint32_t attrId) override;

    void PrepareData() {}
    void StartWait();
    void OpenBuyForm(const PayShopDef& goods);
    void OnClickAdd();
    void OnClickReduce();
    void OnClickBuyConfirm();
    void OnClickCloseBuy();
    void OnClickClose() { SafeClose(); }
    // By id ascending: -1, 0 or 1.
    static int CompareByPrice(const PayShopDef& a, const PayShopDef& b);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnFrame() override;

private:
    void DrawMoney();
    void SetAmount(uint32_t amount);
    // The amount typed, when it is a number (else logged); none without the input field.
    std::optional<uint32_t> TypedAmount() const;
    bool mPressBound = false;
};

class PayShopItem : public CodeShare::UIItemSlot {
public:
    static constexpr uint32_t kTextPrice = 400000189, kTextNoPrice = 400000190;

    plaf::Ref<plaf::Label> lbl_name, des, price;
    plaf::Ref<plaf::Sprite> icon;
    std::shared_ptr<PayShopDef> data;

    void OnReset() override;
    void OnClickBuy();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
