/*
 * Lists the items a quest's conditions ask for and hands over what the bag can give. OnReset
 * collects the conditions and fills the grid, and OnClickSubmit later walks the same conditions,
 * so questLog and objGuid have to be set by the opener. The grid is for display and tips only: the
 * numbers sent are worked out from the bag and the quest progress at the moment of the click.
 */
#include "features/quests/npc/SubmitItemForm.h"

#include <algorithm>
#include <limits>

#include "data/rows/ItemRows.h"
#include "data/rows/QuestRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/quests/QuestLog.h"
#include "features/quests/npc/NpcRequests.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {
constexpr uint32_t kEquipClass = 1, kWingClass = 7;
constexpr uint32_t kNoStop = 0xFFFFFFFFu;
constexpr uint32_t kNoBagIndex = std::numeric_limits<uint32_t>::max();
} // namespace

void SubmitItemForm::Awake() {
    Form::Awake();
    if (CodeShare::UIItemGrid* grid = itemGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnClickShowInfo(cell); };
}

void SubmitItemForm::OnReset() {
    Form::OnReset();
    if (!questLog) return;
    const QuestPrototype* proto = questLog->GetQuestProto();
    // The list holds pointers into the quest prototype, which must therefore outlive their use in
    // OnClickSubmit. Without a prototype it stays empty and the grid gets no records.
    questConditions.clear();
    if (proto)
        for (const QuestCondition& condition : proto->questConditions) questConditions.push_back(&condition);
    CodeShare::UIItemGrid* grid = itemGrid.Get();
    if (!grid) return;
    uIItemDatas = &grid->InitDataProvider();
    uIItemDatas->clear();
    if (const ItemStorage* storage = Hero::Instance().GetItemStorage())
        grid->AutoFillNullObj = static_cast<int>(storage->GetBagCapacity());
    for (const QuestCondition* condition : questConditions)
        for (uint32_t id : condition->conditionIds) {
            // Each item id gets its own record: a condition with two ids and a number of 5 yields
            // two records, both showing 5. An id without a record is left out of the grid, though
            // OnClickSubmit still goes through it.
            auto record = Item::CreateGameItemData(id, 0, true, true, kNoBagIndex);
            if (!record) continue;
            record->chequeValue = static_cast<uint32_t>(condition->conditionNum);
            uIItemDatas->push_back(record);
        }
    grid->DataProvider(uIItemDatas);
    grid->ResetScrollViewPosition();
}

void SubmitItemForm::OnClickShowInfo(CodeShare::UIItemSlot* cell) {
    auto record = cell ? std::dynamic_pointer_cast<CodeShare::UIGameItemData>(cell->nItemData) : nullptr;
    if (!record || !record->pItem) return;
    const ItemPrototype* proto = record->pItem->GetItemProto();
    const char* tips = "ItemTips";
    // Equipment and wings have their own tips windows; an item of another class, or one without a
    // prototype, uses ItemTips.
    if (proto && proto->itemClass == kEquipClass) tips = "EquipTips";
    else if (proto && proto->itemClass == kWingClass) tips = "WingTips";
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        main->PushForm(tips, std::make_shared<CodeShare::FormParamter>(record->pItem));
}

// With 5 asked and 2 done, a bag of 10 gives 3 and a bag of 1 gives 1. Testing done >= need first
// keeps the unsigned subtraction from wrapping round.
uint32_t SubmitItemForm::SubmitCount(uint32_t held, uint64_t asked, int64_t progress) {
    const auto need = static_cast<uint32_t>(asked);
    const auto done = static_cast<uint32_t>(progress);
    return done >= need ? 0 : std::min(held, need - done);
}

void SubmitItemForm::OnClickSubmit() {
    // The conditions, quest log and guid are still read after the close, so closing must not clear
    // them.
    SafeClose();
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    for (size_t i = 0; i < questConditions.size(); ++i) {
        const QuestCondition& condition = *questConditions[i];
        // The position in questConditions doubles as the progress index, so the list must keep the
        // prototype's order. Without a quest log the progress counts as 0.
        const int64_t progress = questLog ? questLog->ConditionProgress(static_cast<int>(i)) : 0;
        for (uint32_t id : condition.conditionIds) {
            const uint32_t held = storage ? storage->GetItemAmount(id, 0, kNoStop) : 0;
            NpcRequests::SendSubmitItem(id, SubmitCount(held, condition.conditionNum, progress), objGuid);
        }
    }
}

bool SubmitItemForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickSubmit") OnClickSubmit();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}
