/*
 * Runs the wing compose window: a strip of recipes, the materials and special places of the chosen
 * one, the bag items that suit it, and a panel of items that raise the success rate. Selecting a
 * recipe sets m_CurSelectWing, and the other lists are rebuilt from that row, so it must be set
 * before they are filled. Special places are described by m_MainType and m_SubType, whose index is
 * also the cell's index in the grid. Places are filled from the bag automatically and can be
 * changed by clicks; composing sends the bag slots of the placed items and the chosen amounts, and
 * the reply becomes a prompt.
 */
#include "features/growth/compose/ComposeWingForm.h"

#include <algorithm>
#include <cstdio>

#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/ChequeType.h"
#include "data/DBMgr.h"
#include "data/rows/ItemSideRows.h"
#include "data/rows/WingRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/items/Item.h"
#include "features/items/cells/qir_GameItemSlot.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/text/LabelCells.h"
#include "world/Hero.h"

namespace {

// The compose reply's outcome that made the item, and the prompts.
constexpr uint8_t kMade = 1;
constexpr uint32_t kMadeText = 10103, kFailedText = 10104;
// The equipment kinds of the special places.
constexpr uint32_t kKindExcellent = 2, kKindSuit = 3, kKindEquip = 4;
// Marks a requirement line as being about a wing or about equipment; it goes into the line's
// typeStr.
constexpr uint32_t kRequirementWing = 1, kRequirementEquip = 2;
constexpr const char* kPanelOpen = "popupOpen";
constexpr const char* kPanelClose = "popupClose";

// An item without properties reads as one shared default record, so level tests and sorting need
// no null check. The reference otherwise points into the item and is good only while the item
// keeps it.
const inst_item_prop& Prop(const Item& item) {
    static const inst_item_prop kNone;
    return item.GetItemProp() ? *item.GetItemProp() : kNone;
}

} // namespace

void ComposeWingForm::Awake() {
    ComposeFormBase::Awake();
    if (CodeShare::UIItemGrid* grid = m_SelectItemGrid.Get()) {
        grid->AutoSelect(true);
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectItem(slot); };
        // The strip's step is the grid's cell width; GetSelectItemData uses it to work out minX.
        m_Step = grid->cellWidth;
    }
    if (CodeShare::UIItemGrid* grid = m_SucItemGrid.Get()) {
        grid->AutoSelect(true);
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectSucItem(slot); };
    }
    if (CodeShare::UIItemGrid* grid = m_NeedSpecialItemGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectSpecialItem(slot); };
    if (CodeShare::UIItemGrid* grid = m_BagItemGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectBagItem(slot); };
}

void ComposeWingForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    // The rate panel starts closed on each opening, even if it was left open the last time.
    plaf::SetActive(m_SucRateItemView, false);
    ComposeFormBase::SetupArg(p);
}

// GetSelectItemData selects the first recipe, whose handler is OnSelectItem; the material lists
// are then built from the current row.
void ComposeWingForm::OnReset() {
    TableForm::OnReset();
    GetItemData();
    GetSelectItemData();
    GetNeedItemData();
    plaf::SetActive(isShow, true);
}

void ComposeWingForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::OnItemHandler:
    case MPETypes::PLAYERNAME_TRESURE_TITLE:
        // The bag may have changed, so the selected place is dropped and everything is rebuilt.
        // GetNeedItemData goes on to refill the special places from the bag, which replaces
        // choices made by hand and fills places that were emptied.
        if (CodeShare::UIItemGrid* grid = m_NeedSpecialItemGrid.Get()) grid->SelectItem(nullptr);
        m_CurSelectSpecialGridIdx = -1;
        GetItemData();
        GetNeedItemData();
        plaf::SetActive(isShow, true);
        break;
    // Closing the amount dialog changes only the chosen amounts, so the rate alone is worked out
    // again.
    case MPETypes::SELECT_ITEM_NUM_CLOSE: RefreshSucRate(); break;
    default: break;
    }
}

