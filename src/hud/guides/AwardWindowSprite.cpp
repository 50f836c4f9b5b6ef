/*
 * Turns the prize ids of argument 0 into staged entries, shows them in the grid and queues a
 * prompt for each. SetBubblingBox reads the entries that SetAwardGrid stages, so OnOpen has to
 * call them in this order.
 */
#include "hud/guides/AwardWindowSprite.h"

#include <any>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/rows/ItemSourceRows.h"
#include "hud/PromptBoxMgr.h"
#include "platform/HookSlot.h"
#include "ui/FormParamter.h"

void AwardWindowSprite::SetupArg(const CodeShare::FormParamterPtr& p) {
    Form::SetupArg(p);
    // Cleared before the null test, so an opening without arguments doesn't show the previous
    // prizes. An argument 0 of another type also leaves the list empty, because the pointer form
    // of any_cast gives null instead of throwing.
    RolAwardlist.clear();
    if (!p) return;
    if (const auto* ids = std::any_cast<std::vector<uint32_t>>(&p->mArg0)) RolAwardlist = *ids;
}

void AwardWindowSprite::OnOpen() {
    Form::OnOpen();
    SetAwardGrid();
    SetBubblingBox();
}

void AwardWindowSprite::SetAwardGrid() {
    CodeShare::UIItemGrid* grid = AwardGrid.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    for (uint32_t id : RolAwardlist) {
        const LotteryProps* row = DBMgr::Instance().tblLotteryProps->GetEntry(id);
        // An id without a table row is skipped, while an id that was won twice gets two entries.
        if (!row) continue;
        auto entry = std::make_shared<LotterySlotData>();
        entry->item = AskHook<std::shared_ptr<LookupItem>>(ItemPort::Get().FakeFromItemTypeID, nullptr, row->itemTypeID,
                                                           uint32_t{1}, uint32_t{0});
        entry->itemnum = row->itemNum;
        // Adds to whatever itemlist still holds; OnReset is what empties it.
        itemlist.push_back(entry);
    }
    for (const auto& entry : itemlist) list.push_back(entry);
    grid->DataProvider(&list);
}

void AwardWindowSprite::SetBubblingBox() {
    for (const auto& entry : itemlist) {
        // The item is null when the hook has no answer; the prompt then has an empty name but
        // still gives the count.
        const std::string name = entry->item ? DataManager::GetItemQualityStringColor(entry->item->ItemName(), entry->item->GetQuality()) : "";
        const std::string text =
            DataManager::GetText4UI(kPrizePromptTextId, {FormatArg(name), FormatArg(entry->itemnum)});
        PromptBoxMgr::PopPromtpBubblingBox(text, true);
    }
}

bool AwardWindowSprite::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}
