// A spell of the spell upgrade window's list: icon, name and level, its stars and its quality
// from the hero's per-position spell properties.
#pragma once

#include <cstdint>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class GameObject;
class Label;
class Sprite;
}
namespace CodeShare {
class UIItemGrid;
}

class yurk_SpellUpgradeSlot : public CodeShare::UIItemSlot {
public:
    // The quality label's text id is this base plus the quality.
    static constexpr uint32_t kQualityTextBase = 33046;

    plaf::Ref<plaf::Sprite> m_icon;
    plaf::Ref<plaf::Label> m_name, m_level;
    plaf::Ref<CodeShare::UIItemGrid> m_star;
    plaf::Ref<plaf::Sprite> m_quality;
    plaf::Ref<plaf::Label> m_lbQuality;
    plaf::Ref<plaf::GameObject> m_lock;
    plaf::Ref<plaf::Label> m_lockText;

    // The colour grade of a quality: a third of it below 15, else the top grade 4.
    static uint32_t QualityGrade(uint32_t quality);

protected:
    void OnReset() override;

private:
    CodeShare::UIItemDataList mStars;
};
