/*
 * Runs the window in which the hero stocks, opens and closes the own shop. A bag item picked for
 * sale arrives as an event, gets its count in the count panel and joins the draft offer
 * m_readySellItem, which the composing panel prices and sends. The shelf is never edited locally:
 * after a change the window asks the server for the offers again and redraws from the reply.
 * Composing is refused while the shop is open. Replies and message boxes can outlast the window,
 * so their callbacks hold a Ref and test it before use.
 */
#include "features/trade/playershop/PlayerShopSellView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/ports/GameStatePort.h"
#include "features/items/Item.h"
#include "features/items/ItemDataInfo.h"
#include "features/items/ItemStorage.h"
#include "features/items/cells/qir_ItemDataInfoSlot.h"
#include "features/items/model/ItemSlotType.h"
#include "features/items/windows/ItemPageGrid.h"
#include "features/trade/playershop/PlayerShopManager.h"
#include "features/trade/playershop/PlayerShopOfferView.h"
#include "features/trade/playershop/PlayerShopSellInfo.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/PlayerSetting.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/MessageManager.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/UIMainLayer.h"
#include "ui/widgets/UIItemCountInput.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kShopOpenProperty = 43;  // the hero's 32-bit property: non-zero while the shop is open
constexpr uint32_t kSingleModeText = 15708, kNameOrShelfText = 15718, kWhileOpenText = 15717;
constexpr uint32_t kOpenQuestionText = 15719, kWrongMapText = 15720, kDefaultNameText = 15716;
constexpr uint32_t kOpenButtonText = 2226, kCancelButtonText = 2225;
constexpr uint32_t kTakenDownText = 5815, kTakenDownTailText = 865;

// The grid is given the address of the list, so callers pass lists that are members of the view,
// not locals.
void ShopSellBind(const plaf::Ref<CodeShare::UIItemGrid>& grid, CodeShare::UIItemDataList& records) {
    if (CodeShare::UIItemGrid* g = grid.Get()) g->DataProvider(&records);
}

// One item, whether the same object or another copy of the same stack.
bool ShopSellSameItem(const std::shared_ptr<Item>& a, const Item& b) {
    // A guid of 0 identifies nothing, so two different objects without a guid count as different
    // items.
    return a.get() == &b || (a && a->GetItemGuid() != 0 && a->GetItemGuid() == b.GetItemGuid());
}

bool ShopSellIsOpen() { return Hero::Instance().IsPlayerShopOpenning(); }

// The lower bound of 0 lets a currency be left unasked.
void ShopSellBounds(const plaf::Ref<CodeShare::UIItemCountInput>& input, uint64_t max) {
    if (CodeShare::UIItemCountInput* field = input.Get()) {
        field->minValue(0);
        field->maxValue(max);
    }
}

void ShopSellValue(const plaf::Ref<CodeShare::UIItemCountInput>& input, uint64_t value) {
    if (CodeShare::UIItemCountInput* field = input.Get()) field->CurValue(value);
}

} // namespace

void PlayerShopSellView::Awake() {
    TableForm::Awake();
    m_bReceiveHeroAttrChange = true;
    // Made once and then only cleared, so the rest of the class uses it without a null check. It
    // has to exist before the first OnOpen, which already clears it.
    m_readySellItem = std::make_shared<PlayerShopSellInfo>();
    // The handler stays attached for the life of the view; mSubscribed makes it ignore cells while
    // the window is closed.
    ItemPageGrid::OnSelect(m_sellItemGrid.Get(), *this, [this](CodeShare::UIItemSlot* cell) {
        if (mSubscribed) OnSelectSellItem(cell);
    });
    ItemPageGrid::OnSelect(m_haveItemGrid.Get(), *this, [this](CodeShare::UIItemSlot* cell) {
        if (mSubscribed) OnSelectItem(cell);
    });
}

// --- opening, closing and the redraw ---

void PlayerShopSellView::OnOpen() {
    TableForm::OnOpen();
    mSubscribed = true;
    CloseCountInputPanel();
    // Bounds and change handlers are set first, then CloseNeedSellPanel empties the draft and
    // writes its zeros into the fields. Any draft from an earlier opening is lost here.
    InitNeedSellPanel();
    CloseNeedSellPanel();
    InitShopName();
    // The reply fills the shelf; if it holds no offers, the shop is told to close.
    AskOwnShop(true);
}

