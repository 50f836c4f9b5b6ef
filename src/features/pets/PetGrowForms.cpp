/*
 * Keeps one target pet in m_CurSelectPet and derives everything else from it: the pets on offer,
 * the cost and the request behind the button. The base class holds the shared steps, while the
 * derived classes decide which pets are listed, what is consumed and what is sent. A good list
 * reply, a pick and a removal all end in GetItemData, which rebuilds the lists instead of patching
 * them. BuildList has to run before GetCostItemData, because the level-up cost is taken from the
 * material list that BuildList leaves behind.
 */
#include "features/pets/PetGrowForms.h"

#include <algorithm>

#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"
#include "data/ChequeType.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/PetRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/windows/ItemPageGrid.h"
#include "features/pets/PetStorage.h"
#include "features/pets/PetTables.h"
#include "features/pets/PetWindowTools.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormParamter.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kTextNoExBag = 10910;        // EXBAGFORM_NOBAG
constexpr uint32_t kTextNeed = 12208;           // PET_UPGRADE_NEED
constexpr uint32_t kTextMaxLevel = 12206;       // PET_MAX_LV
constexpr uint32_t kTextEvolutionMax = 12209;   // PET_EVOLUTION_MAX


} // namespace

// --- the common flow ---

void PetGrowForm::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = m_BagItemGrid.Get()) {
        grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnSelectBagItem(cell); };
        ItemPageGrid::OnDragFinished(grid, *this, [this] { onDragFinished(); });
    }
    if (PetItemDataSlot* cell = m_PetSlot.Get()) cell->nIndex = 0;
}

// Null arguments leave the previous target in place, while arguments that hold no pet clear it.
void PetGrowForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    const PetPropPtr* pet = CodeShare::ArgAs<PetPropPtr>(p->mArg0);
    m_CurSelectPet = pet ? *pet : nullptr;
}

void PetGrowForm::OnOpen() {
    RequestPets();
    TableForm::OnOpen();
    plaf::SetActive(m_HelpText, false);
    plaf::SetActive(m_NeedView, true);
}

// GetItemData comes before SetPet because the level-up BuildList may replace m_CurSelectPet with
// the storage's current object, and the cell should draw that one.
void PetGrowForm::OnReset() {
    TableForm::OnReset();
    GetItemData();
    if (PetItemDataSlot* cell = m_PetSlot.Get()) cell->SetPet(m_CurSelectPet);
    AfterReset();
}

void PetGrowForm::RequestPets() {
    PetStorage* storage = PetStorage::OfHero();
    if (!storage) return;
    // The callback holds a Ref instead of a bare this, since the reply can arrive after the window
    // is gone. The reply is read before the form is looked up, so the list is taken in even when
    // no window is left to redraw.
    storage->SendGetAllPetsData([ref = plaf::Ref<PetGrowForm>(this)](NetBuffer& reply, int32_t err, bool) {
        if (!PetStorage::ReadListReply(reply, err)) return;
        if (PetGrowForm* form = ref.Get()) form->GetItemData();
    });
}

void PetGrowForm::GetItemData() {
    BuildList();
    BindList();
    const Hero& hero = Hero::Instance();
    plaf::SetText(m_Gold, hero.GetHaveChequeString(ChequeType::Gold));
    plaf::SetText(m_BindGold, hero.GetHaveChequeString(ChequeType::BindGold));
    GetCostItemData();
}

void PetGrowForm::BindList() {
    // The value is a minimum number of cells, not a limit: with a value of 20 and 3 pets, 17 null
    // records are added, while a list of 25 stays at 25. The null records become empty cells,
    // which OnSelectBagItem ignores.
    const uint32_t cells = DataManager::GetGlobalValueValue(global_value_Id::PetUpgradeMaterialLevel);
    while (m_BagItemDataList.size() < cells) m_BagItemDataList.push_back(nullptr);
    if (CodeShare::UIItemGrid* grid = m_BagItemGrid.Get()) grid->DataProvider(&m_BagItemDataList);
}

