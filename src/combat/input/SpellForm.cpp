/*
 * Checks the panel's button presses and passes them on as cast requests through the
 * SpellButtonHooks slots. Awake copies the template's cells into one slot table per group;
 * CastSpellBySlotId picks a table by slot type, while the base attacks and the mount read fixed
 * slots of the same tables. Those casts first pass checks on the hero's state, and only an
 * accepted one breaks auto combat or reaches the controller. Game events and attribute changes
 * mark the panel dirty, and a separate subscription to the hero rebuilds the buff tips.
 */
#include "combat/input/SpellForm.h"

#include <algorithm>
#include <memory>

#include "app/MPEventArgs.h"
#include "combat/input/MedicineSpellCell.h"
#include "combat/input/SpellButtonChecks.h"
#include "combat/input/SpellButtonHooks.h"
#include "combat/model/SpellMgr.h"
#include "combat/records/BuffDataInfo.h"
#include "data/ObjectProperties.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/ItemPort.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "scene/MapState.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

SpellButtonHooks& Hooks() { return SpellButtonHooks::Get(); }
bool Ask(const plaf::HookSlot<bool()>& slot) { return AskHook<bool>(slot, false); }

constexpr uint32_t kAttrLevel = static_cast<uint32_t>(ObjectProperties::UNIT_PROPERTIES::UNIT_FIELD_LEVEL);
constexpr uint32_t kAttrMount = static_cast<uint32_t>(ObjectProperties::PLAYER_PROPERTIES::PLAYER_FIELD_MOUNT);
constexpr uint32_t kAttrDispMount = static_cast<uint32_t>(ObjectProperties::PLAYER_PROPERTIES::PLAYER_FIELD_DISP_MOUNT);
// Events of the panel that the event list does not name yet: SKILL_MOUNT and
// TALISMAN_GET_PROFILE.
constexpr uint32_t kSkillMount = 334;
constexpr uint32_t kTalismanGetProfile = 356;
// Lets named events and the raw numbers above serve as case labels of one switch, which is why it
// has to be constexpr.
constexpr uint32_t Ev(MPETypes type) { return static_cast<uint32_t>(type); }

constexpr uint32_t kAttrCareer = static_cast<uint32_t>(ObjectProperties::PLAYER_PROPERTIES::PLAYER_FIELD_CAREER);

// A table of `count` slots bound in order to `cells`, the first `bound` of them.
template <size_t N>
SpellForm::ClassSkillBindData MakeTable(const std::array<plaf::Ref<SpellCell>, N>& cells, size_t count, size_t bound) {
    SpellForm::ClassSkillBindData table;
    table.spellCellBindData.resize(count);
    // The minimum of all three keeps the copy inside both the table and the array. Slots past
    // `bound` exist but hold an empty ref. The refs are copied, so replacing a cell in the array
    // later does not change the table.
    for (size_t i = 0; i < std::min({bound, count, N}); ++i) table.spellCellBindData[i].spellCell = cells[i];
    return table;
}

uint32_t SpellIdOf(const plaf::Ref<SpellCell>& cell) {
    // An empty slot yields id 0.
    return cell ? static_cast<uint32_t>(cell->GetRealSpellId()) : 0;
}

// Queues the spell for the hero's next combat step; an unknown id queues nothing.
void PressSpell(uint32_t spellId) {
    if (const SpellPrototype* spell = SpellMgr::Instance().GetSpellPrototype(spellId))
        AskHook<bool>(Hooks().ManualPressSpell, false, spell);
}

// The hero is alive, not flying and out of water; in water `inWaterText` is prompted.
bool HeroOnDryGround(uint32_t inWaterText) {
    // A dead or flying hero is refused without a prompt, even when also in water.
    if (Hero::Instance().IsDead() || Ask(Hooks().IsHeroFlying)) return false;
    if (Ask(Hooks().IsHeroInWater)) {
        SpellButtonChecks::Prompt(inWaterText);
        return false;
    }
    return true;
}

} // namespace

