/*
 * Turns the hero's first-charge state, login days and claimed days, together with the item
 * prototypes, into button, label and effect states. The two pages bind their grids when opened and
 * refresh on the benefit events before passing the event on to TableForm. The two cells draw from
 * the record their grid gives them: OnReset reads it, and a cell without a record stays as the
 * base reset left it. Pages and cells share the small setters at the top, which do nothing when
 * the label or sprite is absent.
 */
#include "features/commerce/welfare/BenefitPages.h"

#include <string>

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/ItemRows.h"
#include "features/commerce/welfare/BenefitRecords.h"
#include "features/commerce/welfare/WelfareWidgets.h"
#include "features/items/records/ItemDef.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "resources/ResourceManager.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kLastOneWordDay = 10;

// Either event can mean that the hero's benefit state has moved, so both pages refresh on both.
bool IsBenefitEvent(MPETypes type) { return type == MPETypes::BENEFITGET || type == MPETypes::BENEFIT_UPDATE; }

void SetCaption(plaf::Button& button, const std::string& caption) {
    if (plaf::Label* label = button.GetGameObject()->GetComponentInChildren<plaf::Label>(true)) label->SetText(caption);
}

void SetIcon(const plaf::Ref<plaf::Sprite>& ref, uint32_t iconId) {
    if (plaf::Sprite* sprite = ref.Get()) DataManager::GetIconPath(iconId, sprite, true);
}

} // namespace

// --- the first-pay gift bag ---

void wupa_FirstPayGiftbagView::Awake() {
    TableForm::Awake();
    // The effect holder starts inactive, which is the state PlaySfx compares against, so the first
    // call with true gets past its early return.
    plaf::SetActive(_benefit_get, false);
}

void wupa_FirstPayGiftbagView::OnOpen() {
    TableForm::OnOpen();
    mItems.clear();
    // The grid is given the address of a member, not of a local, so the list lives as long as the
    // view.
    if (CodeShare::UIItemGrid* grid = ItemsGird.Get()) grid->DataProvider(&mItems);
    FreshBtnIcon();
}

void wupa_FirstPayGiftbagView::OnMPEventHandler(const MPEventArgs& args) {
    if (IsBenefitEvent(args.Type)) FreshBtnIcon();
    TableForm::OnMPEventHandler(args);
}

// State 0 shows the button with kPayText and keeps the effect off; state 1 shows it with
// kClaimText and turns the effect on; state 2 hides the button and shows the claimed label
// instead. The cast accepts any number, and a value such as 3 is treated like state 2 because it
// matches neither claimable state.
void wupa_FirstPayGiftbagView::FreshBtnIcon() {
    const auto state = static_cast<FirstPayState>(Hero::Instance().m_firstChargeBenefits);
    plaf::Button* button = btnFirstPayGet.Get();
    const bool claimable = state == FirstPayState::FIRST_NO_PAY || state == FirstPayState::FIRST_PAY_NO_GET_REWARD;
    if (button) {
        button->GetGameObject()->SetActive(claimable);
        if (claimable) {
            button->isEnabled = true;
            SetCaption(*button, DataManager::GetText4UI(state == FirstPayState::FIRST_NO_PAY ? kPayText : kClaimText));
        }
    }
    plaf::SetActive(lblHasGet, !claimable);
    PlaySfx(state == FirstPayState::FIRST_PAY_NO_GET_REWARD);
}

// The effect is loaded once while it is shown and destroyed when it is switched off.
void wupa_FirstPayGiftbagView::PlaySfx(bool on) {
    plaf::GameObject* holder = _benefit_get.Get();
    // The holder's own active flag records whether the effect is on. Repeated refreshes in the
    // same state therefore stop here instead of loading or destroying again. Switching off removes
    // the children from the last to the first, counting anew on each pass.
    if (!holder || holder->ActiveSelf() == on) return;
    if (on) {
        if (holder->ChildCount() == 0)
            if (ResourceManager* resources = ResourceManager::Instance())
                resources->CreateUISfxFromBundle(holder, kButtonEffect, true, false);
    } else {
        while (holder->ChildCount() > 0) plaf::GameObject::DestroyImmediate(holder->Child(holder->ChildCount() - 1));
    }
    holder->SetActive(on);
}

bool wupa_FirstPayGiftbagView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    return message == "OnGetFirstPayReword";  // the claim has no effect
}

// --- the new-player gift ---

void wupa_NewPlayerGiftView::OnOpen() {
    TableForm::OnOpen();
    CodeShare::UIItemGrid* grid = NewPlayerGiftRewardGird.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    list.clear();
    grid->DataProvider(&list);
    // The count has to be stored before ScrollView, which uses it as the end of its range. The
    // event handler reuses the same number to refresh the slots without binding the list again.
    RewardItemNumber = static_cast<int32_t>(list.size());
    ScrollView();
}