void PetGrowForm::BindCost() {
    if (CodeShare::UIItemGrid* grid = m_CostItemGrid.Get()) {
        grid->DataProvider(&m_CostItemDataList);
        grid->ResetScrollViewPosition();
    }
}

void PetGrowForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::OnItemHandler:
    // Both events redraw from the pets already in storage; only EVENT_REFRESH_PET_DATA sends a new
    // list request.
    case MPETypes::PLAYERNAME_TRESURE_TITLE: OnReset(); break;
    case MPETypes::DELETE_SELECT_ITEM: {
        PetItemDataSlot* cell = m_PetSlot.Get();
        // The target is read back from the cell instead of simply being set to null. The event
        // names no cell, so if another pet cell raised it, this window's target stays as it was.
        m_CurSelectPet = cell ? cell->m_Pet : nullptr;
        GetItemData();
        AfterRemoved();
        break;
    }
    case MPETypes::EVENT_REFRESH_PET_DATA: RequestPets(); break;
    default: break;
    }
}

// Whether a target exists is decided by the pet in the target cell, not by m_CurSelectPet. After a
// first pick GetItemData runs at once, so the list narrows to what fits the new target.
// AfterPicked runs in both cases, also when the tap only opened the tips.
void PetGrowForm::OnSelectBagItem(CodeShare::UIItemSlot* cell) {
    auto* petCell = dynamic_cast<PetItemDataSlot*>(cell);
    if (!petCell || !petCell->m_Pet) return;
    PetItemDataSlot* target = m_PetSlot.Get();
    if (target && target->m_Pet) {
        petCell->ShowTipsNoBtn();
    } else {
        m_CurSelectPet = petCell->m_Pet;
        if (target) target->SetPet(m_CurSelectPet);
        GetItemData();
    }
    AfterPicked();
}

void PetGrowForm::onDragFinished() { ItemPageGrid::SnapAfterDrag(m_BagItemGrid.Get(), currentPageIndex, maxPage); }

// OnOpen starts with the help text hidden and the need view shown, so flipping both makes them
// take turns.
void PetGrowForm::OnClickHelpBtn() {
    PetWindowTools::Toggle(m_NeedView);
    PetWindowTools::Toggle(m_HelpText);
}

void PetGrowForm::OnClickClose() {
    SafeClose();
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::EVENT_REFRESH_PET_DATA);
}

void PetGrowForm::OnClickOpenExpandBag() {
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    // A missing item storage counts as no extra bags and ends in the same prompt.
    const int32_t bags = storage ? storage->GetExBagSize() : 0;
    if (bags < 1) {
        PetWindowTools::Prompt(kTextNoExBag);
        return;
    }
    CodeShare::PushMainForm("EXBagForm", std::make_shared<CodeShare::FormParamter>(bags));
}

void PetGrowForm::OnClickZhengliBag() { ItemPageGrid::Arrange(ItemSlotType::ItemSlotBagType); }

std::function<void(NetBuffer&, int32_t, bool)> PetGrowForm::AskAgainOnSuccess() {
    return [ref = plaf::Ref<PetGrowForm>(this)](NetBuffer& reply, int32_t err, bool) {
        const std::optional<int32_t> result = PetStorage::ResultOf(reply, err);
        // A reply without a usable result and a nonzero result are treated alike: no new list is
        // requested and the window stays as it is.
        if (!result || *result != 0) return;
        if (PetGrowForm* form = ref.Get()) form->RequestPets();
    };
}

bool PetGrowForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickHelpBtn") OnClickHelpBtn();
    else if (message == "OnClickClose") OnClickClose();
    else if (message == "OnClickOpenExpandBag") OnClickOpenExpandBag();
    else if (message == "OnClickZhengliBag") OnClickZhengliBag();
    else if (message == "OnClickUpGrade" || message == "OnClickEvolution") OnClickAction();
    else if (message == "onDragFinished") onDragFinished();
    else return false;
    return true;
}

// --- level-up ---

void PetUpGradeForm::ShowDetail(bool detail) {
    plaf::SetActive(show, detail);
    plaf::SetActive(des, !detail);
}

