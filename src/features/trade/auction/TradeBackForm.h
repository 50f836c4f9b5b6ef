// The market window "TradeBackForm": the buying, selling and record views as tabs, and the
// money strip (gold, soul gems, bless gems) kept current.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class TradeBackForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr const char* kBuyView = "TradeBackBuyView";
    static constexpr const char* kSellView = "TradeBackSellView";
    static constexpr const char* kRecordView = "TradeBackRecordView";

    uint32_t goldType = 0;
    uint32_t blessGemItemId = 0;
    uint32_t soulGemItemId = 0;
    plaf::Ref<plaf::Label> goldCountLbl, soulGemCountLbl, blessGemCountLbl;
    plaf::Ref<plaf::Sprite> goldIcon, soulGemIcon, blessGemIcon;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_TRADE_BACK; }
    bool IsNeedSetLayer() override { return true; }
    void OnOpen() override;
    void myOnAttrDataChanged(uint32_t attrId) override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    // The tabs: each acts only for the toggle that raised it being on.
    void OnClickShowBuyView(plaf::GameObject* sender);
    void OnClickShowSellView(plaf::GameObject* sender);
    void OnClickShowRecordView(plaf::GameObject* sender);
    void RefreshMoney();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void ShowView(plaf::GameObject* sender, const char* view);
};
