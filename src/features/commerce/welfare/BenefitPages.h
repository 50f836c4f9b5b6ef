// The welfare hall's pages with behaviour of their own: the first-pay gift bag with its claim
// button and effect, the new-player gift list; and the seven-day gift and points reward cells.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class Label;
class Sprite;
}

class wupa_FirstPayGiftbagView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    enum class FirstPayState : uint32_t { FIRST_NO_PAY = 0, FIRST_PAY_NO_GET_REWARD = 1, FIRST_PAY_AND_GET_REWARD = 2 };
    static constexpr uint32_t kPayText = 20005, kClaimText = 20002;
    static constexpr const char* kButtonEffect = "SFX/sfx_ui_7day_but";

    plaf::Ref<CodeShare::UIItemGrid> ItemsGird;
    plaf::Ref<plaf::Button> btnFirstPayGet;
    plaf::Ref<plaf::Label> lblHasGet;
    plaf::Ref<plaf::GameObject> _benefit_get;
    uint32_t nIndex = 0;

    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    // The claim button, its caption, the claimed label and the effect by the hero's first-charge state.
    void FreshBtnIcon();
    void PlaySfx(bool on);
    void OnGetFirstPayReword() {}
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    CodeShare::UIItemDataList mItems;
};

class wupa_NewPlayerGiftView : public CodeShare::TableForm {
public:
    plaf::Ref<CodeShare::UIItemGrid> NewPlayerGiftRewardGird;
    int32_t RewardItemNumber = 0;

    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void ScrollView();
};

class wupa_SevenDaysItemSlot : public CodeShare::UIItemSlot {
public:
    static constexpr uint32_t kDayText = 400200194, kTensDayText = 400200195;

    plaf::Ref<plaf::Sprite> mIcon, mQuality;
    plaf::Ref<plaf::Label> mDay, mItemName;
    plaf::Ref<plaf::GameObject> mHadGet, mSfx;

    void OnReset() override;
    // The day's text: up to 10 one number word, from 11 on the words of the tens and the units.
    static std::string DayText(uint32_t day);
};

class wupa_BenefitPointActivitySlot : public CodeShare::UIItemSlot {
public:
    static constexpr uint32_t kExchangeText = 27004, kExchangedText = 20036, kShortText = 20040;

    plaf::Ref<plaf::Sprite> icon, iconQuality, _valuable, _fragmentLabel;
    plaf::Ref<plaf::Label> lblName, lblNum, HasExchange;
    plaf::Ref<plaf::Button> ExchangeBtn;
    uint32_t itemid = 0, Index = 0;

    void OnReset() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
