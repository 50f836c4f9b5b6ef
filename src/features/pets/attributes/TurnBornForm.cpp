/*
 * Runs the rebirth dialog: it shows the present count and points, what the next rebirth gives and
 * demands, and lets the player choose optional items before the request is sent. A reset clears
 * the choices and redraws both halves, and the diamond toggle redraws the next half with other
 * costs. A choice goes from a picker cell to the count panel, and confirming it updates the chosen
 * list, the item grid and the picker. The chosen list, the running amount m_itemAgoNum and the
 * diamond flag are shared by these steps, and the list and flag go into the request.
 */
#include "features/pets/attributes/TurnBornForm.h"

#include <limits>
#include <span>
#include <string>

#include "app/PlafHelper.h"
#include "app/TextHooks.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/LevelRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/pets/attributes/AttributeRequests.h"
#include "features/pets/attributes/AttributeTexts.h"
#include "buffer/NetBuffer.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/text/ColorTools.h"
#include "ui/widgets/UIItemCountInput.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kDiamondText = 18216;  // REBIRTH_DIAMOND
constexpr uint32_t kRebornDone = 9116;    // ZhuanShengChengGong
// The hero attribute whose change marks the form for a redraw.
constexpr uint32_t kRebornCountProperty = 36;
constexpr uint32_t kNoBagIndex = std::numeric_limits<uint32_t>::max();

uint32_t BagCount(uint32_t itemTypeID) {
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    return storage ? storage->GetItemAmount(itemTypeID, 0, std::numeric_limits<uint32_t>::max()) : 0;
}

// The grid gets the list's address, so callers pass members of the form and not locals.
void Bind(const plaf::Ref<CodeShare::UIItemGrid>& grid, CodeShare::UIItemDataList& list) {
    if (CodeShare::UIItemGrid* g = grid.Get()) {
        g->DataProvider(&list);
        g->ResetScrollViewPosition();
    }
}

// The fixed entries of parallel id and count lists (a currency type shows as its item).
void AppendFixed(CodeShare::UIItemDataList& list, std::span<const uint32_t> ids, std::span<const uint32_t> counts) {
    // Ids and counts are paired by position up to the shorter list: three ids with two counts give
    // two entries. An id that yields no record is left out.
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i)
        if (auto record = Item::CreateGameItemData(ids[i], counts[i], false, true, kNoBagIndex)) list.push_back(record);
}

std::shared_ptr<CodeShare::UIGameItemData> Optional(uint32_t type, uint32_t demanded, uint32_t owned) {
    return Item::CreateGameItemDatapProp(type, demanded, owned, false, true, kNoBagIndex);
}

plaf::GameObject* ObjectOf(const plaf::Ref<plaf::GameObject>& ref) { return ref.Get(); }

} // namespace

// FindChildren has to run before the label and the grid handler are set, since both go through
// references it fills.
void TurnBornForm::Awake() {
    TableForm::Awake();
    FindChildren();
    plaf::SetText(m_diamondTextLab, TextHooks::ClientText(kDiamondText));
    if (CodeShare::UIItemGrid* grid = m_addpropGird.Get())
        grid->_OnSelect = [ref = plaf::Ref<TurnBornForm>(this)](CodeShare::UIItemSlot* cell) {
            if (TurnBornForm* self = ref.Get()) self->OnSelectItem(cell);
        };
}

