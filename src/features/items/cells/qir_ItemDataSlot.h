// The cell of lists whose records are the hero's items themselves: picture, quality frame,
// name, stack count, forge and item level, binding, the worn mark, the wear marks and the
// gem row; it shows its selection mark when clicked.
#pragma once

#include <memory>
#include <string_view>

#include "features/items/cells/WearCheck.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class Icon3DModel;
class Item;
class inst_item_prop;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class qir_ItemDataSlot : public CodeShare::UIItemSlot {
public:
    // Template widgets; any may be missing, and a step that needs a missing one is skipped.
    plaf::Ref<plaf::GameObject> itemGo;
    plaf::Ref<plaf::Sprite> mIcon;
    plaf::Ref<plaf::Sprite> mQuality;  // also the reference width of `size`
    plaf::Ref<plaf::Label> nameLbl;
    plaf::Ref<plaf::Label> numLbl;
    plaf::Ref<plaf::Label> intansifyLv;
    plaf::Ref<plaf::Label> itemLv;
    plaf::Ref<plaf::GameObject> wearingObj;
    plaf::Ref<plaf::GameObject> careerLimitObj, attLimitObj;
    plaf::Ref<plaf::Sprite> bind;
    plaf::Ref<CodeShare::UIItemGrid> stoneGrid;
    plaf::Ref<plaf::GameObject> Stone;
    plaf::Ref<plaf::Sprite> stone_bk;
    plaf::Ref<Icon3DModel> mIcon3DModel;
    plaf::Ref<plaf::Sprite> size;

    std::shared_ptr<Item> item;
    std::shared_ptr<inst_item_prop> itemProp;
    WearCheck wear{WearRules::qir_ItemDataSlot};  // attLimitGroup, inst_Item

    void OnReset() override;
    void OnClickItem() override;
    // Makes the item the record and redraws at once.
    void SetItem(std::shared_ptr<Item> _item);
    void OnClickShowTips();
    void OnSelectk();
    void UnSelectk();
    void SetIcon();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The parts of the redraw.
    void InitObj();
    void CheckCareerLimit();
    void CheckAttLimit();
    void IsitemEquipInlayGems();
    void SetQuality();
    void SetNumLbl();
    void SetNameLbl();
    void SetBind();
    void SetIntansifyLv();
    void SetItemLv();

private:
    // The check reads the current item and this cell's widgets.
    WearCheck& Wear();
};
