/*
 * Registers the combat panel's component classes with the factory and copies the hero's slot
 * spells into the panel's main cells. Register describes the fields a template may set; the
 * fixed-size cell arrays need the CellArray adapter, which presents them as lists. Binding is a
 * separate step for panels that already exist, and it reads the hero's slots at the moment of the
 * call, so it has to be repeated when those slots change.
 */
#include "combat/input/SpellButtonClasses.h"

#include <vector>

#include "combat/input/MedicineSpellCell.h"
#include "combat/input/SpellCell.h"
#include "combat/input/SpellCellPosSetter.h"
#include "combat/input/SpellDirForm.h"
#include "combat/input/SpellForm.h"
#include "combat/input/SpellIcon.h"
#include "combat/model/SpellMgr.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "world/Hero.h"

namespace SpellButtonClasses {

namespace {

// A fixed-length array of cells as a template list of at most that many references.
template <size_t N>
void CellArray(plaf::ComponentFactory::Builder<SpellForm>& b, const char* name,
               std::array<plaf::Ref<SpellCell>, N> SpellForm::*member) {
    // The getter returns all N entries, including empty references, so positions in the list match
    // positions in the array. Both lambdas capture the member pointer by value because the
    // parameter is gone once CellArray returns, while the factory uses them later.
    b.Property<std::vector<plaf::Ref<SpellCell>>>(
        name, [member](const SpellForm& f) { return std::vector<plaf::Ref<SpellCell>>((f.*member).begin(), (f.*member).end()); },
        [member](SpellForm& f, const std::vector<plaf::Ref<SpellCell>>& cells) {
            // The size is checked before the array is touched, since the copy loop is bounded by
            // the list and not by N.
            if (cells.size() > N) plaf::fieldcodec::TypeError("too many cells for the group");
            // Clearing first keeps old references from surviving a shorter list: with N = 5 and
            // three cells given, entries 3 and 4 end up empty.
            f.*member = {};
            for (size_t i = 0; i < cells.size(); ++i) (f.*member)[i] = cells[i];
        });
}

} // namespace

void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        // The form's base fields and its own go onto one builder, and the cell arrays are added to
        // that same builder below. The block limits the builder to this class.
        auto b = factory.Register<SpellForm>("SpellForm");
        CodeShare::AnimationFormFields(b);
        b.Field("m_spellGroup", &SpellForm::m_spellGroup)
            .Field("m_angelGroup", &SpellForm::m_angelGroup)
            .Field("m_elfGroup", &SpellForm::m_elfGroup)
            .Field("m_MedicineManBossLurkGroup", &SpellForm::m_MedicineManBossLurkGroup)
            .Field("m_MedicineManBossCrazyGroup", &SpellForm::m_MedicineManBossCrazyGroup)
            .Field("m_MedicineManGroup", &SpellForm::m_MedicineManGroup)
            .Field("m_SpecialCareerBuffTipGrid", &SpellForm::m_SpecialCareerBuffTipGrid)
            .Field("m_angryProgress", &SpellForm::m_angryProgress)
            .Field("m_SwitchSfx", &SpellForm::m_SwitchSfx);
        // These members are std::array, so they go through the adapter instead of Field. N is
        // deduced from each member, which means a change of an array's size in the form needs no
        // change here.
        CellArray(b, "m_SpellCells", &SpellForm::m_SpellCells);
        CellArray(b, "m_AngelSpellCells", &SpellForm::m_AngelSpellCells);
        CellArray(b, "m_EflSpellCell", &SpellForm::m_EflSpellCell);
        CellArray(b, "m_MedicineManBossCrazySpellCell", &SpellForm::m_MedicineManBossCrazySpellCell);
        CellArray(b, "m_MedicineManBossLurkSpellCell", &SpellForm::m_MedicineManBossLurkSpellCell);
        CellArray(b, "m_MedicineManSpellCell", &SpellForm::m_MedicineManSpellCell);
    }
    factory.Register<SpellCell>("SpellCell")
        .Field("Icon", &SpellCell::Icon)
        .Field("Background", &SpellCell::Background)
        .Field("Cover", &SpellCell::Cover)
        .Field("CoverTime", &SpellCell::CoverTime)
        .Field("CdCount", &SpellCell::CdCount)
        .Field("m_vfxAppear", &SpellCell::m_vfxAppear)
        .Field("m_learnRing", &SpellCell::m_learnRing)
        .Field("m_lock", &SpellCell::m_lock)
        .Field("m_NumOfSkill", &SpellCell::m_NumOfSkill)
        .Field("m_SpellForm", &SpellCell::m_SpellForm)
        .Field("m_SpellDirForm", &SpellCell::m_SpellDirForm)
        .Field("m_SpellId", &SpellCell::m_SpellId)
        .Field("m_IsSmallCircleSkill", &SpellCell::m_IsSmallCircleSkill)
        .Field("m_IsBigCircleSkill", &SpellCell::m_IsBigCircleSkill)
        .Field("m_bControlBtnMessage", &SpellCell::m_bControlBtnMessage)
        .Field("slotType", &SpellCell::slotType)
        .Field("slotid", &SpellCell::slotid);
    factory.Register<SpellCellPosSetter>("SpellCellPosSetter")
        .Field("m_spellCells", &SpellCellPosSetter::m_spellCells)
        .Field("m_radius", &SpellCellPosSetter::m_radius)
        .Field("m_start", &SpellCellPosSetter::m_start)
        .Field("m_end", &SpellCellPosSetter::m_end);
    factory.Register<MedicineSpellCell>("MedicineSpellCell")
        .Field("m_icon", &MedicineSpellCell::m_icon)
        .Field("m_cover", &MedicineSpellCell::m_cover)
        .Field("m_add", &MedicineSpellCell::m_add)
        .Field("m_countdown", &MedicineSpellCell::m_countdown)
        .Field("m_number", &MedicineSpellCell::m_number);
}

void BindMainCells(SpellForm& form) {
    const auto& slots = Hero::Instance().mSpellPCSlot;
    // The loop covers only the first kBoundMainSlots entries, which must not exceed the size of
    // m_SpellCells. Later cells keep whatever spell they have.
    for (size_t i = 0; i < SpellForm::kBoundMainSlots; ++i) {
        SpellCell* cell = form.m_SpellCells[i].Get();
        // An empty reference or a slot id outside the hero's list skips that cell alone; its old
        // spell and icon stay and the loop goes on.
        if (!cell || cell->slotid < 0 || static_cast<size_t>(cell->slotid) >= slots.size()) continue;
        // The cell's own slotid picks the spell, not its place in the array: the cell at index 2
        // with slotid 5 receives slots[5].
        const uint32_t spellId = slots[static_cast<size_t>(cell->slotid)];
        // An empty slot stores id 0 here, which SpellCell::OnRelease takes as nothing to cast. The
        // id is set even when the cell has no icon to draw.
        cell->SetSpellId(static_cast<int32_t>(spellId));
        if (plaf::Sprite* icon = cell->Icon.Get()) SpellIcon::Show(SpellMgr::Instance().GetSpellPrototype(spellId), icon);
    }
}

void BindAllPanels() {
    // Either panel may be absent, so each pointer is tested before it is bound.
    for (SpellForm* form : {SpellForm::Instance(), SpellForm::Instance2()})
        if (form) BindMainCells(*form);
}

} // namespace SpellButtonClasses
