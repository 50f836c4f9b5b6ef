/*
 * Draws one character of a number as a sprite and reads attribute id mappings from packed text.
 */
#include "features/pets/attributes/AttributeWidgets.h"

#include <string>

#include "combat/results/BattleTipItemSlot.h"
#include "data/TextUnpacker.h"
#include "platform/ui/Widget.h"

void wupa_FightNumslot::OnReset() {
    UIItemSlot::OnReset();
    auto record = GetItemData<BattleNumData>();
    plaf::Sprite* sprite = mNumSprite.Get();
    if (!record || !sprite) return;
    sprite->spriteName = std::string(1, record->data);
    sprite->MarkAsChanged();
}

// Ids are appended without clearing m_translateAttr, so loading twice into one object joins both
// lists.
void MultipleAttrTranslator::LoadFromPck(TextUnpacker& unpacker) {
    m_baseAttr = unpacker.UnpackUInt32();
    while (!unpacker.IsEmpty() && !unpacker.IsDelimiter(u';')) m_translateAttr.push_back(unpacker.UnpackUInt32());
}
