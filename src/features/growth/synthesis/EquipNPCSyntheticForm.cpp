/*
 * Runs the synthesis window from picking two items to handling the server's outcome. A scan fills
 * itemList with records; a click on one opens the tips, whose callback stores the record as
 * mainItem or deputyItem and calls ItemPut. That compares the pair, draws the cells and has
 * GetNeedItemData load the costs of the main item's row into needItemList and the money fields.
 * OnClickIntensify checks those stored costs, so they must be loaded before it runs. A reply with
 * a known code rescans the candidates and empties both inputs.
 */
#include "features/growth/synthesis/EquipNPCSyntheticForm.h"

#include "app/MPEventArgs.h"
#include "app/TextHooks.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemSideRows.h"
#include "features/growth/ConsumeItemData.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/equipment/EquipGrowthCellParts.h"
#include "features/growth/equipment/EquipGrowthPanel.h"
#include "features/growth/synthesis/SynthesisShared.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameOpcode.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

// Excellent attribute counts a candidate may have.
constexpr uint32_t kFewestExcellent = 1, kMostExcellent = 5;
// Reply codes of the synthesis.
constexpr uint8_t kCodeFailed = 0, kCodeSucceeded = 1;

// An item without properties or without an attribute list counts as 0, which is below
// kFewestExcellent, so the scan drops it.
uint32_t ExcellentNumOf(const Item& item) {
    const inst_item_prop* prop = item.GetItemProp().get();
    return prop && prop->itemEquipExcellentAttrIdxs ? static_cast<uint32_t>(prop->itemEquipExcellentAttrIdxs->size()) : 0;
}

// The dynamic_cast yields null for a null cell as well as for another cell type, so callers may
// pass either.
void Spin(CodeShare::UIItemSlot* cell, bool on) {
    if (auto* c = dynamic_cast<EquipSyntheticItemSlot*>(cell))
        if (Icon3DModel* model = c->mIcon3DModel.Get()) model->AntoRotate(on);
}

// The row is keyed by the number of excellent attributes, not by the item type. Callers must test
// for null, which also covers an empty input.
const ExcellentEquipSyn* RowOf(const std::shared_ptr<EquipSynthrticData>& record) {
    return record ? DBMgr::Instance().tblExcellentEquipSyn->GetEntry(record->excellentNum) : nullptr;
}

} // namespace

// --- the cell ----------------------------------------------------------------------------

void EquipSyntheticItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<EquipSynthrticData>();
    plaf::SetActive(itemshow, data != nullptr);
    if (!data) return;
    item = data->item;
    if (!item) return;
    // Equipment is shown as a 3D model and anything else as a flat icon. The model branch clears
    // the sprite name so that an icon left from an earlier item doesn't show along with the model.
    const bool model = item->GetEquipProto() != nullptr;
    plaf::SetActive(mIcon3DModel, model);
    if (model) {
        if (plaf::Sprite* s = icon.Get()) s->spriteName.clear();
        if (const DropItemModle* row = DBMgr::Instance().tblDropItemModle->GetEntry(item->GetItemTypeID()))
            if (Icon3DModel* m = mIcon3DModel.Get()) {
                const inst_item_prop* prop = item->GetItemProp().get();
                m->ResetModel(row->resourceID, prop ? prop->itemEquipForgeLevel : 0, item->GetSubClass(), item->Get3rdClass(), false,
                              false);
            }
    } else {
        DataManager::GetIconPath(item->GetIconId(), icon.Get(), true);
    }
    plaf::SetText(syntheticNumLbl, std::to_string(data->excellentNum));
    if (plaf::Sprite* frame = quality.Get()) frame->spriteName = DataManager::GetQualitySpriteName(item->GetQuality());
    // The candidate list mixes bag and equipped items, and the slot type is what tells them apart
    // here.
    plaf::SetActive(wearingObj, item->GetSlotType() == ItemSlotType::ItemSlotEquipType);
    plaf::SetActive(bindObj, item->IsItemBinding());
}

void EquipSyntheticItemSlot::OnClickItem() { UIItemSlot::OnClickItem(); }

