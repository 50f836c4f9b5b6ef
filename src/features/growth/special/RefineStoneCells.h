// The refine window's cells: the bag cell (a stack with its unreserved count, the career mark,
// and the highlight of a product stack that the last refining grew) and the product and store
// cells (an item type's icon, quality frame and name).
#pragma once

#include <memory>

#include "features/items/cells/WearCheck.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class Item;
class ReStoneItemBagData;
namespace CodeShare {
class UIGameItemData;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class RefineStoneItemDataSlot : public CodeShare::UIItemSlot {
public:
    // How long the highlight blinks off and on, and when it ends.
    static constexpr float kBlinkSeconds = 0.1f;
    static constexpr float kHighlightSeconds = 2.0f;
    // The hero's property that asks the cell to redraw (PLAYER_FIELD_EQUIP_MOUNT).
    static constexpr uint32_t kRedrawProperty = 42;

    plaf::Ref<plaf::GameObject> itemObj;
    plaf::Ref<plaf::Sprite> itemQuality, itemIcon;
    plaf::Ref<plaf::Label> itemNum;
    plaf::Ref<plaf::GameObject> careerLimitObj, attLimitObj, bindObj, sfxObj;
    std::shared_ptr<Item> item;
    std::shared_ptr<ReStoneItemBagData> m_reStoneItem;
    WearCheck wear{WearRules::RefineStoneItemDataSlot};

    void OnReset() override;
    void CheckCareerLimit();

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    bool mHeroSubscribed = false;
};

class ReStoneItemSolt : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> mIcon, mQuality;
    plaf::Ref<plaf::Label> nameLbl;
    std::shared_ptr<CodeShare::UIGameItemData> uiGameData;

    void OnReset() override;
};
