// The "BasicSkill" tab of the skill book: the spell list of the hero's career, the detail
// panel of the selected spell with its learn, equip and eagle-action buttons, and the equip
// mode whose slot grid puts the selected learned spell into a slot of the main bar.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "combat/skillbook/SkillBookRules.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

namespace plaf {
class GameObject;
class Label;
}
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
class JiNengWindow;
class SkillGroupSlot;

class wupa_SkillView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<JiNengWindow> parent;
    plaf::Ref<CodeShare::UIItemGrid> mGrid;        // the spell list
    plaf::Ref<plaf::GameObject> mEquipView;
    plaf::Ref<SkillGroupSlot> mDesSkillSlot;       // the large cell of the detail panel
    plaf::Ref<plaf::Label> mlblDes0, mlblDes1;
    plaf::Ref<plaf::GameObject> StudyBtn;
    plaf::Ref<plaf::GameObject> mEquipDetailsView;
    plaf::Ref<plaf::GameObject> mTenGo, mFiveGo;  // bound in the template only
    plaf::Ref<plaf::GameObject> mTenGrid;          // the slot grid (a UIItemGrid): one child per slot cell
    plaf::Ref<plaf::Label> mlblName, mlblDes3;
    plaf::Ref<plaf::GameObject> btn_Set, btn_PeiDai;

    uint32_t skillId = 0;        // the spell to select after each list rebuild
    bool itemSoltsPick = false;  // opened to learn skillId: the learned-list event keeps the list
    bool m_isFive = false;       // the slot grid shows the second page
    std::map<uint32_t, uint32_t> globalDic;  // eagle spell id to action number from 0
    uint32_t cur_action = 0;
    plaf::Ref<SkillGroupSlot> m_CurSkillSlot;      // the selected list cell
    plaf::Ref<SkillGroupSlot> cur_Action_Skill;    // the cell showing the eagle-action mark
    uint32_t mCurSpellId = 0;
    bool mCanCast = true;
    int32_t SelectIndex = -1;
    bool mShowSpellEquip = false;

    // The spell list and the slot records, as last built.
    const std::vector<SkillBookEntry>& Entries() const { return mList; }
    const std::vector<SkillBookEntry>& SlotEntries() const { return mSlots; }
    // The list cell selected last (-1: none) and the cell showing the eagle-action mark.
    int32_t SelectedCell() const { return mSelected; }
    int32_t ActionCell() const { return mActionCell; }

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_SKILL_VIEW; }
    bool IsNeedSetLayer() override { return true; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    // The buttons bound in the template.
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    void SetSpellGrid();
    // Selects list cell `index` (-1 or out of range: an empty selection).
    void OnSelectSlot(int32_t index);
    void OnSelectDetailsSlot(int32_t index);

    void OnClickLearn();
    void OnClickEquip();
    void OnClickSwitch();
    void OnClickChangeEagleAction();
    void OnClickClose();

    // The server learned the spell (425 answered 0): back to the details, the list asked again.
    void OnLearned();

protected:
    // Connects the list's and the slot grid's selections.
    void Awake() override;

private:
    void LeaveEquipMode();
    void RefreshGlobalDic();
    void RefreshSlotGrid();
    bool IsTabActive() const;
    void MarkActionCell();
    // Binds the list's records to its cells; selects list cell `index` through the grid (its
    // callback runs OnSelectSlot), or directly without a cell there.
    void BindList();
    void BindSlotGrid();
    void SelectListCell(int32_t index);
    // The eagle-action mark moves to `cell`.
    void SetSetting(SkillGroupSlot* cell);

    std::vector<SkillBookEntry> mList;
    std::vector<SkillBookEntry> mSlots;
    // The records bound to the list's and the slot grid's cells (the grids keep pointers).
    CodeShare::UIItemDataList mListData;
    CodeShare::UIItemDataList mSlotData;
    int32_t mSelected = -1;
    int32_t mActionCell = -1;
    bool mBinding = false;  // a grid is binding its records
};
