// The special-item cells of the growth windows: EquipIntensifySpecialItemSlot draws a needed
// item with the owned count against the needed one, its background button usable only when
// enough is owned, and replays its effect on a carried-out growth request (899);
// EquipIntensifySpecialItemSlot2 only holds its record.
#pragma once

#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class ConsumeItemData;
class MPEventArgs;
namespace plaf {
class Button;
class GameObject;
class Label;
class Sprite;
}

class EquipIntensifySpecialItemSlot : public CodeShare::UIItemSlot {
public:
    ~EquipIntensifySpecialItemSlot() override;

    plaf::Ref<plaf::Sprite> itemQuality, itemIcon;
    plaf::Ref<plaf::Button> dotBgBtn;
    plaf::Ref<plaf::Label> itemCount;
    plaf::Ref<plaf::GameObject> selectDot, mAdd;
    plaf::Ref<plaf::GameObject> sfxGo;
    bool isSelect = false;  // not used by the cell
    std::shared_ptr<ConsumeItemData> data;

    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args);
    void OnClickShowTips();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    bool mSubscribed = false;
};

class EquipIntensifySpecialItemSlot2 : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> itemQuality, itemIcon;
    plaf::Ref<plaf::Label> itemCount;
    std::shared_ptr<ConsumeItemData> data;  // not filled by the cell
};
