/*
 * Draws one bag cell and carries out its clicks. OnReset is the drawing path: it takes the cell's
 * item and its record, then sets size, icon, limit marks, gems, count, frame and effects; later
 * steps use the itemProp and icon set by earlier ones. Awake subscribes to the hero's attributes
 * so that a change of the equipped mount redraws the cell, and the destructor ends the
 * subscription. Clicks arrive by name in ReceiveUiMessage; those that move the item end in SwapTo,
 * which only sends a request.
 */
#include "features/items/windows/BagItemDataSlot.h"

#include <span>
#include <string>
#include <vector>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSideRows.h"
#include "features/items/Item.h"
#include "features/items/cells/CellPicture.h"
#include "features/items/cells/CellSize.h"
#include "features/items/model/ItemSlotType.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/windows/CangKuWindow.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kEquipMountAttr = 42;  // PLAYER_FIELD_EQUIP_MOUNT
// Sent as the target slot when only the target container is known.
constexpr uint32_t kServerChoosesSlot = 0xFFFFFFFF;
// Positions 1 to 11 of the career list are examined; position 0 is skipped.
constexpr uint32_t kCareerIndexes = 11;
constexpr int kGemWidth = 12;

// The subclass is compared only within ElementItem, since the same subclass number may mean
// something else in another class. The result selects the second icon and hides the quality frame.
bool IsGemLike(const Item& item) {
    const auto cls = static_cast<ItemClass>(item.GetItemClass());
    return cls == ItemClass::Gemstone ||
           (cls == ItemClass::ElementItem && static_cast<ItemSubClass>(item.GetSubClass()) == ItemSubClass::ElementItem_Ertl);
}

} // namespace

BagItemDataSlot::~BagItemDataSlot() {
    // The handlers are kept under this object's address, so they have to go before the address
    // becomes invalid.
    if (mSubscribed) Hero::Instance().RemoveAllAttrEventHandlerOfObj(this);
}

void BagItemDataSlot::Awake() {
    UIItemSlot::Awake();
    // A repeated Awake must not add a second handler, which would redraw the cell twice for each
    // change.
    if (mSubscribed) return;
    mSubscribed = true;
    // The handler captures a reference object instead of a bare `this` and looks the cell up on
    // each call, doing nothing when it yields none.
    Hero::Instance().AddAttrEventHandlerOfObj(this, [ref = plaf::Ref<BagItemDataSlot>(this)](uint32_t attrId) {
        if (BagItemDataSlot* cell = ref.Get()) cell->OnAttrDataChanged(attrId);
    });
}

void BagItemDataSlot::OnAttrDataChanged(uint32_t attrId) {
    // Only the worn mark drawn in OnReset depends on this attribute; other attribute changes are
    // ignored.
    if (attrId == kEquipMountAttr) Dirty(false);
}

void BagItemDataSlot::OnReset() {
    UIItemSlot::OnReset();
    // Hidden before the item is known, so an empty cell shows no gems and DrawGems can simply
    // return when there are none.
    plaf::SetActive(Stone, false);
    item = GetItemData<Item>();
    plaf::SetActive(itemObj, item != nullptr);
    if (!item) return;
    DrawSize();
    // Has to come before DrawIcon, DrawRequirementMark and DrawGems, which read the forge level
    // and gems from it.
    itemProp = item->GetItemProp();
    // Cells are redrawn with different items and the mark methods only switch marks on, so both
    // are switched off first.
    plaf::SetActive(careerLimitObj, false);
    plaf::SetActive(attLimitObj, false);
    DrawIcon();
    const bool careerMark = DrawCareerMark();
    // At most one of the two marks shows, and the career mark has priority.
    if (!careerMark) DrawRequirementMark();
    DrawGems();
    plaf::SetActive(itemObj, true);
    plaf::SetActive(bindObj, item->IsItemBinding());
    if (plaf::Sprite* frame = itemQuality.Get()) DataManager::SetQualitySprite(item->GetQuality(), frame);
    plaf::SetActive(specialIcon, false);
    // Follows DrawIcon, because the second icon copies the sprite name chosen there.
    if (IsGemLike(*item)) {
        if (plaf::Sprite* second = specialIcon.Get()) {
            second->GetGameObject()->SetActive(true);
            if (plaf::Sprite* first = itemIcon.Get()) second->spriteName = first->spriteName;
        }
    }
    const ItemPrototype* proto = item->GetItemProto();
    if (plaf::Label* label = itemNum.Get())
        label->SetText(proto && proto->itemStack != 0 ? std::to_string(item->GetOverlap()) : std::string());
    plaf::SetActive(itemQuality, !IsGemLike(*item));
    if (plaf::Label* mark = m_equipMount.Get()) {
        // The hero's guid is cut to 32 bits to match the width of the item's guid.
        const bool worn = static_cast<uint32_t>(Hero::Instance().GetEquipMountGuid()) == item->GetGuid() || item->IsEagleEquiping();
        mark->GetGameObject()->SetActive(worn);
    }
    DrawIconEffects();
}

