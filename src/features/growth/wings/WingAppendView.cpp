/*
 * Runs the append tab from choosing a wing to showing the server's answer. A chosen cell reaches
 * OnSelectItem, which builds the preview record, fills both cells and reads the cost row that the
 * later checks depend on. The append button runs those checks and sends just the wing's slot type
 * and slot. The answer ends in NetWorkResp, which rebuilds the list and clicks the remembered cell
 * again, so the panel is refilled from new records. currItem ties the steps together: without it
 * no request goes out.
 */
#include "features/growth/wings/WingAppendView.h"

#include <cmath>

#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/WingRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "net/GameOpcode.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIGameItemData.h"
#include "world/Hero.h"

namespace {

// Client texts of the view.
constexpr uint32_t kAppendHintText = 13742;  // what the view does
// Shown when appendLv has reached maxLv.
constexpr uint32_t kAppendAtTop = 6301;
constexpr uint32_t kAppendShortItems = 6303;
constexpr uint32_t kAppendShortMoney = 8032;
// Reply code 0 gives the first text, any other code the second.
constexpr uint32_t kAppendSucceeded = 6299, kAppendFailed = 6304;

// A wing without a property record counts as append level 0.
uint32_t AppendLevelOf(const Item& wing) { return wing.GetItemProp() ? wing.GetItemProp()->itemWingAdditionLevel : 0; }

} // namespace

// Leaves the hint as the one visible part: the cost block and the rule text are both hidden, and
// isShowRule is set to match, because OnClickShowRule toggles from that flag.
void WingAppendView::OnReset() {
    WingViewBase::OnReset();
    ShowObject(sfxGo.Get(), false);
    InitComponent();
    GetEquipItemData();
    ShowObject(consumeTemp.Get(), false);
    ShowHint(kAppendHintText);
    if (plaf::Label* rule = ruleDes.Get()) rule->GetGameObject()->SetActive(false);
    isShowRule = false;
    slotT = {};
}

void WingAppendView::InitComponent() {
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get()) grid->SelectItem(nullptr);
    ClearCellsAndCosts();
    needItemList.clear();
    // The grid is handed the emptied list, so materials of the previous wing do not stay on
    // screen.
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get()) grid->DataProvider(&needItemList);
}

void WingAppendView::GetEquipItemData() {
    // Accepts wings of every append level; one at the top is refused later, in OnClickAppend.
    ListWings([](const Item&) { return true; },
              [](const std::shared_ptr<Item>& wing) -> CodeShare::UIItemDataPtr {
                  return std::make_shared<EquipAppendData>(wing, AppendLevelOf(*wing));
              });
    CodeShare::UIItemGrid* grid = equipItemGrid.Get();
    if (!grid) return;
    const int32_t pageSize = grid->SinglePageCount();
    if (pageSize > 0) {
        // The division is done in floats so that a partly filled page counts as a page. With 45
        // entries and 20 cells per page, 2.25 rounds up to 3 pages and the padding target becomes
        // 60. The entries include the empty ones ListWings adds up to the bag capacity.
        maxPage = static_cast<int32_t>(std::ceil(static_cast<float>(itemList.size()) / static_cast<float>(pageSize)));
        grid->AutoFillNullObj = pageSize * maxPage;
    } else {
        // A grid without cells per page shows everything on one page, without padding.
        maxPage = 1;
        grid->AutoFillNullObj = 0;
    }
    grid->DataProvider(&itemList);
}

void WingAppendView::OnSelectItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    // Compared before currItem is replaced below; afterwards the two would always match and each
    // choice would open the tips.
    if (currItem && slot->nItemData == currItem) OnClickOpenTips();
    slotT = plaf::Ref<CodeShare::UIItemSlot>(slot);
    currItem = slot->GetItemData<EquipAppendData>();
    // An empty cell carries no record. The choice is dropped here, before the cells and costs are
    // touched.
    if (!currItem || !currItem->item) {
        currItem = nullptr;
        return;
    }
    // Set only for a cell that holds a wing, since NetWorkResp clicks this one again after a
    // reply.
    currSlot = plaf::Ref<CodeShare::UIItemSlot>(slot);
    isShowRule = false;
    SetConsumeTempState(true);
    SetItemSlot();
    // Must follow the currItem assignment, as the cost row is found through the chosen wing's
    // prototype.
    GetNeedItemData();
    ShowHint(false);
}

void WingAppendView::SetItemSlot() {
    if (!currItem) return;
    nextItem = CloneEquipAppendData(*currItem);
    ShowCells(currItem, nextItem);
}

// Builds the preview without touching the real wing. The level is raised on a copy of the property
// record and read back from it, so level 3 gives a preview at 4. If the wing has no property
// record the change never runs, and raised keeps its starting value of appendLv + 1 with a null
// item.
std::shared_ptr<EquipAppendData> WingAppendView::CloneEquipAppendData(const EquipAppendData& data) {
    if (!data.item) return std::make_shared<EquipAppendData>(nullptr, data.appendLv + 1);
    uint32_t raised = data.appendLv + 1;
    std::shared_ptr<Item> shown = ChangedWingCopy(*data.item, [&raised](inst_item_prop& copy) {
        raised = ++copy.itemWingAdditionLevel;
    });
    return std::make_shared<EquipAppendData>(shown, raised);
}

