// The combat button panel of the in-world screen: the spell cells of six button groups,
// each group's slot table, and the special buttons the template binds (base attack, angel
// base attack, mount, anger skill, elf, potion skill, fly, general, magic weapon), with
// their refusals. A cell's release casts through CastSpellBySlotId. Up to two panels exist;
// every outside caller addresses both.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "combat/input/SpellCell.h"
#include "platform/ObjectRef.h"
#include "ui/AnimationForm.h"
#include "ui/UIItemData.h"

namespace plaf {
class GameObject;
class Slider;
}
namespace CodeShare {
class UIItemGrid;
}
class SfxUILoader;

class SpellForm : public CodeShare::AnimationForm {
public:
    using SpellSlotType = SpellCell::SpellSlotType;
    struct SpellCellBindData {
        plaf::Ref<SpellCell> spellCell;  // empty: nothing is bound to the slot
    };
    struct ClassSkillBindData {
        int32_t cls = 0;  // never set
        std::vector<SpellCellBindData> spellCellBindData;
    };

    // The fly button's level.
    static constexpr uint32_t SHOW_QINGGONG_LV = 4;
    static constexpr int kMainCellCount = 12;
    // Main slots 0..10 are bound; slot 11 stays empty.
    static constexpr int kBoundMainSlots = 11;
    static constexpr int kBaseAttackSlot = 0;
    static constexpr int kMountSlot = 4;
    // The potion skill's item type.
    static constexpr uint32_t kPotionItemType = 2003001;
    static constexpr uint32_t kAngerValue = 10234;
    static constexpr uint32_t kSpecialBuffValue = 10269;

    // The two panels; either may be null.
    static SpellForm* Instance() { return sInstance.Get(); }
    static SpellForm* Instance2() { return sInstance2.Get(); }

    // The template's parts.
    plaf::Ref<plaf::GameObject> m_spellGroup;
    plaf::Ref<plaf::GameObject> m_angelGroup;
    plaf::Ref<plaf::GameObject> m_elfGroup;
    plaf::Ref<plaf::GameObject> m_MedicineManBossLurkGroup;
    plaf::Ref<plaf::GameObject> m_MedicineManBossCrazyGroup;
    plaf::Ref<plaf::GameObject> m_MedicineManGroup;
    std::array<plaf::Ref<SpellCell>, kMainCellCount> m_SpellCells;
    std::array<plaf::Ref<SpellCell>, 3> m_AngelSpellCells;
    std::array<plaf::Ref<SpellCell>, 1> m_EflSpellCell;
    std::array<plaf::Ref<SpellCell>, 3> m_MedicineManBossCrazySpellCell;
    std::array<plaf::Ref<SpellCell>, 2> m_MedicineManBossLurkSpellCell;
    std::array<plaf::Ref<SpellCell>, 1> m_MedicineManSpellCell;
    plaf::Ref<CodeShare::UIItemGrid> m_SpecialCareerBuffTipGrid;
    plaf::Ref<plaf::Slider> m_angryProgress;
    plaf::Ref<SfxUILoader> m_SwitchSfx;

    // The slot tables, by slot id.
    ClassSkillBindData m_CurCellBindData;
    ClassSkillBindData m_CurAngelCellBindData;
    ClassSkillBindData m_curElfCellBindData;
    ClassSkillBindData m_CurMedicineManBossLurkCellBindData;
    ClassSkillBindData m_CurMedicineManBossCrazyCellBindData;
    ClassSkillBindData m_CurMedicineManCellBindData;

    // The spells whose buffs the tips grid shows.
    std::vector<uint32_t> m_BuffDataCfg;

    void CastSpellBySlotId(int32_t slotid, bool checkChoose, SpellSlotType slotType);
    // The refusals every cell cast shares; breaks running auto combat.
    bool CheckSkill(int32_t slotid, SpellSlotType slotType);

    // The special buttons.
    void OnPressSkillBase();
    void OnReleaseSkillBase();
    void OnPressAngelSkillBase();
    void OnReleaseAngelSkillBase();
    void OnPressMount();
    void OnMount();
    void ReleaseAngerSkill();
    void OnClickElfSpell();
    void OnCastSkillAddHp();
    void OnClickSkillFly();
    void OnClickGeneral();
    void OnClickMagicWeapon();

    // Lights the toggle rings of the main cells from the map's switched-on spells.
    void OnSpellStatus();
    void ResetAllSfx();
    // The main group shows; the angel and medicine-man groups hide.
    void SetSpellBtns();

    void FillSpecialBuffData();
    void TryShowBuffTipObj();
    void SetAngerValue();
    void OnHeroAngerValueChange(uint32_t type);
    // The index of the highest set bit; -1 for 0.
    static int32_t GetPowerPlayerClass(uint32_t value);

    void OnMPEventHandler(const MPEventArgs& args) override;
    void myOnAttrDataChanged(uint32_t attrId) override;

protected:
    void Awake() override;
    void OnFirstFrame() override;
    void OnReset() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    // The slot table of a cast by slot type; null for the types that cast nothing.
    const ClassSkillBindData* TableOf(SpellSlotType slotType) const;
    // The base attack's and the angel base attack's common refusals; true to go on.
    bool CheckBasePress();
    // The mount's refusals; true to go on.
    bool CheckMount(bool promptInCombat);
    void BreakAutoCombatIfOn();
    void RegisterInstance();

    CodeShare::UIItemDataList mBuffTipData;
    bool mHeroSubscribed = false;

    static inline plaf::Ref<SpellForm> sInstance;
    static inline plaf::Ref<SpellForm> sInstance2;
};