void PlayerShopSellView::OnClose() {
    TableForm::OnClose();
    mSubscribed = false;
}

// Redraws from the offers of the last reply and the present bag, without asking the server.
void PlayerShopSellView::OnReset() {
    TableForm::OnReset();
    ShowShopButtons();
    ResetSellItemGrid();
    ResetHaveItemGrid();
}

// Exactly one of the two objects is active, following the hero's shop state and not the last
// button pressed.
void PlayerShopSellView::ShowShopButtons() {
    const bool open = ShopSellIsOpen();
    plaf::SetActive(m_openSellObj, !open);
    plaf::SetActive(m_closeSellObj, open);
}

void PlayerShopSellView::myOnAttrDataChanged(uint32_t attrId) {
    TableForm::myOnAttrDataChanged(attrId);
    if (mSubscribed) OnHeroAttrChanged(attrId);
}

void PlayerShopSellView::OnHeroAttrChanged(uint32_t type) {
    if (type == kShopOpenProperty) ShowShopButtons();
}

void PlayerShopSellView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::OnItemHandler: ResetHaveItemGrid(); break;
    case MPETypes::ITEM_UP_TRADE_BACK: {
        // The pointer form of any_cast gives null for a parameter of another type instead of
        // throwing. An item that is not an Item becomes null in the next cast, and
        // OpenCountInputPanel ignores it.
        const auto* item = args.m_Params.empty() ? nullptr : std::any_cast<std::shared_ptr<LookupItem>>(&args.m_Params[0]);
        if (item) OpenCountInputPanel(std::dynamic_pointer_cast<Item>(*item));
        break;
    }
    case MPETypes::PLAYER_SHOP_REFLASH: AskOwnShop(true); break;
    default: break;
    }
}

void PlayerShopSellView::InitNeedSellPanel() {
    const std::vector<uint32_t> max = DataManager::GetGlobalValueU32Vals(global_value_Id::AuctionOnceCoinMaxNumber);
    // The list order is soul gems, blessing gems, gold, diamonds; a missing entry bounds its field
    // to 0.
    auto at = [&max](size_t i) { return i < max.size() ? max[i] : 0u; };
    ShopSellBounds(m_needSellSoulGem, at(0));
    ShopSellBounds(m_needSellBlessGem, at(1));
    ShopSellBounds(m_needSellDiamond, at(3));
    // Gold is typed up to kMaxGoldPrice; the list's own gold entry, index 2, is applied later by
    // CanSell.
    ShopSellBounds(m_needSellGold, kMaxGoldPrice);
    const plaf::Ref<PlayerShopSellView> self(this);
    auto watch = [self](const plaf::Ref<CodeShare::UIItemCountInput>& input, auto write) {
        CodeShare::UIItemCountInput* field = input.Get();
        if (!field) return;
        // Writes each edit straight into the draft, so the draft and not the input fields is what
        // gets checked and sent. The draft is looked up through the view at the time of the
        // change.
        field->m_onValueChanged = [self, input, write] {
            PlayerShopSellView* view = self.Get();
            const CodeShare::UIItemCountInput* changed = input.Get();
            if (view && changed) write(*view->m_readySellItem, changed->CurValue());
        };
    };
    watch(m_needSellGold, [](PlayerShopSellInfo& offer, uint64_t v) { offer.m_goldNum = v; });
    watch(m_needSellDiamond, [](PlayerShopSellInfo& offer, uint64_t v) { offer.m_diamondNum = v; });
    // The narrowing keeps the value, since this field's upper bound comes from a 32-bit entry.
    watch(m_needSellBlessGem, [](PlayerShopSellInfo& offer, uint64_t v) { offer.m_blessingGemNum = static_cast<uint32_t>(v); });
    watch(m_needSellSoulGem, [](PlayerShopSellInfo& offer, uint64_t v) { offer.m_soulGemNum = static_cast<uint32_t>(v); });
    m_curSellType = SellType::Single;
}

