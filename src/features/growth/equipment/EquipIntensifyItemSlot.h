// The item cell of the enhancement view: the candidates and the current and preview cells.
// It draws the record's item (model or icon, quality, worn mark, the record's level, binding)
// and the wear marks of the growth cells' rule.
#pragma once

#include <memory>
#include <string_view>

#include "features/items/cells/WearCheck.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class EquipIntensifyData;
class Icon3DModel;
class Item;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class EquipIntensifyItemSlot : public CodeShare::UIItemSlot {
public:
    // Template widgets; the ones marked optional may be missing.
    plaf::Ref<plaf::Sprite> quality;  // also the reference width of `size`
    plaf::Ref<plaf::Sprite> icon;
    plaf::Ref<plaf::GameObject> careerLimitObj, attLimitObj;
    plaf::Ref<plaf::GameObject> bindObj;      // optional: without it no wear marks are checked
    plaf::Ref<plaf::Label> intansifyLv;       // optional
    plaf::Ref<plaf::GameObject> wearingObj;   // optional
    plaf::Ref<plaf::GameObject> itemshow;     // optional
    plaf::Ref<Icon3DModel> mIcon3DModel;
    plaf::Ref<plaf::Sprite> size;             // optional

    std::shared_ptr<EquipIntensifyData> data;
    std::shared_ptr<Item> item;
    WearCheck wear{WearRules::EquipGrowthItemSlot};  // holds attLimitGroup

    void OnReset() override;
    void OnClickItem() override;
    // The item's tips without buttons, when the cell has a record.
    void OnClickShowTips();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

private:
    void SetSize();
    void SetPicture();
    void CheckWear();
};
