// The append view's cell: the candidates and the current and preview cells. It draws the
// record's item (model for equipment, icon for a wing), quality, worn mark, the record's
// append level and, where the template binds the bind mark, the wear marks.
#pragma once

#include <memory>
#include <string_view>

#include "features/items/cells/WearCheck.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class EquipAppendData;
class Icon3DModel;
class Item;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class EquipAppendItemSlot : public CodeShare::UIItemSlot {
public:
    // Template widgets; the ones marked optional may be missing.
    plaf::Ref<plaf::Sprite> quality;  // also the reference width of `size`
    plaf::Ref<plaf::Sprite> icon;
    plaf::Ref<plaf::GameObject> careerLimitObj, attLimitObj;
    plaf::Ref<plaf::GameObject> bindObj;     // optional: without it no wear marks are checked
    plaf::Ref<plaf::GameObject> wearingObj;  // optional
    plaf::Ref<plaf::GameObject> itemshow;    // optional
    plaf::Ref<plaf::Label> appendLv;         // optional
    plaf::Ref<Icon3DModel> mIcon3DModel;
    plaf::Ref<plaf::Sprite> size;  // optional

    std::shared_ptr<EquipAppendData> data;
    std::shared_ptr<Item> item;
    WearCheck wear{WearRules::EquipGrowthItemSlot};  // holds attLimitGroup

    void OnReset() override;
    // The item's tips without buttons, when the cell has a record.
    void OnClickShowTips();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