// A recipe's id is also the item type of its product: the record is made from it here, and
// OnSelectItem finds the row again by the product's type.
void ComposeWingForm::GetSelectItemData() {
    m_SelectItemDataList.clear();
    for (const auto& [key, row] : DBMgr::Instance().tblWingSynthesis->GetSortTable()) {
        if (auto record = Item::CreateGameItemData(row.id, 1, false, true, static_cast<uint32_t>(-1)))
            m_SelectItemDataList.push_back(record);
        else
            plaf::Log::Warning("wing compose: recipe " + std::to_string(row.id) + " has no item prototype");
    }
    if (CodeShare::UIItemGrid* grid = m_SelectItemGrid.Get()) {
        grid->DataProvider(&m_SelectItemDataList);
        plaf::Transform& t = grid->GetGameObject()->GetTransform();
        plaf::Vector3 at = t.LocalPosition();
        // Position 0 is the right-hand limit that the arrows work from; y and z are kept.
        at.x = 0;
        t.SetLocalPosition(at);
        grid->SelectItemSlot(0);
    }
    // Depends on the recipe count, so it follows the rebuild. With a step of 100, 5 recipes give
    // -200; 2 recipes give +100, and a strip at 0 then moves neither way.
    minX = ComposeShared::StripMove::MinX(m_Step, m_SelectItemDataList.size());
}

void ComposeWingForm::OnSelectItem(CodeShare::UIItemSlot* slot) {
    const auto record = slot ? slot->GetItemData<CodeShare::UIGameItemData>() : nullptr;
    if (!record || !record->pItem) return;
    // The row has to be set first, since the three calls below all read it.
    m_CurSelectWing = DBMgr::Instance().tblWingSynthesis->GetEntry(record->pItem->GetItemTypeID());
    GetNeedItemData();
    GetItemData();
    GetNeedItemText();
    plaf::SetActive(isShow, true);
}

// Without a row the material grid is hidden, the money cell emptied and the rate blanked. With
// one, the rate shown is the recipe's base probability; raising items count only from the next
// RefreshSucRate. The special places are rebuilt in both cases.
void ComposeWingForm::GetNeedItemData() {
    const WingSynthesis* row = m_CurSelectWing;
    if (!row) {
        if (m_NeedItemGrid) m_NeedItemGrid->GetGameObject()->SetActive(false);
        if (qir_GameItemSlot* money = m_NeedMoney.Get()) {
            money->SetItemData(nullptr);
            money->Dirty(true);
        }
        plaf::SetText(m_SucRate, std::string());
    } else {
        if (m_NeedItemGrid) m_NeedItemGrid->GetGameObject()->SetActive(true);
        ComposeShared::FillMaterials(row->demandItem, row->demandNum, m_NeedItemDataList, m_NeedMoney.Get(), true);
        if (CodeShare::UIItemGrid* grid = m_NeedItemGrid.Get()) {
            grid->DataProvider(&m_NeedItemDataList);
            grid->ResetScrollViewPosition();
        }
        plaf::SetText(m_SucRate, ComposeShared::RateText(row->probability));
    }
    GetSpecialNeedItemData();
}

