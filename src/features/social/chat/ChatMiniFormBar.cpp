// The chat strip's quick-use bar and the main-screen prompts it carries.
#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/MPEventArgs.h"
#include "app/MPETypes.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/rewards/yurk_RewardItemSlot.h"
#include "features/social/ChatHooks.h"
#include "features/social/chat/ChatMiniForm.h"
#include "features/social/chat/zov_CultivationBeadDataModel.h"
#include "hud/PromptBoxMgr.h"
#include "hud/mainview/MainView.h"
#include "hud/mainview/ShownWidgets.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Time.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kLockedText = 407, kUnlockedText = 406, kNewEquipText = 6250;
constexpr uint64_t kLevelTooLowText = 400000233;
constexpr uint32_t kLevelAttr = 4;  // UNIT_FIELD_LEVEL
// The 18 worn slots fill the upper end of the 35-entry equipment table: worn slot 0 is entry 17
// and worn slot 17 is entry 34, the last one. The two numbers must add up to no more than
// kEquipTable, since GetNewEquip indexes the table with their sum unchecked.
constexpr uint32_t kEquipSlots = 18, kAttachBase = 17, kRenewBagSlot = 12;
constexpr uint32_t kEquipmentClass = 1;
constexpr int64_t kLevelBenefitLevel = 20;
// The label drops the fraction of the remaining seconds, so the extra tenth lets the first text
// read 5; starting from exactly 5 would show 4 almost at once.
constexpr double kNewEquipSeconds = 5.1;
constexpr float kNewEquipRefresh = 0.5f, kPracticeFadeSeconds = 1;

// Can be null, so callers test the result before they use it.
ItemStorage* Storage() { return Hero::Instance().GetItemStorage(); }

// The cell's position in its layout: its own position plus its grid's.
void PlaceMarker(plaf::GameObject* marker, CodeShare::UIItemGrid* grid, int index) {
    if (!marker || !grid) return;
    marker->SetActive(true);
    CodeShare::UIItemSlot* cell = grid->GetUIItemSlot(index);
    if (!cell) return;
    // Adding the two local positions is right only while marker and grid hang under the same
    // parent and the grid is neither rotated nor scaled. A cell at (80, 0) in a grid at (-200, 10)
    // puts the marker at (-120, 10).
    marker->GetTransform().SetLocalPosition(cell->GetGameObject()->GetTransform().LocalPosition() +
                                            grid->GetGameObject()->GetTransform().LocalPosition());
}

void Reposition(const plaf::Ref<CodeShare::UIItemGrid>& ref, bool resetScroll) {
    if (CodeShare::UIItemGrid* grid = ref.Get()) {
        grid->Reposition();
        if (resetScroll) grid->ResetScrollViewPosition();
    }
}

void SetAlphaAtOnce(plaf::GameObject* object, float alpha) {
    if (object) plaf::TweenAlpha::Begin(object, 0, alpha);
}

} // namespace

// --- set-up, redraw, events ---

void ChatMiniForm::SetUpBar() {
    for (const plaf::Ref<yurk_RewardItemSlot>& prompt : {mNewEquipItemSlot, mShortCutUseItemSlot, mQuickBuyItemSlot})
        if (yurk_RewardItemSlot* slot = prompt.Get()) slot->nIndex = 0;
    for (const plaf::Ref<yurk_RewardItemSlot>& prompt : {mNewEquipItemSlot, mShortCutUseItemSlot, mQuickBuyItemSlot, mShortcutRenewSlot})
        plaf::SetActive(prompt, false);
    // Unlike the prompts above, the practice view stays active and is hidden by zero alpha,
    // because UpdatePracticeView fades this same object with a TweenAlpha.
    if (plaf::GameObject* practice = GBPractice.Get()) {
        practice->SetActive(true);
        SetAlphaAtOnce(practice, 0);
    }
    m_practiceList.clear();
    m_isPopPractice = false;
    m_popPracticeTime = 0;
    // Both bar grids get the same handler and, in SetBarGrids, the same data, so a cell index
    // means the same bar entry whichever grid was tapped. The two candidate grids are paired the
    // same way below.
    for (const plaf::Ref<CodeShare::UIItemGrid>& ref : {mUseItemGrid, mUseItemGrid2})
        if (CodeShare::UIItemGrid* grid = ref.Get()) grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectUseItemSlot(slot); };
    for (const plaf::Ref<CodeShare::UIItemGrid>& ref : {mUseItemPanelGrid, mUseItemPanelGrid2})
        if (CodeShare::UIItemGrid* grid = ref.Get())
            grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectUseItemPanelSlot(slot); };
    // One more listener of the hero's attributes, taken off with the strip: replacing the
    // hero's handler would cut off every other listener.
    Hero::Instance().AddAttrEventHandlerOfObj(this, [ref = plaf::Ref<ChatMiniForm>(this)](uint32_t type) {
        // The handler goes through the Ref instead of a captured this, so a level change arriving
        // once the strip is gone finds null and does nothing.
        if (ChatMiniForm* strip = ref.Get()) strip->OnLevelChange(type);
    });
    mHeroHandlerAdded = true;
}

