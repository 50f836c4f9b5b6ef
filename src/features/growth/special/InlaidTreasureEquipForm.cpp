/*
 * Lists the equipment that meets its treasure row, shows what upgrading the chosen piece costs and
 * sends the upgrade. Opening the form clears the choice and fills the list. A selection sets
 * currItem and currSlot and goes through the tips to itemPut, which reads the costs that the
 * upgrade click checks later. A successful reply replays the effect, handles the code and clicks
 * the remembered cell again.
 */
#include "features/growth/special/InlaidTreasureEquipForm.h"

#include <array>
#include <cmath>
#include <string>

#include "app/StringBuilderManager.h"
#include "app/TextHooks.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/GemRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/cells/qir_ItemDataSlot.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/windows/ItemPageGrid.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kMoneyShort = 10449;   // "{0}: not enough money"
constexpr uint32_t kItemsShort = 10448;   // "{0}: not enough items"
constexpr uint32_t kOperationName = 10457;
constexpr uint32_t kChanged = 10465;      // code 1
constexpr uint32_t kUpgraded = 10464;     // code 0
// Cost ids up to this are currency types, above it item types.
constexpr uint32_t kLastCurrency = 22;

// Puts the operation's name into the {0} of the shortfall text, so both shortfalls share one form
// of message.
void PromptShort(uint32_t text) {
    PromptBoxMgr::PopPromtpBubblingBox(StringBuilderManager::FormatArgsOrKeep(TextHooks::ClientText(text),
                                                                              {FormatArg(TextHooks::ClientText(kOperationName))},
                                                                              "treasure shortfall text"),
                                       true);
}

} // namespace

void InlaidTreasureEquipForm::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = itemGrid.Get())
        grid->_OnSelect = [ref = plaf::Ref<InlaidTreasureEquipForm>(this)](CodeShare::UIItemSlot* slot) {
            if (InlaidTreasureEquipForm* w = ref.Get()) w->OnSelectItem(slot);
        };
    ItemPageGrid::OnDragFinished(itemGrid.Get(), *this, [this] { onDragFinished(); });
}

void InlaidTreasureEquipForm::OnOpen() {
    TableForm::OnOpen();
    // Clears the old choice first, so the new list starts with no cell selected and no costs
    // shown.
    InitComponent();
    GetItemData();
}

void InlaidTreasureEquipForm::OnReset() {
    TableForm::OnReset();
    // The cost panel and the hint exclude each other, and currItem decides which one shows. The
    // list is not rebuilt here.
    plaf::SetActive(ConsumeTemp, currItem != nullptr);
    plaf::SetActive(forgingEquLbl, currItem == nullptr);
    plaf::SetActive(ruleDes, false);
}

bool InlaidTreasureEquipForm::IsInlaidTreasureEquip(const Item& item) {
    const InlaidTreasureEquip* row = DBMgr::Instance().tblInlaidTreasureEquip->GetEntry(item.GetItemTypeID());
    const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
    // Equipment without a row or without properties is never eligible. With a row asking for level
    // 10 and 3 gems, level 10 with 3 gems passes and level 12 with 2 gems does not.
    if (!row || !prop || prop->itemEquipForgeLevel < row->strengtheningLevel) return false;
    // A missing gem list counts as 0 gems, which still satisfies a row that asks for none.
    const size_t gems = prop->itemEquipInlayGems ? prop->itemEquipInlayGems->size() : 0;
    return gems >= row->mosaicHoleLocation;
}

void InlaidTreasureEquipForm::InitComponent() {
    currItem = nullptr;
    SetItemSlot();
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->SelectItemSlot(-1);
    plaf::SetText(needMoneyLbl, "0");
    plaf::SetText(successRateLbl, GrowthFlow::RateText(0u));
    needItemList.clear();
    // The grid is given the emptied list, so it does not go on showing the materials of the
    // previous choice.
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get()) grid->DataProvider(&needItemList);
}

void InlaidTreasureEquipForm::SetItemSlot() {
    qir_ItemDataSlot* cell = currItemSlot.Get();
    if (!cell) return;
    // The item is set before OnReset, which redraws the cell. A null currItem empties it.
    cell->SetItemData(currItem);
    cell->nIndex = 0;
    cell->OnReset();
}

