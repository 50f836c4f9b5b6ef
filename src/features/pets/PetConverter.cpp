/*
 * Lets the player feed pets and evolution stones to a converter item for experience. ResetPetGrid
 * builds one record per pet or stone unit, and the grid draws them through PetConverterSlot.
 * Ticking a cell goes from the slot to the window, which keeps the picked records in m_selectList
 * and their summed worth in m_selectExp; the two have to change together. Confirming groups the
 * picks into one request, and its answer either closes the window or starts a fresh round.
 */
#include "features/pets/PetConverter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/MPEventArgs.h"
#include "app/ServerValue.h"
#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemRows.h"
#include "data/rows/PetRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/pets/PetStorage.h"
#include "features/pets/PetTables.h"
#include "features/pets/PetWindowTools.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

constexpr int kPaddedRecords = 30;
constexpr uint32_t kTextCapReached = 14303;  // PetConverter_ExpMaxCantAdd
constexpr uint32_t kTextSuccess = 14305;     // PetConverter_Success
constexpr uint32_t kTextNothing = 14306;     // PetConverter_CantConvert
constexpr uint32_t kTextFull = 14307;        // PetConverter_EXP_MAX

// The units of a stone stack that the list offers, one record each: the stack's count within
// the stone's stack size (one for a stone that does not stack). A larger count is the server's
// error and would make a record per unit of it.
uint32_t StoneUnits(const Item& stone) {
    const ItemPrototype* proto = stone.GetItemProto();
    const uint32_t stack = proto && proto->itemStack != 0 ? proto->itemStack : 1;
    // For a stone that stacks to 99, a count of 40 gives 40 units and a count of 150 gives 99.
    return servervalue::AtMost<uint32_t>(stone.GetItemCount(), stack, "bag item " + std::to_string(stone.GetItemTypeID()),
                                         "stack count");
}

// A cell holds no pointer to its window, so this climbs from the cell's object through its parents
// until one carries a PetConverter. It gives null when there is none.
PetConverter* ConverterAbove(const plaf::GameObject* object) {
    for (; object; object = object->Parent())
        if (auto* converter = object->GetComponent<PetConverter>()) return converter;
    return nullptr;
}

} // namespace

// The worth comes from the stone's row, or from the upgrade row that matches the pet. A missing
// row gives 0, so such a record can still be picked but adds nothing to the sum.
uint32_t PetConverterItemData::GetConverEXP() const {
    if (m_isItem()) {
        const EvolutionStone* stone = DBMgr::Instance().tblEvolutionStone->GetEntry(m_itemID);
        return stone ? stone->chargingValue : 0;
    }
    if (!m_petProp) return 0;
    const PetUpgrade* row = PetTables::Upgrade(*m_petProp);
    return row ? row->chargingValue : 0;
}

// --- the cell ---

void PetConverterSlot::OnReset() {
    // Only cells with a record show a toggle, so the empty cells that pad the grid offer nothing
    // to tick.
    if (plaf::Toggle* toggle = m_toggle.Get()) toggle->GetGameObject()->SetActive(nItemData != nullptr);
    PetItemDataSlot::OnReset();
}

// The old pet and item are dropped first, because a cell may be reused for another record. A pet
// is given an item too, made from its prototype's ItemID; without a prototype the pet is kept but
// has no item. False means the cell is empty.
bool PetConverterSlot::SetPetData() {
    auto record = GetItemData<PetConverterItemData>();
    m_Pet.reset();
    m_Item.reset();
    if (!record) return false;
    m_Pet = record->m_petProp;
    if (record->m_isItem()) {
        MakeItem(record->m_itemID);
    } else if (m_Pet) {
        const PetPrototype* proto = PetTables::Prototype(*m_Pet);
        if (proto) MakeItem(proto->ItemID);
    }
    return true;
}

bool PetConverterSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnValueChanged") return PetItemDataSlot::ReceiveUiMessage(message, sender);
    if (PetConverter* converter = ConverterAbove(GetGameObject())) converter->OnValueChanged(this, m_toggle.Get());
    return true;
}

// --- the window ---

void PetConverter::Awake() {
    Form::Awake();
    const std::vector<uint32_t> cap = DataManager::GetGlobalValueU32Vals(global_value_Id::PeConverter);
    // Only the first value of the list is used. An empty list gives a cap of 0, with which the
    // bars stay at 0 and TryAddToSelectList refuses each pick as over the cap.
    m_maxExp = cap.empty() ? 0 : cap[0];
    if (CodeShare::UIItemGrid* grid = m_petGrid.Get()) grid->AutoFillNullObj = kPaddedRecords;
}

void PetConverter::SetupArg(const CodeShare::FormParamterPtr& p) {
    Form::SetupArg(p);
    const std::shared_ptr<Item>* item = p ? CodeShare::ArgAs<std::shared_ptr<Item>>(p->mArg0) : nullptr;
    m_curConverter = item ? *item : nullptr;
}

