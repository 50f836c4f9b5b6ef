/*
 * Runs five sub-pages that move skills between pearls, offspring and the hero's eidolon.
 * RefreshView fills the page named by mCurView, and both reload replies end there. Picking a cell
 * puts its record on the left or right side, and the buttons build their requests from those two
 * records, or from the wash cell. A record's slot is a bag slot for a pearl but a cell number for
 * an offspring, so the page that filled a side decides how it is read. Success callbacks redraw or
 * reload and then blink the cells.
 */
#include "features/pets/eidolons/zov_PetSkillView.h"

#include <algorithm>
#include <string>

#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/StringTextType.h"
#include "data/rows/GlobalValueId.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "features/pets/PetWindowTools.h"
#include "features/pets/eidolons/Actor.h"
#include "features/pets/eidolons/EidolonCells.h"
#include "features/pets/eidolons/EidolonData.h"
#include "features/pets/eidolons/EidolonMessages.h"
#include "features/pets/eidolons/EidolonRequests.h"
#include "features/pets/eidolons/EidolonSlotData.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/AnimationForm.h"
#include "ui/MessageManager.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kTextGatherList = 6185, kTextPearlList = 6186;
constexpr uint32_t kTextWashRefused = 6187, kTextWashed = 6188, kTextSyntheticAsk = 6189, kTextSynthesized = 6190;
constexpr uint32_t kTextLuckRefused = 6191, kTextLearned = 6192, kTextSwitched = 6193;
constexpr uint32_t kTipsFirst = 60101;
// These captions are read through BaseText, unlike the questions and prompts above, which go
// through GetText4UI or Prompt.
constexpr uint32_t kTextConfirm = 23033, kTextCancel = 23034;
// A lucky synthesis needs more entries than this in the two skill lists together.
constexpr size_t kLuckMinEntries = 4;

using View = zov_PetSkillView::ViewType;
using SlotData = zov_PetSkillView::SlotDataPtr;

std::string BaseText(uint32_t id) { return DBMgr::GetText(id, STRING_TEXT_TYPE::BASE_TEXT); }

// The slot's meaning depends on the caller: a bag slot for a pearl, a cell number for an
// offspring, and -1 for the hero's eidolon, which has neither.
SlotData Record(uint32_t id, int32_t slot) {
    auto data = std::make_shared<PetItemSlotData>(id, 0, 0, false);
    data->slot = slot;
    return data;
}

// An item cell takes the record as the first of its list, shows (it may have had its first
// frame before the offspring's answer came) and redraws at once.
void Place(const plaf::Ref<zov_PetItemSlot>& cell, const SlotData& data) {
    zov_PetItemSlot* slot = cell.Get();
    if (!slot) return;
    slot->ShowAsLoneCell();
    slot->SetItemData(data);
    slot->Dirty(true);
}

// Counts every bound entry, including the null ones added by BindSkills. A missing grid or list
// counts as 0.
size_t BoundCount(const plaf::Ref<CodeShare::UIItemGrid>& grid) {
    const CodeShare::UIItemDataList* list = grid.Get() ? grid->DataProvider() : nullptr;
    return list ? list->size() : 0;
}

} // namespace

// Connects the selection list, the learn list and the menu toggles. It has to run before the first
// refresh, or clicks on those controls would go nowhere.
void zov_PetSkillView::Awake() {
    TableForm::Awake();
    plaf::Ref<zov_PetSkillView> self(this);
    if (CodeShare::UIItemGrid* grid = mSelectGrid.Get()) {
        grid->AutoSelect(true);
        grid->_OnSelect = [self](CodeShare::UIItemSlot* cell) {
            if (zov_PetSkillView* view = self.Get()) view->OnSelectSlot(cell);
        };
    }
    if (CodeShare::UIItemGrid* grid = mLearnBagGrid.Get()) {
        grid->_OnSelect = [self](CodeShare::UIItemSlot* cell) {
            if (zov_PetSkillView* view = self.Get()) view->OnSelectLearnSlot(cell);
        };
    }
    for (const plaf::Ref<plaf::Toggle>& ref : mAllMenu) {
        plaf::Toggle* toggle = ref.Get();
        if (!toggle) continue;
        toggle->onChange.push_back([self, toggle](bool on) {
            zov_PetSkillView* view = self.Get();
            // A toggle reports being switched off as well, and only switching on may choose a
            // page.
            if (view && on) view->OnSelectMenu(toggle);
        });
    }
}