// Builds two parallel lists, wing places first and equipment places after them. A recipe with wing
// type 1 and equipment type 4 gives two places: (kWingPlace, 1) and (kEquipPlace, 4). A place's
// index here also picks its entry in specialForge and specialAdd.
void ComposeWingForm::GetSpecialNeedItemData() {
    const WingSynthesis* row = m_CurSelectWing;
    m_NeedSpecialItemDataList.clear();
    m_MainType.clear();
    m_SubType.clear();
    if (row) {
        for (uint32_t v : row->special4wingType) {
            m_MainType.push_back(kWingPlace);
            m_SubType.push_back(v);
        }
        for (uint32_t v : row->special4equipType) {
            m_MainType.push_back(kEquipPlace);
            m_SubType.push_back(v);
        }
        // The records stay null; they only give the grid one cell per place, and FillSpecialPlaces
        // puts items into the cells themselves.
        m_NeedSpecialItemDataList.resize(m_MainType.size());
        if (CodeShare::UIItemGrid* grid = m_NeedSpecialItemGrid.Get()) {
            grid->DataProvider(&m_NeedSpecialItemDataList);
            grid->ResetScrollViewPosition();
        }
    }
    if (CodeShare::UIItemGrid* grid = m_SucItemGrid.Get()) {
        // The list belongs to the grid, and OnClickCompose later reads the amounts back from it
        // through DataProvider.
        CodeShare::UIItemDataList& list = grid->InitDataProvider();
        if (row)
            for (uint32_t id : row->liftingProbabilityItem)
                if (std::shared_ptr<Item> item = Item::FakeFromItemTypeID(id, 0)) list.push_back(item);
        grid->DataProvider(&list);
        grid->ResetScrollViewPosition();
    }
    if (!row) return;
    // Must follow the binding above, because it works on the cells that the grid shows for the
    // places.
    FillSpecialPlaces();
}

std::vector<qir_GameItemSlot*> ComposeWingForm::SpecialCells() const {
    std::vector<qir_GameItemSlot*> cells;
    CodeShare::UIItemGrid* grid = m_NeedSpecialItemGrid.Get();
    if (!grid) return cells;
    for (size_t i = 0; i < m_NeedSpecialItemDataList.size(); ++i) {
        auto* cell = dynamic_cast<qir_GameItemSlot*>(grid->GetUIItemSlot(static_cast<int>(i)));
        // Stops at the first cell that is missing or inactive instead of skipping it, so an index
        // in the result is still the index of the place.
        if (!cell || !cell->GetGameObject()->ActiveSelf()) break;
        cells.push_back(cell);
    }
    return cells;
}

// A place with no fitting item is emptied explicitly; otherwise the cell would keep the item of an
// earlier recipe or fill.
void ComposeWingForm::FillSpecialPlaces() {
    const std::vector<qir_GameItemSlot*> cells = SpecialCells();
    for (size_t i = 0; i < cells.size() && i < m_MainType.size(); ++i) {
        if (std::shared_ptr<Item> item = GetLowerItemInBag(m_MainType[i], m_SubType[i], i)) cells[i]->SetItem(item);
        else cells[i]->SetItem(std::shared_ptr<CodeShare::UIGameItemData>());
    }
}

// Gives at most two lines, one for the first wing type and one for the first equipment type, each
// with its forge and addition level.
void ComposeWingForm::GetNeedItemText() {
    needTextList.clear();
    const WingSynthesis* row = m_CurSelectWing;
    if (!row) return;
    const bool wing = !row->special4wingType.empty();
    if (wing) {
        auto line = std::make_shared<CodeShare::textSlotData>();
        line->typeStr = kRequirementWing;
        line->type = row->special4wingType[0];
        line->forgrLevel = ComposeShared::EntryOr0(row->specialForge, 0, "specialForge");
        line->addLevel = ComposeShared::EntryOr0(row->specialAdd, 0, "specialAdd");
        needTextList.push_back(line);
    }
    if (!row->special4equipType.empty()) {
        const size_t at = wing ? 1 : 0;
        auto line = std::make_shared<CodeShare::textSlotData>();
        line->typeStr = kRequirementEquip;
        line->type = row->special4equipType[0];
        line->forgrLevel = ComposeShared::EntryOr0(row->specialForge, at, "specialForge");
        line->addLevel = ComposeShared::EntryOr0(row->specialAdd, at, "specialAdd");
        needTextList.push_back(line);
    }
    if (CodeShare::UIItemGrid* grid = needText.Get()) grid->DataProvider(&needTextList);
}

