// The potion cell of the quick-potion lists: the potion type's icon, the count the hero owns
// and the quality frame of the type.
#pragma once

#include <memory>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class HMPItemData;
namespace plaf {
class Label;
class Sprite;
}

class potionSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> num;
    plaf::Ref<plaf::Sprite> icon;
    plaf::Ref<plaf::Sprite> quality;

    std::shared_ptr<HMPItemData> items;

    void OnReset() override;
};