void PlayerShopSellView::InitShopName() {
    plaf::InputField* field = m_shopName.Get();
    if (!field) return;
    const std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance();
    // An absent settings object, an absent saved name and an empty one all lead to the default
    // text, which takes the hero's name as its argument.
    const std::string saved = setting && setting->m_lastShopName_save ? *setting->m_lastShopName_save : std::string();
    field->SetValue(!saved.empty() ? saved : DataManager::GetText4UI(kDefaultNameText, {Hero::Instance().Name()}));
}

// --- the shelf ---

void PlayerShopSellView::AskOwnShop(bool closeWhenEmpty) {
    // A request without a reply runs no callback, so the old shelf then stays on screen.
    // closeWhenEmpty is true on opening and on a refresh event; after shelving or taking down an
    // offer it is false, so removing the last offer does not itself close the shop.
    const plaf::Ref<PlayerShopSellView> self(this);
    PlayerShopManager::Instance().SendGetShopInfo(Hero::Instance().Guid().UID(), [self, closeWhenEmpty](Offers offers) {
        PlayerShopSellView* view = self.Get();
        if (!view) return;
        view->m_playerSellList = std::move(offers);
        const bool empty = view->m_playerSellList.empty();
        if (empty && closeWhenEmpty) PlayerShopManager::Instance().SendCloseShop();
        plaf::SetActive(view->m_haventSellHint, empty);
        view->ResetSellItemGrid();
    });
}

void PlayerShopSellView::ResetSellItemGrid() {
    mShelfRecords.assign(m_playerSellList.begin(), m_playerSellList.end());
    // One plain record goes behind the offers as the cell for adding another: three offers give
    // four cells. It carries no PlayerShopSellInfo, which is how OnSelectSellItem tells it apart.
    mShelfRecords.push_back(std::make_shared<CodeShare::UIItemData>());
    ShopSellBind(m_sellItemGrid, mShelfRecords);
}

void PlayerShopSellView::OnSelectSellItem(CodeShare::UIItemSlot* cell) {
    qir_ItemDataInfoSlot::TurnChosen(cell, mLastShelfCell);
    if (!cell) return;
    CancelSellItem = cell->GetItemData<PlayerShopSellInfo>();
    // A cell without an offer starts a new one. The draft is cleared first, so prices and items
    // left in it do not carry over.
    if (!CancelSellItem) {
        ClearNeedSellInfo();
        OpenNeedSellPanel();
        return;
    }
    mDownRecords.clear();
    PlayerShopOfferView::AppendItemRecords(*CancelSellItem, mDownRecords);
    ShopSellBind(ItemDownGrid, mDownRecords);
    plaf::SetActive(itemDownPanel, true);
    PlayerShopOfferView::ShowPrices(*CancelSellItem, {GoldNum, DiamondNum, BlessNum, SouldNum});
    // The chosen offer stays in CancelSellItem, which is what the take-down button sends.
    itemID = CancelSellItem->m_id;
    PlayerShopOfferView::ShowFace(*CancelSellItem, ItemIcon, ItemQuality, ItemNum);
}

void PlayerShopSellView::OnClickCloseDownTip() { plaf::SetActive(itemDownPanel, false); }

void PlayerShopSellView::OnClickCancelShopItem() {
    if (!CancelSellItem) return;
    const plaf::Ref<PlayerShopSellView> self(this);
    // On any reply, even a refusal, the shelf is read again and the panel closes; only the prompt
    // depends on success. Without a reply the panel stays open.
    PlayerShopManager::Instance().SendCancelShopItem(*CancelSellItem, [self](bool ok) {
        PlayerShopSellView* view = self.Get();
        if (!view) return;
        if (ok) PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kTakenDownText) + DataManager::GetText4UI(kTakenDownTailText), true);
        view->AskOwnShop(false);
        plaf::SetActive(view->itemDownPanel, false);
    });
}

// --- the bag ---

uint32_t PlayerShopSellView::ComposedCount(const Item& item) const {
    // Sums over all entries, because a stack may be present both as the same object and as a copy
    // with the same guid.
    uint32_t count = 0;
    for (const auto& [offered, number] : m_readySellItem->m_sellItemList)
        if (ShopSellSameItem(offered, item)) count += number;
    return count;
}

