/*
 * Pairs two pieces of bag equipment and asks the server to synthesise them. Selecting a cell
 * stores currItem and goes through the tips, whose callback runs the pairing check, then refreshes
 * the costs and the rate text. The check fills item1 and item2, which the synthesis click later
 * sorts into a suit role and an excellent role. A reply clears both and lists the bag again. The
 * two markers, not the items themselves, decide whether the form counts as filled.
 */
#include "features/growth/gems/SyntheticFluorsparForm.h"

#include "app/MPEventManager.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemEnums.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/gems/GemBagList.h"
#include "features/growth/gems/GemPanels.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/cells/qir_ItemDataSlot.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameOpcode.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kNeedsExcellentText = 10475;  // the other item is a suit item only
constexpr uint32_t kNeedsSuitText = 10474;       // the other item is excellent (or both)
constexpr uint32_t kFluorsparMadeText = 10446;            // code 1
constexpr uint32_t kFluorsparFailedText = 10447;          // code 0

} // namespace

void SyntheticFluorsparForm::Awake() {
    TableForm::Awake();
    rate = DataManager::GetGlobalValueValue(global_value_Id::FluorsparRequiredequipLevel);
    needItemIdList = GemBagList::GlobalList(global_value_Id::FluorsparConsumeItem);
    needItemCountList = GemBagList::GlobalList(global_value_Id::FluorsparConsumeNum);
    CodeShare::UIItemGrid* grid = equipGrid.Get();
    // The rate and the cost lists are read before this test, so they are set even without a grid;
    // only the callbacks are skipped.
    if (!grid) return;
    grid->_OnSelectChange = [this](CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) { OnSelectItem(slot, unslot); };
    ItemPageGrid::OnDragFinished(grid, *this, [this] { onDragFinished(); });
}

void SyntheticFluorsparForm::OnReset() {
    TableForm::OnReset();
    plaf::SetActive(sfxGo, false);
    InitComponent();
    GetItemData();
    plaf::SetActive(ConsumeTemp, false);
    plaf::SetActive(ForgingRquLbl, true);
    // InitComponent leaves the markers alone, so a full reset has to clear them here; otherwise
    // IsFilled would still report a filled form with both items gone.
    Item_1Index = Item_2Index = -1;
}

void SyntheticFluorsparForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::OnItemHandler) GetNeedItemData();
    else if (args.Type == MPETypes::EXPAND_BAG_CLOSE) Dirty(false);
}

void SyntheticFluorsparForm::GetItemData() {
    itemList.clear();
    if (ItemStorage* storage = Hero::Instance().GetItemStorage()) {
        for (uint32_t slot = 0; slot < storage->GetBagWalkEnd(); ++slot) {
            std::shared_ptr<Item> item = storage->GetBagItem(slot);
            // The list takes the pointers the bag returns, not display copies, so CheckItemSlot
            // can recognise the same item by comparing pointers.
            if (item && item->IsItemClass(ItemClass::Equip) && (item->IsExcellent() || item->IsSuit())) itemList.push_back(item);
        }
    }
    GrowthFlow::ShowPages(equipGrid.Get(), itemList, maxPage);
}

// Drops the items before SetItemSlot so that both cells are drawn empty. That matters beyond the
// display, because CheckItemSlot reads the placed items back from the cells.
void SyntheticFluorsparForm::InitComponent() {
    suitItemSlot = exItemSlot = 0;
    item1.reset();
    item2.reset();
    currItem.reset();
    SetItemSlot();
    if (CodeShare::UIItemGrid* grid = equipGrid.Get()) grid->SelectIndex(-1);
    ResetCosts();
}

void SyntheticFluorsparForm::SetItemSlot() {
    GemPanels::ShowInSlot(itemSlot_1, item1);
    GemPanels::ShowInSlot(itemSlot_2, item2);
}

void SyntheticFluorsparForm::OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) {
    GemPanels::TurnModels(slot, unslot);
    if (!slot) return;
    currItem = slot->GetItemData<Item>();
    if (!currItem) return;
    // The handle is looked up when the callback runs, so a form that is gone by then is simply
    // skipped.
    GrowthFlow::PutInThroughTips(currItem, [ref = plaf::Ref<SyntheticFluorsparForm>(this)] {
        if (auto* form = ref.Get()) form->itemPut();
    });
}

void SyntheticFluorsparForm::itemPut() {
    // A refused pairing or two full slots does not end the put: the costs and the rate text are
    // still refreshed.
    CheckItemSlot();
    GetNeedItemData();
    plaf::SetText(successRateLbl, GrowthFlow::RateText(rate));
}

