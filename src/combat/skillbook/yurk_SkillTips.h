// The tip window of one spell: icon, name, level out of the level count, function type,
// unlock level, cast distance, cooldown, mana cost, the buff that casting consumes, element,
// description, the sub-skill table and whether the spell can still be raised. Its size and
// position follow the height of its attribute block.
#pragma once

#include <cstdint>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"
#include "ui/lists/UIItemSlotTable.h"
#include "ui/lists/UIItemTable.h"

class SfxUILoader;
class SpellInfo;
class SpellPrototype;

class yurk_SkillTips : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // The cap of the attribute block's height.
    static constexpr int kMaxAttrHeight = 350;
    // What the background adds to the attribute block, with and without the bottom bar.
    static constexpr int kBgWithBottom = 300;
    static constexpr int kBgWithoutBottom = 160;

    plaf::Ref<plaf::Table> m_baseData;
    plaf::Ref<plaf::GameObject> m_MaxLevel;     // the highest level is reached
    plaf::Ref<plaf::GameObject> m_Upgarde;      // the spell can be raised
    plaf::Ref<plaf::GameObject> m_UpgardeInfo;
    plaf::Ref<plaf::GameObject> m_bottom;       // the bottom button bar
    plaf::Ref<plaf::Table> m_table;
    plaf::Ref<plaf::Sprite> m_Icon;
    plaf::Ref<plaf::Label> m_name, m_Level, m_skillType, m_unLockLv, m_EqmLimitation;
    plaf::Ref<plaf::GameObject> m_Preview;      // the spell is not learned yet
    plaf::Ref<plaf::Label> m_CastingDistance, m_CoolDown, m_CostMp;
    plaf::Ref<plaf::GameObject> m_costBuffObj;
    plaf::Ref<plaf::Label> m_costBuff, m_SkillElement;
    plaf::Ref<plaf::GameObject> m_subSkillObj;
    plaf::Ref<plaf::Label> m_SubSkillDes;
    plaf::Ref<CodeShare::UIItemSlotTable> m_SkillAttGrid;  // not filled
    plaf::Ref<CodeShare::UIItemTable> m_SubSkillTable;
    plaf::Ref<plaf::Label> m_SkillDes;
    plaf::Ref<plaf::Sprite> m_Bg;
    plaf::Ref<plaf::Table> m_attrTable;
    plaf::Ref<plaf::Widget> m_widget;
    plaf::Ref<plaf::ScrollView> m_scrollView;
    plaf::Ref<plaf::Label> ShowTipsLevelUP;  // optional
    uint32_t _SkillId = 0;
    uint32_t _needLevel = 0;
    int32_t _curLevel = 0;  // 0: not learned
    int32_t m_ShowLevel = 1;
    int32_t m_LevelIndex = 0;
    bool bIsOtherPlayer = false;
    const SpellPrototype* m_spell = nullptr;
    plaf::Ref<SfxUILoader> sfx_levelup;  // optional

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_YURK_SKILL_TIPS; }
    // (spell id u32, level i32, unlock level u32, another player's spell bool), each optional;
    // the last one falls back to false.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnClickClose();
    // Whether the bottom bar shows: a hook that answers true.
    virtual bool CanSpellUpgrade(const SpellInfo& info) const;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The sub-skill rows of the redraw (none so far) and the main spell's level they use.
    const CodeShare::UIItemDataList& SubSkillRecords() const { return mSubSkillRecords; }
    int32_t SubSkillMainLevel() const { return mSubSkillMainLevel; }

protected:
    void Awake() override;
    void OnReset() override;

private:
    void SfxStop_levelup();
    void FillSubSkills();
    // Runs each time m_attrTable has laid out its children.
    void OnAttrTableLaidOut();

    CodeShare::UIItemDataList mSubSkillRecords;
    int32_t mSubSkillMainLevel = 0;
};
