/*
 * Shows one item in a cell together with a list of its sources. SetupArg copies the source row and
 * the item id out of the opening argument, and OnOpen builds the cell and the list from them, so
 * the argument has to be set up first.
 */
#include "features/items/windows/ItemSourceForm.h"

#include <memory>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "features/items/Item.h"
#include "features/items/cells/qir_GameItemSlot.h"
#include "features/items/windows/JumpSourceItemData.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"

namespace {
constexpr uint32_t kNoBagIndex = 0xFFFFFFFF;
}

void ItemSourceForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    jumpsourceData.reset();
    itemID = 0;
    if (!p) return;
    // The row may come as a pointer or as a value. Both are copied, so the form does not depend on
    // the argument's lifetime; a null pointer leaves the row unset.
    if (const jumpsource* const* row = CodeShare::ArgAs<const jumpsource*>(p->mArg0); row && *row) jumpsourceData = **row;
    else if (const jumpsource* value = CodeShare::ArgAs<jumpsource>(p->mArg0)) jumpsourceData = *value;
    if (const uint32_t* id = CodeShare::ArgAs<uint32_t>(p->mArg1)) itemID = *id;
}

void ItemSourceForm::OnOpen() {
    TableForm::OnOpen();
    GetItemData();
    GetSourceData();
}

void ItemSourceForm::GetItemData() {
    const std::shared_ptr<CodeShare::UIGameItemData> record = Item::CreateGameItemData(itemID, 1, true, true, kNoBagIndex);
    qir_GameItemSlot* cell = itemSlot.Get();
    if (!record || !cell) return;
    // An opening without a record left the cell hidden in its first frame, and this window is
    // pooled.
    cell->ShowAsLoneCell();
    cell->SetItem(record);
}

void ItemSourceForm::GetSourceData() {
    // The list is rebound even without sources, so a pooled window shows none of the last item's.
    itemList.clear();
    if (jumpsourceData) {
        const auto& rows = DBMgr::Instance().tblJumpSourceItem;
        // Ids without a table row are skipped, and the others keep the order of the source row.
        for (uint32_t id : jumpsourceData->sourceitem)
            if (const JumpSourceItem* row = rows->GetEntry(id)) itemList.push_back(std::make_shared<JumpSourceItemData>(*row));
    }
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->DataProvider(&itemList);
}

void ItemSourceForm::OnClickClose() { SafeClose(); }

bool ItemSourceForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}