// Lists what can still be offered: bound items are left out, and the draft's share is taken off
// each stack. A stack of 50 with 20 in the draft shows 30, and one wholly in the draft disappears.
// It therefore has to run again after every change to the draft.
void PlayerShopSellView::ResetHaveItemGrid() {
    mBagRecords.clear();
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    const uint32_t end = storage ? storage->GetBagWalkEnd() : 0;
    for (uint32_t slot = 0; slot < end; ++slot) {
        std::shared_ptr<Item> item = storage->GetBagItem(slot);
        if (!item || item->IsItemBinding()) continue;
        const uint32_t composed = ComposedCount(*item);
        const uint32_t count = item->GetItemAmount();
        if (count <= composed) continue;
        mBagRecords.push_back(std::make_shared<ItemDataInfo>(std::move(item), count - composed));
    }
    CodeShare::UIItemGrid* grid = m_haveItemGrid.Get();
    // At least 1, since the count is a divisor below.
    const size_t perPage = grid ? static_cast<size_t>(std::max(grid->SinglePageCount(), 1)) : 1;
    // Rounds up to whole pages so that the last one is filled with empty cells: 45 records at 20 a
    // page give (45 + 19) / 20 * 20 = 60 cells. An empty bag still gets one page.
    const size_t cells = mBagRecords.empty() ? perPage : (mBagRecords.size() + perPage - 1) / perPage * perPage;
    while (mBagRecords.size() < cells) mBagRecords.push_back(std::make_shared<ItemDataInfo>());
    if (!grid) return;
    grid->DataProvider(&mBagRecords);
    grid->ResetScrollViewPosition();
}

void PlayerShopSellView::OnSelectItem(CodeShare::UIItemSlot* cell) {
    qir_ItemDataInfoSlot::TurnChosen(cell, mLastBagCell);
    const auto record = cell ? cell->GetItemData<ItemDataInfo>() : nullptr;
    // The padding cells carry a record without an item and end here.
    if (!record || !record->item) return;
    // An item that is bound or cannot be sold still shows its tips, but in the ForbidPut form.
    const bool offerable = !record->item->IsItemBinding() && record->item->CanSell();
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        main->ShowItemTips(record->item, offerable ? CodeShare::TipsOpenType::TradeBack : CodeShare::TipsOpenType::ForbidPut);
}

// --- the count panel ---

bool PlayerShopSellView::RefuseWhileOpen() const {
    if (!ShopSellIsOpen()) return false;
    PromptBoxMgr::PopPromtBubblingBoxByText4UI(kWhileOpenText, true);
    return true;
}

void PlayerShopSellView::OpenCountInputPanel(const std::shared_ptr<Item>& item) {
    if (RefuseWhileOpen()) {
        CloseCountInputPanel();
        return;
    }
    if (!item) return;
    m_needAddItem = item;
    plaf::SetText(m_inputItemName, DataManager::GetItemName(item->GetItemTypeID()));
    // What the offer already holds of the stack cannot be offered twice.
    const uint32_t composed = ComposedCount(*item);
    // The comparison guards the unsigned subtraction: 10 in the stack and 4 in the draft leave 6,
    // while a stack that has shrunk to 3 leaves 0 instead of wrapping to a huge number.
    const uint32_t left = item->GetItemAmount() > composed ? item->GetItemAmount() - composed : 0;
    if (CodeShare::UIItemCountInput* input = m_countInput.Get()) {
        input->minValue(1);
        input->maxValue(left);
        input->CurValue(1);
    }
    plaf::SetActive(m_countInputPanel, true);
}

void PlayerShopSellView::CloseCountInputPanel() {
    // With no item waiting, a later confirm does nothing.
    m_needAddItem = nullptr;
    plaf::SetActive(m_countInputPanel, false);
}

void PlayerShopSellView::OnClickCancelAddItem() { CloseCountInputPanel(); }

