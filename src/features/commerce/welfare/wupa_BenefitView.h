// The welfare hall ("wupa_BenefitView"): the player's gold and bound gold, the tab bar over its
// pages, the hall's red dots, and the grouping of the sign-in table once per entry into the
// world.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class Label;
class Toggle;
}

class wupa_BenefitView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    enum class Benefit_SubUI : uint32_t {
        LoginRewordView = 1,
        FirstPayView = 2,
        LevelRewordView = 3,
        OnlineRewordView = 4,
        BuyActivityView = 5,
        FestivalView = 6,
        NewPlayerGift = 7,
        LiuLiuDaShun = 8,
        SiJiFaCai = 9,
        ActivationCode = 10,
        FightRewordView = 11,
        SigninView = 12,
        AllBenefitSubView = 13,
    };
    static constexpr uint32_t kShortMoneyText = 400004541;

    static wupa_BenefitView* Instance;  // the last hall created
    static int32_t DisplayShortMoney;
    static bool rde_signinTableNotInit;

    plaf::Ref<plaf::Label> m_lblGold, m_lblBindGold, m_lblBindSilver;
    plaf::Ref<CodeShare::UIItemGrid> SubTitle;
    plaf::Ref<plaf::Toggle> Leveltoggle, Onlinetoggle, ActivationCode, FightToggle, SigninToggle;

    // Groups the sign-in table when the flag asks for it, then clears it.
    static void InitSigninTable();
    // The player entered the world: the sign-in table is grouped again by the next hall.
    static void RDEbufInit() { rde_signinTableNotInit = true; }
    // An amount as the hall shows it: plain below DisplayShortMoney, else in ten thousands.
    static std::string MoneyText(int64_t amount);

    bool IsNeedSetLayer() override { return true; }
    void OnOpen() override;
    void RefreshInfo();
    void myOnAttrDataChanged(uint32_t attrId) override;
    void RedDotInit();
    // A tab's handler: only for a present toggle that is on, and a page not already topmost.
    // False when `message` names no tab.
    bool OnClickTab(std::string_view message, plaf::GameObject* sender);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};