void PetConverter::OnOpen() {
    Form::OnOpen();
    if (PetStorage* storage = PetStorage::OfHero())
        storage->SendGetAllPetsData([ref = plaf::Ref<PetConverter>(this)](NetBuffer& reply, int32_t err, bool) {
            if (!PetStorage::ReadListReply(reply, err)) return;
            if (PetConverter* converter = ref.Get()) converter->ResetPetGrid();
        });
    // The selection of an earlier opening is cleared at once; the grid itself is rebuilt when the
    // pet list arrives.
    ResetSelectData();
}

void PetConverter::OnClose() {
    Form::OnClose();
    // Lets go of the item so that a closed window does not keep it alive; SetupArg supplies the
    // next one.
    m_curConverter.reset();
}

void PetConverter::OnMPEventHandler(const MPEventArgs& args) {
    Form::OnMPEventHandler(args);
    // An item event can mean other stones in the bag, so the records are rebuilt and the current
    // picks are lost. A property change only redraws the experience and leaves the picks alone.
    if (args.Type == MPETypes::OnItemHandler) ResetPetGrid();
    else if (args.Type == MPETypes::OnItemPropChanged) ResetEXPInfo();
}

// Pets outside the slots come first, then the stones from the bag, one record per unit so that
// each can be ticked alone. Two stacks of the same stone with 3 and 2 units give five records with
// one item id.
void PetConverter::ResetPetGrid() {
    mRecords.clear();
    if (PetStorage* storage = PetStorage::OfHero())
        for (const auto& [guid, pet] : storage->AllPets())
            if (!storage->IsInSlot(guid)) mRecords.push_back(std::make_shared<PetConverterItemData>(pet));
    if (ItemStorage* bag = Hero::Instance().GetItemStorage())
        for (const auto& [key, stone] : DBMgr::Instance().tblEvolutionStone->GetHashTable())
            for (const auto& item : bag->GetItemsByTypeId(ItemSlotType::ItemSlotBagType, stone.ID))
                for (uint32_t unit = 0, units = item ? StoneUnits(*item) : 0; unit < units; ++unit)
                    mRecords.push_back(std::make_shared<PetConverterItemData>(stone.ID));
    if (CodeShare::UIItemGrid* grid = m_petGrid.Get()) {
        grid->DataProvider(&mRecords);
        grid->ResetScrollViewPosition();
    }
    // The records were just made anew, so the old picks no longer match anything in the grid and
    // have to go.
    ResetSelectData();
}

// The sum and the list are emptied before the toggles are switched off. Should a toggle report
// that change, RemoveFromSelectList finds nothing to remove and the sum stays 0.
void PetConverter::ResetSelectData() {
    m_selectExp = 0;
    m_selectList.clear();
    ResetEXPInfo();
    if (CodeShare::UIItemGrid* grid = m_petGrid.Get())
        for (plaf::Toggle* toggle : grid->GetGameObject()->GetComponentsInChildren<plaf::Toggle>(true)) toggle->SetValue(false);
}

uint32_t PetConverter::CurrentExp() const { return m_curConverter ? m_curConverter->GetCurConverterEXP() : 0; }

// With 300 held, 200 picked and a cap of 1000, the bars stand at 0.3 and 0.5 and the text reads
// "300+200/1000"; without picks it reads "300/1000". The sum is taken in 64 bits so that it cannot
// wrap, and a cap of 0 gives 0 instead of a division by zero.
void PetConverter::ResetEXPInfo() {
    const uint32_t current = CurrentExp();
    const auto fraction = [this](uint64_t value) { return m_maxExp ? static_cast<float>(static_cast<double>(value) / m_maxExp) : 0.f; };
    if (plaf::ProgressBar* bar = m_expProgress.Get()) bar->SetValue(fraction(current));
    if (plaf::ProgressBar* bar = m_nextProgress.Get()) bar->SetValue(fraction(uint64_t{current} + m_selectExp));
    const std::string added = m_selectExp ? "+" + std::to_string(m_selectExp) : std::string();
    plaf::SetText(m_expInfo, StringBuilderManager::Format("{0}{1}/{2}", current, added, m_maxExp));
}

void PetConverter::OnValueChanged(PetConverterSlot* cell, plaf::Toggle* toggle) {
    auto record = cell ? cell->GetItemData<PetConverterItemData>() : nullptr;
    if (!record || !toggle) return;
    // The result is written back to the toggle, so a refused pick unticks itself.
    if (toggle->Value()) toggle->SetValue(TryAddToSelectList(record));
    else RemoveFromSelectList(record);
}

