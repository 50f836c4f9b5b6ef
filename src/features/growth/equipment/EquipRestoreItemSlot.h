// A cell of one item given by type, quality, count and forge level (EquipRestoreData); its
// tips button opens "ItemTips" on a display item of that type and count.
#pragma once

#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class EquipRestoreData;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class EquipRestoreItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> quality, icon;
    plaf::Ref<plaf::GameObject> bindObj;
    plaf::Ref<plaf::Label> intansifyLv;  // optional
    plaf::Ref<plaf::GameObject> wearingObj, itemshow;

    std::shared_ptr<EquipRestoreData> data;

    void OnReset() override;
    void OnClickShowTips();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