void InlaidTreasureEquipForm::GetItemData() {
    itemList.clear();
    if (const ItemStorage* storage = ItemPageGrid::HeroStorage()) {
        static constexpr std::array kOrder{ItemSlotType::ItemSlotBagType, ItemSlotType::ItemSlotEquipType};
        GrowthFlow::ScanCandidates(
            *storage, kOrder,
            [](const Item& item, ItemSlotType) { return item.GetItemClass() == GrowthFlow::kClassEquip && IsInlaidTreasureEquip(item); },
            [](const std::shared_ptr<Item>& item) -> CodeShare::UIItemDataPtr { return item; }, itemList);
    }
    CodeShare::UIItemGrid* grid = itemGrid.Get();
    const int perPage = grid ? grid->SinglePageCount() : 0;
    // Rounds up, with at least one page: 13 items at 6 per page give 3 pages, an empty list gives
    // 1. The test of perPage also prevents a division by zero when there is no grid.
    maxPage = perPage > 0 ? std::max(1, static_cast<int32_t>(std::ceil(static_cast<float>(itemList.size()) / static_cast<float>(perPage)))) : 1;
    if (!grid) return;
    // Pads the last page with empty cells; in that example the grid is filled up to 18.
    grid->AutoFillNullObj = perPage * maxPage;
    grid->DataProvider(&itemList);
}

void InlaidTreasureEquipForm::OnSelectItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    std::shared_ptr<Item> item = slot->GetItemData<Item>();
    CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance();
    // Selecting the chosen item again shows its tips directly; the steps below still run.
    if (item && item == currItem && layer) layer->ShowItemTips(item, CodeShare::TipsOpenType::None);
    currItem = item;
    if (!currItem) return;
    // Kept for OnUpgradeReply, which clicks this cell again. Selecting an empty cell returns
    // earlier and leaves the old one in place.
    currSlot = slot;
    GrowthFlow::PutInThroughTips(currItem, [ref = plaf::Ref<InlaidTreasureEquipForm>(this)] {
        if (InlaidTreasureEquipForm* w = ref.Get()) w->itemPut();
    });
}

// The costs are read from the current currItem, so what the panel shows belongs to the item drawn
// in the slot.
void InlaidTreasureEquipForm::itemPut() {
    SetItemSlot();
    GetNeedItemData();
    plaf::SetText(successRateLbl, GrowthFlow::RateText(rate));
    plaf::SetActive(ConsumeTemp, true);
    plaf::SetActive(forgingEquLbl, false);
    plaf::SetActive(ruleDes, false);
}

void InlaidTreasureEquipForm::GetNeedItemData() {
    needItemList.clear();
    const InlaidTreasureEquip* row = currItem ? DBMgr::Instance().tblInlaidTreasureEquip->GetEntry(currItem->GetItemTypeID()) : nullptr;
    if (row) {
        const auto& ids = row->consumeItems;
        const auto& counts = row->consumeNum;
        // Ids and counts are matched by position, and the shorter list sets the end. Ids 1 and 500
        // with counts 1000 and 2 give a money cost of 1000 of type 1 and one material record of 2.
        // Entries with count 0 are skipped.
        for (size_t i = 0; i < counts.size() && i < ids.size(); ++i) {
            if (counts[i] == 0) continue;
            if (ids[i] > kLastCurrency) {
                if (auto record = Item::CreateGameItemData(ids[i], counts[i], false, true, static_cast<uint32_t>(-1)))
                    needItemList.push_back(record);
            } else {
                GetNeedMoneyData(ids[i], counts[i]);
            }
        }
    }
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get()) grid->DataProvider(&needItemList);
}

// Holds a single money cost: if a row lists several currencies, the last one replaces those before
// it.
void InlaidTreasureEquipForm::GetNeedMoneyData(uint32_t type, uint32_t count) {
    needMoneyType = type;
    needMoneyCount = count;
    if (plaf::Sprite* icon = needMoenyIcon.Get()) icon->spriteName = DataManager::GetChequeSpriteName(type);
    plaf::SetText(needMoneyLbl, std::to_string(count));
}