// Looks the controls up by name under the form's object. A name that is not found leaves its
// reference unchanged, and later uses test for that.
void TurnBornForm::FindChildren() {
    plaf::GameObject* root = GetGameObject();
    auto find = [root](std::string_view name) { return PlafHelper::Find(root, name, true); };
    if (plaf::GameObject* panel = find("SelectItemCountPanel")) {
        m_countInputPanel = plaf::Ref<plaf::GameObject>(panel);
        m_countInput = plaf::Ref<CodeShare::UIItemCountInput>(panel->GetComponentInChildren<CodeShare::UIItemCountInput>(true));
    }
    if (plaf::GameObject* o = find("SelectItemName")) m_inputItemName = plaf::Ref<plaf::Label>(o->GetComponent<plaf::Label>());
    if (plaf::GameObject* o = find("addpropView")) m_addpropView = plaf::Ref<plaf::GameObject>(o);
    if (plaf::GameObject* o = find("addpropUIItemGrid")) m_addpropGird = plaf::Ref<CodeShare::UIItemGrid>(o->GetComponent<CodeShare::UIItemGrid>());
    if (plaf::GameObject* o = find("diamondItemPropLab")) m_diamondItemPropLab = plaf::Ref<plaf::Label>(o->GetComponent<plaf::Label>());
    if (plaf::GameObject* o = find("diamondTextLab")) m_diamondTextLab = plaf::Ref<plaf::Label>(o->GetComponent<plaf::Label>());
    const std::pair<const char*, plaf::Ref<plaf::GameObject>*> buttons[] = {
        {"AddPro1", &m_addpropBtn}, {"closeAddpropBtn", &m_closeAddpropBtn}, {"SelectConfirmBtn", &m_selectConfirmBtn},
        {"SelectCancelBtn", &m_selectCancelBtn}};
    for (const auto& [name, ref] : buttons)
        if (plaf::GameObject* o = find(name)) *ref = plaf::Ref<plaf::GameObject>(o);
    plaf::GameObject* diamond = find("diamondRebirthToggle");
    if (diamond) m_diamondRebirthToggle = plaf::Ref<plaf::Toggle>(diamond->GetComponent<plaf::Toggle>());

    const std::pair<plaf::GameObject*, void (TurnBornForm::*)()> clicks[] = {
        {ObjectOf(m_addpropBtn), &TurnBornForm::OnClickOpenAddProp},
        {ObjectOf(m_closeAddpropBtn), &TurnBornForm::OnClickCloseAddProp},
        {ObjectOf(m_selectConfirmBtn), &TurnBornForm::OnClickSubmit},
        {ObjectOf(m_selectCancelBtn), &TurnBornForm::OnClickClosetInputPanel},
        {diamond, nullptr}};
    for (const auto& [object, handler] : clicks) {
        plaf::Button* button = object ? object->GetComponent<plaf::Button>() : nullptr;
        if (!button) continue;
        // Clearing first keeps handlers already in the list from running beside the new one. The
        // diamond entry has a null handler, so its click list is just emptied and the toggle's
        // change handler below does the work.
        button->onClick.clear();
        if (handler) button->onClick.push_back([ref = plaf::Ref<TurnBornForm>(this), handler]() {
            if (TurnBornForm* self = ref.Get()) (self->*handler)();
        });
    }
    // The diamond mode follows the toggle's value, which a click changes after the buttons' lists.
    if (plaf::Toggle* toggle = m_diamondRebirthToggle.Get())
        toggle->onChange.push_back([ref = plaf::Ref<TurnBornForm>(this)](bool) {
            TurnBornForm* self = ref.Get();
            if (self && !self->mResetting) self->OnClickDiamondRebirth();
        });
}

// The subscription lasts from open to close. OnClose removes it by the same object, so reopening
// does not stack a second handler.
void TurnBornForm::OnOpen() {
    TableForm::OnOpen();
    Hero::Instance().AddAttrEventHandlerOfObj(this, [ref = plaf::Ref<TurnBornForm>(this)](uint32_t type) {
        if (TurnBornForm* self = ref.Get()) self->OnAttrDataChanged(type);
    });
}

void TurnBornForm::OnClose() {
    TableForm::OnClose();
    Hero::Instance().RemoveAllAttrEventHandlerOfObj(this);
}

void TurnBornForm::OnAttrDataChanged(uint32_t type) {
    if (type == kRebornCountProperty) Dirty(false);
}

// InitComponent must come first, because GetNextTurnBornData reads the diamond flag to choose the
// cost. A reset therefore returns to the ordinary mode with nothing chosen.
void TurnBornForm::OnReset() {
    TableForm::OnReset();
    InitComponent();
    GetCurTurnBornData();
    GetNextTurnBornData();
}

