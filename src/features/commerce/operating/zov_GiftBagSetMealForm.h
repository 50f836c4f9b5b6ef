// The gift-bag hub "zov_GiftBagSetMealForm": a side list of the group-2 activities and two
// fixed entries (the card tab and the recharge tab), each opening its child view; opened
// with 1002 or 1003 it starts on the card or the recharge tab.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class OperatingData;
class SfxUILoader;
namespace CodeShare {
class UIItemGrid;
}

class zov_GiftBagSetMealForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kCardEntry = 1002, kRechargeEntry = 1003;

    plaf::Ref<CodeShare::UIItemGrid> nGrid;
    CodeShare::UIItemDataList itemList;
    std::shared_ptr<OperatingData> currData, oldData;
    uint32_t openFormType = 0;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_GIFT_BAG_SET_MEAL_FORM; }
    bool IsNeedSetLayer() override { return true; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void GetActData();
    void OnSelectSlot(CodeShare::UIItemSlot* cell);
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};

class zov_GiftBagSetMealItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> icon, iconFont;
    plaf::Ref<plaf::Label> nameLbl;
    plaf::Ref<plaf::GameObject> redDot;

    void OnReset() override;
    bool CheckRedDot() const;
};

// The main screen's cell of a group-1 activity: name, icon, effect and red dot; a click opens
// the activity's own window.
class zov_OperateActivityItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> nIcon, nFontIcon;
    plaf::Ref<plaf::GameObject> nRedDot;
    plaf::Ref<plaf::Label> nNameLbl;  // optional
    plaf::Ref<SfxUILoader> sfxLoader;
    std::vector<std::string> strParams;

    void OnReset() override;
    void SetIcon();
    void ClientParamsUnpack();
    void OnClickOpenForm();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