bool InlaidTreasureEquipForm::CheckNeedMoneyCount() const {
    // The count is widened to a signed 64-bit value, so the comparison does not mix signed and
    // unsigned numbers.
    return Hero::Instance().GetCheque(needMoneyType) >= static_cast<int64_t>(needMoneyCount);
}

// Compares each material with what the storage holds now, not when the item was put in. Without a
// storage the amount is 0 and any positive need fails; an empty list passes.
bool InlaidTreasureEquipForm::CheckNeedItemCount() const {
    const ItemStorage* storage = ItemPageGrid::HeroStorage();
    for (const CodeShare::UIItemDataPtr& data : needItemList) {
        auto record = std::dynamic_pointer_cast<CodeShare::UIGameItemData>(data);
        if (!record || !record->pItem) continue;
        const uint32_t have = storage ? storage->GetItemAmount(record->pItem->GetItemTypeID(), 0, 0xFFFFFFFFu) : 0;
        if (have < record->pItem->GetItemAmount()) return false;
    }
    return true;
}

void InlaidTreasureEquipForm::OnClickUpgrade() {
    if (!currItem) return;
    // One message at most: a money shortfall returns before the materials are looked at.
    if (!CheckNeedMoneyCount()) {
        PromptShort(kMoneyShort);
        return;
    }
    if (!CheckNeedItemCount()) {
        PromptShort(kItemsShort);
        return;
    }
    if (GameSession* session = GameSession::Instance())
        session->SendInlaidTreasureEquip(currItem->GetItemSlotType(), currItem->GetItemSlot(),
                                         [ref = plaf::Ref<InlaidTreasureEquipForm>(this)](NetBuffer& reply, int32_t err, bool) {
                                             if (InlaidTreasureEquipForm* w = ref.Get()) w->OnUpgradeReply(reply, err);
                                         });
}

void InlaidTreasureEquipForm::OnUpgradeReply(NetBuffer& reply, int32_t err) {
    if (err != 0) return;
    std::optional<GrowthFlow::GrowthReply> read = GrowthFlow::ReadReply(reply, 692, false);
    if (!read || read->result != 0) return;
    if (plaf::GameObject* sfx = sfxGo.Get()) {
        // Switched off first, so an effect still active from the last upgrade goes through its
        // activation again.
        sfx->SetActive(false);
        sfx->SetActive(true);
    }
    NetWorkResp(*read->code);
    // Comes after the code is handled, so when the list was rebuilt the click meets the cell's new
    // content.
    if (CodeShare::UIItemSlot* slot = currSlot.Get()) slot->OnClickItem();
}

void InlaidTreasureEquipForm::NetWorkResp(uint8_t code) {
    // Only code 1 rebuilds the list. Code 0 just shows its text, and other codes do nothing.
    if (code == 1) {
        GrowthFlow::Prompt(kChanged);
        GetItemData();
    } else if (code == 0) {
        GrowthFlow::Prompt(kUpgraded);
    }
}

void InlaidTreasureEquipForm::onDragFinished() { ItemPageGrid::SnapAfterDrag(itemGrid.Get(), currentPageIndex, maxPage); }

void InlaidTreasureEquipForm::OnClickShowExpandBag() {
    if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance()) layer->ShowExpandBagForm();
}

void InlaidTreasureEquipForm::OnClickShowRule() {
    // isShowrule says what the next click does. It starts true: the first click shows the rule,
    // hides the cost panel or the hint, and sets it to false; the second click reverses all of
    // that.
    plaf::SetActive(ruleDes, isShowrule);
    if (currItem) plaf::SetActive(ConsumeTemp, !isShowrule);
    else plaf::SetActive(forgingEquLbl, !isShowrule);
    isShowrule = !isShowrule;
}

bool InlaidTreasureEquipForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickUpgrade") OnClickUpgrade();
    else if (message == "OnClickRefresh") OnClickRefresh();
    else if (message == "OnClickShowExpandBag") OnClickShowExpandBag();
    else if (message == "OnClickClose") OnClickClose();
    else if (message == "OnClickShowRule") OnClickShowRule();
    else return false;
    // Tells the caller the message was handled; a name not listed above returns false.
    return true;
}