const PlayerReborn* TurnBornForm::GetRebornData(uint32_t count) {
    return DBMgr::Instance().tblPlayerReborn->GetReverseLowerBoundEntry(count);
}

// The table need not hold a row for each count; points beyond the found row grow by a fixed step.
// A row for 10 rebirths with a total of 500 and a step of 20 gives 500 + 20 * 3 = 560 at 13. The
// subtraction is unsigned, so it relies on the row not lying above the count. No row gives 0.
uint32_t TurnBornForm::GetReBornPoint(uint32_t count) {
    const PlayerReborn* row = GetRebornData(count);
    return row ? row->potentialTotal + row->potentialDelta * (count - row->rebornNum) : 0;
}

uint32_t TurnBornForm::Count() const { return static_cast<uint32_t>(Hero::Instance().RebornNum()); }

void TurnBornForm::InitComponent() {
    m_itemAgoNum = 0;
    m_diamondRebirthState = false;
    // Setting the toggle can fire its change handler, which would redraw the next rebirth in the
    // middle of the reset. The flag makes the handler skip that call and must be lowered again for
    // real clicks.
    mResetting = true;
    if (plaf::Toggle* toggle = m_diamondRebirthToggle.Get()) toggle->SetValue(false);
    mResetting = false;
    m_addpropList.clear();
}

void TurnBornForm::GetCurTurnBornData() {
    const uint32_t count = Count();
    plaf::SetText(m_CurTurnBornCount, std::to_string(count));
    plaf::SetText(m_TurnBornCount, std::to_string(count));
    plaf::SetText(m_CurLevel, std::to_string(Hero::Instance().GetLevel()));
    // Before the first rebirth the points are 0 whatever the table holds.
    plaf::SetText(m_CurTurnBornPoint, count == 0 ? "0" : std::to_string(GetReBornPoint(count)));
}

// Shows the result and demands of one more rebirth than the hero has. In diamond mode the required
// level falls by the row's reduction: 400 with a reduction of 30 becomes 370. Without a row the
// required level is 0.
void TurnBornForm::GetNextTurnBornData() {
    const uint32_t next = Count() + 1;
    plaf::SetText(m_NextTurnBornCount, std::to_string(next));
    plaf::SetText(m_NextTurnBornPoint, std::to_string(GetReBornPoint(next)));
    plaf::SetText(m_NextTurnBornDownLevel, std::to_string(GetReBornDownLevel()));
    const PlayerReborn* row = GetRebornData(next);
    uint32_t required = row ? row->level : 0;
    if (m_diamondRebirthState) {
        GetDiamondCost();
        // The reduction stops at level 0.
        if (row) required = required > row->reduceLevel ? required - row->reduceLevel : 0;
    } else {
        GetCost();
    }
    plaf::SetText(m_CurTurnBornLevel, std::to_string(required));
    // The comparison is made in signed 64 bits, so the unsigned requirement does not turn the
    // level into an unsigned value.
    ColorTools::SetLabelColorWhiteOrRed(m_CurLevel.Get(), Hero::Instance().GetLevel() >= static_cast<int64_t>(required));
}

// The list is moved into a member before binding, because the grid is given its address and the
// caller's list ends with the call.
void TurnBornForm::BindPicker(CodeShare::UIItemDataList list) {
    mPickerList = std::move(list);
    Bind(m_addpropGird, mPickerList);
}

// Starts from an empty list each time, so SetItemSlot can append the chosen items afterwards
// without doubling earlier ones.
void TurnBornForm::FixedItems(const PlayerReborn& row) {
    m_ItemDataList.clear();
    if (m_diamondRebirthState) AppendFixed(m_ItemDataList, row.gemItemId, row.gemItemNum);
    else AppendFixed(m_ItemDataList, row.itemId, row.itemNum);
}