void EquipSyntheticItemSlot::OnClickShowTips() {
    if (data) EquipGrowthCellParts::ShowPlainTips(data->item);
}

bool EquipSyntheticItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    // Only the tips message is handled here; the rest must reach the base class, or the slot would
    // lose its own messages.
    if (message != "OnClickShowTips") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickShowTips();
    return true;
}

// --- the window --------------------------------------------------------------------------

void EquipNPCSyntheticForm::Awake() {
    Form::Awake();
    // The callbacks capture a Ref instead of this and test it when they run, so a call that comes
    // after the form is gone does nothing.
    const plaf::Ref<EquipNPCSyntheticForm> self(this);
    CodeShare::UIItemGrid* grid = equipItemGrid.Get();
    if (!grid) return;
    grid->_OnSelectChange = [self](CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) {
        if (EquipNPCSyntheticForm* form = self.Get()) form->OnSelectItem(slot, unslot);
    };
    // Climbs from the grid's own object through its parents and stops at the nearest ScrollView.
    // If there is none, mDragView stays empty and no drag handler is added.
    for (plaf::GameObject* at = grid->GetGameObject(); at; at = at->Parent()) {
        if (auto* view = at->GetComponent<plaf::ScrollView>()) {
            mDragView = plaf::Ref<plaf::ScrollView>(view);
            view->onDragFinished.push_back([self] {
                if (EquipNPCSyntheticForm* form = self.Get()) form->onDragFinished();
            });
            break;
        }
    }
}

void EquipNPCSyntheticForm::OnDestroyed() {
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get()) grid->_OnSelectChange = nullptr;
    Form::OnDestroyed();
}

void EquipNPCSyntheticForm::OnReset() {
    Form::OnReset();
    // The order matters for the hint: GetEquipItemData writes its text before ShowHint makes it
    // visible. isShowRule is cleared together with ruleDes, so the next click on the rule button
    // opens the text instead of closing it.
    InitComponent();
    GetEquipItemData();
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(intensifyBtn, false);
    ShowHint(true);
    isShowRule = false;
    plaf::SetActive(ruleDes, false);
}

void EquipNPCSyntheticForm::Close() {
    Form::Close();
    OnClickCutDeputyItem();
    OnClickCutMainItem();
}

void EquipNPCSyntheticForm::OnMPEventHandler(const MPEventArgs& args) {
    Form::OnMPEventHandler(args);
    // An item change only reloads the costs; the candidates stay as last scanned until a refresh,
    // a cut, a reply or a redraw. Without a main item, GetNeedItemData just clears the list and
    // returns.
    if (args.Type == MPETypes::OnItemHandler) GetNeedItemData();
    else if (args.Type == MPETypes::EXPAND_BAG_CLOSE) Dirty(false);
}

void EquipNPCSyntheticForm::InitComponent() {
    // Index -1 stands for no cell, so no candidate stays selected. OnSelectItem accepts a null
    // slot, should the grid report the change.
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get()) grid->SelectIndex(-1);
    for (const auto* cell : {&mainItemSlot, &deputyItemSlot})
        if (EquipSyntheticItemSlot* c = cell->Get()) {
            c->nIndex = -1;
            c->Dirty(true);
        }
    plaf::SetText(needMoneyLbl, "0");
    ResetSuccessRateLbl();
    needItemList.clear();
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get()) grid->DataProvider(&needItemList);
}

// Lists bag items first, then equipped ones, keeping equipment with 1 to 5 excellent attributes,
// both ends included: a piece with 0 or 6 is left out. Without a hero storage the list stays empty
// and the label gets the no-equipment text. The scan makes new records, so a record held in an
// input is no longer the same object as the one listed for its item.
void EquipNPCSyntheticForm::GetEquipItemData() {
    itemList.clear();
    uint32_t listed = 0;
    if (const ItemStorage* storage = ItemPageGrid::HeroStorage()) {
        static constexpr ItemSlotType kOrder[] = {ItemSlotType::ItemSlotBagType, ItemSlotType::ItemSlotEquipType};
        listed = GrowthFlow::ScanCandidates(
            *storage, kOrder,
            [](const Item& item, ItemSlotType) {
                const uint32_t n = ExcellentNumOf(item);
                return item.GetItemClass() == GrowthFlow::kClassEquip && n >= kFewestExcellent && n <= kMostExcellent;
            },
            [](const std::shared_ptr<Item>& item) -> CodeShare::UIItemDataPtr {
                return std::make_shared<EquipSynthrticData>(item, ExcellentNumOf(*item));
            },
            itemList);
    }
    GrowthFlow::ShowPages(equipItemGrid.Get(), itemList, maxPage);
    plaf::SetText(strengthenLbl, TextHooks::ClientText(listed > 0 ? kEquipmentText : kNoEquipmentText));
}

