// The bag cell of the warehouse window: the item's icon or 3D model, quality frame, count,
// bound mark, the career and requirement marks, the inlaid gems, the in-use mark of a mount
// or eagle and the icon effects; in the warehouse's modes a button to see the tip, to split
// the stack, or to move the item between the bag and the warehouse.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class EquipForgeAtt;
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

class BagItemDataSlot : public CodeShare::UIItemSlot {
public:
    ~BagItemDataSlot() override;

    plaf::Ref<plaf::GameObject> itemObj;
    plaf::Ref<plaf::Sprite> itemQuality;
    plaf::Ref<plaf::Sprite> itemIcon;
    plaf::Ref<plaf::Sprite> specialIcon;
    plaf::Ref<plaf::Label> itemNum;
    plaf::Ref<plaf::GameObject> careerLimitObj;
    plaf::Ref<plaf::GameObject> attLimitObj;
    plaf::Ref<plaf::GameObject> bindObj;
    plaf::Ref<CodeShare::UIItemGrid> stoneGrid;
    plaf::Ref<plaf::GameObject> Stone;
    plaf::Ref<plaf::Sprite> stone_bk;
    plaf::Ref<plaf::Label> m_equipMount;
    plaf::Ref<plaf::GameObject> checkInfoBtn, breakBtn, accessBtn;
    plaf::Ref<Icon3DModel> mIcon3DModel;
    plaf::Ref<plaf::Sprite> size;
    bool m_iconState = false;
    std::shared_ptr<Item> item;
    std::shared_ptr<inst_item_prop> itemProp;
    std::map<uint32_t, double> attLimitGroup;  // attribute -> requirement
    CodeShare::UIItemDataList inst_Item;        // the gem records

    void OnReset() override;
    void OnClickItem() override;
    // Shows the button of the warehouse's mode (none without a warehouse window).
    void SetClickEvent();
    // The equipped-mount property redraws the cell; other attributes are ignored.
    void OnAttrDataChanged(uint32_t attrId);

    void BaseOnClick();
    void OnClickSelectItem();
    void OnClickCheckInfo();
    void OnClickBreak();
    void OnClickAccess();
    void Save2CangKu();
    void GetFromCangKu();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The forged requirement added to `group` (attribute -> requirement) between the forge
    // rows `low` and `high` at forge level `forgeLevel`, from their requirement lists (the
    // best ones for a highest-grade item), with the attribute types of `types`. Worked in
    // signed arithmetic: a requirement that falls between the rows stays between them.
    static void AddForgedRequirement(std::map<uint32_t, double>& group, const EquipForgeAtt& high, const EquipForgeAtt& low,
                                     std::span<const uint32_t> types, uint32_t forgeLevel, bool best);

protected:
    void Awake() override;

private:
    void DrawSize();
    void DrawIcon();
    // True when the career mark shows.
    bool DrawCareerMark();
    void DrawRequirementMark();
    void DrawGems();
    void DrawIconEffects();
    void SwapTo(int32_t kind);
    bool mSubscribed = false;
};
