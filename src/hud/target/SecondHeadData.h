// One head block of the target frame: the head icon, the element or realm mark, the name,
// the level and the HP and MP bars of the unit the player chose. The frame keeps one block
// for creatures and one for players; the template binds the fields.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/rows/AttributeEnums.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Widget.h"

class SecondHeadData : public plaf::Component {
public:
    plaf::Ref<plaf::Sprite> HeadIcon;
    plaf::Ref<plaf::Sprite> SectIcon;     // decoration of the template
    plaf::Ref<plaf::Sprite> ElementIcon;  // creatures only; may be absent
    plaf::Ref<plaf::Slider> Hp;
    plaf::Ref<plaf::Sprite> HpFg;
    plaf::Ref<plaf::Label> m_lblHp;
    plaf::Ref<plaf::Label> m_lblMp;  // may be absent
    plaf::Ref<plaf::Slider> Mp;
    plaf::Ref<plaf::Label> Name;
    plaf::Ref<plaf::Label> PlayerLevel;
    plaf::Ref<plaf::Sprite> Class;  // realm mark of a player

    bool m_bIsBoss = false;
    plaf::UiColor m_BossColor{};
    plaf::UiColor m_EmptyColor{0.5f, 0.5f, 0.5f, 1};

    // The element mark's sprite for an element type: 1 to 5 wind, soil, dark, water, fire;
    // any other value the empty mark.
    static std::string_view ElementSpriteName(int elementType);

    // A creature's head: its icon and element mark.
    void SetInfo(int elementType, uint32_t iconId);
    // A player's head: the avatar of its career's transfer row (transfer + career x 1000), or of
    // its career's creation row before any transfer.
    void SetInfo(PlayerCareer career, uint32_t transferNum);
    // The bars as "cur/max"; a maximum of 0 draws an empty bar. The HP fill turns red.
    void SetHP(int64_t curHp, int64_t maxHp, bool initHp = false);
    void SetMp(int64_t curMp, int64_t maxMp);
};