void ChatMiniForm::RedrawBar() {
    // Once the player has closed the prompt this flag is false and the whole step is skipped,
    // including the refresh of m_equipItem, so NewEquipes() then keeps the entries of the last
    // search.
    if (m_showNewEquipe) {
        m_haveNewEquip = GetNewEquip();
        m_EquipCurItem = nullptr;
        if (m_haveNewEquip) {
            // One item is offered at a time, the marked one with the lowest index: with entries 20
            // and 23 marked, the item at 20 is taken.
            for (uint32_t i = kAttachBase; i < kEquipTable; ++i)
                if (m_equipItem[i].isNew) {
                    m_EquipCurItem = m_equipItem[i].item;
                    break;
                }
            if (yurk_RewardItemSlot* prompt = mNewEquipItemSlot.Get(); prompt && m_EquipCurItem) {
                prompt->ResetData(m_EquipCurItem->GetItemTypeID(), 1);
                prompt->GetGameObject()->SetActive(!MenuUnfolded());
            }
            // Each redraw that finds new equipment starts the count-down again, even when the same
            // item is offered.
            ResetNewEquipTime();
        } else {
            plaf::SetActive(mNewEquipItemSlot, false);
        }
    }
    RefreshQuickBuy();
    if (MainView* view = MainView::Instance()) view->ActiveQuickUse();
}

void ChatMiniForm::OnBarEvent(const MPEventArgs& args) {
    switch (args.Type) {
    case MPETypes::OnItemHandler:
        Dirty(false);
        // RedrawBar does not rebuild the bar or its candidates, so an item change has to do that
        // here as well.
        InitUseItemGrid();
        break;
    case MPETypes::ITEMSTORAGE_UPGRADE:
        InitUseItemGrid();
        break;
    case MPETypes::BENEFIT_LEVELAVAILABLE: {
        const Hero& hero = Hero::Instance();
        // m_showLevelBenefit is cleared when the player closes the button, so a repeated event
        // does not bring it back by itself. At level 19 the button stays hidden, at 20 it may
        // show.
        plaf::SetActive(GBLevelBenefit, hero.m_showLevelBenefit && hero.GetLevel() >= kLevelBenefitLevel && !MenuUnfolded());
        break;
    }
    case MPETypes::BENEFIT_LEVELNOTAVAILABLE:
        plaf::SetActive(GBLevelBenefit, false);
        break;
    case MPETypes::QUICK_BUY_ORDER_UPDATE:
        RefreshQuickBuy();
        break;
    case MPETypes::EVENT_EQUIP_UPDATE:
        Dirty(false);
        break;
    default:
        break;
    }
}

void ChatMiniForm::OnLevelChange(uint32_t type) {
    if (type == kLevelAttr) Dirty(true);
}

bool ChatMiniForm::MenuUnfolded() {
    const MainView* view = MainView::Instance();
    // Without a main view the menu counts as folded, so the prompts may show.
    return view && view->GetMenuIsUnfold();
}

void ChatMiniForm::HideMenuSlots() {
    plaf::SetActive(mNewEquipItemSlot, false);
    plaf::SetActive(mShortCutUseItemSlot, false);
    plaf::SetActive(GBLevelBenefit, false);
}

// --- the bar ---