void ComposeWingForm::GetItemData() {
    m_BagItemDataList.clear();
    if (const WingSynthesis* row = m_CurSelectWing) {
        const auto& suits = DBMgr::Instance().tblItemEquipSuit->GetPlainTable();
        // A wing must match the subclass. Kind 2 takes an item with excellent attributes, kind 4
        // any equipment, and kind 3 an item type named in a suit row from 1 on. Levels are not
        // tested here, unlike in Suits, so the bag can show items that the automatic fill passes
        // over.
        ComposeShared::ForEachBagItem([&](const std::shared_ptr<Item>& item) {
            for (uint32_t v : row->special4wingType)
                if (item->GetItemClass() == GrowthFlow::kClassWing && item->GetSubClass() == v) m_BagItemDataList.push_back(item);
            for (uint32_t v : row->special4equipType) {
                if (v == kKindExcellent && Prop(*item).itemEquipExcellentAttrIdxs) m_BagItemDataList.push_back(item);
                else if (v == kKindEquip && item->GetItemClass() == GrowthFlow::kClassEquip) m_BagItemDataList.push_back(item);
                else if (v == kKindSuit)
                    for (size_t s = 1; s < suits.size(); ++s)
                        for (uint32_t type : suits[s].itemTypeID)
                            if (type == item->GetItemTypeID()) m_BagItemDataList.push_back(item);
            }
        });
    }
    // Without a chosen recipe the list is empty at this point, and the bag shows empty places
    // only.
    ComposeShared::PadToBag(m_BagItemDataList, m_BagItemDataList.size());
    maxPage = ComposeShared::BindBagPages(m_BagItemGrid.Get(), m_BagItemDataList);
    const Hero& hero = Hero::Instance();
    plaf::SetText(m_Gold, hero.GetHaveChequeString(ChequeType::Gold, false));
    plaf::SetText(m_BindGold, hero.GetHaveChequeString(ChequeType::BindDiamond, false));
}

// A wing place asks for class and subclass. An equipment place asks for equipment of kind 1 to 4,
// with kinds 2 and 3 adding their own test, and for both levels at `index`: if 9 and 4 are
// required, forge 9 with addition 4 fits, forge 10 with addition 3 does not. m_CurSelectWing must
// be set, which GetLowerItemInBag checks.
bool ComposeWingForm::Suits(const Item& item, uint32_t main, uint32_t sub, size_t index) const {
    if (main == kWingPlace) return item.GetItemClass() == GrowthFlow::kClassWing && item.GetSubClass() == sub;
    if (main != kEquipPlace || item.GetItemClass() != GrowthFlow::kClassEquip || sub < 1 || sub > kKindEquip) return false;
    if (sub == kKindExcellent && !item.IsExcellent()) return false;
    if (sub == kKindSuit && !item.IsSuit()) return false;
    const inst_item_prop& prop = Prop(item);
    return prop.itemEquipForgeLevel >= ComposeShared::EntryOr0(m_CurSelectWing->specialForge, index, "specialForge") &&
           prop.itemEquipAdditionLevel >= ComposeShared::EntryOr0(m_CurSelectWing->specialAdd, index, "specialAdd");
}

// Picks the fitting item with the lowest forge level, then the lowest addition level, which leaves
// better ones in the bag. Of forge and addition (9, 8), (7, 12) and (7, 4), the last is taken. The
// sort is stable, so equal items keep their bag order and the earliest slot wins.
std::shared_ptr<Item> ComposeWingForm::GetLowerItemInBag(uint32_t main, uint32_t sub, size_t index) {
    sortItemList.clear();
    if (!m_CurSelectWing) return nullptr;
    ComposeShared::ForEachBagItem([&](const std::shared_ptr<Item>& item) {
        if (Suits(*item, main, sub, index)) sortItemList.push_back(item);
    });
    std::stable_sort(sortItemList.begin(), sortItemList.end(), [](const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) {
        const inst_item_prop &pa = Prop(*a), &pb = Prop(*b);
        if (pa.itemEquipForgeLevel != pb.itemEquipForgeLevel) return pa.itemEquipForgeLevel < pb.itemEquipForgeLevel;
        return pa.itemEquipAdditionLevel < pb.itemEquipAdditionLevel;
    });
    return sortItemList.empty() ? nullptr : sortItemList.front();
}