// AwakeOnce comes first so the callbacks are in place before the reset. Each showing then asks for
// the offspring again.
void zov_PetSkillView::OnEnabled() {
    AwakeOnce();
    OnReset();
}

void zov_PetSkillView::OnReset() {
    TableForm::OnReset();
    ReLoadEnlivenerData();
}

// The page is drawn by the reply, using the mCurView of that moment, so a page changed while
// waiting is still the one drawn.
void zov_PetSkillView::ReLoadEnlivenerData() {
    EidolonRequests::ReloadEnliveners([self = plaf::Ref<zov_PetSkillView>(this)] {
        if (zov_PetSkillView* view = self.Get()) view->RefreshView();
    });
}

// Used after a skill switch, which changes the eidolon itself and not its offspring.
void zov_PetSkillView::ReLoadActorData() {
    EidolonRequests::ReloadActor([self = plaf::Ref<zov_PetSkillView>(this)] {
        if (zov_PetSkillView* view = self.Get()) view->RefreshView();
    });
}

// --- the sub-pages ---

void zov_PetSkillView::RefreshView() {
    // The page's own content is set first, then the parts shared between pages are shown or
    // hidden.
    switch (mCurView) {
    case View::Gather: SetGatherInfo(); break;
    case View::Wash: SetWashInfo(); break;
    case View::Synthetic: SetSyntheticInfo(); break;
    case View::Learn: SetLearnInfo(); break;
    case View::Switch: SetSwitchInfo(); break;
    }
    // Learn picks from its own bag grid, so the common list is hidden there. Wash works on one
    // separate cell, so it hides the two-sided parts.
    plaf::SetActive(mBagGo, mCurView != View::Learn);
    plaf::SetActive(mSkillGo, mCurView != View::Wash);
    plaf::SetActive(mCellGo, mCurView != View::Wash);
    plaf::SetText(mLblSelectGrid,
                            DataManager::GetText4UI(mCurView == View::Gather ? kTextGatherList : kTextPearlList));
}

// A null toggle or one that is off is ignored, so the present page stays.
void zov_PetSkillView::OnSelectMenu(plaf::Toggle* changed) {
    if (changed && changed->Value()) SetCurView(changed);
}

// A toggle's position in mAllMenu is cast straight to ViewType, so menu, views and enum must keep
// the same order. The toggle at index 2 shows mAllView[2] and sets the view to 2. If none matches,
// the view falls back to Gather and no page object is switched on.
void zov_PetSkillView::SetCurView(const plaf::Toggle* tg) {
    mCurView = View::Gather;
    for (size_t i = 0; i < mAllMenu.size(); ++i) {
        const bool match = mAllMenu[i].Get() == tg;
        if (i < mAllView.size()) plaf::SetActive(mAllView[i], match);
        if (match) mCurView = static_cast<View>(i);
    }
    RefreshView();
}

void zov_PetSkillView::SetOpenView(ViewType viewType) {
    // The view is stored before the toggle is touched, so a later reload reply draws the requested
    // page even when the menu has no toggle for it.
    mCurView = viewType;
    const size_t index = static_cast<size_t>(viewType);
    plaf::Toggle* toggle = index < mAllMenu.size() ? mAllMenu[index].Get() : nullptr;
    if (toggle) toggle->SetValue(true);
    // Called directly as well, so the page is set whether or not SetValue reported a change.
    OnSelectMenu(toggle);
}