// Rebuilds the picker, the item grid and the cost grid for the next rebirth, dropping earlier
// choices. The running amount is not touched here; InitComponent and OnClickDiamondRebirth set it
// to 0. Without a row it stops after clearing the choices.
void TurnBornForm::BuildCost(bool diamond) {
    m_addpropList.clear();
    const PlayerReborn* row = GetRebornData(Count() + 1);
    if (!row) return;
    CodeShare::UIItemDataList picker;
    for (uint32_t type : row->chooseItemID)
        if (auto record = Optional(type, row->chooseItemNum, BagCount(type))) picker.push_back(record);
    // Read before the list is moved away, since its content cannot be relied on afterwards.
    const bool hasPicker = !picker.empty();
    BindPicker(std::move(picker));
    plaf::SetActive(m_addpropBtn, hasPicker);
    plaf::SetText(m_diamondItemPropLab, std::to_string(row->chooseItemNum));
    FixedItems(*row);
    Bind(m_ItemGird, m_ItemDataList);
    m_CoseDataList.clear();
    // The diamond charge is added on top of the money cost and stands ahead of it in the grid.
    if (diamond) AppendFixed(m_CoseDataList, row->gemType, row->gemNum);
    AppendFixed(m_CoseDataList, row->moneyType, row->moneyNum);
    Bind(m_CostGird, m_CoseDataList);
}

void TurnBornForm::OnClickOpenAddProp() {
    plaf::SetActive(m_addpropView, true);
    plaf::SetActive(m_closeAddpropBtn, true);
}

void TurnBornForm::OnClickCloseAddProp() {
    plaf::SetActive(m_addpropView, false);
    plaf::SetActive(m_closeAddpropBtn, false);
}

void TurnBornForm::OnSelectItem(CodeShare::UIItemSlot* cell) {
    auto record = cell ? cell->GetItemData<CodeShare::UIGameItemData>() : nullptr;
    if (record) OpenCountInputPanel(record);
}

// Prepares the count panel for the clicked item. The demand is shared by the optional types
// together, as the picker records are made with the same chooseItemNum: a demand of 5 can be met
// by 2 of one type and 3 of another.
void TurnBornForm::OpenCountInputPanel(const std::shared_ptr<CodeShare::UIGameItemData>& record) {
    if (record->itemDemand == m_itemAgoNum) m_itemAgoNum = 0;
    m_itemMaxNum = record->itemDemand;
    m_needAddItem = record;
    plaf::SetText(m_inputItemName, DataManager::GetItemName(record->itemTypeID));
    if (CodeShare::UIItemCountInput* input = m_countInput.Get()) {
        input->minValue(1);
        // With a demand of 5 and 2 already chosen the maximum is 3. The test before the unsigned
        // subtraction keeps it from wrapping.
        input->maxValue(m_itemMaxNum > m_itemAgoNum ? m_itemMaxNum - m_itemAgoNum : 0);
        input->SetValue(1);
    }
    plaf::SetActive(m_countInputPanel, true);
}

// Forgetting the pending item makes a further SetItemSlot return without effect until another cell
// is picked.
void TurnBornForm::CloseCountInputPanel() {
    m_needAddItem.reset();
    plaf::SetActive(m_countInputPanel, false);
}

void TurnBornForm::OnClickClosetInputPanel() { CloseCountInputPanel(); }

// The order matters: SetItemSlot needs the pending item, which CloseCountInputPanel clears, and
// RestAddprop subtracts the choices that SetItemSlot has just stored.
void TurnBornForm::OnClickSubmit() {
    SetItemSlot();
    RestAddprop();
    CloseCountInputPanel();
    OnClickCloseAddProp();
}

