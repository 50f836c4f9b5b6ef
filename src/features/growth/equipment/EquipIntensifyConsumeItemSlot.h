// The needed-item cell of the enhancement view: one option of the current level's costs with
// the owned count against the needed one, the pick marker, the luck or protect marker and its
// chosen state. It recounts when items change (4) and replays its effect on a carried-out
// growth request (899).
#pragma once

#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class ConsumeItemData;
class Item;
class MPEventArgs;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class EquipIntensifyConsumeItemSlot : public CodeShare::UIItemSlot {
public:
    ~EquipIntensifyConsumeItemSlot() override;

    plaf::Ref<plaf::Sprite> itemQuality, itemIcon;
    plaf::Ref<plaf::Label> itemCount;
    plaf::Ref<plaf::GameObject> pickObj, setObj;
    plaf::Ref<plaf::Sprite> tglSprite;  // optional
    plaf::Ref<plaf::GameObject> mAdd;    // optional
    plaf::Ref<plaf::Sprite> have;        // optional
    plaf::Ref<plaf::GameObject> sfxGo;   // optional

    std::shared_ptr<ConsumeItemData> data;
    std::shared_ptr<Item> mitem;  // never set

    void OnReset() override;
    void SetitemCount();
    void OnMPEventHandler(const MPEventArgs& args);
    void stopSfx();
    // Only pick options and luck or protect records can be chosen.
    void OnClickItem() override;
    void OnClickShowTips();
    void OnClickShowItemSource();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    bool mSubscribed = false;
};
