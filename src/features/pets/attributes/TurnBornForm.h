// The rebirth window: the current and next rebirth count with the potential points each
// grants, the level the next rebirth requires, its fixed items and currency cost in the
// normal or the diamond mode, the choice of optional items where the rebirth asks for a
// number of items out of a list, and the rebirth request. It redraws (choices dropped, normal
// mode) whenever the rebirth count changes while it is open.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemData.h"

class PlayerReborn;
namespace plaf {
class Label;
class Toggle;
}
namespace CodeShare {
class UIItemCountInput;
class UIItemGrid;
class UIItemSlot;
}

class TurnBornForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    using GameItemList = std::vector<std::shared_ptr<CodeShare::UIGameItemData>>;

    plaf::Ref<plaf::Label> m_CurTurnBornCount, m_TurnBornCount, m_CurTurnBornPoint, m_CurLevel, m_NextTurnBornCount,
        m_NextTurnBornPoint, m_NextTurnBornDownLevel, m_CurTurnBornLevel;
    plaf::Ref<CodeShare::UIItemGrid> m_ItemGird, m_CostGird, m_addpropGird;
    CodeShare::UIItemDataList m_ItemDataList, m_CoseDataList;
    plaf::Ref<plaf::GameObject> m_addpropView, m_addpropBtn, m_closeAddpropBtn, m_countInputPanel, m_selectConfirmBtn,
        m_selectCancelBtn;
    plaf::Ref<CodeShare::UIItemCountInput> m_countInput;
    plaf::Ref<plaf::Label> m_inputItemName, m_diamondItemPropLab, m_diamondTextLab;
    plaf::Ref<plaf::Toggle> m_diamondRebirthToggle;
    bool m_diamondRebirthState = false;
    std::shared_ptr<CodeShare::UIGameItemData> m_needAddItem;
    uint64_t m_itemAgoNum = 0;
    uint64_t m_itemMaxNum = 0;
    GameItemList m_addpropList;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_TURNBORN; }
    bool IsNeedSetLayer() override { return true; }
    void OnReset() override;
    void OnOpen() override;
    void OnClose() override;
    void OnAttrDataChanged(uint32_t type);

    static uint32_t GetReBornPoint(uint32_t count);
    // The row of that count, else the row with the largest count below it (the last row
    // beyond the table's end); null below the first row.
    static const PlayerReborn* GetRebornData(uint32_t count);
    static uint32_t GetReBornDownLevel() { return 1; }

    void InitComponent();
    void GetCurTurnBornData();
    void GetNextTurnBornData();
    void GetCost() { BuildCost(false); }
    void GetDiamondCost() { BuildCost(true); }
    void RestAddprop();
    void SetItemSlot();
    void OpenCountInputPanel(const std::shared_ptr<CodeShare::UIGameItemData>& record);
    void CloseCountInputPanel();
    void OnSelectItem(CodeShare::UIItemSlot* cell);
    void OnClickOpenAddProp();
    void OnClickCloseAddProp();
    void OnClickSubmit();
    void OnClickClosetInputPanel();
    void OnClickDiamondRebirth();
    void OnClickTurnBorn();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void FindChildren();
    uint32_t Count() const;
    void BuildCost(bool diamond);
    void FixedItems(const PlayerReborn& row);
    void BindPicker(CodeShare::UIItemDataList list);

    CodeShare::UIItemDataList mPickerList;
    bool mResetting = false;
};