void PetUpGradeForm::AfterReset() {
    plaf::SetText(des, DataManager::GetText4UI(kTextNeed));
    ShowDetail(true);
}

// The only one of the three hooks that puts the message line in place of the detail view; after a
// redraw or a pick the detail view is shown.
void PetUpGradeForm::AfterRemoved() {
    plaf::SetText(des, DataManager::GetText4UI(kTextNeed));
    ShowDetail(false);
}

void PetUpGradeForm::AfterPicked() {
    ShowDetail(true);
    plaf::SetText(des, DataManager::GetText4UI(kTextNeed));
}

// The need view takes part only while a target is chosen; the help text and the message line flip
// on every press.
void PetUpGradeForm::OnClickHelpBtn() {
    if (m_CurSelectPet) PetWindowTools::Toggle(m_NeedView);
    PetWindowTools::Toggle(m_HelpText);
    PetWindowTools::Toggle(des);
}

// Fills two lists in one pass: m_BagItemDataList is what the player sees, and m_NeedItemDataList
// holds the candidates from which GetCostItemData picks the materials.
void PetUpGradeForm::BuildList() {
    m_BagItemDataList.clear();
    m_NeedItemDataList.clear();
    PetStorage* storage = PetStorage::OfHero();
    if (!storage) return;
    // Looks the target up again by guid, so that a level changed by the last reply is used below.
    // If storage no longer has the pet, the old object is kept.
    if (m_CurSelectPet)
        if (PetPropPtr fresh = storage->GetPetProp(m_CurSelectPet->guid)) m_CurSelectPet = fresh;
    const std::optional<uint32_t> materialLevel =
        m_CurSelectPet ? PetTables::MaterialLevel(m_CurSelectPet->level) : std::nullopt;
    for (const auto& [guid, pet] : storage->AllPets()) {
        const PetPrototype* proto = PetTables::Prototype(*pet);
        if (!proto) continue;
        const bool belowTop = pet->level < proto->petUpgradeMaxLevel;
        // Without a target, every pet below its top level is offered as a possible target.
        if (!m_CurSelectPet) {
            if (belowTop) m_BagItemDataList.push_back(pet);
            continue;
        }
        if (pet->guid == m_CurSelectPet->guid || pet->Id != m_CurSelectPet->Id) continue;
        // With no material level for the target's level, no pet counts as material and only pets
        // of the target's own level are listed.
        const bool material = materialLevel && pet->level == *materialLevel;
        if (material) m_NeedItemDataList.push_back(pet);
        // For a level 3 target with material level 1, a level 1 pet of the same Id goes into both
        // lists, another level 3 pet is only shown, and a level 2 pet is in neither. A material
        // already at its top level can still be consumed but is not shown.
        if ((pet->level == m_CurSelectPet->level || material) && belowTop) m_BagItemDataList.push_back(pet);
    }
}

void PetUpGradeForm::GetCostItemData() {
    m_CostItemDataList.clear();
    PetStorage* storage = PetStorage::OfHero();
    if (m_CurSelectPet && storage) {
        if (PetItemDataSlot* cell = m_PetSlot.Get()) cell->SetPet(storage->GetPetProp(m_CurSelectPet->guid));
        const uint32_t level = m_CurSelectPet->level;
        const uint32_t materialLevel = PetTables::MaterialLevel(level).value_or(0);
        // Kept apart from the value above, because value_or(0) alone could not tell a missing
        // material level from level 0.
        const bool hasMaterialLevel = PetTables::MaterialLevel(level).has_value();
        if (const PetUpgrade* row = PetTables::Upgrade(m_CurSelectPet->Id, level)) {
            // Makes one entry per required material, taking the first candidate not used yet. When
            // candidates run out a null is added, so the cost grid still shows the full number:
            // upgradeNum 3 with two suitable pets gives two pets and one empty cell.
            for (uint32_t i = 0; i < row->upgradeNum; ++i) {
                PetPropPtr chosen;
                for (const CodeShare::UIItemDataPtr& record : m_NeedItemDataList) {
                    auto pet = std::dynamic_pointer_cast<PetProp>(record);
                    // The slot test matters here because BuildList does not make it: a pet in the
                    // Equip or Help slot can be listed but is never chosen as material.
                    if (!pet || pet->guid == m_CurSelectPet->guid || !hasMaterialLevel || pet->level != materialLevel ||
                        storage->IsInSlot(pet->guid) || pet->Id != m_CurSelectPet->Id)
                        continue;
                    // Compares record pointers, so that one pet cannot fill two of the required
                    // places.
                    if (std::find(m_CostItemDataList.begin(), m_CostItemDataList.end(), record) != m_CostItemDataList.end())
                        continue;
                    chosen = pet;
                    break;
                }
                m_CostItemDataList.push_back(chosen);
            }
        }
    }
    BindCost();
}