void PlayerShopSellView::OnClickConfirmAddItem() {
    if (!m_needAddItem) return;
    const CodeShare::UIItemCountInput* input = m_countInput.Get();
    const uint64_t chosen = input ? input->CurValue() : 1;
    const std::shared_ptr<Item> item = m_needAddItem;
    // Worked out again, since the stack may have changed while the panel was open. The chosen
    // count is cut to what is left, and nothing is added when that is 0.
    const uint32_t composed = ComposedCount(*item);
    const uint32_t left = item->GetItemAmount() > composed ? item->GetItemAmount() - composed : 0;
    const auto count = static_cast<uint32_t>(std::min<uint64_t>(chosen, left));
    if (count > 0) AddNeedSellItem(item, count);
    CloseCountInputPanel();
    // The bag is redrawn after the draft has changed, so the shown counts already lack the share
    // just added.
    ResetHaveItemGrid();
    OpenNeedSellPanel();
}

// Adds to the draft, merging with an entry of the same object: 3 held and 2 more become one entry
// of 5. The merged entry goes to the end of the list, so in a bundle another item may become the
// first, which is the offer's face.
void PlayerShopSellView::AddNeedSellItem(const std::shared_ptr<Item>& item, uint32_t count) {
    auto& pairs = m_readySellItem->m_sellItemList;
    const auto same = std::find_if(pairs.begin(), pairs.end(), [&item](const auto& pair) { return pair.first == item; });
    if (same != pairs.end()) {
        count += same->second;
        pairs.erase(same);
    }
    // Tested after the old entry is taken out, so in single mode the one item can be topped up,
    // while a second, different item is refused and the draft stays as it was.
    if (!pairs.empty() && m_curSellType == SellType::Single) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kSingleModeText, true);
        return;
    }
    pairs.emplace_back(item, count);
}

// --- the composing panel ---

void PlayerShopSellView::OpenNeedSellPanel() {
    if (RefuseWhileOpen()) {
        CloseNeedSellPanel();
        return;
    }
    plaf::SetActive(m_needSellPanel, true);
    plaf::SetActive(itemDownPanel, false);
    ResetNeedSellPanel();
}

// Copies the draft into the fields and the grid. Setting a field can run its change handler, which
// writes to the draft again.
void PlayerShopSellView::ResetNeedSellPanel() {
    const PlayerShopSellInfo offer = *m_readySellItem;  // setting one input must not rewrite the others
    ShopSellValue(m_needSellGold, offer.m_goldNum);
    ShopSellValue(m_needSellDiamond, offer.m_diamondNum);
    ShopSellValue(m_needSellBlessGem, offer.m_blessingGemNum);
    ShopSellValue(m_needSellSoulGem, offer.m_soulGemNum);
    mComposedRecords.clear();
    PlayerShopOfferView::AppendItemRecords(*m_readySellItem, mComposedRecords);
    ShopSellBind(m_needSellGrid, mComposedRecords);
}

// Closing discards the draft and returns to single mode, so there is no way to hide the panel here
// and keep a half-made offer.
void PlayerShopSellView::CloseNeedSellPanel() {
    m_curSellType = SellType::Single;
    ClearNeedSellInfo();
    plaf::SetActive(m_needSellPanel, false);
}

// The draft is emptied before both redraws; the bag grid then shows again the counts it had held
// back.
void PlayerShopSellView::ClearNeedSellInfo() {
    m_readySellItem->Clear();
    ResetNeedSellPanel();
    ResetHaveItemGrid();
}

void PlayerShopSellView::OnClickCancelSell() { CloseNeedSellPanel(); }

void PlayerShopSellView::OnClickChangeSellType(plaf::GameObject* sender) {
    const plaf::Toggle* single = m_singleSellToggle.Get();
    // Only the single toggle's own object selects single mode; any other sender, or none, selects
    // the bundle mode. The draft is cleared on each call, so several items gathered as a bundle
    // cannot remain in single mode.
    const bool isSingle = sender && single && sender == single->GetGameObject();
    m_curSellType = isSingle ? SellType::Single : SellType::Multi;
    ClearNeedSellInfo();
}

