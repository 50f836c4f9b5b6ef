/*
 * Draws a cell whose UIGameItemData record holds either an item or a currency amount, a nonzero
 * chequeValue marking the latter. SetItem stores the record and redraws; OnReset shows the
 * widgets, then runs the Set steps in a fixed order. The count steps share NeedTest, which toggles
 * mAdd and mask, so a later step can override an earlier one. Bus events repeat the required and
 * plain counts without a full redraw, and posted events tell listeners of met, short or emptied
 * cells.
 */
#include "features/items/cells/qir_GameItemSlot.h"

#include <string>

#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "app/PlafHelper.h"
#include "data/DataManager.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/cells/CellEvents.h"
#include "features/items/cells/CellPicture.h"
#include "features/items/cells/CellSize.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIGameItemData.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kGameCellAnyHints = 0xFFFFFFFF;
constexpr float kGameCellFlickerSeconds = 2;
constexpr const char* kGameCellStopSfx = "stopSfx";

// A label of a descendant named `name` replaces the template's.
void TakeGameCellLabel(plaf::GameObject* root, const char* name, plaf::Ref<plaf::Label>& label) {
    // When the name is not found, or the object has no Label, the template's own reference stays.
    plaf::GameObject* found = PlafHelper::Find(root, name);
    if (plaf::Label* l = found ? found->GetComponent<plaf::Label>() : nullptr) label = plaf::Ref<plaf::Label>(l);
}

std::shared_ptr<Item> GameCellRecordItem(const CodeShare::UIGameItemData& record) { return std::dynamic_pointer_cast<Item>(record.pItem); }

// A currency amount has no item of its own, so its icon and quality are taken from the item type
// tied to the currency. Callers check for a null prototype.
const ItemPrototype* GameCellChequeProto(ChequeType type) {
    return DataManager::GetItemPrototype(DataManager::GetChequeItemTypeID(static_cast<uint32_t>(type), true));
}

} // namespace

qir_GameItemSlot::~qir_GameItemSlot() { CellEvents::Drop(this, mSubscribed); }

void qir_GameItemSlot::Awake() {
    UIItemSlot::Awake();
    TakeGameCellLabel(GetGameObject(), "itemDemandNumLbl", m_itemDemandNumLbl);
    TakeGameCellLabel(GetGameObject(), "itemHaveCount", m_itemHaveCount);
    CellEvents::Listen(*this, mSubscribed, &qir_GameItemSlot::OnMPEventHandler);
}

void qir_GameItemSlot::SetItem(std::shared_ptr<CodeShare::UIGameItemData> _item) {
    // Awake may swap in labels found by name, so it has to run before the redraw fills them.
    EnsureAwake();
    SetItemData(std::move(_item));
    Dirty(true);
}

void qir_GameItemSlot::SetItem(const std::shared_ptr<Item>& item) {
    EnsureAwake();
    if (!item) {
        // The record set earlier stays current here; itemShow comes back on with the next OnReset.
        initData();
        return;
    }
    auto record = std::make_shared<CodeShare::UIGameItemData>();
    record->pItem = item;
    SetItemData(record);
    Dirty(true);
}

void qir_GameItemSlot::initData() { plaf::SetActive(itemShow, false); }

bool qir_GameItemSlot::IsCheque() const { return uiGameData && uiGameData->chequeValue != 0; }

// A missing mAdd counts as hidden, so for an item record SetNumLbl then shows the delete button.
bool qir_GameItemSlot::AddShown() const { return mAdd && mAdd->GetGameObject()->ActiveSelf(); }

void qir_GameItemSlot::OnReset() {
    UIItemSlot::OnReset();
    plaf::SetActive(itemShow, true);
    uiGameData = GetItemData<CodeShare::UIGameItemData>();
    plaf::SetActive(mAddEquip, uiGameData == nullptr);
    const bool hasRecord = uiGameData != nullptr;
    plaf::SetActive(mIcon, hasRecord);
    plaf::SetActive(mQuality, hasRecord);
    plaf::SetActive(nameLbl, hasRecord);
    plaf::SetActive(numLbl, hasRecord);
    plaf::SetActive(defaultNumLbl, hasRecord);
    plaf::SetActive(comparisonNumLbl, hasRecord);
    plaf::SetActive(mask, hasRecord);
    plaf::SetActive(mDeleteItem, hasRecord);
    plaf::SetActive(m_itemDemandNumLbl, hasRecord);
    plaf::SetActive(m_itemHaveCount, hasRecord);
    plaf::SetActive(mAdd, hasRecord);
    if (!hasRecord) {
        // A cell with mAdd posts the same event when empty as NeedTest posts when the need is met.
        if (mAdd) MPEventManager::Post(MPETypes::EQUIPREGENERATE);
        return;
    }
    if (std::shared_ptr<Item> item = GameCellRecordItem(*uiGameData)) {
        mItem = std::move(item);
        if (mIcon3DModel) CellPicture::Draw(*mItem, mIcon3DModel.Get(), mIcon.Get(), mItem->GetItemTypeID());
        else SetIcon();
    } else {
        SetIcon();
    }
    SetQuality();
    SetNumLbl();
    SetDefaultNumLbl();
    SetNameLbl();
    SetComparisonNumLbl();
    SetItemDemandNumLbl();
    SetItemHaveCount();
}

