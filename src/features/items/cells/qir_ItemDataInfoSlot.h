// The cell of item lists that show a count of their own (trade, duels, the player shop's sale
// lists, the gem enhancement window): an ItemDataInfo's item with the count offered or listed,
// its levels, the worn and bind marks, the wear marks and the gem row.
#pragma once

#include <memory>
#include <string_view>

#include "features/items/cells/WearCheck.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class Icon3DModel;
class Item;
class ItemDataInfo;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class qir_ItemDataInfoSlot : public CodeShare::UIItemSlot {
public:
    // Template widgets; any may be missing, and a step that needs a missing one is skipped.
    plaf::Ref<plaf::Sprite> itemQuality;  // also the reference width of `size`
    plaf::Ref<plaf::Sprite> itemIcon;
    plaf::Ref<plaf::Label> itemName;
    plaf::Ref<plaf::Label> itemNum;
    plaf::Ref<plaf::Label> itemLv;
    plaf::Ref<plaf::Label> intansifyLv;
    plaf::Ref<plaf::GameObject> itemGo;
    plaf::Ref<plaf::GameObject> wearingGo;
    plaf::Ref<plaf::GameObject> careerLimitGo, attLimitGo;
    plaf::Ref<plaf::GameObject> bindGo;
    plaf::Ref<CodeShare::UIItemGrid> stoneGrid;
    plaf::Ref<plaf::GameObject> Stone;
    plaf::Ref<plaf::Sprite> stone_bk;
    plaf::Ref<Icon3DModel> mIcon3DModel;
    plaf::Ref<plaf::Sprite> size;

    std::shared_ptr<ItemDataInfo> data;
    std::shared_ptr<Item> item;
    WearCheck wear{WearRules::qir_ItemDataInfoSlot};  // attLimitGroup, inst_Item

    void OnReset() override;
    // A list's newly chosen cell: its item model turns, the one of the cell chosen before (if
    // another) stops, and `last` becomes the cell. Cells of another kind are left alone.
    static void TurnChosen(CodeShare::UIItemSlot* cell, plaf::Ref<CodeShare::UIItemSlot>& last);
    void OnClickItemTips();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void CheckCareerLimit();
    void CheckAttLimit();
    void IsitemEquipInlayGems();

private:
    WearCheck& Wear();
};