void ChatMiniForm::InitUseItemGrid() {
    std::vector<int32_t> entries = AskHook(ChatHooks::Get().QuickUseEntries, std::vector<int32_t>{});
    // The list is brought to exactly 14 entries, with -1 for an empty one; a missing hook thus
    // gives an empty bar. The slice of the first 12 entries below relies on this length.
    entries.resize(kBarSlots, -1);
    const ItemStorage* storage = Storage();
    mUseItemList.clear();
    // An empty entry is pushed as null instead of being skipped, so that positions in mUseItemList
    // stay equal to the bar indexes.
    for (int32_t id : entries)
        mUseItemList.push_back(id < 0 || !storage ? nullptr : storage->GetBagItemByGuid(static_cast<uint32_t>(id)));
    mBarData.assign(mUseItemList.begin(), mUseItemList.begin() + kShownBarSlots);
    SetBarGrids();

    mCandidateData.clear();
    if (storage) {
        const uint32_t capacity = storage->GetBagWalkEnd();
        for (uint32_t slot = 0; slot < capacity; ++slot) {
            std::shared_ptr<Item> item = storage->Find(ItemSlotType::ItemSlotBagType, slot);
            const ItemPrototype* proto = item ? item->GetItemProto() : nullptr;
            if (!proto || !proto->itemFlags.canUse) continue;
            const int32_t id = static_cast<int32_t>(item->GetItemGuid());
            // The search covers all 14 entries, not just the 12 in mBarData, so an item placed at
            // index 12 or 13 is not offered again either.
            if (std::find(entries.begin(), entries.end(), id) != entries.end()) continue;
            mCandidateData.push_back(item);
        }
    }
    SetCandidateGrids();
}

void ChatMiniForm::SetBarGrids() {
    for (const plaf::Ref<CodeShare::UIItemGrid>& ref : {mUseItemGrid, mUseItemGrid2})
        if (CodeShare::UIItemGrid* grid = ref.Get()) {
            grid->DataProvider(&mBarData);
            // Clearing the selection cannot use an item or change the edit index, because the
            // select handlers return at once on a null slot.
            grid->SelectItem(nullptr);
        }
}

void ChatMiniForm::SetCandidateGrids() {
    for (const plaf::Ref<CodeShare::UIItemGrid>& ref : {mUseItemPanelGrid, mUseItemPanelGrid2})
        if (CodeShare::UIItemGrid* grid = ref.Get()) {
            grid->DataProvider(&mCandidateData);
            grid->SelectItem(nullptr);
            grid->Reposition();
        }
}

void ChatMiniForm::UseBarItem(const std::shared_ptr<Item>& item) {
    if (!item) return;
    // The bead item is not used up by the tap; its window opens instead.
    if (item->GetItemTypeID() == zov_CultivationBeadDataModel::getInstance().getDataModel().id) {
        CodeShare::PushMainForm("zov_CultivationBeads", std::make_shared<CodeShare::FormParamter>(int32_t{0}));
        return;
    }
    ItemStorage::UseItem(item->GetItemSlot(), 1);
}

void ChatMiniForm::OnSelectUseItemSlot(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    m_curSelected = slot;
    iSelectUseItemIndex = slot->nIndex;
    // Unlocked means edit mode: the tap only picks the entry that the next candidate will fill and
    // moves both markers there. Locked, the same tap uses the item.
    if (!mIsLock) {
        PlaceMarker(m_selectedChangeUse.Get(), mUseItemGrid.Get(), slot->nIndex);
        PlaceMarker(m_selectedChangeUse2.Get(), mUseItemGrid2.Get(), slot->nIndex);
        return;
    }
    UseBarItem(slot->GetItemData<Item>());
}

bool ChatMiniForm::StoreCandidate(CodeShare::UIItemSlot* slot) {
    // The index is -1 after each press of the lock button, so a candidate tapped before a bar cell
    // was chosen is ignored.
    if (!slot || iSelectUseItemIndex == -1) return false;
    std::shared_ptr<Item> item = slot->GetItemData<Item>();
    if (!item) return false;
    if (iSelectUseItemIndex >= 0 && iSelectUseItemIndex < static_cast<int32_t>(mUseItemList.size()))
        mUseItemList[static_cast<size_t>(iSelectUseItemIndex)] = item;
    // Stores the entry and saves the bar on the server (438).
    RunHook(ChatHooks::Get().SetQuickUseEntry, iSelectUseItemIndex, static_cast<int32_t>(item->GetItemGuid()));
    // The rebuild reads the entries back through the hook, so it must follow SetQuickUseEntry or
    // it would overwrite the new item with the old entry. SetNextSlotIndex comes last because it
    // looks for gaps in the rebuilt list.
    InitUseItemGrid();
    SetNextSlotIndex();
    return true;
}

void ChatMiniForm::OnSelectUseItemPanelSlot(CodeShare::UIItemSlot* slot) { StoreCandidate(slot); }

