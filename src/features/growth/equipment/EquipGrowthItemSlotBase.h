// What the enhancement, append and evolution cells share: the template widgets that draw a
// record's item (model or icon, quality, worn and bind marks, the size sprite of the
// ornaments' rule), the wear marks of the growth cells' rule, and the item's plain tips.
#pragma once

#include <memory>
#include <string_view>

#include "features/items/cells/WearCheck.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class Icon3DModel;
class Item;
namespace plaf {
class GameObject;
class Sprite;
}

class EquipGrowthItemSlotBase : public CodeShare::UIItemSlot {
public:
    // Template widgets; the ones marked optional may be missing.
    plaf::Ref<plaf::Sprite> quality;  // also the reference width of `size`
    plaf::Ref<plaf::Sprite> icon;
    plaf::Ref<plaf::GameObject> careerLimitObj, attLimitObj;
    plaf::Ref<plaf::GameObject> bindObj;     // optional: without it no wear marks are checked
    plaf::Ref<plaf::GameObject> wearingObj;  // optional
    plaf::Ref<plaf::GameObject> itemshow;    // optional
    plaf::Ref<Icon3DModel> mIcon3DModel;
    plaf::Ref<plaf::Sprite> size;  // optional

    std::shared_ptr<Item> item;
    WearCheck wear{WearRules::EquipGrowthItemSlot};  // holds attLimitGroup

    // The item's tips without buttons, when the cell has a record.
    void OnClickShowTips();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    // The item of the cell's record; none without a record.
    virtual std::shared_ptr<Item> RecordItem() const = 0;

    // The start of a redraw, after the record was taken: the shown mark follows `hasRecord`;
    // with the record's item, the item is taken and the wear marks hidden. False without one.
    bool BeginReset(bool hasRecord);
    // The width of `size` (when bound) by the ornaments' rule for equipment; for anything else
    // the frame's width when `frameWidthOtherwise`, else left as it is.
    void SetSize(bool frameWidthOtherwise = false);
    // The model for equipment, the icon emptied and hidden under it; else the icon.
    void SetPicture();
    void ShowQuality();
    void ShowWearing();
    // The career check, then the attribute check, on the marks.
    void CheckWear();
};