void zov_PetSkillView::SetGatherInfo() {
    SetLSkillGrid(nullptr, SlotItemType::actor);
    GetPearl(true, false);
    uint32_t have = 0;
    for (const auto& pearl : mPearlTempList) have += pearl->GetItemCount();
    SetRSkillGrid(std::make_shared<PetItemSlotData>(DataManager::GetGlobalValueValue(global_value_Id::PetWuXiangZhu), 1,
                                                    have, false));
    if (CodeShare::UIItemGrid* grid = mSelectGrid.Get()) {
        CodeShare::UIItemDataList& list = grid->InitDataProvider();
        // Empty cells are skipped but the record keeps its real cell number. With offspring in
        // cells 0 and 2, rows 0 and 1 carry slots 0 and 2, so a row number must not be sent as a
        // cell.
        for (int32_t i = 0, n = EidolonData::OffspringCount(); i < n; ++i)
            if (const Enlivener* offspring = EidolonData::Offspring(i)) list.push_back(Record(offspring->Id, i));
        // -1 asks for no selected row, matching the left side emptied above.
        grid->SelectIndex(-1);
        grid->DataProvider(&list);
    }
    plaf::SetText(mLblGatherConsumeNum, "");
}

void zov_PetSkillView::SetWashInfo() {
    SetWashSkillGrid(nullptr);
    SetPearlGrid(-1, true);
}

// Empties both sides and passes on the row SetPearlGrid found. SendSynthetic uses that row to
// select the pearl again.
int32_t zov_PetSkillView::SetSyntheticInfo() {
    SetLSkillGrid(nullptr, SlotItemType::actor);
    SetRSkillGrid(nullptr);
    return SetPearlGrid(-1, false);
}

void zov_PetSkillView::SetLearnInfo() {
    SetLSkillGrid(nullptr, SlotItemType::actor);
    SetRSkillGrid(nullptr);
    SetLearnSelectGrid();
    plaf::SetText(mLblLearnConsumeNum, "");
}

// The left side shows the eidolon itself, with slot -1. SetPearlGrid then clears mLItemSlotData
// while the left cell keeps its picture, which is why OnClickSwitch reads only the right record.
void zov_PetSkillView::SetSwitchInfo() {
    const Actor* hero = EidolonData::Hero();
    SetLSkillGrid(hero ? Record(hero->Id, -1) : nullptr, SlotItemType::actor);
    SetRSkillGrid(nullptr);
    SetPearlGrid(-1, false);
    const uint32_t key = DataManager::GetGlobalValueKey(global_value_Id::PetSkillExchange);
    const uint32_t price = DataManager::GetGlobalValueValue(global_value_Id::PetSkillExchange);
    // Holding exactly the price is enough. With a price of 500, 499 shows the number in red and
    // 500 shows it in green.
    const bool lacking = Hero::Instance().GetCheque(key) < static_cast<int64_t>(price);
    plaf::SetText(mLblSwitchConsumeNum,
                            std::string(lacking ? "[c][FF2D2D]" : "[c][59E159]") + std::to_string(price) + "[-][/c]");
}

// --- the two sides ---

void zov_PetSkillView::BindSkills(CodeShare::UIItemGrid& grid, CodeShare::UIItemDataList& list) {
    while (list.size() < kEidolonSkillPlaces) list.push_back(nullptr);
    // At least kEidolonSkillPlaces entries are bound, with null for an empty place. Longer lists
    // pass unchanged.
    grid.DataProvider(&list);
}

// The type says where the skills come from and how the slot is read. Null data empties the side,
// and the type then has no effect, so callers pass actor with it.
void zov_PetSkillView::SetLSkillGrid(const SlotData& data, SlotItemType type) {
    mLItemSlotData = data;
    Place(mLPetItem, data);
    CodeShare::UIItemGrid* grid = mLSkillGrid.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    if (data) {
        const Enlivener* owner = nullptr;
        switch (type) {
        // A pearl's skills come from the bag item at the slot. The eidolon's and the offspring's
        // come from their records through owner, which may be null and then leaves the side
        // without skills.
        case SlotItemType::pearl: GetSkillList(list, data->slot); break;
        case SlotItemType::actor: owner = EidolonData::Hero(); break;
        case SlotItemType::enlivener:
        case SlotItemType::enlivenerSelf: owner = EidolonData::Offspring(data->slot); break;
        }
        if (owner)
            for (const FSpellInfo& spell : owner->spells)
                list.push_back(std::make_shared<PetSkillSlotData>(data->itemId, spell.id, spell.lv, true));
    }
    BindSkills(*grid, list);
}