void qir_GameItemSlot::SetIcon() {
    if (IsCheque()) {
        if (const ItemPrototype* proto = GameCellChequeProto(uiGameData->chequeType)) DataManager::GetIconPath(proto->itemIconId, mIcon.Get(), true);
        return;
    }
    if (!mItem) return;
    CellSize::SetOrnamentSize(size.Get(), *mItem, mQuality ? mQuality->width : 0);
    if (mIcon3DModel) {
        CellPicture::Draw(*mItem, mIcon3DModel.Get(), mIcon.Get(), mItem->GetItemTypeID());
        return;
    }
    CellPicture::DrawIcon(*mItem, mIcon.Get());
}

void qir_GameItemSlot::SetQuality() {
    uint32_t quality = 0;
    if (IsCheque()) {
        const ItemPrototype* proto = GameCellChequeProto(uiGameData->chequeType);
        if (!proto) return;
        quality = proto->itemQuality;
    } else {
        if (!mItem) return;
        const ItemPrototype* proto = mItem->GetItemProto();
        // Equipment carries a quality of its own; other items take their prototype's, or 0 when
        // there is no prototype.
        quality = mItem->IsItemClass(ItemClass::Equip) ? mItem->GetQuality() : proto ? proto->itemQuality : 0;
    }
    if (plaf::Sprite* frame = mQuality.Get()) frame->spriteName = DataManager::GetQualitySpriteName(quality);
}

// Have 3 against need 5 turns mAdd and mask on and fades the icon to 150/255, about 0.59; have 5
// turns both off, posts EQUIPREGENERATE and restores full alpha. Equal counts as met. Without mAdd
// nothing happens, not even the event.
void qir_GameItemSlot::NeedTest(uint64_t have, uint64_t need) {
    if (!mAdd) return;
    const bool met = have >= need;
    plaf::SetActive(mAdd, !met);
    if (met) MPEventManager::Post(MPETypes::EQUIPREGENERATE);
    plaf::SetActive(mask, !met);
    if (plaf::Sprite* icon = mIcon.Get()) icon->color = plaf::UiColor{1, 1, 1, (met ? 255.0f : 150.0f) / 255.0f};
}

bool qir_GameItemSlot::ItemNeed(uint64_t& have, uint64_t& need) const {
    if (!mItem) return false;
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    have = storage ? storage->GetItemAmount(mItem->GetItemTypeID(), 0, kGameCellAnyHints) : 0;
    need = mItem->GetOverlap();
    return true;
}

bool qir_GameItemSlot::CountStep(const plaf::Ref<plaf::Label>& label) {
    if (uiGameData->bReward) {
        // A reward shows what is given, so it is not tested against what the hero owns; the stack
        // is written for an item, otherwise the currency amount.
        plaf::SetText(label, std::to_string(mItem ? uint64_t{mItem->GetOverlap()} : uiGameData->chequeValue));
        return false;
    }
    if (IsCheque()) {
        plaf::SetText(label, std::to_string(uiGameData->chequeValue));
        if (!mAdd) return false;
        const int64_t owned = Hero::Instance().GetCheque(uiGameData->chequeType);
        // The balance is signed. Cast directly, -1 would become the largest uint64_t and meet
        // every need, so anything not above 0 is passed as 0.
        NeedTest(owned > 0 ? static_cast<uint64_t>(owned) : 0, uiGameData->chequeValue);
        return true;
    }
    uint64_t have = 0, need = 0;
    if (!ItemNeed(have, need)) return false;
    plaf::SetText(label, std::to_string(need));
    // Posted here and not in NeedTest, so a short item is reported even by a template without
    // mAdd.
    if (have < need) MPEventManager::Post(MPETypes::COMPOSENEEDITEM);
    NeedTest(have, need);
    return true;
}

