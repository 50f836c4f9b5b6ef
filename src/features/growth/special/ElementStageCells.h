// The element-soul window's small cells: the stage button (a stage's numeral and its caption)
// and the needed material (its icon, the record's count against the needed count in the
// colour of the hero's bag count now, and the marker that more is needed).
#pragma once

#include <memory>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class PhaseData;
class elemIntensifyData;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class phaseBtnSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> phaseLbl;
    std::shared_ptr<PhaseData> data;

    // "{0}{1}": the stage's numeral (empty above 5) and client text 706.
    void OnReset() override;
};

class needItem : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> img_icon;     // optional
    plaf::Ref<plaf::Sprite> img_quality;  // not drawn
    plaf::Ref<plaf::Label> lbl_num;       // optional
    plaf::Ref<plaf::GameObject> mAdd;     // more of the material is needed
    std::shared_ptr<elemIntensifyData> _data;

    void OnReset() override;
    // "ItemTips" of a display item of the material's type with count 0.
    void OnClickOpenTips();
    // With a record: the marker flips, then the cell's selection.
    void OnClickItem() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
