// The NPC's multi-function window (kind 1025): a list of buttons that open windows (one
// shared button for the compose windows), repair, answer the guild buttons' level checks or
// lower the hero's PK value at its price (807, confirmed by the event of 808). From the
// second red-name phase on the window buttons are refused.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/quests/npc/NpcFunctionForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class GlobalValue;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class Sprite;
}

// One button of the window: its label and its FunctionBtnData.
class NpcMutifunctionItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> btnName;
    std::shared_ptr<CodeShare::FunctionBtnData> data;

    void OnReset() override;
};

class NpcMutifunctionChatForm : public NpcFunctionForm {
public:
    plaf::Ref<CodeShare::UIItemGrid> itemGrid;
    std::vector<plaf::Ref<plaf::Sprite>> bgs;
    CodeShare::UIItemDataList itemDataList;
    uint32_t costnum = 0;
    const GlobalValue* m_pvpValue = nullptr;  // global value 59: currency paid, alternative, prices by phase
    std::vector<uint32_t> RedNameValue;       // global value 47: where each red-name phase begins
    int64_t PKValue = 0;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    CodeShare::FormType GetFormType() const override {
        return CodeShare::FormType::FORM_TYPE_NPC_MULTIFUNCTION_CHAT;
    }
    void OnMPEventHandler(const MPEventArgs& args) override;

    void GetItemData();
    void SetBgHeight();
    void RestoreBgHeight();
    void GetCost();
    void OnSelectItem(CodeShare::UIItemSlot* slot);
    void OnClickClose() override;
    void ReducePKValueConduct();
    void ReducePKBox();

protected:
    void Awake() override;

private:
    // The backgrounds' growth for the grid's records now: (rows - 1) x cellHeight.
    int BgGrowth() const;
    void GrowBgs(int amount);
    // Window buttons are refused from the second red-name phase on.
    bool IsRedNameLocked() const;
    uint32_t PaidCurrency() const;
};