bool PetConverter::TryAddToSelectList(const std::shared_ptr<PetConverterItemData>& record) {
    if (!record || std::find(m_selectList.begin(), m_selectList.end(), record) != m_selectList.end()) return false;
    // The cap is tested before the new record is added, so the last pick may go past it. With a
    // cap of 1000 and 950 reached, a pick worth 100 is taken and makes 1050; the next one is
    // refused with a prompt.
    if (uint64_t{CurrentExp()} + m_selectExp >= m_maxExp) {
        PetWindowTools::Prompt(kTextCapReached);
        return false;
    }
    // Both counts of the request are signed bytes: a 128th pet or item type does not fit.
    const auto pets = std::count_if(m_selectList.begin(), m_selectList.end(), [](const auto& r) { return !r->m_isItem(); });
    // Units of one stone share a single entry in the request, so distinct item ids are counted,
    // not records: 200 picked units of the same stone are still one type.
    std::vector<uint32_t> types;
    for (const auto& picked : m_selectList)
        if (picked->m_isItem() && std::find(types.begin(), types.end(), picked->m_itemID) == types.end()) types.push_back(picked->m_itemID);
    const bool newType = record->m_isItem() && std::find(types.begin(), types.end(), record->m_itemID) == types.end();
    // This refusal gives no prompt, unlike the one for the cap. Another unit of a type already
    // picked passes even when the number of types is at its limit.
    if ((!record->m_isItem() && static_cast<size_t>(pets) >= kMaxPerRequest) || (newType && types.size() >= kMaxPerRequest))
        return false;
    m_selectList.push_back(record);
    m_selectExp += record->GetConverEXP();
    ResetEXPInfo();
    return true;
}

bool PetConverter::RemoveFromSelectList(const std::shared_ptr<PetConverterItemData>& record) {
    // Records are matched by pointer, not by item id, so unticking one unit of a stone leaves its
    // other units picked.
    auto it = std::find(m_selectList.begin(), m_selectList.end(), record);
    if (it == m_selectList.end()) return false;
    m_selectList.erase(it);
    // The worth is looked up again here and can differ from what was added, for instance when the
    // pet has changed. Taking off no more than the sum keeps the unsigned value from wrapping: 50
    // less a worth of 80 gives 0.
    m_selectExp -= std::min(m_selectExp, record->GetConverEXP());
    ResetEXPInfo();
    return true;
}

void PetConverter::OnClickConfirm() {
    if (m_selectList.empty()) {
        PetWindowTools::Prompt(kTextNothing);
        return;
    }
    std::vector<uint32_t> pets;
    std::vector<std::pair<uint32_t, uint32_t>> items;
    // Pets are sent by guid, stones as pairs of item id and count. Picks of pet 7, stone 501 twice
    // and stone 502 give the pets {7} and the items {(501, 2), (502, 1)}.
    for (const auto& record : m_selectList) {
        if (!record->m_isItem()) {
            if (record->m_petProp) pets.push_back(record->m_petProp->guid);
            continue;
        }
        auto it = std::find_if(items.begin(), items.end(), [&](const auto& entry) { return entry.first == record->m_itemID; });
        if (it == items.end()) items.emplace_back(record->m_itemID, 1);
        else ++it->second;
    }
    // This is worked out before sending, because the converter's experience and the selection may
    // both have changed by the time the answer arrives.
    const bool willBeFull = uint64_t{CurrentExp()} + m_selectExp >= m_maxExp;
    GameSession* session = GameSession::Instance();
    // Without a session or a converter item nothing is sent, and the picks stay as they are.
    if (!session || !m_curConverter) return;
    session->SendPetConvert(static_cast<int8_t>(m_curConverter->GetItemSlotType()), m_curConverter->GetItemSlot(), pets, items,
                            [ref = plaf::Ref<PetConverter>(this), willBeFull] {
                                // The window may have closed while the request was under way, so
                                // it is looked up through the Ref before use.
                                PetConverter* converter = ref.Get();
                                if (!converter) return;
                                // A full converter takes no more, so the window closes without
                                // asking for the pet list again.
                                if (willBeFull) {
                                    PetWindowTools::Prompt(kTextFull);
                                    converter->OnClickClose();
                                    return;
                                }
                                if (PetStorage* storage = PetStorage::OfHero())
                                    storage->SendGetAllPetsData([ref](NetBuffer& reply, int32_t err, bool) {
                                        // This second answer comes later still, so the window is
                                        // checked once more before its grid is rebuilt.
                                        if (!PetStorage::ReadListReply(reply, err)) return;
                                        if (PetConverter* again = ref.Get()) again->ResetPetGrid();
                                    });
                                // The picks are cleared without waiting for the new list, so the
                                // converted records cannot be confirmed a second time from the old
                                // selection.
                                converter->ResetSelectData();
                                PetWindowTools::Prompt(kTextSuccess);
                            });
}

void PetConverter::OnClickClose() { PetWindowTools::CloseSelf(*this); }

bool PetConverter::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickConfirm") OnClickConfirm();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}