void BagItemDataSlot::DrawSize() {
    CellSize::SetOrnamentSize(size.Get(), *item, itemQuality ? itemQuality->width : 0);
}

void BagItemDataSlot::DrawIcon() {
    const bool hasEquip = item->GetEquipProto() != nullptr;
    if (Icon3DModel* model = mIcon3DModel.Get()) model->GetGameObject()->SetActive(hasEquip);
    plaf::Sprite* icon = itemIcon.Get();
    // The 3D model needs both a model widget in the cell and an equipment prototype; in every
    // other case the flat icon is drawn.
    if (mIcon3DModel && hasEquip) {
        if (icon) {
            // The name is cleared too, because the sprite's object stays active when m_iconState
            // is set and would go on showing the previous item.
            icon->spriteName.clear();
            if (!m_iconState) icon->GetGameObject()->SetActive(false);
        }
        if (const DropItemModle* row = DBMgr::Instance().tblDropItemModle->GetEntry(item->GetItemTypeID()))
            mIcon3DModel->ResetModel(row->resourceID, itemProp ? itemProp->itemEquipForgeLevel : 0, item->GetSubClass(),
                                     item->Get3rdClass(), false, false);
        return;
    }
    if (!icon) return;
    if (!m_iconState) icon->GetGameObject()->SetActive(true);
    DataManager::GetItemIconPath(item->GetItemTypeID(), icon, true);
}

bool BagItemDataSlot::DrawCareerMark() {
    const ItemEquipPrototype* equip = item->GetEquipProto();
    if (!careerLimitObj || !equip) return false;
    const auto career = static_cast<size_t>(Hero::Instance().Career());
    for (size_t i = 1; i <= kCareerIndexes && i < equip->itemOccupationLimit.size(); ++i)
        if (equip->itemOccupationLimit[i] != -1 && i == career) return false;
    careerLimitObj->SetActive(true);
    return true;
}

void BagItemDataSlot::AddForgedRequirement(std::map<uint32_t, double>& group, const EquipForgeAtt& high, const EquipForgeAtt& low,
                                           std::span<const uint32_t> types, uint32_t forgeLevel, bool best) {
    const auto& highList = best ? high.bestReqAttValues : high.reqAttValues;
    const auto& lowList = best ? low.bestReqAttValues : low.reqAttValues;
    // Widened to signed 64 bits so that the differences here and below can be negative without
    // wrapping.
    const int64_t levels = int64_t{high.level} - int64_t{low.level};
    for (size_t i = 0; i < highList.size() && i < lowList.size() && i < types.size(); ++i) {
        const int64_t lowValue = lowList[i];
        // Integer division drops the remainder. From 100 at level 5 to 153 at level 10 the step is
        // 53 / 5 = 10, so forge 7 adds 10 x 2 + 100 = 120 to a held requirement. One not held yet
        // starts at 100, without the step.
        const int64_t step = levels == 0 ? 0 : (int64_t{highList[i]} - lowValue) / levels;
        auto found = group.find(types[i]);
        if (found == group.end()) group.emplace(types[i], static_cast<double>(lowValue));
        else found->second += static_cast<double>(step * (int64_t{forgeLevel} - int64_t{low.level}) + lowValue);
    }
}