// Unlike the left side there is no type here: the slot is always read as a bag slot.
void zov_PetSkillView::SetRSkillGrid(const SlotData& data) {
    mRItemSlotData = data;
    Place(mRPetItem, data);
    CodeShare::UIItemGrid* grid = mRSkillGrid.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    if (data) GetSkillList(list, data->slot);
    BindSkills(*grid, list);
}

// Appends without clearing, so the caller's list keeps what it had. A negative slot, an empty bag
// slot or an item without pet skills adds nothing.
void zov_PetSkillView::GetSkillList(CodeShare::UIItemDataList& dataList, int32_t slot) {
    if (slot < 0) return;
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    std::shared_ptr<Item> item = storage ? storage->GetBagItem(static_cast<uint32_t>(slot)) : nullptr;
    const inst_item_prop* prop = item ? item->GetItemProp().get() : nullptr;
    if (!prop || !prop->itemPetSpellInfos) return;
    for (const FSpellInfo& spell : *prop->itemPetSpellInfos)
        dataList.push_back(std::make_shared<PetSkillSlotData>(prop->itemPetProtoID, spell.id, spell.lv, true));
}

// --- the selection lists ---

void zov_PetSkillView::GetPearl(bool, bool) { mPearlTempList.clear(); }

void zov_PetSkillView::AppendPearls(CodeShare::UIItemDataList& list) const {
    for (const auto& pearl : mPearlTempList)
        list.push_back(Record(pearl->GetItemTypeID(), static_cast<int32_t>(pearl->GetItemSlot())));
}

int32_t zov_PetSkillView::SetPearlGrid(int32_t selectIdx, bool isGenCastable) {
    // The left record is dropped on every rebuild of this list. A caller that wants the left side
    // filled afterwards must set it again, as SendSynthetic does.
    mLItemSlotData = nullptr;
    GetPearl(false, isGenCastable);
    CodeShare::UIItemGrid* grid = mSelectGrid.Get();
    if (!grid) return -1;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    AppendPearls(list);
    // This is a separate matter from selectIdx: it looks for the row whose bag slot equals
    // mSyntheticLItemSlot, the last pearl placed on the left, and stays -1 when there is none.
    int32_t found = -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (auto data = std::dynamic_pointer_cast<PetItemSlotData>(list[i]); data && data->slot == mSyntheticLItemSlot)
            found = static_cast<int32_t>(i);
    grid->SelectIndex(selectIdx);
    grid->DataProvider(&list);
    return found;
}

void zov_PetSkillView::SetLearnSelectGrid() {
    CodeShare::UIItemGrid* grid = mLearnBagGrid.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    if (!mIsSelectBook) {
        GetPearl(false, false);
        AppendPearls(list);
    }
    grid->DataProvider(&list);
}

// Adds the skills of skillIds that datas lacks, marked as not owned and with level 0. If datas
// holds 11 and 12 and skillIds is 12 and 13, only 13 is added, at the end. Null places in datas
// match nothing.
void zov_PetSkillView::SetNoHasSkill(CodeShare::UIItemDataList& datas, const std::vector<uint32_t>& skillIds) {
    skillDataTemp.clear();
    for (uint32_t id : skillIds) {
        const bool owned = std::any_of(datas.begin(), datas.end(), [id](const CodeShare::UIItemDataPtr& entry) {
            auto skill = std::dynamic_pointer_cast<PetSkillSlotData>(entry);
            return skill && skill->spellId == id;
        });
        if (!owned) skillDataTemp.push_back(std::make_shared<PetSkillSlotData>(0, id, 0, false));
    }
    // Additions wait in skillDataTemp until the loop is over, so the search sees only the original
    // entries. An id listed twice in skillIds is therefore added twice.
    datas.insert(datas.end(), skillDataTemp.begin(), skillDataTemp.end());
}

