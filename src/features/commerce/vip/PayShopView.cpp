/*
 * Runs the pay shop window and its goods cells. A cell's buy click goes to the view through
 * mInstance: goods with a price start the wait at once, goods without one open the amount form,
 * whose confirm button starts the same wait. The wait travels over the event bus: StartWait stamps
 * the time and posts PAY_SHOP_WAIT, the event handler shows the indicator, and OnFrame or
 * PAY_SHOP_FINISH hides it. Money labels are redrawn on a reset and when a gold or silver
 * attribute changes.
 */
#include "features/commerce/vip/PayShopView.h"

#include <string>

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/ObjectProperties.h"
#include "data/ports/PromptPort.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Log.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "ui/DecimalParse.h"
#include "ui/UIItemGrid.h"
#include "ui/widgets/UIRepeatButton.h"
#include "world/Hero.h"

plaf::Ref<PayShopView> PayShopView::mInstance;

namespace {

using PP = ObjectProperties::PLAYER_PROPERTIES;
constexpr uint32_t kStartAmount = 6, kLowestAmount = 6;

bool IsMoneyAttr(uint32_t attrId) {
    for (PP money : {PP::PLAYER_FIELD_GOLD, PP::PLAYER_FIELD_BIND_GOLD, PP::PLAYER_FIELD_SILVER, PP::PLAYER_FIELD_BIND_SILVER})
        if (attrId == static_cast<uint32_t>(money)) return true;
    return false;
}

void RaiseWait() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::PAY_SHOP_WAIT);
}

} // namespace

void PayShopView::Awake() {
    Form::Awake();
    m_bReceiveHeroAttrChange = true;
    mInstance = plaf::Ref<PayShopView>(this);
    SetAmount(kStartAmount);
}

void PayShopView::OnOpen() {
    Form::OnOpen();
    // OnOpen can run again on the same window; without this flag each opening would add another
    // listener, and one press would step the amount several times.
    if (!mPressBound) {
        mPressBound = true;
        auto bind = [this](const plaf::Ref<plaf::GameObject>& ref, void (PayShopView::*handler)()) {
            plaf::GameObject* object = ref.Get();
            if (auto* repeat = object ? object->GetComponent<CodeShare::UIRepeatButton>() : nullptr)
                repeat->onPressListeners.push_back([self = plaf::Ref<PayShopView>(this), handler] {
                    // The view is looked up again at each press, so a press does nothing once the
                    // reference no longer resolves.
                    if (PayShopView* view = self.Get()) (view->*handler)();
                });
        };
        bind(m_btn_plus, &PayShopView::OnClickAdd);
        bind(m_btn_minus, &PayShopView::OnClickReduce);
    }
    // Both parts start hidden at each opening, whatever state the last use left them in.
    plaf::SetActive(GBWait, false);
    plaf::SetActive(BuyForm, false);
}

void PayShopView::OnReset() {
    Form::OnReset();
    DrawMoney();
    if (CodeShare::UIItemGrid* grid = ShopGrid.Get()) grid->DataProvider(&m_lstGoods);
}

void PayShopView::DrawMoney() {
    const Hero& hero = Hero::Instance();
    plaf::SetText(lblGold, std::to_string(hero.GetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_GOLD))));
    plaf::SetText(lblBindGold, std::to_string(hero.GetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_BIND_GOLD))));
}

void PayShopView::OnFrame() {
    Form::OnFrame();
    plaf::GameObject* wait = GBWait.Get();
    // The time counts from the last StartWait, not from the event that showed the indicator. With
    // a start at 100 s it is still visible at 110 s and goes with the first frame after that.
    if (wait && wait->ActiveSelf() && plaf::Clock::AppTime() - m_lastSendTime > kWaitSeconds) wait->SetActive(false);
}

void PayShopView::myOnAttrDataChanged(uint32_t attrId) {
    // A closed window skips the redraw; the attribute filter keeps unrelated hero changes from
    // rewriting the labels.
    if (!IsClosed() && IsMoneyAttr(attrId)) DrawMoney();
}

void PayShopView::OnMPEventHandler(const MPEventArgs& args) {
    Form::OnMPEventHandler(args);
    if (IsClosed()) return;
    switch (args.Type) {
    case MPETypes::PAY_SHOP_UPDATA:
        // The data is prepared before the window is marked dirty, so that the redraw finds the new
        // state.
        PrepareData();
        Dirty(true);
        break;
    case MPETypes::PAY_SHOP_WAIT: plaf::SetActive(GBWait, true); break;
    case MPETypes::PAY_SHOP_FINISH: plaf::SetActive(GBWait, false); break;
    default: break;
    }
}