void PlayerShopSellView::OnClickConfirmSell() {
    if (RefuseWhileOpen()) {
        CloseNeedSellPanel();
        return;
    }
    if (!m_readySellItem->CanSell()) {
        m_readySellItem->ShowCantSellHint();
        return;
    }
    const plaf::Ref<PlayerShopSellView> self(this);
    // Must come before CloseNeedSellPanel, which clears this same object; the other way round
    // there would be no items to send. The result is not looked at: on any reply the shelf is read
    // again and shows what the server holds.
    PlayerShopManager::Instance().SendSetShopItem(*m_readySellItem, [self](bool) {
        if (PlayerShopSellView* view = self.Get()) view->AskOwnShop(false);
    });
    CloseNeedSellPanel();
}

// --- the shop ---

void PlayerShopSellView::OnClickOpenShop() {
    const uint32_t map = AskHook<uint32_t>(GameStatePort::Get().MAPID, 0u);
    if (map != kShopMapA && map != kShopMapB) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kWrongMapText, true);
        return;
    }
    const plaf::Ref<PlayerShopSellView> self(this);
    // Nothing is sent until the player confirms; the cancel button has an empty handler.
    MessageManager::Instance().PopMsgBox(
        DataManager::GetText4UI(kOpenQuestionText), DataManager::GetText4UI(kOpenButtonText),
        [self](MessageBox*) {
            if (PlayerShopSellView* view = self.Get()) view->StartShop();
        },
        DataManager::GetText4UI(kCancelButtonText), [](MessageBox*) {});
}

void PlayerShopSellView::StartShop() {
    const plaf::InputField* field = m_shopName.Get();
    const std::string name = field ? field->Value() : std::string();
    // The shelf tested here is the one from the last reply, not a fresh one.
    if (name.empty() || m_playerSellList.empty()) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kNameOrShelfText, true);
        return;
    }
    PlayerShopManager& shops = PlayerShopManager::Instance();
    // The rename goes out before the open request, but its reply is not awaited. The hero's shown
    // shop name changes only when the server accepts the new one.
    shops.SendRenameShop(name, [name](bool ok) {
        if (ok) Hero::Instance().ShopName = name;
    });
    if (const std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance()) {
        // Stored without waiting for either request, so InitShopName offers this name the next
        // time the window opens.
        setting->m_lastShopName_save = name;
        GameSetting::Instance().Save(false);
    }
    shops.SendOpenShop(name);
}

// Changes nothing on screen itself; the buttons follow when the hero's shop property changes.
void PlayerShopSellView::OnClickCloseShop() { PlayerShopManager::Instance().SendCloseShop(); }

void PlayerShopSellView::OnClickArrangeBag() { ItemPageGrid::Arrange(ItemSlotType::ItemSlotBagType); }

void PlayerShopSellView::OnClickOpenExpandBag() {
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowExpandBagForm();
}

// Maps the message names sent by the widgets to the click methods. Returns true only for a name it
// handled.
bool PlayerShopSellView::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    using Click = void (PlayerShopSellView::*)();
    // The names must match the messages exactly, and a new click method without arguments needs a
    // row here to be reached.
    static constexpr std::pair<std::string_view, Click> kClicks[] = {
        {"OnClickOpenShop", &PlayerShopSellView::OnClickOpenShop},
        {"OnClickCloseShop", &PlayerShopSellView::OnClickCloseShop},
        {"OnClickArrangeBag", &PlayerShopSellView::OnClickArrangeBag},
        {"OnClickOpenExpandBag", &PlayerShopSellView::OnClickOpenExpandBag},
        {"OnClickConfirmAddItem", &PlayerShopSellView::OnClickConfirmAddItem},
        {"OnClickCancelAddItem", &PlayerShopSellView::OnClickCancelAddItem},
        {"OnClickConfirmSell", &PlayerShopSellView::OnClickConfirmSell},
        {"OnClickCancelSell", &PlayerShopSellView::OnClickCancelSell},
        {"OnClickCloseDownTip", &PlayerShopSellView::OnClickCloseDownTip},
        {"OnClickCancelShopItem", &PlayerShopSellView::OnClickCancelShopItem},
    };
    for (const auto& [name, click] : kClicks)
        if (message == name) {
            (this->*click)();
            return true;
        }
    // Kept out of the table because this handler needs the sender to tell the two toggles apart.
    if (message != "OnClickChangeSellType") return false;
    OnClickChangeSellType(sender);
    return true;
}