void BagItemDataSlot::DrawRequirementMark() {
    const ItemEquipPrototype* equip = item->GetEquipProto();
    if (!attLimitObj || !equip) return;
    Hero& hero = Hero::Instance();
    // A negative level is raised to 0 before the cast, which would otherwise turn it into a very
    // large number. A level that is too low decides the mark at once, without the attribute work.
    if (static_cast<uint32_t>(std::max(hero.GetLevel(), 0)) < item->GetItemLevel()) {
        attLimitObj->SetActive(true);
        return;
    }
    // The map is a member that outlives the call, so sums from the previous item have to be
    // removed. The loop then adds up repeated attributes.
    attLimitGroup.clear();
    for (size_t i = 0; i < equip->reqAttValues.size() && i < equip->reqAttTypes.size(); ++i)
        attLimitGroup[equip->reqAttTypes[i]] += equip->reqAttValues[i];
    const uint32_t forge = itemProp ? itemProp->itemEquipForgeLevel : 0;
    if (forge != 0) {
        // Type id x 100 + forge level, in 64 bits: type 3002 at forge 9 looks around 300209.
        const uint64_t key = uint64_t{item->GetItemTypeID()} * 100 + forge;
        const auto& rows = DBMgr::Instance().tblEquipForgeAtt;
        const EquipForgeAtt* high = rows->GetLowerBoundEntry(key);
        const EquipForgeAtt* low = rows->GetReverseLowerBoundEntry(key);
        // A forge level other than 0 implies itemProp is set, so it is not tested again. The flag
        // must choose both the type list and the value lists, as they are matched by position.
        const bool best = itemProp->itemEquipIsHighestGrade;
        if (high && low) AddForgedRequirement(attLimitGroup, *high, *low, best ? equip->bestReqAttTypes : equip->reqAttTypes, forge, best);
    }
    for (const auto& [attr, need] : attLimitGroup) {
        const int32_t have = hero.GetS32Value(ObjectDef::S32POTENTIAL(static_cast<PotentialType>(attr)));
        // Meeting the requirement exactly is enough; the first one missed sets the mark and ends
        // the search.
        if (need > static_cast<double>(have)) {
            attLimitObj->SetActive(true);
            return;
        }
    }
}

void BagItemDataSlot::DrawGems() {
    CodeShare::UIItemGrid* grid = stoneGrid.Get();
    if (!grid || !stone_bk || !Stone || !itemProp) return;
    // Cleared before the gem check, so the cells of the previous item are dropped even when this
    // one has none.
    inst_Item.clear();
    if (!itemProp->itemEquipInlayGems || itemProp->itemEquipInlayGems->empty()) return;
    const std::vector<uint32_t>& gems = *itemProp->itemEquipInlayGems;
    for (uint32_t gem : gems) {
        std::shared_ptr<Item> shown = gem != 0 ? Item::FakeFromItemTypeID(gem, 1) : nullptr;
        // An empty socket gets a blank entry to keep its place: gems {101, 0, 102} give three
        // cells with the middle one blank.
        inst_Item.push_back(shown ? CodeShare::UIItemDataPtr(shown) : std::make_shared<CodeShare::UIItemData>());
    }
    // The background grows with the sockets, filled or not: three give a width of 36.
    stone_bk->width = kGemWidth * static_cast<int>(gems.size());
    Stone->SetActive(true);
    // The grid is handed the address of the list, which is why inst_Item is a member and not a
    // local.
    grid->DataProvider(&inst_Item);
}

