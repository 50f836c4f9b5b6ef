// The hang-up windows: the result window (the income of the last hang-up with its loot in
// one or two rows of five, or the rule panel with the hang-up time left) and the card window
// with its item cells. Both draw what the hero holds when they are opened.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/AnimationForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class Item;
class MPEventArgs;

namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class ComponentFactory;
class GameObject;
class Label;
class Sprite;
} // namespace plaf

class yurk_HangUpView : public CodeShare::AnimationForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::GameObject> gbRulePanel, gbIncomePanel;
    plaf::Ref<plaf::Label> lblRemainHours, lblRemainMinutes, lblRightBtnText, lblLastTime, lblPreLevel, lblAfterLevel,
        lblExpIncome, lblMoney, lblMeltCrytal, lblMeltEnergy, EmptyLootLabel;
    plaf::Ref<CodeShare::UIItemGrid> gridLootList, gridLootList2;
    plaf::Ref<plaf::Sprite> LootListBg, LootListBg2;
    bool bShowIncome = false;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_YURK_HANG_UP_VIEW; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void OnClickClose() { SafeClose(); }
    void OnClickSwitch();
    void OnClickAddTime() {}
    void OnClickToSetting() {}

    // Seconds raised to whole minutes (61 gives 120, 60 stays).
    static uint32_t ToWholeMinutes(uint32_t seconds);
    // Below 100000 in decimal; else base text 117101 with the ten-thousands ("12.3", "12").
    static std::string AmountText(uint32_t amount);

    static void Register(plaf::ComponentFactory& factory);

protected:
    void OnReset() override;

private:
    void DrawIncome();
    void DrawLoot();
    void DrawRule();
    CodeShare::UIItemDataList mLoot, mLoot2;
};

class yurk_HangUpCardView : public CodeShare::AnimationForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> gridItemList;
    CodeShare::UIItemDataList dataList;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_YURK_HANG_UP_CARD_VIEW; }
    void Awake() override;
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
    void OnClickClose() { SafeClose(); }
    void OnClickUse() {}

    static void Register(plaf::ComponentFactory& factory);

protected:
    void OnReset() override;
};

class yurk_HangUpCardItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> sprIcon, sprQuality;
    plaf::Ref<plaf::Label> lblCount, lblName, lblDesc;
    std::shared_ptr<Item> _item;

    static void Register(plaf::ComponentFactory& factory);

protected:
    void OnReset() override;
};
