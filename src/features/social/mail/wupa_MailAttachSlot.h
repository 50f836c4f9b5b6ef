// One attachment of the selected mail: an item (its 3D model for equipment, else its icon)
// or a currency amount, with its count, quality and the valuable marker; a tap opens the
// item's tips.
#pragma once

#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class Icon3DModel;
class Item;
class ItemPrototype;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class wupa_MailAttachSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> _Overlap;
    plaf::Ref<plaf::Sprite> _sprite, _qualityIcon, quality, size;
    plaf::Ref<plaf::GameObject> _value, _AddIcon, _SubIcon;
    plaf::Ref<Icon3DModel> mIcon3DModel;
    const ItemPrototype* ip = nullptr;
    std::shared_ptr<CodeShare::UIItemData> m_Item;
    std::shared_ptr<Item> item;

    void OnReset() override;
    // Opens "EquipTips" (item class 1) or "ItemTips" for the attachment's item.
    void OnClickShowTips();
    void SetAutoRotate(bool rotate);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