void SpellForm::Awake() {
    AnimationForm::Awake();
    if (plaf::Slider* anger = m_angryProgress.Get()) anger->SetValue(0);
    m_bReceiveHeroAttrChange = true;
    // The handlers for the base attacks and the mount index these tables without a range check, so
    // they rely on the sizes set here.
    m_CurCellBindData = MakeTable(m_SpellCells, kMainCellCount, kBoundMainSlots);
    m_CurAngelCellBindData = MakeTable(m_AngelSpellCells, 3, 3);
    m_CurMedicineManBossCrazyCellBindData = MakeTable(m_MedicineManBossCrazySpellCell, 3, 3);
    m_CurMedicineManBossLurkCellBindData = MakeTable(m_MedicineManBossLurkSpellCell, 2, 2);
    m_CurMedicineManCellBindData = MakeTable(m_MedicineManSpellCell, 1, 1);
    m_curElfCellBindData = MakeTable(m_EflSpellCell, 1, 1);
    SetSpellBtns();
    RegisterInstance();
}

void SpellForm::RegisterInstance() {
    // The first panel takes sInstance only while both refs are empty; otherwise the new panel
    // replaces whatever sInstance2 held.
    if (!sInstance && !sInstance2) sInstance = plaf::Ref<SpellForm>(this);
    else sInstance2 = plaf::Ref<SpellForm>(this);
}

void SpellForm::OnFirstFrame() {
    AnimationForm::OnFirstFrame();
    // The address of mBuffTipData serves as the subscription's key, and OnDestroyed removes the
    // handler by the same address. The lambda holds a ref instead of a bare this, and checks it
    // before each call.
    Hero::Instance().AddAttrEventHandlerOfObj(&mBuffTipData, [ref = plaf::Ref<SpellForm>(this)](uint32_t attr) {
        if (SpellForm* form = ref.Get()) form->OnHeroAngerValueChange(attr);
    });
    // Remembered because a panel can be destroyed before its first frame, when there is nothing to
    // remove.
    mHeroSubscribed = true;
}

void SpellForm::OnDestroyed() {
    AnimationForm::OnDestroyed();
    if (mHeroSubscribed) Hero::Instance().RemoveAllAttrEventHandlerOfObj(&mBuffTipData);
    mHeroSubscribed = false;
}

void SpellForm::OnDisabled() {
    AnimationForm::OnDisabled();
    for (int i = 0; i < 5; ++i)
        if (SpellCell* cell = m_SpellCells[i].Get()) cell->Dirty(true);
}

void SpellForm::OnReset() {
    AnimationForm::OnReset();
    // The potion cells redraw when their panel does (the panel's item events included).
    for (MedicineSpellCell* potion : GetGameObject()->GetComponentsInChildren<MedicineSpellCell>(true)) potion->Dirty(false);
    SetAngerValue();
    // Without a current map the buff tips are left as they are.
    if (AskHook<const MapInfo*>(GameStatePort::Get().CurrentMapInfo, nullptr)) {
        FillSpecialBuffData();
        TryShowBuffTipObj();
    }
}

// --- casts by slot ---

const SpellForm::ClassSkillBindData* SpellForm::TableOf(SpellSlotType slotType) const {
    // Normal and career-change slots share the main table, so the same slot id reaches the same
    // cell for both.
    switch (slotType) {
    case SpellSlotType::NORMAL:
    case SpellSlotType::CAREER_CHANGE: return &m_CurCellBindData;
    case SpellSlotType::ANGEL: return &m_CurAngelCellBindData;
    case SpellSlotType::MEDICINE_MAN_LURK_BOSS: return &m_CurMedicineManBossLurkCellBindData;
    case SpellSlotType::MEDICINE_MAN_CRAZY_BOSS: return &m_CurMedicineManBossCrazyCellBindData;
    case SpellSlotType::MEDICINE_MAN: return &m_CurMedicineManCellBindData;
    default: return nullptr;  // TALISMAN and COUNT cast nothing
    }
}

