// The small cells of the chat windows: one emoticon of a picker (the emoticon set's atlas and
// one sprite of it) and an item shown with its icon, name and the hero's bag amount.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace CodeShare {
class UIFaceExpression;
}
namespace plaf {
class Label;
class Sprite;
}

// One emoticon of a picker: the emoticon set and the sprite's name.
class FaceExpressionItemData : public CodeShare::UIItemData {
public:
    FaceExpressionItemData(plaf::Ref<CodeShare::UIFaceExpression> face, std::string sprite)
        : uiFaceExpression(std::move(face)), spriteName(std::move(sprite)) {}
    plaf::Ref<CodeShare::UIFaceExpression> uiFaceExpression;
    std::string spriteName;
};

// Draws its emoticon at the sprite's own size; a cell without a record keeps what it shows.
class FaceExpressionItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> m_sprite;
    std::shared_ptr<FaceExpressionItemData> m_Item;

    void OnReset() override;
};

class WeddingItemData : public CodeShare::UIItemData {
public:
    explicit WeddingItemData(uint32_t itemId = 0) : mItemID(itemId) {}
    uint32_t mItemID = 0;
};

// The item's icon, name and bag amount; without a record or an item prototype the cell keeps
// its previous content.
class WeddingItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> mIcon;
    plaf::Ref<plaf::Label> mName, mNum;

    void OnReset() override;
};
