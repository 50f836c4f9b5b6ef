/*
 * Fills one attachment cell from the MailAttachment record bound to it and answers a tap on it.
 * Each reset first drops the previous item and prototype. A mail item with its property record
 * then gets a temporary Item, which decides how equipment and plain items are drawn. After that, a
 * prototype lookup supplies count, quality and icon for every kind of record. A cell without a
 * record is put into its empty state instead. The prototype left in ip is read later by the mail
 * view's OnClickSubAttach.
 */
#include "features/social/mail/wupa_MailAttachSlot.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSideRows.h"
#include "features/items/Item.h"
#include "features/items/cells/CellSize.h"
#include "features/items/records/ItemDef.h"
#include "features/social/mail/wupa_MailView.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"

namespace {

using MailAttachment = wupa_MailView::MailAttachment;

// Only ids up to this bound get a second lookup with the base below added: id 5 without a row is
// tried as 500005, while id 23 without a row stays without a prototype.
constexpr uint64_t kMaxCurrencyId = 22;
constexpr uint32_t kCurrencyItemBase = 500000;

const ItemPrototype* Prototype(uint64_t itemTypeId) { return DBMgr::Instance().tblItemPrototype->GetEntry(itemTypeId); }

// The prototype and count a record shows: the currency's item, the mail's item (a type
// without row up to 22 read as that currency), or the content record's item.
const ItemPrototype* PrototypeOf(const MailAttachment& record, int32_t& count) {
    // Tested before the kind, because a currency record leaves _attachType at 0 and would
    // otherwise be read as a content record's item.
    if (record.isMoney) {
        count = record.money;
        return Prototype(DataManager::GetChequeItemTypeID(static_cast<uint32_t>(record.money_type)));
    }
    switch (record.attachType()) {
    case 1: {
        count = record.attachCount;
        const uint32_t type = static_cast<uint32_t>(record.attachId);
        const ItemPrototype* proto = Prototype(type);
        if (!proto && record.attachId <= kMaxCurrencyId) proto = Prototype(type + kCurrencyItemBase);
        return proto;
    }
    // In a content record the item type sits in attachSlot, not in attachId, so the lookup goes by
    // the slot field.
    case 0:
        count = record.attachCount;
        return Prototype(static_cast<uint32_t>(record.attachSlot));
    default:
        count = 0;
        return nullptr;
    }
}

} // namespace

void wupa_MailAttachSlot::OnReset() {
    UIItemSlot::OnReset();
    const auto record = GetItemData<MailAttachment>();
    m_Item = record;
    // Cleared before the record is examined, so a cell bound to a currency or to nothing keeps no
    // item or prototype from its last use.
    item.reset();
    ip = nullptr;
    // The property record is set only for items unpacked by HandleItemData; currencies and content
    // records skip this block.
    if (record && !record->isMoney && record->attachType() == 1 && record->_Item_Prop) {
        item = Item::FakeFromItemProp(record->_Item_Prop);
        if (item) {
            Icon3DModel* model = mIcon3DModel.Get();
            const bool equipment = item->GetEquipProto() != nullptr;
            // Set for both outcomes, so a cell that showed equipment before hides the model when
            // it now gets a plain item.
            if (model) model->GetGameObject()->SetActive(equipment);
            if (model && equipment) {
                if (plaf::Sprite* icon = _sprite.Get()) icon->spriteName.clear();
                if (const DropItemModle* row = DBMgr::Instance().tblDropItemModle->GetEntry(item->GetItemTypeID()))
                    model->ResetModel(row->resourceID, record->_Item_Prop->itemEquipForgeLevel, item->GetSubClass(),
                                      item->Get3rdClass(), false, false);
            } else {
                DataManager::GetItemIconPath(item->GetItemTypeID(), _sprite.Get(), true);
            }
            if (plaf::Sprite* frame = quality.Get()) frame->spriteName = DataManager::GetQualitySpriteName(item->GetQuality());
            if (plaf::Sprite* frame = quality.Get(); frame && size.Get() && equipment)
                CellSize::SetOrnamentSize(size.Get(), *item, frame->width);
        }
    }
    if (record) {
        plaf::SetActive(_value, false);
        int32_t count = 0;
        ip = PrototypeOf(*record, count);
        // The marker was hidden above and returns only for kind 0 with a non-zero upper half:
        // 0x00010000 shows it, 0x00010001 is kind 1 and does not.
        if (!record->isMoney && record->attachType() == 0 && record->isValuable()) plaf::SetActive(_value, true);
        // A record without a prototype still draws, with icon id 0 and quality 1.
        const uint32_t iconId = ip ? ip->itemIconId : 0;
        const uint32_t itemQuality = ip ? ip->itemQuality : 1;
        plaf::SetText(_Overlap, std::to_string(count));
        if (plaf::Sprite* icon = _qualityIcon.Get()) icon->spriteName = ItemDef::GetSpriteNameByQuality(itemQuality);
        DataManager::GetIconPath(iconId, _sprite.Get(), true);
        plaf::SetActive(_AddIcon, false);
        plaf::SetActive(_SubIcon, true);
        return;
    }
    if (!_SubIcon.Get()) return;
    plaf::SetActive(_AddIcon, true);
    plaf::SetActive(_SubIcon, false);
    plaf::SetText(_Overlap, "");
    if (plaf::Sprite* icon = _sprite.Get()) {
        icon->spriteName.clear();
        if (plaf::GameObject* sfx = icon->GetGameObject()->FindChild("_sfx")) sfx->SetActive(false);
    }
    if (plaf::Sprite* icon = _qualityIcon.Get()) icon->spriteName = "kuang_wu";
}

void wupa_MailAttachSlot::OnClickShowTips() {
    const auto record = GetItemData<MailAttachment>();
    if (!record) return;
    OnClickItem();
    // OnClickItem has already run here, so a tap on a currency still gets the base click handling
    // but opens no tips.
    if (!record->_Item_Prop) return;
    std::shared_ptr<Item> shown = Item::FakeFromItemProp(record->_Item_Prop);
    if (!shown) return;
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (!main) return;
    const bool equipment = shown->GetItemClass() == 1;
    main->PushForm(equipment ? "EquipTips" : "ItemTips",
                   std::make_shared<CodeShare::FormParamter>(std::shared_ptr<LookupItem>(shown)));
}

// The mail view turns this on for the newly selected cell and off for the one selected before.
void wupa_MailAttachSlot::SetAutoRotate(bool rotate) {
    if (Icon3DModel* model = mIcon3DModel.Get()) model->AntoRotate(rotate);
}

bool wupa_MailAttachSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickShowTips") OnClickShowTips();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}