void SpellForm::BreakAutoCombatIfOn() {
    if (Ask(Hooks().HasHeroController) && Ask(Hooks().IsInAutoCombat)) RunHook(Hooks().BreakAutoCombat, false, true);
}

bool SpellForm::CheckSkill(int32_t slotid, SpellSlotType slotType) {
    (void)slotid;
    (void)slotType;
    if (!HeroOnDryGround(SpellButtonChecks::kTextInWater)) return false;
    // Runs after the refusal, so a press that is turned down does not stop auto combat.
    BreakAutoCombatIfOn();
    return true;
}

void SpellForm::CastSpellBySlotId(int32_t slotid, bool checkChoose, SpellSlotType slotType) {
    (void)checkChoose;  // carried along; the request is the same
    const ClassSkillBindData* table = TableOf(slotType);
    // The main table accepts ids 0 to 11. Id 11 passes this test but holds no cell, so the
    // empty-ref check below ends it.
    if (!table || slotid < 0 || static_cast<size_t>(slotid) >= table->spellCellBindData.size()) return;
    const plaf::Ref<SpellCell>& cell = table->spellCellBindData[static_cast<size_t>(slotid)].spellCell;
    if (!cell) return;
    // CheckSkill comes last because it can prompt and break auto combat, which a press on an empty
    // slot must not do.
    if (CheckSkill(slotid, slotType)) PressSpell(SpellIdOf(cell));
}

// --- special buttons ---

bool SpellForm::CheckBasePress() {
    // The first check that fails ends the press, so the player sees at most one of the prompts
    // below.
    if (!Ask(Hooks().HasHeroController)) return false;
    if (SpellButtonChecks::InputBlocked()) return false;
    if (!HeroOnDryGround(SpellButtonChecks::kTextInWater)) return false;
    if (Ask(Hooks().IsHeroShapeShift)) {
        SpellButtonChecks::Prompt(SpellButtonChecks::kTextShapeShifted);
        return false;
    }
    if (Hero::Instance().IsFollowLeader()) {
        SpellButtonChecks::Prompt(SpellButtonChecks::kTextFollowingLeader);
        return false;
    }
    // The side effects wait until every refusal has been passed.
    BreakAutoCombatIfOn();
    RunHook(Hooks().ResetCurCombatPosCircle);
    return true;
}

void SpellForm::OnPressSkillBase() {
    if (CheckBasePress()) PressSpell(SpellIdOf(m_CurCellBindData.spellCellBindData[kBaseAttackSlot].spellCell));
}

void SpellForm::OnReleaseSkillBase() {
    // Only the follow check is repeated from the press, so the release goes out even if the press
    // was refused for another reason.
    if (!Hero::Instance().IsFollowLeader()) RunHook(Hooks().ManulReleaseCombp);
}

void SpellForm::OnPressAngelSkillBase() {
    if (!CheckBasePress()) return;
    // Unlike the normal base attack, this sends the bare spell id without looking up a prototype
    // first; an empty slot sends 0.
    RunHook(Hooks().ManulPressCombo, SpellIdOf(m_CurAngelCellBindData.spellCellBindData[0].spellCell));
}

void SpellForm::OnReleaseAngelSkillBase() { OnReleaseSkillBase(); }

// Both mount paths share these checks and differ only in the combat refusal: the button explains
// it with a prompt, while the event path through OnMount stays silent.
bool SpellForm::CheckMount(bool promptInCombat) {
    if (!HeroOnDryGround(SpellButtonChecks::kTextMountInWater)) return false;
    if (Ask(Hooks().IsHeroShapeShift)) {
        SpellButtonChecks::Prompt(SpellButtonChecks::kTextShapeShifted);
        return false;
    }
    // Any non-zero value of this attribute refuses the mount without a prompt.
    if (Hero::Instance().GetS32Value(kAttrDispMount) != 0) return false;
    if (Ask(Hooks().IsHeroInCombat)) {
        if (promptInCombat) SpellButtonChecks::Prompt(SpellButtonChecks::kTextMountInCombat);
        return false;
    }
    return true;
}