void ChatMiniForm::SetNextSlotIndex() {
    // Indexes 12 and 13 belong to the second bar and do not advance. Otherwise the edit index
    // moves to the first gap: with entries 0 to 5 filled it becomes 6. On a full bar it stays, so
    // the next candidate replaces the same entry.
    if (iSelectUseItemIndex > kShownBarSlots - 1) return;
    for (size_t i = 0; i < mUseItemList.size() && i < static_cast<size_t>(kBarSlots); ++i)
        if (!mUseItemList[i]) {
            iSelectUseItemIndex = static_cast<int32_t>(i);
            return;
        }
}

void ChatMiniForm::OnSelectUseItemSecondSlot(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    m_curSelected = slot;
    // The second bar's cells follow the 12 shown ones: its cell 0 is entry 12 and its cell 1 is
    // entry 13.
    iSelectUseItemIndex = slot->nIndex + kShownBarSlots;
    if (std::shared_ptr<Item> item = slot->GetItemData<Item>()) {
        // A filled cell is used only while the panel is closed; with the panel open the tap has no
        // further effect.
        if (!mSecondPanelOpen) UseBarItem(item);
        return;
    }
    if (!mSecondPanelOpen) {
        m_LastSelected = iSelectUseItemIndex;
        SetSeconUsePanelActive(true);
        PlaceMarker(m_selectedChangeUse2.Get(), mUseItemGrid2.Get(), slot->nIndex);
    } else if (m_LastSelected != iSelectUseItemIndex) {
        m_LastSelected = iSelectUseItemIndex;
        PlaceMarker(m_selectedChangeUse2.Get(), mUseItemGrid2.Get(), slot->nIndex);
    } else {
        SetSeconUsePanelActive(false);
    }
    if (mSecondPanelOpen) Reposition(mUseItemPanelGrid2, false);
}

void ChatMiniForm::OnSelectUseItemSecondPanelSlot(CodeShare::UIItemSlot* slot) {
    // A refused candidate, such as an empty cell, leaves the panel open for another try.
    if (StoreCandidate(slot)) SetSeconUsePanelActive(false);
}

void ChatMiniForm::SetSeconUsePanelActive(bool active) {
    mSecondPanelOpen = active;
    plaf::SetActive(m_selectedChangeUse2, active);
    plaf::SetActive(mUseItemPanel2, active);
}

void ChatMiniForm::OnClickAnyWhereToCloseSecondUsePanel() { SetSeconUsePanelActive(false); }

void ChatMiniForm::CloseUseItemPanel() {
    plaf::SetActive(mUseItemPanel, false);
    plaf::SetActive(mUseItemPanel2, false);
    // The panel was switched off directly and not through SetSeconUsePanelActive, so the flag has
    // to be brought into line here.
    mSecondPanelOpen = false;
}

void ChatMiniForm::OnClickExpectedBtn() {
    mIsLock = !mIsLock;
    for (const plaf::Ref<plaf::Sprite>& ref : {mSprLock, mSprLock2})
        if (plaf::Sprite* lock = ref.Get()) lock->spriteName = mIsLock ? "suo_guan_2" : "suo_kai_2";
    if (mIsLock) {
        plaf::SetActive(m_selectedChangeUse, false);
        plaf::SetActive(m_selectedChangeUse2, false);
    }
    PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(mIsLock ? kLockedText : kUnlockedText), true);
    plaf::SetActive(mUseItemPanel, !mIsLock);
    plaf::SetActive(mUseItemPanel2, !mIsLock);
    mSecondPanelOpen = !mIsLock;
    // Each switch of the lock drops the chosen entry, so an edit always begins with a tap on a bar
    // cell. PlaceMarker shows the markers at that tap.
    iSelectUseItemIndex = -1;
    Reposition(mUseItemPanelGrid, false);
    Reposition(mUseItemPanelGrid2, false);
}

void ChatMiniForm::RePostionFirstQuickItemUseView() {
    Reposition(mUseItemGrid, true);
    Reposition(mUseItemGrid2, true);
}

void ChatMiniForm::RePostionSecondQuickItemUseView() { Reposition(mUseItemGrid2, true); }

// --- new equipment ---

