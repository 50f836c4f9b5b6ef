// The Soul Square panel's group lists: a reported player of a numbered group with its health
// and mana, and a group number to choose the group shown.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class GameObject;
class Label;
class Slider;
class Sprite;
}

class SoulFriendData : public CodeShare::UIItemData {
public:
    uint8_t itemIndx = 0;  // the group number
    ObjGUID playerGuid;
    std::string playerName;
    float playerHp = 0;
    float playerMp = 0;
};

class SoulSquareFriendSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> nameLbl;
    plaf::Ref<plaf::Slider> hpSlider;
    plaf::Ref<plaf::Label> itemIndx;
    plaf::Ref<plaf::Slider> mpSlider;
    plaf::Ref<plaf::Sprite> isDeath;

protected:
    void OnReset() override;
};

class SoulSquareTeamData : public CodeShare::UIItemData {
public:
    SoulSquareTeamData() = default;
    explicit SoulSquareTeamData(uint8_t group) : teamSwitch(group) {}
    uint8_t teamSwitch = 1;
};

class SoulSquareTeamSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> teamIndx;

protected:
    void OnReset() override;
};