void EquipNPCSyntheticForm::onDragFinished() { GrowthFlow::OnDragFinished(mDragView.Get(), currentPageIndex, maxPage); }

// Fills the main input first, then the deputy. From empty inputs, clicking A offers it as main;
// once it is in, clicking A again does nothing and clicking B offers it as deputy; with both in,
// clicking C only shows its tips. Nothing is stored until the callback of the tips runs.
void EquipNPCSyntheticForm::OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) {
    Spin(slot, true);
    // Clicking the selected cell again passes the same cell twice; without this test its model
    // would be stopped right after being started.
    if (unslot && unslot != slot) Spin(unslot, false);
    const auto record = slot ? slot->GetItemData<EquipSynthrticData>() : nullptr;
    if (!record || !record->item) return;
    if (mainItem && deputyItem) {
        EquipGrowthCellParts::ShowPlainTips(record->item);
        return;
    }
    const plaf::Ref<EquipNPCSyntheticForm> self(this);
    if (mainItem) {
        // Compares GUIDs because a rescan replaces the records, so equal items may sit in
        // different record objects.
        if (mainItem->item && record->item->GetGuid() == mainItem->item->GetGuid()) return;
        // The lambda holds a shared pointer to the record, so the record survives a rescan that
        // clears itemList while the tips are open.
        GrowthFlow::PutInThroughTips(record->item, [self, record] {
            if (EquipNPCSyntheticForm* form = self.Get()) {
                form->deputyItem = record;
                form->ItemPut();
            }
        });
        return;
    }
    // Reached with a deputy but no main item, which happens after the main item alone was taken
    // out. The new main item must then differ from the deputy.
    if (deputyItem && deputyItem->item && record->item->GetGuid() == deputyItem->item->GetGuid()) return;
    GrowthFlow::PutInThroughTips(record->item, [self, record] {
        if (EquipNPCSyntheticForm* form = self.Get()) {
            form->mainItem = record;
            form->ItemPut();
        }
    });
}

// Takes both inputs in one call, slot as main and unslot as deputy, without going through the
// tips. A missing cell sets its record to null, and nothing is drawn unless both are present.
void EquipNPCSyntheticForm::OnSelectItemTwo(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) {
    mainItem = slot ? slot->GetItemData<EquipSynthrticData>() : nullptr;
    deputyItem = unslot ? unslot->GetItemData<EquipSynthrticData>() : nullptr;
    if (!mainItem || !deputyItem) return;
    SetConsumeTempState(true);
    SetItemSlot();
    GetNeedItemData();
    ShowHint(false);
}

void EquipNPCSyntheticForm::ItemPut() {
    // The counts are compared only once both inputs are filled. With 3 attributes on the main item
    // and 2 on the deputy, the prompt appears and the deputy is taken out, even if the main item
    // was the one just put in.
    if (mainItem && deputyItem && mainItem->excellentNum != deputyItem->excellentNum) {
        GrowthFlow::Prompt(kExcellentNumError);
        OnClickCutDeputyItem();
        return;
    }
    SetConsumeTempState(true);
    SetItemSlot();
    GetNeedItemData();
    ShowHint(false);
}

