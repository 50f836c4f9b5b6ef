// The prize cell of an item box: icon, count (shortened above DisplayShortMoney), quality
// frame and name of its `_item` row; a click on the icon opens that type's tip. Nothing in
// the client sets `_item` yet, so the cell draws nothing beyond its base step.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "features/items/rewards/yurk_RewardItemData.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class ItemPrototype;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}
namespace CodeShare {
class UIItemGrid;
}

class yurk_ItemBoxPrizeItemSlot : public CodeShare::UIItemSlot {
public:
    static inline uint32_t DisplayShortMoney = 10000;

    plaf::Ref<plaf::Sprite> sprIcon, sprQuality;
    plaf::Ref<plaf::Label> lblNum;
    plaf::Ref<plaf::GameObject> gbFragment, gbValuable;
    plaf::Ref<CodeShare::UIItemGrid> gridStarList;
    plaf::Ref<plaf::Label> lblName, lblPhase;
    std::shared_ptr<ItemBoxPrizeItem> mItemData;
    const ItemPrototype* _item = nullptr;

    void OnReset() override;
    void OnClickShowTips();
    // "OnClickShowTips" from the template, then the cell's own messages.
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