void zov_PetSkillView::OnSelectSlot(CodeShare::UIItemSlot* slot) {
    SlotData data = slot ? slot->GetItemData<PetItemSlotData>() : nullptr;
    if (!data) return;
    // The row is remembered so that the list rebuilt after a wash can select it again.
    mSelectGridIndex = slot->nIndex;
    // Set before the record is placed, because Place redraws the cell at once.
    data->showDel = true;
    switch (mCurView) {
    case View::Gather: SetLSkillGrid(data, SlotItemType::enlivenerSelf); break;
    case View::Wash: SetWashSkillGrid(data); break;
    case View::Synthetic:
        // The first pick fills the left side and the second the right. One pearl cannot fill both:
        // picking slot 5 twice leaves the right side empty, and picking slot 8 next fills it. With
        // both sides full the click changes neither.
        if (!mLItemSlotData) {
            if (mRItemSlotData && mRItemSlotData->slot == data->slot) return;
            // Kept apart from mLItemSlotData, which is cleared by each rebuild, so the row can
            // still be looked up afterwards.
            mSyntheticLItemSlot = data->slot;
            SetLSkillGrid(data, SlotItemType::pearl);
        } else if (!mRItemSlotData) {
            if (mLItemSlotData->slot == data->slot) return;
            SetRSkillGrid(data);
        }
        break;
    case View::Learn: break;
    case View::Switch: SetRSkillGrid(data); break;
    }
}

// Learning has fixed sides, the book on the right and the pearl on the left, so the list's mode
// decides where the pick goes.
void zov_PetSkillView::OnSelectLearnSlot(CodeShare::UIItemSlot* slot) {
    SlotData data = slot ? slot->GetItemData<PetItemSlotData>() : nullptr;
    if (!data) return;
    data->showDel = true;
    if (mIsSelectBook) SetRSkillGrid(data);
    else SetLSkillGrid(data, SlotItemType::pearl);
}

void zov_PetSkillView::OnSelectBead(bool on) {
    // The toggle being left also sends its message; only the one now on may change the mode and
    // rebuild the list.
    if (!on) return;
    mIsSelectBook = false;
    SetLearnSelectGrid();
}

void zov_PetSkillView::OnSelectBook(bool on) {
    if (!on) return;
    mIsSelectBook = true;
    SetLearnSelectGrid();
}

// --- the buttons ---

void zov_PetSkillView::OnClickTipBtn() {
    // Tip texts are numbered in view order, so the view with value 2 uses text 60103. A new view
    // needs its text at the matching id.
    plaf::SetText(mLblTips, BaseText(kTipsFirst + static_cast<uint32_t>(mCurView)));
    if (CodeShare::AnimationForm* tips = mDescTips.Get()) tips->Open();
}

void zov_PetSkillView::OnClickRemoveLItem() { SetLSkillGrid(nullptr, SlotItemType::actor); }
void zov_PetSkillView::OnClickRemoveRItem() { SetRSkillGrid(nullptr); }
void zov_PetSkillView::OnClickRemoveWashItem() { SetWashSkillGrid(nullptr); }

void zov_PetSkillView::BlinkSides() {
    if (zov_PetItemSlot* left = mLPetItem.Get()) left->SfxBlink_blink();
    if (zov_PetItemSlot* right = mRPetItem.Get()) right->SfxBlink_blink();
}

void zov_PetSkillView::OnClickGather() {
    if (!mLItemSlotData) return;
    CMsgPetSpellGather request;
    // On this page the left record comes from the offspring list, so its slot is the offspring's
    // cell number and not a bag slot.
    request.cell = mLItemSlotData->slot;
    EidolonRequests::Act(request, [self = plaf::Ref<zov_PetSkillView>(this)] {
        zov_PetSkillView* view = self.Get();
        if (!view) return;
        // The reload brings RefreshView, which empties the left side again, so the same offspring
        // must be picked again for another gathering.
        view->ReLoadEnlivenerData();
        view->BlinkSides();
    });
}