void EquipNPCSyntheticForm::SetItemSlot() {
    const std::pair<const std::shared_ptr<EquipSynthrticData>*, const plaf::Ref<EquipSyntheticItemSlot>*> cells[] = {
        {&mainItem, &mainItemSlot}, {&deputyItem, &deputyItemSlot}};
    // An empty input is skipped, so its cell keeps its present look; hiding it is the work of
    // CutItem.
    for (const auto& [record, cell] : cells)
        if (*record) EquipGrowthPanel::ShowCell(cell->Get(), *record);
}

// The cost panel with its button and the rule text exclude each other: one value shows the first
// and hides the second. The hint goes away in both cases, so a caller that wants it must show it
// afterwards.
void EquipNPCSyntheticForm::SetConsumeTempState(bool isActive) {
    plaf::SetActive(consumeTemp, isActive);
    plaf::SetActive(intensifyBtn, isActive);
    plaf::SetActive(ruleDes, !isActive);
    ShowHint(false);
}

void EquipNPCSyntheticForm::GetNeedItemData() {
    needItemList.clear();
    const ExcellentEquipSyn* row = RowOf(mainItem);
    if (!row) return;
    // Only a row with both fields zero stops here; type 0 with a nonzero amount is a valid price
    // and goes on.
    if (row->moneyType == 0 && row->moneyValues == 0) return;
    GetNeedMoneyData(row->moneyType, row->moneyValues);
    ResetSuccessRateLbl();
    for (size_t i = 0; i < row->items.size(); ++i) {
        auto record = std::make_shared<ConsumeItemData>();
        record->itemId = row->items[i];
        // items and itemNum are matched by index. If itemNum is shorter, the extra items get a
        // need of 0: with three items and two numbers, the third is listed but can't fail the
        // check.
        record->itemCount = i < row->itemNum.size() ? row->itemNum[i] : 0;
        needItemList.push_back(record);
    }
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get()) grid->DataProvider(&needItemList);
}

// Besides drawing the price, this stores the type and amount that CheckNeedMoneyCount later
// compares with the hero's money.
void EquipNPCSyntheticForm::GetNeedMoneyData(uint32_t moneyType, uint32_t moneyValues) {
    needMoneyCount = moneyValues;
    needMoneyType = moneyType;
    if (plaf::Sprite* s = needMoenyIcon.Get()) s->spriteName = DataManager::GetChequeSpriteName(moneyType);
    plaf::SetText(needMoneyLbl, std::to_string(moneyValues));
}

void EquipNPCSyntheticForm::ResetSuccessRateLbl() {
    const ExcellentEquipSyn* row = RowOf(mainItem);
    // The row holds the rate as a fraction, so 0.35 is shown as 35. Without a main item or a row
    // the rate is 0.
    plaf::SetText(successRateLbl, GrowthFlow::RateText(row ? row->probability * 100 : 0.0f));
}

bool EquipNPCSyntheticForm::CheckNeedMoneyCount() const {
    // The unsigned need is widened to a signed 64-bit value, so a large amount can't turn negative
    // in the comparison.
    return Hero::Instance().GetCheque(needMoneyType) >= static_cast<int64_t>(needMoneyCount);
}

// Stops at the first material the bag is short of. An empty list passes, since nothing is needed.
bool EquipNPCSyntheticForm::CheckNeedItemCount() const {
    for (const CodeShare::UIItemDataPtr& record : needItemList)
        if (const auto need = std::dynamic_pointer_cast<ConsumeItemData>(record))
            if (SynthesisShared::BagAmount(need->itemId) < need->itemCount) return false;
    return true;
}

void EquipNPCSyntheticForm::OnClickIntensify() {
    if (!mainItem || !deputyItem || !mainItem->item || !deputyItem->item) return;
    // Each check is paired with the text for its failure, and money is listed before materials.
    const GrowthFlow::CostCheck checks[] = {{[this] { return CheckNeedMoneyCount(); }, kShortMoney},
                                            {[this] { return CheckNeedItemCount(); }, kShortItems}};
    if (!GrowthFlow::RunChecks(checks)) return;
    GameSession* session = GameSession::Instance();
    if (!session) return;
    const plaf::Ref<EquipNPCSyntheticForm> self(this);
    // The items are sent by position, not by GUID. The slot type has to go with the slot number
    // because an input may come from the bag or from the equipped pieces. The reply arrives later,
    // hence the Ref in the callback.
    session->SendEquipSynthetic(mainItem->item->GetItemSlot(), mainItem->item->GetItemSlotType(), deputyItem->item->GetItemSlot(),
                                deputyItem->item->GetItemSlotType(), [self](NetBuffer& reply, int32_t err, bool) {
                                    if (EquipNPCSyntheticForm* form = self.Get()) form->OnSyntheticReply(reply, err);
                                });
}

