// The NPC's item compose window "ComposeForm": the recipes of one group of the synthetic
// props table in a strip moved by two arrows, the selected recipe's materials, money and
// rate, the bag items that take part (paged), the rule text, the recipe-type list of the
// NPC's compose windows, and the compose request (424), whose reply shows its own prompt.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/ObjGUID.h"
#include "features/growth/compose/ComposeShared.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class npc_function;
class qir_GameItemSlot;
namespace CodeShare {
class UIGameItemData;
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
}

class ComposeForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // The recipe groups with a rule text, by their synType.
    enum class ComposeRules : uint32_t { DemonSquare = 1, TransparentCloak = 2, BloodOfPaper = 4, EscortTheResurrection = 5 };

    plaf::Ref<CodeShare::UIItemGrid> m_SelectItemGrid;
    plaf::Ref<CodeShare::UIItemGrid> m_NeedItemGrid;
    plaf::Ref<qir_GameItemSlot> m_NeedMoney;
    plaf::Ref<CodeShare::UIItemGrid> m_BagItemGrid;
    plaf::Ref<plaf::Label> m_SucRate;
    plaf::Ref<plaf::Label> ruleDes;
    plaf::Ref<plaf::GameObject> consumeTemp;
    plaf::Ref<plaf::Label> compoundLab;
    plaf::Ref<CodeShare::UIItemGrid> m_BtnsItemGrid;
    plaf::Ref<plaf::GameObject> show;
    plaf::Ref<plaf::GameObject> NeedLab, NeedMoney, IconMoney;

    uint32_t m_OpenType = 0;
    ObjGUID pGUID;
    const npc_function* npcFunc = nullptr;
    std::shared_ptr<CodeShare::UIGameItemData> m_CurSelectItem;
    CodeShare::UIItemDataList itemDataList;
    ComposeShared::BtnDic popItemDataDic;
    CodeShare::UIItemDataList m_SelectItemDataList, m_NeedItemDataList, m_BagItemDataList;
    int32_t currentPageIndex = 0, maxPage = 0;
    float minX = 0;
    plaf::Vector3 endPos;
    bool isShowRule = false;
    bool isOpen = false;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_COMPOSE; }
    bool IsNeedSetLayer() override { return true; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnReset() override;
    // Item changes (4) and value updates (782) rebuild the bag list and materials; a short
    // needed count (869) sets the rate again.
    void OnMPEventHandler(const MPEventArgs& args) override;

    void GetBtnsItemData();
    void OnBtnsSelectItem(CodeShare::UIItemSlot* slot);
    void GetSelectItemData();
    void OnSelectItem(CodeShare::UIItemSlot* slot);
    void GetNeedItemData();
    void GetItemData();
    void onDragFinished();
    void OnSelectBagItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* previous);

    void OnClickCompose();
    void OnClickTurnLeft();
    void OnClickTurnRight();
    void OnClickShowRule();
    void SetConsumeTempState(bool isActive);
    void OnClickOpenCompoundGrid();
    void OnClickOpenExpandBag();
    void OnClickZhengliBag();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The rule text of a recipe group; 0 for a group without one.
    static uint32_t RuleTextOf(uint32_t synType);

protected:
    void Awake() override;

private:
    const class SyntheticProps* SelectedRow() const;

    ComposeShared::StripMove mStrip{*this, endPos};
};
