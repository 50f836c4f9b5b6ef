// A selectable item cell: a game item (icon, name in its quality's colour) or a currency
// amount, with a selection mark that flips on each selection.
#pragma once

#include <memory>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class UIGameSelectItemData;
namespace plaf {
class Label;
class Sprite;
}

class GameSelectItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_lblNumber;
    plaf::Ref<plaf::Sprite> m_imgItem, m_imgItemQuality;
    plaf::Ref<plaf::Label> m_lblName;
    plaf::Ref<plaf::Sprite> m_iconSelect;
    std::shared_ptr<UIGameSelectItemData> m_Item;

    void OnReset() override;
    void OnSelected() override;

    bool IsSelected() const;
    void IsSelected(bool value);
};