void EquipNPCSyntheticForm::OnSyntheticReply(NetBuffer& reply, int32_t err) {
    if (err != 0) return;
    const auto read = GrowthFlow::ReadReply(reply, static_cast<uint32_t>(GAME_OPCODE::CMSG_EUQIP_SYNTHETIZE), false);
    // An outcome is shown only if the reply could be read, its result is 0 and it carries a code;
    // otherwise the window and both inputs stay as they are.
    if (!read || read->result != 0 || !read->code) return;
    NetWorkResp(*read->code);
}

// Success and failure differ only in the prompt: both rescan the candidates and empty the inputs.
// An unknown code returns before anything changes.
void EquipNPCSyntheticForm::NetWorkResp(uint8_t errCode) {
    if (errCode == kCodeSucceeded) GrowthFlow::Prompt(kSuccessText);
    else if (errCode == kCodeFailed) GrowthFlow::Prompt(kFailedText);
    else return;
    GetEquipItemData();
    OnClickCutMainItem();
    OnClickCutDeputyItem();
}

// Empties one input; the record is taken by reference so that the form's own member is reset. The
// cell loses its data before it is marked dirty, so its redraw finds no record. The cost panel and
// button are hidden even if the other input is still filled, because a synthesis needs both.
void EquipNPCSyntheticForm::CutItem(std::shared_ptr<EquipSynthrticData>& record, const plaf::Ref<EquipSyntheticItemSlot>& cell) {
    record.reset();
    if (EquipSyntheticItemSlot* c = cell.Get()) {
        c->SetItemData(nullptr);
        c->GetGameObject()->SetActive(false);
        c->nIndex = 0;
        c->Dirty(true);
    }
    GetEquipItemData();
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(intensifyBtn, false);
    plaf::SetActive(ruleDes, false);
    ShowHint(true);
}

void EquipNPCSyntheticForm::OnClickCutMainItem() { CutItem(mainItem, mainItemSlot); }
void EquipNPCSyntheticForm::OnClickCutDeputyItem() { CutItem(deputyItem, deputyItemSlot); }

void EquipNPCSyntheticForm::OnClickShowRule() {
    // The old flag is passed before it flips. On the first click it is false, so the panel is
    // hidden and the rule shown; on the second it is true and they swap back. If the main cell
    // isn't active, there are no costs to show, so the panel is hidden again and the hint appears
    // whenever the rule is closed.
    SetConsumeTempState(isShowRule);
    isShowRule = !isShowRule;
    EquipSyntheticItemSlot* main = mainItemSlot.Get();
    if (main && main->GetGameObject()->ActiveSelf()) return;
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(intensifyBtn, false);
    ShowHint(!isShowRule);
}

void EquipNPCSyntheticForm::OnClickRefresh() { GetEquipItemData(); }

void EquipNPCSyntheticForm::OnClickShowExpandBag() {
    if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance()) layer->ShowExpandBagForm();
}

void EquipNPCSyntheticForm::ShowHint(bool show) { plaf::SetActive(strengthenLbl, show); }

// Returns false for a name it doesn't know, so the sender can tell that the message wasn't
// handled.
bool EquipNPCSyntheticForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickIntensify") OnClickIntensify();
    else if (message == "OnClickShowRule") OnClickShowRule();
    else if (message == "OnClickRefresh") OnClickRefresh();
    else if (message == "OnClickShowExpandBag") OnClickShowExpandBag();
    else if (message == "OnClickCutMainItem") OnClickCutMainItem();
    else if (message == "OnClickCutDeputyItem") OnClickCutDeputyItem();
    else return false;
    return true;
}