bool ChatMiniForm::GetNewEquip() {
    const ItemStorage* storage = Storage();
    if (!storage) return false;
    // The worn items go in first and wipe the marks of the previous search; the bag items then
    // overwrite the entries they can replace. Worn slot 3 fills entry 20, for example, and a bag
    // item whose index is 20 takes its place with isNew set.
    for (uint32_t s = 0; s < kEquipSlots; ++s) m_equipItem[kAttachBase + s] = {storage->Find(ItemSlotType::ItemSlotEquipType, s), false};
    bool found = false;
    const uint32_t capacity = storage->GetBagWalkEnd();
    for (uint32_t slot = 0; slot < capacity; ++slot) {
        std::shared_ptr<Item> item = storage->Find(ItemSlotType::ItemSlotBagType, slot);
        if (!item || item->GetItemClass() != kEquipmentClass) continue;
        const uint32_t index = storage->GetCanReplaceSlotIdByItem(item.get());
        // An index beyond the table has no entry to fill, so the item is passed over.
        if (index >= kEquipTable) continue;
        // When several bag items share an index, the one in the highest bag slot remains.
        m_equipItem[index] = {item, true};
        found = true;
    }
    return found;
}

void ChatMiniForm::ResetNewEquipTime() {
    // Starting above the 0.5 second refresh step makes the next UpdateNewEquip write the label at
    // once instead of leaving the old text for half a second.
    m_fNewEquipUpdateTime = 1;
    m_bNewEquiped = false;
    m_fNewEquipCountDown = plaf::Time::RealtimeSinceStartup() + kNewEquipSeconds;
}

void ChatMiniForm::UpdateNewEquip(float deltaTime) {
    m_fNewEquipUpdateTime += deltaTime;
    if (m_fNewEquipUpdateTime < kNewEquipRefresh) return;
    m_fNewEquipUpdateTime = 0;
    // The remaining time comes from a fixed end time, so skipped or late refreshes do not add up
    // to an error. 4.6 seconds left shows as 4; at zero the label simply keeps its last text.
    const double left = m_fNewEquipCountDown - plaf::Time::RealtimeSinceStartup();
    if (!m_showNewEquipe || !m_EquipCurItem || m_bNewEquiped || left <= 0) return;
    if (plaf::Label* label = lblNewEquipBtnText.Get())
        label->SetText(StringBuilderManager::FormatArgs("{0}({1})", {DataManager::GetText4UI(kNewEquipText), std::to_string(static_cast<int64_t>(left))}));
}

void ChatMiniForm::ConfirmEquipUp(MessageBox*) {
    if (ItemStorage* storage = Storage(); storage && m_EquipCurItem) storage->EquipItem(m_EquipCurItem);
    m_bNewEquiped = true;
    // With no current item a second press of the button returns early, and the label stops
    // counting.
    m_EquipCurItem = nullptr;
}

void ChatMiniForm::OnClickShowNewEquip() {
    if (!m_EquipCurItem) return;
    ConfirmEquipUp(nullptr);
    plaf::SetActive(mNewEquipItemSlot, false);
}

void ChatMiniForm::OnClickCloseNewEquip() {
    plaf::SetActive(mNewEquipItemSlot, false);
    // RedrawBar checks this flag, so later equipment does not reopen the prompt while it is false.
    m_showNewEquipe = false;
}

// --- the item shortcut ---

void ChatMiniForm::OnGetNewItem() {
    // An item already on show keeps its place; the hero is asked for the next one only when there
    // is none, and 0 means nothing waits.
    if (ShortCutItemID == 0) {
        ShortCutItemID = Hero::Instance().GetDisplayItem();
        if (ShortCutItemID == 0) {
            plaf::SetActive(mShortCutUseItemSlot, false);
            return;
        }
    }
    GetShortCutItemInfo();
}

void ChatMiniForm::GetShortCutItemInfo() {
    yurk_RewardItemSlot* prompt = mShortCutUseItemSlot.Get();
    // The prompt is shown before the item is looked up. If the item is gone, FreshItemDisplay
    // moves on to the next one or hides the prompt again.
    if (prompt) prompt->GetGameObject()->SetActive(!MenuUnfolded());
    const ItemStorage* storage = Storage();
    std::shared_ptr<Item> item = storage ? storage->GetItem4ItemTypeID(ShortCutItemID, 0) : nullptr;
    if (item && storage->GetItemAmount(ShortCutItemID, 0, 0xFFFFFFFF) != 0) {
        if (prompt) prompt->ResetData(ShortCutItemID, item->GetItemCount());
        return;
    }
    FreshItemDisplay();
}

void ChatMiniForm::FreshItemDisplay() {
    if (ShortCutItemID != 0) {
        Hero& hero = Hero::Instance();
        // This method and GetShortCutItemInfo call each other until an item still in the bag is
        // found or none is left. Taking the id off the hero's list before asking for the next is
        // what lets that end; otherwise the same missing item could come up again.
        hero.DelDisplayItem(ShortCutItemID);
        ShortCutItemID = hero.GetDisplayItem();
        if (ShortCutItemID != 0) {
            GetShortCutItemInfo();
            return;
        }
    }
    plaf::SetActive(mShortCutUseItemSlot, false);
}