void WingAppendView::GetNeedItemData() {
    needItemList.clear();
    const ItemWingPrototype* proto = currItem && currItem->item ? currItem->item->GetWingPrototype() : nullptr;
    const WingAddition* row = proto ? DBMgr::Instance().tblWingAddition->GetEntry(proto->itemTypeID) : nullptr;
    if (!row) return;
    // The row holds a fraction: 0.25 is passed on as 25.
    plaf::SetText(successRateLbl, GrowthFlow::RateText(row->probability * 100.0f));
    maxLv = row->maxLevel;
    // The required amount travels as the stack size of a display item, which CheckNeedItemCount
    // reads back with GetOverlap.
    if (auto material = Item::CreateGameItemData(row->itemId, row->itemNum, false, true, 0xFFFFFFFFu))
        needItemList.push_back(material);
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get()) grid->DataProvider(&needItemList);
    GetNeedMoneyData(*row);
}

void WingAppendView::GetNeedMoneyData(const WingAddition& row) {
    needMoneyType = row.MoneyType;
    needMoneyCount = row.Money;
    plaf::SetText(needMoneyLbl, std::to_string(row.Money));
}

// Compares the stack size of each listed material with what the hero owns. Records that are not
// items are skipped, an empty list passes, and without a storage the owned amount is taken as 0.
bool WingAppendView::CheckNeedItemCount() const {
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    for (const CodeShare::UIItemDataPtr& record : needItemList) {
        const auto* material = dynamic_cast<const CodeShare::UIGameItemData*>(record.get());
        const auto* shown = material ? dynamic_cast<const Item*>(material->pItem.get()) : nullptr;
        if (!shown) continue;
        const uint32_t owned = storage ? storage->GetItemAmount(shown->GetItemTypeID(), 0, 0xFFFFFFFFu) : 0;
        if (owned < shown->GetOverlap()) return false;
    }
    return true;
}

bool WingAppendView::CheckNeedMoneyCount() const {
    return Hero::Instance().GetCheque(needMoneyType) >= static_cast<int64_t>(needMoneyCount);
}

void WingAppendView::OnClickAppend() {
    if (!currItem || !currItem->item) return;
    // Each condition is paired with the text for its failure. With maxLv 5, a wing at level 4
    // passes the first one and a wing at 5 does not.
    const GrowthFlow::CostCheck checks[] = {
        {[this] { return currItem->appendLv < maxLv; }, kAppendAtTop},
        {[this] { return CheckNeedItemCount(); }, kAppendShortItems},
        {[this] { return CheckNeedMoneyCount(); }, kAppendShortMoney},
    };
    if (!GrowthFlow::RunChecks(checks)) return;
    GameSession* session = GameSession::Instance();
    if (!session) return;
    const std::shared_ptr<Item>& wing = currItem->item;
    // The reply arrives later, when the view may be gone, so the callback holds a Ref and looks
    // the view up again instead of keeping this.
    plaf::Ref<WingAppendView> self(this);
    session->SendWingAppend(wing->GetItemSlotType(), wing->GetItemSlot(), [self](NetBuffer& reply, int32_t err, bool) {
        if (err != 0) return;
        const auto read = GrowthFlow::ReadReply(reply, static_cast<uint32_t>(GAME_OPCODE::CMSG_WING_ADD), false);
        if (!read || read->result != 0) return;
        // Sent before the view is looked up, so listeners get it even if the view has closed, and
        // for a failed append as well as a successful one.
        if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::IntensifyFlicker);
        if (WingAppendView* view = self.Get()) view->NetWorkResp(*read->code);
    });
}

void WingAppendView::NetWorkResp(uint8_t errCode) {
    GrowthFlow::Prompt(errCode == 0 ? kAppendSucceeded : kAppendFailed);
    // The rebuild comes before the click, so that selecting the cell works on the wing's new level
    // and not on the old record.
    GetEquipItemData();
    if (CodeShare::UIItemSlot* cell = currSlot.Get()) cell->OnClickItem();
}

void WingAppendView::OnClickChance() {
    currItem = nullptr;
    InitComponent();
    SetConsumeTempState(false);
    // The bool overload shows the label again with the text OnReset gave it.
    ShowHint(true);
}

std::shared_ptr<Item> WingAppendView::CurrentWing() const { return currItem ? currItem->item : nullptr; }
std::shared_ptr<Item> WingAppendView::PreviewWing() const { return nextItem ? nextItem->item : nullptr; }

// Gets just the messages that WingViewBase did not handle itself.
bool WingAppendView::ReceiveViewMessage(std::string_view message) {
    if (message != "OnClickAppend") return false;
    OnClickAppend();
    return true;
}