void SyntheticFluorsparForm::CheckItemSlot() {
    item1 = itemSlot_1 ? itemSlot_1->GetItemData<Item>() : nullptr;
    item2 = itemSlot_2 ? itemSlot_2->GetItemData<Item>() : nullptr;
    const std::shared_ptr<Item> c = currItem;
    // currItem is dropped once it is placed, so a second put without a new selection ends here. A
    // refused item stays in currItem.
    if (!c) return;
    if (!item1 && !item2) {
        item1 = c;
        ++Item_1Index;
    } else if (item1 && item2) {
        return;
    } else {
        // The item already placed, in whichever slot it sits. After slot one is cut, item2 can be
        // the only one, and the new item then goes into slot one.
        const std::shared_ptr<Item>& o = item1 ? item1 : item2;
        if (c == o) return;
        const bool suit = o->IsSuit(), excellent = o->IsExcellent();
        // A placed item that is suit only needs an excellent partner: suit with suit is refused
        // here, suit with excellent passes this test and the next.
        if (suit && !excellent && !c->IsExcellent()) {
            GrowthFlow::Prompt(kNeedsExcellentText);
            return;
        }
        // A placed item that is excellent only needs a suit partner. One that is both accepts
        // either kind: with an excellent-only partner the last bracket is false, so nothing is
        // refused.
        if (excellent && !c->IsSuit() && (!suit || !c->IsExcellent())) {
            GrowthFlow::Prompt(kNeedsSuitText);
            return;
        }
        if (item1) {
            item2 = c;
            ++Item_2Index;
        } else {
            item1 = c;
            ++Item_1Index;
        }
    }
    currItem.reset();
    if (Item_1Index != -1 || Item_2Index != -1) {
        plaf::SetActive(ConsumeTemp, true);
        plaf::SetActive(ForgingRquLbl, false);
    }
    SetItemSlot();
}

void SyntheticFluorsparForm::GetNeedItemData() {
    GemPanels::ReadFixedCosts(costs, needItemIdList, needItemCountList, "of the fluorspar synthesis", needMoenyIcon,
                              needMoneyLbl, needItemGrid);
}

void SyntheticFluorsparForm::GetItemSlotId() {
    // An item that is both takes whichever role the other cannot fill. If item1 is both and item2
    // is suit only, this is false, so item2 is sent as the suit and item1 as the excellent one. If
    // item2 is excellent only, it is true and item1 is the suit. Both items must be set.
    const bool firstIsSuit = item1->IsSuit() && (!item1->IsExcellent() || !item2->IsSuit());
    const Item& suit = firstIsSuit ? *item1 : *item2;
    const Item& other = firstIsSuit ? *item2 : *item1;
    suitItemSlot = suit.GetItemSlot();
    exItemSlot = other.GetItemSlot();
}

void SyntheticFluorsparForm::OnClickSynthetic() {
    if (!item1 || !item2) return;
    // The costs come from the last GetNeedItemData. Money is tested first, and a failure there
    // skips the item test.
    if (!costs.CheckNeedMoneyCount() || !costs.CheckNeedItemCount()) return;
    GetItemSlotId();
    GameSession* session = GameSession::Instance();
    if (!session) return;
    session->SendSyntheticFluorspar(suitItemSlot, exItemSlot,
                                    ReplyToForm(GAME_OPCODE::CMSG_SYNTHETIC_FLUORSPAR));
}

void SyntheticFluorsparForm::NetWorkResp(uint8_t code) {
    // Any other code shows no text, but the slots are still cleared and the bag is listed again.
    if (code == 1) GrowthFlow::Prompt(kFluorsparMadeText);
    else if (code == 0) GrowthFlow::Prompt(kFluorsparFailedText);
    // The slot markers stay: the cost panel keeps showing, with empty slots.
    InitComponent();
    GetItemData();
}

// Both parameters refer to the form's own fields, so SetItemSlot already draws the cut slot empty
// and the next put can fill it.
void SyntheticFluorsparForm::CutSlot(std::shared_ptr<Item>& item, int32_t& marker) {
    item.reset();
    SetItemSlot();
    GetItemData();
    if (Item_1Index == -1 && Item_2Index == -1) return;
    ShowConsume(false);
    marker = -1;
}

void SyntheticFluorsparForm::OnClickCutItemOne() { CutSlot(item1, Item_1Index); }

void SyntheticFluorsparForm::OnClickCutItemTwo() { CutSlot(item2, Item_2Index); }

void SyntheticFluorsparForm::OnClickTipsOne() { ShowTips(item1); }

void SyntheticFluorsparForm::OnClickTipsTwo() { ShowTips(item2); }

void SyntheticFluorsparForm::onDragFinished() {
    GrowthFlow::OnGridDragFinished(equipGrid.Get(), currentPageIndex, maxPage);
}

bool SyntheticFluorsparForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickSynthetic") OnClickSynthetic();
    else if (message == "OnClickCutItemOne") OnClickCutItemOne();
    else if (message == "OnClickCutItemTwo") OnClickCutItemTwo();
    else if (message == "OnClickTipsOne") OnClickTipsOne();
    else if (message == "OnClickTipsTwo") OnClickTipsTwo();
    else return GemFormBase::ReceiveUiMessage(message, sender);
    return true;
}