void ChatMiniForm::onClickUseShortCutItem() {
    const ItemStorage* storage = Storage();
    std::shared_ptr<Item> item = storage ? storage->GetItem4ItemTypeID(ShortCutItemID, 0) : nullptr;
    if (!item) return;
    // The item is fetched before this call because it changes ShortCutItemID. The prompt therefore
    // moves on even when the level check below refuses the use.
    FreshItemDisplay();
    const ItemPrototype* proto = item->GetItemProto();
    const uint32_t required = proto ? proto->itemReqLevel : 0;
    if (Hero::Instance().GetLevel() < static_cast<int64_t>(required)) {
        PromptBoxMgr::PopPromtpBubblingBox(
            StringBuilderManager::FormatArgsOrKeep(DataManager::GetTextById(kLevelTooLowText), {std::to_string(required)}, "text 400000233"), true);
        return;
    }
    const uint32_t amount = item->GetItemAmount();
    // A single item is used directly; with 5 of them the batch window opens and is given the
    // amount 5.
    if (amount < 2) ItemStorage::UseItem(item->GetItemSlot(), 1);
    else CodeShare::PushMainForm("tazo_ItemBatchUse", std::make_shared<CodeShare::FormParamter>(item, amount));
}

void ChatMiniForm::onClickCloseShortCutUseItem() { FreshItemDisplay(); }

// --- renewal, quick buy, level benefit ---

void ChatMiniForm::onClickShortcutRenew() {
    const ItemStorage* storage = Storage();
    std::shared_ptr<Item> item = storage ? storage->Find(ItemSlotType::ItemSlotBagType, kRenewBagSlot) : nullptr;
    // With the slot empty the prompt and the hero's flag stay as they are.
    if (!item) return;
    plaf::SetActive(mShortcutRenewSlot, false);
    Hero::Instance().mIsShowShortcutRenew = false;
    CodeShare::PushMainForm("tazo_LittleDevilRenew", std::make_shared<CodeShare::FormParamter>(item->GetItemSlot()));
}

void ChatMiniForm::onClickCloseShortcutRenew() {
    plaf::SetActive(mShortcutRenewSlot, false);
    Hero::Instance().mIsShowShortcutRenew = false;
}

void ChatMiniForm::RefreshQuickBuy() {
    _curQuickBuyOrderId = Hero::Instance().GetQuickBuyOrder();
    plaf::SetActive(mQuickBuyItemSlot, _curQuickBuyOrderId != 0);
}

void ChatMiniForm::OnClickQuickBuyItem() {
    Hero::Instance().RemoveQuickBuyOrder(_curQuickBuyOrderId);
    // Reading the order again after the removal shows the prompt for a further order, or hides it
    // when the id is 0.
    RefreshQuickBuy();
}

void ChatMiniForm::OnClickCloseQuickBuy() { OnClickQuickBuyItem(); }

void ChatMiniForm::OnClickCloseLevelBenefit() {
    plaf::SetActive(GBLevelBenefit, false);
    Hero::Instance().m_showLevelBenefit = false;
}

// --- the practice view ---

void ChatMiniForm::OnClickPriactice() {
    SetAlphaAtOnce(GBPractice.Get(), 0);
    // Clicking skips the fade, so the clean-up that belongs to its end is called by hand.
    OnPracticeTweenEnd();
}

void ChatMiniForm::OnPracticeTweenEnd() {
    // Erasing the first element of an empty vector is undefined, hence the test.
    if (!m_practiceList.empty()) m_practiceList.erase(m_practiceList.begin());
    m_isPopPractice = false;
    m_popPracticeTime = 0;
}

void ChatMiniForm::UpdatePracticeView(float deltaTime) {
    // The time test makes the fade start once: 0.01 seconds left and a frame of 0.02 give -0.01
    // and begin the tween, and the next frame returns here. m_isPopPractice stays true until
    // OnPracticeTweenEnd.
    if (!m_isPopPractice || m_popPracticeTime <= 0) return;
    m_popPracticeTime -= deltaTime;
    if (m_popPracticeTime < 0)
        if (plaf::GameObject* practice = GBPractice.Get()) plaf::TweenAlpha::Begin(practice, kPracticeFadeSeconds, 0);
}