void PayShopView::StartWait() {
    // The stamp comes before the event: with an old stamp, the next OnFrame could hide the
    // indicator as soon as it appears.
    m_lastSendTime = static_cast<float>(plaf::Clock::AppTime());
    RaiseWait();
}

void PayShopView::OpenBuyForm(const PayShopDef& goods) {
    plaf::SetActive(BuyForm, true);
    // The chosen goods are kept by id and statistics index; the reference itself is not held after
    // the call.
    goodId = goods.id;
    goodStatistId = goods.statistindex;
}

void PayShopView::SetAmount(uint32_t amount) {
    if (plaf::InputField* input = BuyNUM.Get()) input->SetValue(std::to_string(amount));
}

std::optional<uint32_t> PayShopView::TypedAmount() const {
    const plaf::InputField* input = BuyNUM.Get();
    if (!input) return std::nullopt;
    const auto amount = CodeShare::ParseDecimal<uint32_t>(input->Value());
    if (!amount) plaf::Log::Error("pay shop amount \"" + input->Value() + "\" is not a number");
    return amount;
}

void PayShopView::OnClickAdd() {
    // An unreadable amount leaves the field as it is, here and in OnClickReduce.
    if (const auto amount = TypedAmount()) SetAmount(*amount + 1);
}

void PayShopView::OnClickReduce() {
    // 7 steps down to 6, and 6 stays. A typed 3 also stays 3, since this button does not raise it
    // to the minimum.
    if (const auto amount = TypedAmount(); amount && *amount > kLowestAmount) SetAmount(*amount - 1);
}

void PayShopView::OnClickBuyConfirm() {
    const plaf::InputField* input = BuyNUM.Get();
    // Parsed as signed here, unlike TypedAmount. A result of 5 brings up the prompt and 6 starts
    // the wait; text that does not parse is logged.
    const auto amount = input ? CodeShare::ParseDecimal<int32_t>(input->Value()) : std::nullopt;
    if (!amount) {
        plaf::Log::Error("pay shop amount \"" + (input ? input->Value() : std::string()) + "\" is not a number");
    } else if (*amount >= static_cast<int32_t>(kLowestAmount)) {
        StartWait();
    } else {
        RunHook(PromptPort::Get().PopPromptBubblingBox, DataManager::GetTextById(kTextTooFew), true);
    }
    // The form closes on each outcome, so after a refused amount the player has to open it again
    // from the goods cell.
    plaf::SetActive(BuyForm, false);
}

void PayShopView::OnClickCloseBuy() { plaf::SetActive(BuyForm, false); }

// Compares ids in spite of its name. It tests with < and > instead of subtracting, because 2 - 5
// would wrap to a large unsigned number.
int PayShopView::CompareByPrice(const PayShopDef& a, const PayShopDef& b) { return a.id < b.id ? -1 : a.id > b.id ? 1 : 0; }

bool PayShopView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickBuyConfirm") OnClickBuyConfirm();
    else if (message == "OnClickCloseBuy") OnClickCloseBuy();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}

void PayShopItem::OnReset() {
    UIItemSlot::OnReset();
    // A cell without an index returns early and keeps its previous texts and data.
    if (nIndex == -1) return;
    data = GetItemData<PayShopDef>();
    if (!data) return;
    plaf::SetText(lbl_name, data->itemName);
    plaf::SetText(des, data->desc != 0 ? DataManager::GetTextById(data->desc) : std::string());
    plaf::SetText(price, StringBuilderManager::FormatArgsOrKeep(DataManager::GetTextById(kTextPrice),
                                                                {std::to_string(data->buyPrice)}, "pay shop price"));
    // Price 0 means the player picks the amount, so the price just written is replaced by a fixed
    // text and the name is blanked.
    if (data->buyPrice == 0) {
        plaf::SetText(price, DataManager::GetTextById(kTextNoPrice));
        plaf::SetText(lbl_name, "");
    }
}

void PayShopItem::OnClickBuy() {
    PayShopView* view = PayShopView::mInstance.Get();
    // Without a living view, or before a reset has found data for this cell, the click is dropped.
    if (!view || !data) return;
    if (data->buyPrice != 0) view->StartWait();
    else view->OpenBuyForm(*data);
}

bool PayShopItem::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickBuy") {
        OnClickBuy();
        return true;
    }
    return UIItemSlot::ReceiveUiMessage(message, sender);
}