void BagItemDataSlot::DrawIconEffects() {
    plaf::Sprite* icon = itemIcon.Get();
    if (icon) CellPicture::DrawIconEffects(*item, icon, GetGameObject()->ActiveInHierarchy(), icon->GetGameObject()->Layer());
}

void BagItemDataSlot::SetClickEvent() {
    if (!checkInfoBtn && !breakBtn && !accessBtn) return;
    enum class Mode { None, CheckInfo, Break, Access } mode = Mode::None;
    // If several warehouse flags are set the last test wins, so access beats break and break beats
    // check. Without a warehouse window all three buttons are hidden.
    if (const CangKuWindow* warehouse = CangKuWindow::GetInstance()) {
        if (warehouse->isOpenCheckInfo) mode = Mode::CheckInfo;
        if (warehouse->isOpenBreak) mode = Mode::Break;
        if (warehouse->isOpenAccess) mode = Mode::Access;
    }
    plaf::SetActive(checkInfoBtn, mode == Mode::CheckInfo);
    plaf::SetActive(breakBtn, mode == Mode::Break);
    plaf::SetActive(accessBtn, mode == Mode::Access);
}

void BagItemDataSlot::OnClickItem() { UIItemSlot::OnClickItem(); }
// The qualified call goes straight to the base class, so an override of OnClickItem in a derived
// cell is not run from here.
void BagItemDataSlot::BaseOnClick() { UIItemSlot::OnClickItem(); }
void BagItemDataSlot::OnClickSelectItem() { UIItemSlot::OnClickItem(); }

void BagItemDataSlot::OnClickCheckInfo() {
    if (!item) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowItemTips(item, CodeShare::TipsOpenType::None);
}

void BagItemDataSlot::OnClickBreak() {
    // A single piece cannot be split, so the split window opens only from two pieces up.
    if (!item || item->GetOverlap() <= 1) return;
    CodeShare::PushMainForm("splitView", std::make_shared<CodeShare::FormParamter>(item));
}

// The source container and slot come from the item; `kind` is the target container. Without a
// session nothing is sent.
void BagItemDataSlot::SwapTo(int32_t kind) {
    if (!item) return;
    if (GameSession* session = GameSession::Instance())
        session->SendSwapItem(static_cast<int32_t>(item->GetSlotType()), item->GetItemSlot(), kind, kServerChoosesSlot);
}

void BagItemDataSlot::OnClickAccess() {
    if (!item) return;
    // The direction follows from where the item lies now: from the warehouse it goes to the bag,
    // from anywhere else to the warehouse.
    const bool inWarehouse = item->GetSlotType() == ItemSlotType::ItemSlotBankType;
    SwapTo(static_cast<int32_t>(inWarehouse ? ItemSlotType::ItemSlotBagType : ItemSlotType::ItemSlotBankType));
    if (CangKuWindow* warehouse = CangKuWindow::GetInstance()) warehouse->ResfreshItemData();
}

void BagItemDataSlot::Save2CangKu() {
    // The normal click handling runs first and the move is requested after it.
    UIItemSlot::OnClickItem();
    SwapTo(static_cast<int32_t>(ItemSlotType::ItemSlotBankType));
}

void BagItemDataSlot::GetFromCangKu() {
    UIItemSlot::OnClickItem();
    SwapTo(static_cast<int32_t>(ItemSlotType::ItemSlotBagType));
}

bool BagItemDataSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    // The names have to match those sent by the template. A listed name counts as handled even if
    // its method returns early; others go to the base class.
    if (message == "BaseOnClick") BaseOnClick();
    else if (message == "OnClickSelectItem") OnClickSelectItem();
    else if (message == "OnClickCheckInfo") OnClickCheckInfo();
    else if (message == "OnClickBreak") OnClickBreak();
    else if (message == "OnClickAccess") OnClickAccess();
    else if (message == "Save2CangKu") Save2CangKu();
    else if (message == "GetFromCangKu") GetFromCangKu();
    else if (message == "SetClickEvent") SetClickEvent();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}
