/*
 * Fills two kinds of small cell from the record bound to them. Each OnReset runs the base first,
 * fetches its typed record and returns early when something it needs is missing. The emoticon cell
 * reads its atlas and size from the emoticon set, while the item cell looks everything up by item
 * id.
 */
#include "features/social/chat/ChatItemCells.h"

#include <string>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "features/items/ItemStorage.h"
#include "platform/GameObject.h"
#include "platform/TextureData.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/text/FaceExpression.h"
#include "world/Hero.h"

void FaceExpressionItemSlot::OnReset() {
    UIItemSlot::OnReset();
    m_Item = GetItemData<FaceExpressionItemData>();
    plaf::Sprite* sprite = m_sprite.Get();
    if (!m_Item || !sprite) return;
    const CodeShare::UIFaceExpression* face = m_Item->uiFaceExpression.Get();
    const plaf::UIAtlasData* atlas = face ? face->atlas() : nullptr;
    if (atlas) sprite->atlasName = atlas->GetGameObject()->Name();
    sprite->spriteName = m_Item->spriteName;
    if (atlas)
        if (const auto rect = atlas->SpriteRect(m_Item->spriteName)) {
            // The rectangle's z and w are its width and height. They are set before
            // MakePixelPerfect so that it does not work from the previous sprite's size.
            sprite->naturalWidth = static_cast<int>(rect->z);
            sprite->naturalHeight = static_cast<int>(rect->w);
        }
    sprite->MakePixelPerfect();
}

void WeddingItemSlot::OnReset() {
    UIItemSlot::OnReset();
    const auto record = GetItemData<WeddingItemData>();
    if (!record) return;
    // Fetched only to check that the id exists; icon, name and amount are read by id.
    const ItemPrototype* proto = DBMgr::Instance().tblItemPrototype->GetEntry(record->mItemID);
    if (!proto) return;
    if (plaf::Sprite* icon = mIcon.Get()) DataManager::GetItemIconPath(record->mItemID, icon, true);
    plaf::SetText(mName, DataManager::GetItemName(record->mItemID));
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    // The cast of -1 gives 0xFFFFFFFF, the same bound the horn count passes. A missing storage
    // shows 0.
    const uint32_t owned = storage ? storage->GetItemAmount(record->mItemID, 0, static_cast<uint32_t>(-1)) : 0;
    plaf::SetText(mNum, std::to_string(owned));
}