void PetUpGradeForm::OnClickUpGrade() {
    PetStorage* storage = PetStorage::OfHero();
    if (!m_CurSelectPet || !storage) return;
    const PetUpgrade* row = PetTables::Upgrade(*m_CurSelectPet);
    // The same condition as a false PetItemDataSlot::CanLevelUp: a missing row and a row that
    // needs no materials both mean there is no further level.
    if (!row || row->upgradeNum == 0) {
        PetWindowTools::Prompt(kTextMaxLevel);
        plaf::SetText(des, DataManager::GetText4UI(kTextEvolutionMax));
        return;
    }
    m_SendCostPetGuid.clear();
    // Null placeholders fail the cast and drop out, so the request carries only guids of real
    // pets; two pets and one empty cell give two guids.
    for (const CodeShare::UIItemDataPtr& record : m_CostItemDataList)
        if (auto pet = std::dynamic_pointer_cast<PetProp>(record)) m_SendCostPetGuid.push_back(pet->guid);
    storage->SendUpLevel(m_CurSelectPet->guid, m_SendCostPetGuid, AskAgainOnSuccess());
}

// --- evolution ---

void PetEvolutionForm::BuildList() {
    m_BagItemDataList.clear();
    PetStorage* storage = PetStorage::OfHero();
    if (!storage) return;
    for (const auto& [guid, pet] : storage->AllPets()) {
        const PetPrototype* proto = PetTables::Prototype(*pet);
        if (!proto || (m_CurSelectPet && pet->guid == m_CurSelectPet->guid)) continue;
        // The reverse of the level-up window's belowTop test, so a pet still below its top level
        // is never offered here. The target's Id plays no part, unlike in the level-up list.
        if (pet->level >= proto->petUpgradeMaxLevel && !pet->isEvolved) m_BagItemDataList.push_back(pet);
    }
}

void PetEvolutionForm::GetCostItemData() {
    m_CostItemDataList.clear();
    PetStorage* storage = PetStorage::OfHero();
    if (m_CurSelectPet && storage) {
        if (PetItemDataSlot* cell = m_PetSlot.Get()) cell->SetPet(storage->GetPetProp(m_CurSelectPet->guid));
        if (const PetEvolution* row = PetTables::Evolution(m_CurSelectPet->Id))
            for (size_t i = 0; i < row->consumeItemId.size(); ++i) {
                // The two columns may differ in length: with two item ids and one count, the
                // second item is shown with count 0 instead of reading past the end.
                const uint32_t count = i < row->consumeItemNum.size() ? row->consumeItemNum[i] : 0;
                m_CostItemDataList.push_back(Item::CreateGameItemData(row->consumeItemId[i], count, false, true, 0xFFFFFFFFu));
            }
    }
    BindCost();
    // Visible only while there is no cost to show, as with no target chosen or no evolution row
    // for its Id.
    plaf::SetActive(m_Detail, m_CostItemDataList.empty());
}

void PetEvolutionForm::OnClickEvolution() {
    PetStorage* storage = PetStorage::OfHero();
    if (!m_CurSelectPet || !storage) return;
    // Only the guid is sent; the cost items on screen are for display and are not part of the
    // request.
    storage->SendEvolution(m_CurSelectPet->guid, AskAgainOnSuccess());
}