void SpellForm::OnPressMount() {
    if (CheckMount(true))
        RunHook(Hooks().CastSpellByPressCheckChoose, SpellIdOf(m_CurCellBindData.spellCellBindData[kMountSlot].spellCell));
}

void SpellForm::OnMount() {
    if (CheckMount(false))
        RunHook(Hooks().CastSpellByPressCheckChoose, SpellIdOf(m_CurCellBindData.spellCellBindData[kMountSlot].spellCell));
}

void SpellForm::ReleaseAngerSkill() {
    const Hero& hero = Hero::Instance();
    // Needed before front(), which is undefined on an empty vector.
    if (hero.m_allCombatSpells.empty()) return;
    const uint32_t spellId = hero.m_allCombatSpells.front();
    // The first combat spell is used only if the hero also has an info entry for it. The ground,
    // water and follow checks of the other buttons do not apply here.
    if (hero.m_allCombatSpellInfos.count(spellId)) PressSpell(spellId);
}

void SpellForm::OnClickElfSpell() {
    if (Ask(Hooks().HasHeroController) && !SpellButtonChecks::InputBlocked())
        HeroOnDryGround(SpellButtonChecks::kTextInWater);  // only the in-water prompt
}

void SpellForm::OnCastSkillAddHp() {
    const Hero& hero = Hero::Instance();
    if (hero.IsDead()) return;
    // Missing potions are reported before full health, so a hero with full health and no potion
    // sees only the no-potion text. Neither branch casts anything.
    if (AskHook<uint32_t>(ItemPort::Get().GetItemAmount, 0u, kPotionItemType, 0u, -1) == 0) {
        SpellButtonChecks::Prompt(SpellButtonChecks::kTextNoPotion);
        return;
    }
    if (hero.HP() >= hero.MaxHP()) SpellButtonChecks::Prompt(SpellButtonChecks::kTextFullHp);
}

void SpellForm::OnClickSkillFly() {
    if (!Ask(Hooks().HasHeroController) || Hero::Instance().IsDead()) return;
    if (Ask(Hooks().IsHeroShapeShift)) SpellButtonChecks::Prompt(SpellButtonChecks::kTextShapeShifted);
}

void SpellForm::OnClickGeneral() { plaf::Log::Info("OnClickGeneral"); }

void SpellForm::OnClickMagicWeapon() { plaf::Log::Info("OnClickMagicWeapon"); }

// --- toggle rings and groups ---

void SpellForm::OnSpellStatus() {
    const std::vector<uint32_t>& spells = Hero::Instance().m_allCombatSpells;
    // Spell k lights cell k - 1, and spell 0 has no ring. With five spells, k runs from 1 to 4 and
    // reaches cells 0 to 3; the cap of 12 makes cell 10 the last one reachable.
    const size_t n = std::min<size_t>(kMainCellCount, spells.size());
    const MapState& map = MapState::Instance();
    for (size_t k = 1; k < n; ++k)
        if (SpellCell* cell = m_SpellCells[k - 1].Get()) cell->OnSpellStatus(map.IsSwitchOnSpellStatus(spells[k]));
}

void SpellForm::ResetAllSfx() {
    // Uses the same bounds as OnSpellStatus, so with an unchanged spell list it clears each ring
    // that one can light.
    const size_t n = std::min<size_t>(kMainCellCount, Hero::Instance().m_allCombatSpells.size());
    for (size_t k = 1; k < n; ++k)
        if (SpellCell* cell = m_SpellCells[k - 1].Get()) cell->OnSpellStatus(false);
}

void SpellForm::SetSpellBtns() {
    // The elf group is not switched here and keeps its current state.
    plaf::SetActive(m_spellGroup, true);
    plaf::SetActive(m_angelGroup, false);
    plaf::SetActive(m_MedicineManBossLurkGroup, false);
    plaf::SetActive(m_MedicineManBossCrazyGroup, false);
    plaf::SetActive(m_MedicineManGroup, false);
}

