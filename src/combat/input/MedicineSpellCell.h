// The potion cell of the combat panel: the potion's icon and the amount the hero holds, or
// the add mark when the hero holds none.
#pragma once

#include <cstdint>

#include "app/DirtyNode.h"
#include "platform/ObjectRef.h"

namespace plaf {
class Label;
class Sprite;
}
class ItemPrototype;

class MedicineSpellCell : public DirtyNode {
public:
    static constexpr uint32_t kPotionItemId = 14034994;

    plaf::Ref<plaf::Sprite> m_icon;
    plaf::Ref<plaf::Sprite> m_cover;
    plaf::Ref<plaf::Sprite> m_add;
    plaf::Ref<plaf::Label> m_countdown;
    plaf::Ref<plaf::Label> m_number;

    // The potion found at the last redraw; null when the hero holds none.
    const ItemPrototype* Item() const { return m_item; }
    void OnUseAddHpItem() {}

protected:
    void OnReset() override;
    void OnFrame() override;

private:
    const ItemPrototype* m_item = nullptr;
};