void wupa_NewPlayerGiftView::ScrollView() {
    if (CodeShare::UIItemGrid* grid = NewPlayerGiftRewardGird.Get()) grid->AutoScrollWithContraint(0, RewardItemNumber);
}

void wupa_NewPlayerGiftView::OnMPEventHandler(const MPEventArgs& args) {
    if (IsBenefitEvent(args.Type))
        if (CodeShare::UIItemGrid* grid = NewPlayerGiftRewardGird.Get()) {
            grid->RefreshSlots(RewardItemNumber);
            ScrollView();
        }
    TableForm::OnMPEventHandler(args);
}

// --- the seven-day gift cell ---

std::string wupa_SevenDaysItemSlot::DayText(uint32_t day) {
    if (day <= kLastOneWordDay)
        return StringBuilderManager::FormatArgs(DataManager::GetTextById(kDayText), {FormatArg(DataManager::GetLocationStringByNum(day))});
    return StringBuilderManager::FormatArgs(DataManager::GetTextById(kTensDayText),
                                            {FormatArg(DataManager::GetLocationStringByNum(day / 10 * 10)),
                                             FormatArg(DataManager::GetLocationStringByNum(day % 10))});
}

// A claimed day shows its mark and never the effect. With 3 login days and days 1 and 2 claimed,
// cells 1 and 2 show the mark, cell 3 shows the effect and cell 4 shows neither.
void wupa_SevenDaysItemSlot::OnReset() {
    UIItemSlot::OnReset();
    const auto data = GetItemData<SevenDaysItemSlotData>();
    if (!data) return;
    const Hero& hero = Hero::Instance();
    plaf::SetText(mDay, DayText(data->mId));
    bool claimed = false;
    for (uint32_t day : hero.m_hasGetSevenDaysGfits) claimed = claimed || day == data->mId;
    plaf::SetActive(mHadGet, claimed);
    plaf::SetActive(mSfx, !claimed && hero.m_iLoginDays >= data->mId);
    const ItemPrototype* proto = DataRules::GetItemPrototype(data->mShowId);
    // The day text and both marks are already set here, so they stay right even when the item has
    // no prototype; just the name, icon and quality are left alone.
    if (!proto) return;
    plaf::SetText(mItemName, DataManager::GetItemName(data->mShowId));
    SetIcon(mIcon, proto->itemIconId);
    welfareui::SetSprite(mQuality, ItemDef::GetSpriteNameByQuality(proto->itemQuality));
}

// --- the points reward cell ---

void wupa_BenefitPointActivitySlot::OnReset() {
    UIItemSlot::OnReset();
    const auto data = GetItemData<Benefit_PointActivityItem>();
    if (!data || data->ItemID == 0) return;
    const ItemPrototype* proto = DataRules::GetItemPrototype(data->ItemID);
    if (!proto) return;
    SetIcon(icon, proto->itemIconId);
    plaf::SetText(lblName, DataManager::GetItemName(data->ItemID));
    // A single item carries no number: 1 gives an empty text, 2 gives "2".
    plaf::SetText(lblNum, data->ItemNumber >= 2 ? std::to_string(data->ItemNumber) : "");
    itemid = data->ItemID;
    Index = data->Index;
    using S = BenefitActivityDef::FINALREWARD_STATE;
    // The button and the HasExchange label exclude each other, so every case sets both. The two
    // states without an exchange share one branch and differ in the label's text alone.
    switch (data->HasGet) {
    case S::CAN_GET:
        plaf::SetActive(ExchangeBtn, true);
        if (plaf::Button* button = ExchangeBtn.Get())
            SetCaption(*button, DataManager::GetText4UI(kExchangeText, {FormatArg(data->ItemPoint)}));
        plaf::SetActive(HasExchange, false);
        break;
    case S::HAS_GET:
    case S::INSUFFICIENT_CONDITIONS:
        plaf::SetActive(ExchangeBtn, false);
        plaf::SetActive(HasExchange, true);
        plaf::SetText(HasExchange, DataManager::GetText4UI(data->HasGet == S::HAS_GET ? kExchangedText : kShortText));
        break;
    }
}

bool wupa_BenefitPointActivitySlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    // The tips and the two exchanges have no effect.
    if (message == "OnClickShowTips" || message == "OnClickExchangeLLDS" || message == "OnClickExchangeSJFC") return true;
    // Messages this cell does not know go on to the base slot, so its own handling keeps working.
    return UIItemSlot::ReceiveUiMessage(message, sender);
}