// --- special career buff tips and the anger bar ---

void SpellForm::FillSpecialBuffData() {
    // Global value 10269 names no career buffs in this client: the list stays empty.
    m_BuffDataCfg.clear();
}

void SpellForm::TryShowBuffTipObj() {
    CodeShare::UIItemGrid* grid = m_SpecialCareerBuffTipGrid.Get();
    if (!grid) return;
    // An empty list hides the grid and returns early, leaving mBuffTipData and the grid's provider
    // untouched.
    grid->GetGameObject()->SetActive(!m_BuffDataCfg.empty());
    if (m_BuffDataCfg.empty()) return;
    mBuffTipData.clear();
    for (uint32_t spellId : m_BuffDataCfg) {
        auto buff = std::make_shared<BuffDataInfo>();
        buff->FakeBuffBySpellId(spellId);
        mBuffTipData.push_back(buff);
    }
    // The grid gets a pointer to the member list, not to a local one, so the data is still there
    // when UPDATE_AURA_BUFF refreshes the slots later.
    grid->DataProvider(&mBuffTipData);
}

void SpellForm::SetAngerValue() {
    // The anger bar stays empty: global value 10234 drives nothing in this client.
}

void SpellForm::OnHeroAngerValueChange(uint32_t type) {
    // Despite the method's name, the attribute it reacts to is the career; all others are ignored.
    if (type != kAttrCareer) return;
    FillSpecialBuffData();
    TryShowBuffTipObj();
}

int32_t SpellForm::GetPowerPlayerClass(uint32_t value) {
    // Bits are tried from low to high and the last match wins: 6 has bits 1 and 2 set and gives 2.
    // The unsigned 1u keeps the shift to bit 31 well defined.
    int32_t index = -1;
    for (int32_t bit = 0; bit < 32; ++bit)
        if (value & (1u << bit)) index = bit;
    return index;
}

// --- events ---

void SpellForm::myOnAttrDataChanged(uint32_t attrId) {
    AnimationForm::myOnAttrDataChanged(attrId);
    // The base class sees each change, but a hidden panel does not mark itself dirty for it.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    if (attrId == kAttrLevel || attrId == kAttrMount) Dirty(true);
}

void SpellForm::OnMPEventHandler(const MPEventArgs& args) {
    AnimationForm::OnMPEventHandler(args);
    if (!GetGameObject()->ActiveInHierarchy()) return;
    switch (Ev(args.Type)) {
    case Ev(MPETypes::RefreshSpellData):
        Dirty(true);
        // The rings depend on the spell list as well as on the map, so they are set again when the
        // spell data changes.
        OnSpellStatus();
        break;
    case kSkillMount:
        Dirty(true);
        // The event asks for the mount itself, not just for a redraw; CheckMount may still refuse
        // it.
        OnMount();
        break;
    case Ev(MPETypes::ITEMSTORAGE_LOAD):
    case Ev(MPETypes::ITEM_ADD):
    case Ev(MPETypes::ITEM_REMOVE):
    case Ev(MPETypes::ITEM_CHANGE_COUNT):
    case Ev(MPETypes::SKILL_UPGRADE):
    case kTalismanGetProfile:
    case Ev(MPETypes::MAINVIEW_FUNCTIONLOCK):
    case Ev(MPETypes::CAREERS_CHANGE_SUCC): Dirty(true); break;
    case Ev(MPETypes::UPDATE_AURA_BUFF):
        // The provider is null until TryShowBuffTipObj has filled the grid, so there may be
        // nothing to refresh yet.
        if (CodeShare::UIItemGrid* grid = m_SpecialCareerBuffTipGrid.Get(); grid && grid->DataProvider())
            grid->RefreshSlots(static_cast<int>(grid->DataProvider()->size()));
        break;
    default: break;
    }
}