void qir_GameItemSlot::SetNumLbl() {
    // A bus event can arrive before the first OnReset, hence the test for a missing record.
    if (!numLbl || !uiGameData || uiGameData->bShowDemandCount) return;
    if (CountStep(numLbl)) plaf::SetActive(mDeleteItem, !AddShown());
}

void qir_GameItemSlot::SetDefaultNumLbl() {
    if (!defaultNumLbl || !uiGameData || !CountStep(defaultNumLbl) || !mDeleteItem) return;
    const bool nothingMissing = !AddShown();
    plaf::SetActive(mDeleteItem, nothingMissing);
    // The plain count is hidden while something is short, and mDeleteItem with it; without
    // mDeleteItem the label's visibility is left alone.
    plaf::SetActive(defaultNumLbl, nothingMissing);
}

void qir_GameItemSlot::SetComparisonNumLbl() {
    uint64_t have = 0, need = 0;
    if (!comparisonNumLbl || !ItemNeed(have, need)) return;
    plaf::SetText(comparisonNumLbl, std::to_string(have) + "/" + std::to_string(need));
    if (!mAdd) return;
    NeedTest(have, need);
    plaf::SetActive(mDeleteItem, !AddShown());
}

void qir_GameItemSlot::SetItemDemandNumLbl() {
    if (!m_itemDemandNumLbl || !uiGameData || !uiGameData->bShowDemandCount) return;
    plaf::SetText(m_itemDemandNumLbl, std::to_string(uiGameData->itemDemand));
    // A demand is shown without the short mark, but SetItemHaveCount runs later and can turn mAdd
    // on again.
    plaf::SetActive(mAdd, false);
}

void qir_GameItemSlot::SetItemHaveCount() {
    if (!m_itemHaveCount || !uiGameData) return;
    plaf::SetText(m_itemHaveCount, std::to_string(uiGameData->itemHaveCount));
    // Presence is what is tested: a count of 7 becomes 1 against 1 and is met, a count of 0 is
    // short.
    if (mAdd) NeedTest(uiGameData->itemHaveCount != 0 ? 1 : 0, 1);
}

void qir_GameItemSlot::SetNameLbl() {
    plaf::Label* label = nameLbl.Get();
    const ItemPrototype* proto = mItem ? mItem->GetItemProto() : nullptr;
    if (!label || !mItem) return;
    label->SetText(DataManager::GetItemName(proto ? proto->itemTypeID : mItem->GetItemTypeID()));
    DataManager::SetItemQualityLabelColor(label, proto ? proto->itemQuality : 0);
    // A record that hides its name blanks the text but leaves the label active and coloured.
    if (uiGameData && !uiGameData->bShowName) label->SetText(std::string());
}

void qir_GameItemSlot::OnClickShowTips() {
    if (!uiGameData || !mItem) return;
    OnClickOpenTips();
}

void qir_GameItemSlot::OnClickOpenTips() {
    if (!mItem) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowItemTips(mItem, CodeShare::TipsOpenType::None);
}

void qir_GameItemSlot::OnClickDeleteItem() {
    SetItemData(nullptr);
    // The cell is redrawn empty before the event goes out, so listeners find it without a record.
    Dirty(true);
    MPEventManager::Post(MPETypes::DELETE_SELECT_ITEM);
}

void qir_GameItemSlot::OnMPEventHandler(const MPEventArgs& args) {
    switch (args.Type) {
    case MPETypes::OnItemCreate:
    case MPETypes::OnItemDestory:
    case MPETypes::OnItemPropChanged:
        SetNumLbl();
        SetDefaultNumLbl();
        break;
    case MPETypes::IntensifyFlicker:
        if (plaf::GameObject* sfx = sfxGo.Get()) {
            // A flicker within two seconds of the last one drops the pending stop, which would
            // otherwise cut the new effect short. Switching the object off and on restarts it.
            CancelInvoke();
            sfx->SetActive(false);
            sfx->SetActive(true);
            Invoke(kGameCellStopSfx, kGameCellFlickerSeconds, [this] { stopSfx(); });
        }
        break;
    default: break;
    }
}

void qir_GameItemSlot::stopSfx() { plaf::SetActive(sfxGo, false); }

bool qir_GameItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickShowTips") OnClickShowTips();
    else if (message == "OnClickOpenTips") OnClickOpenTips();
    else if (message == "OnClickDeleteItem") OnClickDeleteItem();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}