// Adds the entered count to the choices, keeping one entry per item type. If 2 of a type are
// chosen and 1 more is confirmed, the old entry is removed and one with 3 goes to the end of the
// list. A missing count input counts as 0.
void TurnBornForm::SetItemSlot() {
    const PlayerReborn* row = GetRebornData(Count() + 1);
    if (!row || !m_needAddItem) return;
    const CodeShare::UIItemCountInput* input = m_countInput.Get();
    const auto c = static_cast<uint32_t>(input ? input->CurValue() : 0);
    const uint32_t type = m_needAddItem->itemTypeID;
    uint32_t count = c;
    for (auto it = m_addpropList.begin(); it != m_addpropList.end(); ++it)
        if (*it && (*it)->itemTypeID == type) {
            const uint32_t sum = (*it)->itemDemand + c;
            count = sum == 0 ? c : sum;
            // Erasing invalidates the iterator, so the loop must end right here; one match is
            // enough because a type has a single entry.
            m_addpropList.erase(it);
            break;
        }
    m_itemAgoNum += c;
    if (auto chosen = Optional(type, count, 0)) {
        chosen->bShowDemandCount = true;
        m_addpropList.push_back(chosen);
    }
    // The grid's list is rebuilt from the fixed items, followed by the choices.
    FixedItems(*row);
    for (const auto& chosen : m_addpropList) m_ItemDataList.push_back(chosen);
    Bind(m_ItemGird, m_ItemDataList);
    // Shows what is still to be chosen: 5 demanded and 2 chosen leave 3. The subtraction is
    // unsigned and relies on the count input's maximum. Once the demand is met, the add button is
    // hidden.
    plaf::SetText(m_diamondItemPropLab, std::to_string(m_itemMaxNum - m_itemAgoNum));
    plaf::SetActive(m_addpropBtn, m_itemAgoNum < m_itemMaxNum);
}

// Redraws the picker with the amounts still available, starting from the bag's count each time so
// that repeated calls do not subtract twice. With 7 in the bag and 3 chosen it shows 4.
void TurnBornForm::RestAddprop() {
    const PlayerReborn* row = GetRebornData(Count() + 1);
    if (!row) return;
    CodeShare::UIItemDataList picker;
    for (uint32_t type : row->chooseItemID) {
        // Signed and 64-bit, so the subtraction below can pass under 0 without wrapping.
        int64_t owned = BagCount(type);
        for (const auto& chosen : m_addpropList)
            if (chosen && chosen->itemTypeID == type) owned -= chosen->itemDemand;
        // More chosen than the bag holds shows 0.
        if (auto record = Optional(type, row->chooseItemNum, owned > 0 ? static_cast<uint32_t>(owned) : 0)) picker.push_back(record);
    }
    BindPicker(std::move(picker));
}

// The mode is read from the toggle, not flipped, so it cannot drift from what is displayed; a
// missing toggle means the ordinary mode. The running amount restarts because the two modes do not
// share choices.
void TurnBornForm::OnClickDiamondRebirth() {
    m_itemAgoNum = 0;
    const plaf::Toggle* toggle = m_diamondRebirthToggle.Get();
    m_diamondRebirthState = toggle && toggle->Value();
    GetNextTurnBornData();
}

// The reply handler captures nothing from the form, so it can run after the form has closed. It
// does not redraw either: the new count arrives as an attribute change, which OnAttrDataChanged
// picks up.
void TurnBornForm::OnClickTurnBorn() {
    AttributeRequests::SendReBorn(m_diamondRebirthState, m_addpropList, [](NetBuffer& reply, int32_t err, bool) {
        if (err != 0) return;
        try {
            // The reply carries a result of its own besides err, and the success text needs both
            // to be 0. A reply that cannot be read throws; the catch logs it and keeps the
            // exception inside the handler.
            if (reply.Read<int32_t>() == 0) AttributeTexts::Prompt(kRebornDone);
        } catch (const std::exception& e) {
            plaf::Log::Error(std::string("rebirth reply: ") + e.what());
        }
    });
}

// Just the rebirth and close buttons arrive by name; the controls bound in FindChildren call their
// methods directly.
bool TurnBornForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickTurnBorn") OnClickTurnBorn();
    else if (message == "OnClickClose") CodeShare::Form::SafeClose(GetFormType(), true, false);
    else return false;
    return true;
}