// Clicking a filled place clears its type and then fills the places again; the others also go back
// to the lowest fitting item.
void ComposeWingForm::OnSelectSpecialItem(CodeShare::UIItemSlot* slot) {
    if (!slot || !slot->GetItemData<CodeShare::UIGameItemData>()) return;
    if (slot->IsSelected()) m_CurSelectSpecialGridIdx = slot->nIndex;
    // A negative index turns into a huge size_t here and fails the bounds test.
    const size_t i = static_cast<size_t>(slot->nIndex);
    if (i < m_MainType.size()) {
        m_MainType[i] = 0;
        m_SubType[i] = 0;
    }
    GetItemData();
    FillSpecialPlaces();
}

void ComposeWingForm::OnSelectBagItem(CodeShare::UIItemSlot* slot) {
    const std::shared_ptr<Item> item = slot ? slot->GetItemData<Item>() : nullptr;
    if (!item) return;
    if (const WingSynthesis* row = m_CurSelectWing) {
        // With wing types in the recipe, a wing goes to place 0 and anything else to place 1; with
        // equipment types only, it goes to place 0. A recipe with neither keeps the place selected
        // before.
        if (!row->special4wingType.empty()) m_CurSelectSpecialGridIdx = item->GetItemClass() == GrowthFlow::kClassWing ? 0 : 1;
        else if (!row->special4equipType.empty()) m_CurSelectSpecialGridIdx = 0;
    }
    const std::vector<qir_GameItemSlot*> cells = SpecialCells();
    // The sign is tested before the cast. If the recipe has a single wing place, an item that is
    // not a wing gets index 1 and is refused here.
    if (m_CurSelectSpecialGridIdx < 0 || static_cast<size_t>(m_CurSelectSpecialGridIdx) >= cells.size()) return;
    cells[static_cast<size_t>(m_CurSelectSpecialGridIdx)]->SetItem(item);
}

void ComposeWingForm::OnSelectSucItem(CodeShare::UIItemSlot* slot) {
    if (!slot || !slot->GetItemData<Item>()) return;
    // The cells are all redrawn, so the one that lost the selection changes along with the new
    // one.
    if (CodeShare::UIItemGrid* grid = m_SucItemGrid.Get())
        for (CodeShare::UIItemSlot* cell : grid->getComponentsInChildren(false)) cell->Dirty(true);
}

// Adds to the base probability, for each of the first two raising items, its amount times its
// liftingProbability entry. Base 0.5 with entries {0.05, 0.1} and amounts {2, 1} gives 0.5 + 0.1 +
// 0.1 = 0.7, shown as "70.0%" unless kMaxRate is lower.
void ComposeWingForm::RefreshSucRate() {
    const WingSynthesis* row = m_CurSelectWing;
    if (!row) return;
    uint32_t chosen[2] = {0, 0};
    if (CodeShare::UIItemGrid* grid = m_SucItemGrid.Get())
        for (int i = 0; i < 2; ++i)
            if (CodeShare::UIItemSlot* cell = grid->GetUIItemSlot(i)) {
                cell->Dirty(true);
                if (const auto item = cell->GetItemData<Item>()) chosen[i] = item->GetItemAmount();
            }
    float rate = row->probability;
    for (size_t i = 0; i < 2; ++i)
        if (chosen[i] != 0)
            rate += ComposeShared::EntryOr0(row->liftingProbability, i, "liftingProbability") * static_cast<float>(chosen[i]);
    // The cap is applied before scaling, so kMaxRate is a fraction, not a percentage.
    rate = std::min(rate, kMaxRate) * 100;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(rate));
    plaf::SetText(m_SucRate, text);
    // The panel's own label is written only while it is on screen; OnClickOpenSucRateView copies
    // the text over when the panel opens.
    if (plaf::Label* inView = m_SucRateInItemView.Get(); inView && inView->GetGameObject()->ActiveInHierarchy())
        inView->SetText(text);
}

