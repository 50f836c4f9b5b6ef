/*
 * Drives the welfare hall from its creation to its tab clicks. Awake publishes the hall as
 * Instance and groups the sign-in table if the static flag asks for it; OnOpen then fills the
 * money labels, adds five pages and sets up the red dots. After that, changes of the listed hero
 * attributes refresh the labels, and UI messages are looked up in kTabs before the hall's own
 * names are tried.
 */
#include "features/commerce/welfare/wupa_BenefitView.h"

#include <array>

#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "data/ChequeType.h"
#include "data/DataManager.h"
#include "data/ObjectProperties.h"
#include "features/commerce/welfare/wupa_WelfareDataModel.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"
#include "ui/lists/RedDotManager.h"
#include "world/Hero.h"

wupa_BenefitView* wupa_BenefitView::Instance = nullptr;
int32_t wupa_BenefitView::DisplayShortMoney = 100000;
// Starts true so that the first hall groups the table. Being static, it carries over from one hall
// to the next.
bool wupa_BenefitView::rde_signinTableNotInit = true;

namespace {

using PP = ObjectProperties::PLAYER_PROPERTIES;
constexpr int64_t kTenThousand = 10000;

// Pairs a UI message with the page it opens. Messages are compared exactly, so a handler such as
// OnClickActitivy must keep its spelling to match its sender.
struct Tab {
    std::string_view handler;
    const char* page;
};
constexpr std::array kTabs{
    Tab{"OnClickLogInReward", "wupa_LogInRewardView"},   Tab{"OnClickFirstPayGiftbag", "wupa_FirstPayGiftbagView"},
    Tab{"OnClickLevelGiftbag", "wupa_LevelGiftbagView"}, Tab{"OnClickOnlineReward", "wupa_OnlineRewardView"},
    Tab{"OnClickActitivy", "wupa_BuyActivityView"},      Tab{"OnClickFestivalGift", "wupa_FestivalGiftView"},
    Tab{"OnClickLiuLiuDaShun", "wupa_LiuLiuDaShunView"}, Tab{"OnClickSiJiFaCai", "wupa_SiJiFaCaiView"},
    Tab{"OnClickNewPlayerGift", "wupa_NewPlayerGiftView"}, Tab{"OnClickActivationCode", "wupa_ActivationCodeView"},
    Tab{"OnClickFightGiftbag", "wupa_FightGiftbagView"}, Tab{"OnClickSigninGiftbag", "wupa_SigninView"},
};
// The pages added when the hall opens, in this order.
constexpr std::array kOpenPages{"wupa_SigninView", "wupa_LevelGiftbagView", "wupa_OnlineRewardView",
                                "wupa_ActivationCodeView", "wupa_FightGiftbagView"};

} // namespace

void wupa_BenefitView::Awake() {
    TableForm::Awake();
    Instance = this;
    m_bReceiveHeroAttrChange = true;
    InitSigninTable();
}

void wupa_BenefitView::InitSigninTable() {
    if (!rde_signinTableNotInit) return;
    wupa_WelfareDataModel::getInstance().ClassificationSigninTable();
    Hero::Instance().SetAddUpSigninData();
    rde_signinTableNotInit = false;
}

std::string wupa_BenefitView::MoneyText(int64_t amount) {
    // With the threshold at 100000, 99999 is shown in full, while 100000 is formatted from 10 and
    // 123456 from 12, since the integer division drops the remainder.
    if (amount < DisplayShortMoney) return std::to_string(amount);
    return StringBuilderManager::FormatArgs(DataManager::GetTextById(kShortMoneyText), {FormatArg(amount / kTenThousand)});
}

void wupa_BenefitView::OnOpen() {
    TableForm::OnOpen();
    RefreshInfo();
    for (const char* page : kOpenPages) AddChild(page, true);
    RedDotInit();
}

void wupa_BenefitView::RefreshInfo() {
    const Hero& hero = Hero::Instance();
    plaf::SetText(m_lblGold, MoneyText(hero.GetMoney(CurrencyType::Gold)));
    plaf::SetText(m_lblBindGold, MoneyText(hero.GetMoney(CurrencyType::BindGold)));
}

void wupa_BenefitView::myOnAttrDataChanged(uint32_t attrId) {
    switch (static_cast<PP>(attrId)) {
    case PP::PLAYER_FIELD_GOLD:
    case PP::PLAYER_FIELD_BIND_GOLD:
    case PP::PLAYER_FIELD_BIND_SILVER:
    case PP::PLAYER_FIELD_POWER:
        RefreshInfo();
        break;
    default:
        break;
    }
}

void wupa_BenefitView::RedDotInit() {
    // A first entry that already has ids counts as loaded, so opening the hall again neither
    // reloads the list nor adds the refresh event a second time. An empty list or a null first
    // entry also ends the call.
    if (gbRedDotList.empty() || !gbRedDotList.front() || !gbRedDotList.front()->nIds.empty()) return;
    RedDotManager::RDListLoad4Enum(gbRedDotList);
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::RD_REFRESH_WELFARE);
}

bool wupa_BenefitView::OnClickTab(std::string_view message, plaf::GameObject* sender) {
    for (const Tab& tab : kTabs) {
        if (tab.handler != message) continue;
        const plaf::Toggle* toggle = sender ? sender->GetComponent<plaf::Toggle>() : nullptr;
        // A missing toggle or one that is off opens nothing, yet the result is true: the message
        // did name a tab, and ReceiveUiMessage must not go on to treat it as unknown.
        if (!toggle || !toggle->Value()) return true;
        const CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
        // Skips a switch to the page already on top. Without a main layer this test cannot be made
        // and the page is opened.
        if (main && main->IsTopmostFormByName(tab.page)) return true;
        SetNextTable(tab.page, true, false);
        return true;
    }
    return false;
}

bool wupa_BenefitView::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (OnClickTab(message, sender)) return true;
    if (message == "OnClickClose") SafeClose();
    // OnClickAddGold, OnClickAddBindGold, OnClickAddSilver and OnClickPointsStore do nothing.
    else if (message != "OnClickAddGold" && message != "OnClickAddBindGold" && message != "OnClickAddSilver" &&
             message != "OnClickPointsStore")
        return false;
    return true;
}
