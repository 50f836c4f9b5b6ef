// A list cell that shows one character of a number as a sprite ('0'..'9', "add" for '+',
// "minus" for '-'); nothing in the hit-number flow fills such records yet.
#pragma once

#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"
#include "world/CombatLog.h"

namespace plaf {
class Sprite;
}

class BattleNumData : public CodeShare::UIItemData {
public:
    BattleTipType type = BattleTipType::Count;
    char data = 0;
};

class BattleTipItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> _sprite;

    // The sprite that shows `character`; empty for any other character.
    static std::string SpriteName(char character);

protected:
    void OnReset() override;
};