// Collects afresh on each click: bag slots of the filled places in place order, and the amount of
// each raising item in list order. Zero amounts are kept, so an amount's position still tells
// which item it belongs to.
void ComposeWingForm::OnClickCompose() {
    const WingSynthesis* row = m_CurSelectWing;
    if (!row) return;
    m_SelectSlots.clear();
    m_LuckNums.clear();
    for (qir_GameItemSlot* cell : SpecialCells())
        if (const auto record = cell->GetItemData<CodeShare::UIGameItemData>(); record && record->pItem)
            m_SelectSlots.push_back(record->pItem->GetItemSlot());
    if (CodeShare::UIItemGrid* grid = m_SucItemGrid.Get())
        if (const CodeShare::UIItemDataList* list = grid->DataProvider())
            for (const CodeShare::UIItemDataPtr& record : *list)
                if (const auto item = std::dynamic_pointer_cast<Item>(record)) m_LuckNums.push_back(item->GetItemAmount());
    GameSession* session = GameSession::Instance();
    if (!session) return;
    // The callback captures nothing from the window, so it can still run after the window has
    // gone.
    session->SendComposeWing(row->id, m_SelectSlots, m_LuckNums, [](NetBuffer& reply, int32_t err, bool) {
        if (err != 0) return;
        // The reply is an int32 result, where 0 means success, then one outcome byte; the size is
        // checked before each read.
        if (reply.ReadableSize() < static_cast<int>(sizeof(int32_t))) {
            plaf::Log::Error("wing compose reply has no result");
            return;
        }
        if (reply.Read<int32_t>() != 0) return;
        if (reply.ReadableSize() < 1) {
            plaf::Log::Error("wing compose reply has no outcome");
            return;
        }
        GrowthFlow::Prompt(reply.Read<uint8_t>() == kMade ? kMadeText : kFailedText);
    });
}

void ComposeWingForm::OnClickShowRule() {
    // The flag is passed before it flips: when it is true, this click shows the consume panel and
    // hides the rule text, and the next click does the reverse.
    ComposeShared::SetConsumeTempState(consumeTemp, ruleDes, IsShowRule);
    IsShowRule = !IsShowRule;
}

void ComposeWingForm::OnClickOpenSucRateView() {
    if (plaf::Sprite* sprite = m_SucRateBtnSprite.Get()) sprite->spriteName = kPanelOpen;
    plaf::SetActive(m_SucRateItemView, true);
    // RefreshSucRate passes over this label while it is hidden, so the current text is copied
    // here.
    if (m_SucRateInItemView && m_SucRate) m_SucRateInItemView->SetText(m_SucRate->Text());
    if (CodeShare::UIItemGrid* grid = m_SucItemGrid.Get()) {
        grid->ResetScrollViewPosition();
        grid->SelectItemSlot(0);
    }
}

void ComposeWingForm::OnClickCloseSucRateView() {
    plaf::SetActive(m_SucRateItemView, false);
    if (plaf::Sprite* sprite = m_SucRateBtnSprite.Get()) sprite->spriteName = kPanelClose;
}

bool ComposeWingForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickOpenSucRateView") OnClickOpenSucRateView();
    else if (message == "OnClickCloseSucRateView") OnClickCloseSucRateView();
    else return ComposeFormBase::ReceiveUiMessage(message, sender);
    return true;
}
