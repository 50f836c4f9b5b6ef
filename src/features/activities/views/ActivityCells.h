// Two small cells of the activity screens: a boss of an instance panel's boss list (its health
// bar and whether it lives) and a reward box of the world quiz's award list (the right answers
// it needs and whether the hero has them).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class GameObject;
class Label;
class Slider;
class Sprite;
}

class bossData : public CodeShare::UIItemData {
public:
    bossData() = default;
    bossData(uint32_t boss, float hp) : id(boss), hpValue(hp) {}
    uint32_t id = 0;
    float hpValue = 0;  // the health left, 0 to 1
};

class bossSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Slider> hpSlider;
    plaf::Ref<plaf::GameObject> live;
    plaf::Ref<plaf::GameObject> death;

protected:
    void OnReset() override;
};

class WorldQuestionAwardData : public CodeShare::UIItemData {
public:
    uint32_t nBoxId = 0;  // the reward box's item type; 0 for none
    uint32_t nRightNum = 0;
};

class WorldQuestionAwardSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> lblName;
    plaf::Ref<plaf::Label> lblNum;
    plaf::Ref<plaf::Sprite> spIcon;
    plaf::Ref<plaf::GameObject> goGet;

    // The box's item tip.
    void OnShowTips();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnReset() override;
};
