// A cell of an item with its regenerated attribute: it takes its record and hides the shown
// mark without one; it draws nothing else, and its tips button does nothing.
#pragma once

#include <memory>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class EquipRegenerateData;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class EquipRegenerateItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> quality, icon;
    plaf::Ref<plaf::Label> intansifyLv;
    plaf::Ref<plaf::GameObject> bindObj, wearingObj, itemshow;

    std::shared_ptr<EquipRegenerateData> data;

    void OnReset() override;
    void OnClickShowTips() {}
};