// The record is taken from the wash cell itself and not from the left or right side.
void zov_PetSkillView::OnClickWash() {
    zov_PetItemSlot* cell = mWashPetItem.Get();
    SlotData data = cell ? cell->GetItemData<PetItemSlotData>() : nullptr;
    if (!data) return;
    // When this flag is set, a message box explains the refusal and no request is sent.
    if (bWashHasAllSpells) {
        MessageManager::Instance().PopMsgBox(DataManager::GetText4UI(kTextWashRefused), BaseText(kTextConfirm), nullptr);
        return;
    }
    CMsgPetSpellWash request;
    request.slot = data->slot;
    EidolonRequests::Act(request, [self = plaf::Ref<zov_PetSkillView>(this)] {
        zov_PetSkillView* view = self.Get();
        if (!view) return;
        // The list is built again with the same row selected, so the player can go on with the
        // same pearl.
        view->SetPearlGrid(view->mSelectGridIndex, true);
        PetWindowTools::Prompt(kTextWashed);
        if (zov_PetItemSlot* wash = view->mWashPetItem.Get()) wash->SfxBlink_blink();
    });
}

void zov_PetSkillView::SendSynthetic(bool isLuck) {
    if (!mLItemSlotData || !mRItemSlotData) return;
    // Remembers the list without the two chosen pearls, so the result can be told apart later.
    // Entries are compared by pointer, which works because the sides hold the very records of the
    // list. The shared pointer keeps the copy alive through the box and the request.
    auto before = std::make_shared<CodeShare::UIItemDataList>();
    if (const CodeShare::UIItemDataList* list = mSelectGrid.Get() ? mSelectGrid->DataProvider() : nullptr)
        for (const CodeShare::UIItemDataPtr& entry : *list)
            if (entry != mLItemSlotData && entry != mRItemSlotData) before->push_back(entry);
    // Filled before the box opens, so later clicks on the page cannot change what is sent.
    CMsgPetSpellSynthetic request;
    request.left = mLItemSlotData->slot;
    request.right = mRItemSlotData->slot;
    request.lucky = isLuck;
    plaf::Ref<zov_PetSkillView> self(this);
    MessageManager::Instance().PopMsgBox(
        DataManager::GetText4UI(kTextSyntheticAsk), BaseText(kTextConfirm),
        [self, request, before](MessageBox*) {
            EidolonRequests::Act(request, [self, before] {
                zov_PetSkillView* view = self.Get();
                if (!view) return;
                // Clears both sides and rebuilds the list before the search below, which has to
                // see the new contents.
                const int32_t again = view->SetSyntheticInfo();
                CodeShare::UIItemGrid* grid = view->mSelectGrid.Get();
                if (grid && again >= 0) grid->SelectItemSlot(again);
                SlotData first;
                if (const CodeShare::UIItemDataList* list = grid ? grid->DataProvider() : nullptr)
                    for (const CodeShare::UIItemDataPtr& entry : *list) {
                        auto data = std::dynamic_pointer_cast<PetItemSlotData>(entry);
                        if (!data) continue;
                        // Compared by item id and not by slot. If ids 70 and 71 were there before
                        // and 90 is there now, 90 is the result. A pearl whose id was already in
                        // the list is passed over.
                        const bool known = std::any_of(before->begin(), before->end(), [&](const CodeShare::UIItemDataPtr& old) {
                            auto oldData = std::dynamic_pointer_cast<PetItemSlotData>(old);
                            return oldData && oldData->itemId == data->itemId;
                        });
                        if (!known) {
                            first = data;
                            break;
                        }
                    }
                // first can only be set from a list that came from grid, so grid is not null here.
                // Without a new id the left side is not set by this step.
                if (first) {
                    first->showDel = true;
                    view->SetLSkillGrid(first, SlotItemType::pearl);
                    grid->SelectItemSlotWithData(first, true);
                }
                PetWindowTools::Prompt(kTextSynthesized);
                view->BlinkSides();
            });
        },
        BaseText(kTextCancel), nullptr, nullptr, nullptr, true, false);
}

void zov_PetSkillView::OnClickSynthetic() { SendSynthetic(false); }

