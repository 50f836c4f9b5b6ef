// The window that inlays an essence into an excellent weapon or wing: the hero's candidates
// (bag, then equipment), the fixed materials and money of one inlay (global value 176), the
// put-in through the item's tips, and the one-way request 821. The window shows the success
// prompt when the item update brings the sent item's essence. Opened as "InlayEssenceForm".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class BagItemDataSlot;
class Item;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class InlayEssenceForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<BagItemDataSlot> m_leftTopItem;
    plaf::Ref<CodeShare::UIItemGrid> m_NeedItemGrid, m_BagItemGrid;
    plaf::Ref<plaf::Sprite> m_moneyIcon;
    plaf::Ref<plaf::Label> m_moneyLabel;
    plaf::Ref<plaf::GameObject> m_sfxGo, m_downPanel, m_consumeTemp, m_forgingEquLbl, m_NeedMoney, m_show;
    plaf::Ref<plaf::Label> ruleDes;

    int32_t maxPage = 0, currentPageIndex = 0;
    std::shared_ptr<Item> m_leftTopItemData;
    bool m_isGetItem = false;
    bool isShowRule = false;
    bool m_itemState = false;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_INLAYESSENCEFORM; }
    void OnOpen() override;
    // An item event (4) recomputes the costs and the list, and tells a sent inlay that arrived.
    void OnMPEventHandler(const MPEventArgs& args) override;

    void ResetPanel();
    void InitComponent();
    void ShowPanelHint(bool state);
    void RefreshBagItemData();
    void GetLeftDownItemData();
    void OnSelectBagItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* previous);
    void PutIn();
    void SetItemSlot();
    void SetConsumeTempState(bool isActive);
    void onDragFinished();

    void OnClickInlayEssence();
    void OnClickChance();
    void OnClickItemTips();
    void OnClickRefreshBag();
    void OnClickOpenExpandBag();
    void OnClickRuleBtn();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    bool Accepts(const Item& item) const;
    void ReportArrivedEssence();

    // The item an inlay was sent for (container, slot, guid), until its update shows the essence.
    struct SentInlay {
        uint32_t slotType = 0, slot = 0, guid = 0;
    };
    std::optional<SentInlay> mSent;
};
