// The NPC's item compose window "ComposeForm": the recipes of one group of the synthetic
// props table in a strip moved by two arrows, the selected recipe's materials, money and
// rate, the bag items that take part (paged), the rule text, the recipe-type list of the
// NPC's compose windows, and the compose request (424), whose reply shows its own prompt.
#pragma once

#include <cstdint>
#include <string_view>

#include "features/growth/compose/ComposeFormBase.h"

namespace CodeShare {
class UIGameItemData;
}

class ComposeForm : public ComposeFormBase {
public:
    // The recipe groups with a rule text, by their synType.
    enum class ComposeRules : uint32_t { DemonSquare = 1, TransparentCloak = 2, BloodOfPaper = 4, EscortTheResurrection = 5 };

    plaf::Ref<plaf::GameObject> show;
    plaf::Ref<plaf::GameObject> NeedLab, NeedMoney, IconMoney;

    uint32_t m_OpenType = 0;
    std::shared_ptr<CodeShare::UIGameItemData> m_CurSelectItem;
    bool isShowRule = false;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_COMPOSE; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnReset() override;
    // Item changes (4) and value updates (782) rebuild the bag list and materials; a short
    // needed count (869) sets the rate again.
    void OnMPEventHandler(const MPEventArgs& args) override;

    void GetSelectItemData();
    void OnSelectItem(CodeShare::UIItemSlot* slot);
    void GetNeedItemData();
    void GetItemData();
    void OnSelectBagItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* previous);

    void OnClickCompose() override;
    void OnClickShowRule() override;
    void SetConsumeTempState(bool isActive);

    // The rule text of a recipe group; 0 for a group without one.
    static uint32_t RuleTextOf(uint32_t synType);

protected:
    void Awake() override;
    float StripStep() const override;

private:
    const class SyntheticProps* SelectedRow() const;
};
