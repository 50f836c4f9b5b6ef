/*
 * Shows the player's money on a window's background and passes the background's close click on to
 * the window it serves. The first Form::OnEnabled runs Awake, which asks for hero attribute
 * changes, before it subscribes; the money labels are then filled, and filled again when a
 * matching attribute change arrives. A duel event overwrites the gold label alone until the next
 * refresh. Both background classes take the close message and share CloseServedWindow.
 */
#include "ui/BackGroundWindow.h"

#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/ChequeType.h"
#include "data/ObjectDef.h"
#include "platform/GameObject.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"
#include "ui/UiHooks.h"
#include "ui/ports/HeroPort.h"

namespace CodeShare {

namespace {
constexpr std::string_view kCloseMessage = "OnClickClose";

bool HeroExists() { return AskHook(UiHooks::Get().HeroExists, false); }

std::string MoneyText(ChequeType type) {
    return AskHook(HeroPort::Get().GetHaveChequeString, std::string(), static_cast<uint32_t>(type), false);
}

uint32_t CurrencyAttrId(CurrencyType type) { return HeroPort::kObjectValue64Start + ObjectDef::S64CURRENCY(type); }
} // namespace

void CloseServedWindow(Form* parentForm) {
    if (!parentForm) return;
    plaf::GameObject* go = parentForm->GetGameObject();
    // The components are collected as references first, because a receiver may destroy the window
    // or change its component list while the messages go out.
    std::vector<plaf::Ref<plaf::Component>> components;
    for (size_t i = 0; i < go->ComponentCount(); ++i) components.emplace_back(go->ComponentAt(i));
    plaf::Ref<Form> parent = parentForm;
    for (auto& ref : components)
        if (auto* receiver = dynamic_cast<plaf::UiMessageReceiver*>(ref.Get()))
            plaf::UiTools::SafeCall("OnClickClose", [&] { receiver->ReceiveUiMessage(kCloseMessage, go); });
    if (Form* f = parent.Get()) f->SafeClose();
}

void BackGroundWindow::Awake() {
    AnimationForm::Awake();
    // Has to be set by now: Form::OnEnabled reads it right after Awake to decide on the hero
    // attribute subscription.
    m_bReceiveHeroAttrChange = true;
}

void BackGroundWindow::OnEnabled() {
    Form::OnEnabled();
    SetMoneyObjState();
    RefreshMoney();
}

void BackGroundWindow::SetMoneyObjState() {
    Form* parent = _parentForm.Get();
    plaf::GameObject* money = moneyObj.Get();
    if (!parent || !money) return;
    money->SetActive(parent->GetFormType() != FormType::FORM_TYPE_ROLE_ATT);
}

void BackGroundWindow::RefreshMoney() {
    if (!HeroExists()) return;
    if (plaf::Label* l = goldLbl.Get()) l->SetText(MoneyText(ChequeType::Gold));
    if (plaf::Label* l = bindGoldLbl.Get()) l->SetText(MoneyText(ChequeType::BindDiamond));
    if (plaf::Label* l = m_DiamondLbl.Get()) l->SetText(MoneyText(ChequeType::Diamond));
}

void BackGroundWindow::myOnAttrDataChanged(uint32_t attrId) {
    AnimationForm::myOnAttrDataChanged(attrId);
    if (attrId == CurrencyAttrId(CurrencyType::Gold) || attrId == CurrencyAttrId(CurrencyType::BindGold)) RefreshMoney();
}

void BackGroundWindow::OnMPEventHandler(const MPEventArgs& args) {
    AnimationForm::OnMPEventHandler(args);
    if (args.Type != MPETypes::Duel_Money_Num || !HeroExists()) return;
    plaf::Label* label = goldLbl.Get();
    if (!label || args.m_Params.empty()) return;
    // The stake is carried as 64 bits: a stake past 2^31 - 1 gold still shows what is left.
    const int64_t* stake = std::any_cast<int64_t>(&args.m_Params[0]);
    // The cast needs exactly int64_t: a stake stored as int32_t gives null and leaves the label as
    // it is.
    if (!stake) return;
    const int64_t gold = AskHook(HeroPort::Get().GetCheque, int64_t{0}, static_cast<uint32_t>(ChequeType::Gold));
    // With 1000 gold and a stake of 300 the label shows 700; only the text changes, not the
    // player's gold.
    label->SetText(StringBuilderManager::Format("[ed1616ff]{0}[-]", gold - *stake));
}

bool BackGroundWindow::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != kCloseMessage) return false;
    OnClickClose();
    return true;
}

bool BackGroundWindowT::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != kCloseMessage) return false;
    OnClickClose();
    return true;
}

} // namespace CodeShare
