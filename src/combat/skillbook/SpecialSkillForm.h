// The "SpecialSkill" tab of the skill book: the siege-war spells the hero's career may use,
// the details of the chosen one, its learn request, equip mode with the slot grid that puts
// it into one of the hero's spell slots, and the eagle action among the eagle spells.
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
class Sprite;
}
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
class JiNengWindow;
class SpecialSkillSlot;

class SpecialSkillForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<JiNengWindow> parent;
    bool mShowSpellEquip = false;
    bool mCanCast = true;
    bool isFive = true;  // the slot grid's page: slots 6 to 10 when set
    plaf::Ref<plaf::GameObject> mEquipView, mEquipDetailsView;
    plaf::Ref<plaf::GameObject> mTenGo, mFiveGo, mFiveGrid;  // bound in the template only
    plaf::Ref<plaf::GameObject> mTenGrid;                     // the slot grid: one child per slot cell
    plaf::Ref<CodeShare::UIItemGrid> mGrid;
    plaf::Ref<plaf::GameObject> mDesSkillSlot;  // bound in the template only
    plaf::Ref<plaf::Label> mlblName, mlblDes3, skillName, mlblDes0, mlblDes1;
    plaf::Ref<plaf::Sprite> skillIcon;
    plaf::Ref<plaf::GameObject> btn_Set, btn_PeiDai;
    uint32_t cur_action = 0;
    plaf::Ref<SpecialSkillSlot> cur_SpecialSkill;
    plaf::Ref<SpecialSkillSlot> cur_Action_Skill;
    std::map<uint32_t, uint32_t> globalDic;  // eagle spell id to action number from 0

    // The list's records and the slot records, as last built.
    const CodeShare::UIItemDataList& Records() const { return mRecords; }
    const std::vector<SkillBookEntry>& SlotEntries() const { return mSlots; }

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SPECIALSKILLFORM; }
    void SetupArg(const CodeShare::FormParamterPtr&) override {}
    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    // The buttons bound in the template; a slot cell sends "OnSelectDetailsSlot".
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void RefreshSpecialSkill();
    // The list's selection: a special-skill cell becomes the chosen one; a cell of another
    // kind clears the choice; an empty selection keeps it.
    void OnSelectSlot(CodeShare::UIItemSlot* selected);
    // A cell of the slot grid by its position (0 is the base attack and never a target).
    void OnSelectDetailsSlot(int32_t index);
    void SetSetting(SpecialSkillSlot* slot);

    void OnClickLearn();
    void OnClickEquip();
    void OnClickSwitch();
    void OnClickChangeEagleAction();

protected:
    void Awake() override;

private:
    void ShowEquipMode(bool on);
    void RefillSlotGrid();
    bool IsTabActive() const;

    CodeShare::UIItemDataList mRecords;
    std::vector<SkillBookEntry> mSlots;
};