void zov_PetSkillView::OnClickLuckSynthetic() {
    // The total covers both sides and counts bound entries, null places included. It must be above
    // 4, so exactly 4 is refused with a prompt.
    if (BoundCount(mLSkillGrid) + BoundCount(mRSkillGrid) > kLuckMinEntries) SendSynthetic(true);
    else PetWindowTools::Prompt(kTextLuckRefused);
}

void zov_PetSkillView::OnClickLearn() {
    if (!mLItemSlotData || !mRItemSlotData) return;
    CMsgPetSpellLearn request;
    // The two halves are named differently: the pearl by its bag slot, the book by its item id.
    request.slot = mLItemSlotData->slot;
    request.book = mRItemSlotData->itemId;
    // The left record is captured, so the callback shows the pearl that was sent even if the
    // player has since removed it from the side.
    EidolonRequests::Act(request, [self = plaf::Ref<zov_PetSkillView>(this), left = mLItemSlotData] {
        zov_PetSkillView* view = self.Get();
        if (!view) return;
        view->SetLearnSelectGrid();
        view->SetRSkillGrid(nullptr);
        plaf::SetText(view->mLblLearnConsumeNum, "");
        // Placing the same record again reads its skills from the bag once more, so the list
        // reflects the item as it is now.
        view->SetLSkillGrid(left, SlotItemType::pearl);
        PetWindowTools::Prompt(kTextLearned);
        view->BlinkSides();
    });
}

// Only the pearl's bag slot is sent. The eidolon on the left is always the hero's own, so the
// request does not name it.
void zov_PetSkillView::OnClickSwitch() {
    if (!mRItemSlotData) return;
    CMsgPetSpellSwitch request;
    request.slot = mRItemSlotData->slot;
    EidolonRequests::Act(request, [self = plaf::Ref<zov_PetSkillView>(this)] {
        zov_PetSkillView* view = self.Get();
        if (!view) return;
        // The eidolon's skills have changed, so it is its record that is loaded again, and
        // RefreshView then draws both sides and the price.
        view->ReLoadActorData();
        view->BlinkSides();
        PetWindowTools::Prompt(kTextSwitched);
    });
}

bool zov_PetSkillView::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    // The bag list's two toggles: the click has already switched the sender's toggle.
    if (message == "OnSelectBead" || message == "OnSelectBook") {
        const plaf::Toggle* toggle = sender ? sender->GetComponent<plaf::Toggle>() : nullptr;
        // A missing sender or toggle counts as off: nothing changes, yet the message is still
        // reported as handled.
        const bool on = toggle && toggle->Value();
        if (message == "OnSelectBead") OnSelectBead(on);
        else OnSelectBook(on);
        return true;
    }
    // Pairs each message with a handler that takes no arguments, and is built once for all pages.
    // A new button needs only a row here. The two toggle messages are handled above because they
    // need the sender's state.
    static const std::pair<std::string_view, void (zov_PetSkillView::*)()> kButtons[] = {
        {"OnClickTipBtn", &zov_PetSkillView::OnClickTipBtn},
        {"OnClickRemoveLItem", &zov_PetSkillView::OnClickRemoveLItem},
        {"OnClickRemoveRItem", &zov_PetSkillView::OnClickRemoveRItem},
        {"OnClickRemoveWashItem", &zov_PetSkillView::OnClickRemoveWashItem},
        {"OnClickGather", &zov_PetSkillView::OnClickGather},
        {"OnClickWash", &zov_PetSkillView::OnClickWash},
        {"OnClickSynthetic", &zov_PetSkillView::OnClickSynthetic},
        {"OnClickLuckSynthetic", &zov_PetSkillView::OnClickLuckSynthetic},
        {"OnClickLearn", &zov_PetSkillView::OnClickLearn},
        {"OnClickSwitch", &zov_PetSkillView::OnClickSwitch},
    };
    for (const auto& [name, handler] : kButtons)
        if (message == name) {
            (this->*handler)();
            return true;
        }
    // False means no name matched exactly, so the caller knows the message was not taken here.
    return false;
}
