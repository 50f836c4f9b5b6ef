// The bag and equipment cells of the bag window: the item's icon, quality frame and count,
// its 3D model for equipment, and in repair mode a repair button. A tap opens the item's
// tip. Stand-ins until the item cells are built, with their click rules.
#pragma once

#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class Icon3DModel;
class Item;
class xiuliData;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

// What both cells draw.
class XiuliCell : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::GameObject> itemObj;
    plaf::Ref<plaf::Sprite> icon;
    plaf::Ref<plaf::Sprite> quality;
    plaf::Ref<plaf::Label> num;
    plaf::Ref<plaf::GameObject> fixBtn;  // the repair button, shown in repair mode
    plaf::Ref<Icon3DModel> mIcon3DModel;

    void OnReset() override;
    // The repair button: the repair window for the record's item and NPC.
    void OnClickXiuLi();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    std::shared_ptr<xiuliData> Record() const;
};

class bagxiuliSlot : public XiuliCell {
public:
    // The tip of the item, opened from the bag (beside an NPC shop: for selling; such a
    // record's first tap after it was reset only allows the tip again).
    void OnClickItem() override;
};

class equipxiuliSlot : public XiuliCell {
public:
    // The tip window of the item's class, opened from the equipment bar.
    void OnClickItem() override;
};
