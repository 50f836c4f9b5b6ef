// The shared backgrounds behind windows: a copy of "BackGroundWindow" (with the local
// player's money) or "BackGroundWindowT" placed under a window's panel by BackGroundAdd /
// BackGroundAddT. Their close button closes the window they serve.
#pragma once

#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/AnimationForm.h"

namespace plaf {
class Label;
class Panel;
}

namespace CodeShare {

// The close of both backgrounds: every component of the served window's object that takes
// "OnClickClose" gets it, then the window closes (SafeClose).
void CloseServedWindow(Form* parentForm);

class BackGroundWindow : public AnimationForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Panel> _panel;
    plaf::Ref<Form> _parentForm;
    plaf::Ref<plaf::GameObject> moneyObj;
    plaf::Ref<plaf::Label> goldLbl;
    plaf::Ref<plaf::Label> bindGoldLbl;
    plaf::Ref<plaf::Label> m_DiamondLbl;

    void OnMPEventHandler(const MPEventArgs& args) override;
    void myOnAttrDataChanged(uint32_t attrId) override;
    void SetMoneyObjState();
    void OnClickClose() { CloseServedWindow(_parentForm.Get()); }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnEnabled() override;

private:
    void RefreshMoney();
};

class BackGroundWindowT : public AnimationForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<Form> _parentForm;

    void OnClickClose() { CloseServedWindow(_parentForm.Get()); }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

} // namespace CodeShare
