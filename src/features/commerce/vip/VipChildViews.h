// The VIP window's child views and the simple VIP panel: the gift-box view with its cells (no
// data source yet: its list stays empty), the privilege view (no behaviour of its own) and
// wupa_VipView, which pages through VIP levels 1 to 15.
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

class yurk_VipGiftBoxView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> giftGrid;
    plaf::Ref<plaf::GameObject> gbBuyForm;

    void OnOpen() override;
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void RefreshGiftInfo() {}
    static bool CheckRedPoint() { return false; }
    void OnClickBuy();
    void OnClickConfirmBuy();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    CodeShare::UIItemDataList mGifts;
};

class yurk_VipGiftBoxItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> lblName, lblVipLimit;
    plaf::Ref<plaf::Sprite> icon, qualitybg;
    plaf::Ref<plaf::GameObject> gbHasGet, gbLock, gbRedPoint, m_sfx;
};

class yurk_VipPrivilegeView : public CodeShare::TableForm {};

class wupa_VipView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kTopLevel = 15, kArrowText = 19024;

    plaf::Ref<plaf::Label> m_lbl_viplevel, m_lblVip, m_left, m_right;
    plaf::Ref<CodeShare::UIItemGrid> m_grid;
    uint32_t m_selectLevel = 1;

    void OnOpen() override;
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void OnClickLeft();
    void OnClickRight();
    void OnClickPurchase();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

private:
    CodeShare::UIItemDataList mList;
};
