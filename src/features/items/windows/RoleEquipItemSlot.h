// A cell of one worn equipment piece: its icon or 3D model (framed to the size its sub
// class or weapon kind takes) and its quality frame.
#pragma once

#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class Icon3DModel;
class Item;
namespace plaf {
class GameObject;
class Sprite;
}

class RoleEquipItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::GameObject> itemObj;
    plaf::Ref<plaf::Sprite> icon;
    plaf::Ref<plaf::Sprite> itemQuality;
    plaf::Ref<Icon3DModel> mIcon3DModel;
    std::shared_ptr<Item> _data;
    plaf::Ref<plaf::Sprite> size;

    void OnReset() override;
    void OnClickItem() override;
    void OnClickShowOtherItem();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
