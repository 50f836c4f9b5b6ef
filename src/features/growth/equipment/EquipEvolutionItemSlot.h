// The evolution view's cell: the candidates and the two cells of the item put in. It draws
// the record's item (model, quality), the bind and worn marks and the wear marks.
#pragma once

#include <memory>
#include <string_view>

#include "features/items/cells/WearCheck.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class EquipRegenerateData;
class Icon3DModel;
class Item;
namespace plaf {
class GameObject;
class Sprite;
}

class EquipEvolutionItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> quality;  // also the reference width of `size`
    plaf::Ref<plaf::Sprite> icon;
    plaf::Ref<plaf::GameObject> careerLimitObj, attLimitObj;
    plaf::Ref<plaf::GameObject> bindObj;     // optional: without it no marks after the model
    plaf::Ref<plaf::GameObject> wearingObj;  // optional
    plaf::Ref<plaf::GameObject> itemshow;    // optional
    plaf::Ref<Icon3DModel> mIcon3DModel;
    plaf::Ref<plaf::Sprite> size;  // optional

    std::shared_ptr<EquipRegenerateData> data;
    std::shared_ptr<Item> item;
    WearCheck wear{WearRules::EquipGrowthItemSlot};  // holds attLimitGroup

    void OnReset() override;
    // The item's tips without buttons, when the cell has a record.
    void OnClickShowTips();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
