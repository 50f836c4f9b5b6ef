// The hero's buff panel node: the first buff of every group goes into the detail table,
// by its effect's style into one of two icon grids, and into a third grid when its effect
// type is listed in global value 10091. A toggle opens and closes the detail panel.
#pragma once

#include <memory>

#include "app/DirtyNode.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"

namespace plaf {
class GameObject;
class ScrollView;
class Sprite;
}
namespace CodeShare {
class AnimationForm;
class UIItemGrid;
class UIItemSlot;
class UIItemSlotTable;
}
class Unit;

class BuffInfoNode : public MPEventHandleDirtyNode {
public:
    static constexpr uint32_t kListedEffectTypesValue = 10091;

    plaf::Ref<CodeShare::AnimationForm> mBuffPanel;  // the detail panel
    plaf::Ref<CodeShare::AnimationForm> mGridPanel;  // not used
    plaf::Ref<CodeShare::UIItemGrid> mBuffGrid;   // style 1
    plaf::Ref<CodeShare::UIItemGrid> mBuffGrid1;  // style 2
    plaf::Ref<CodeShare::UIItemGrid> mBuffGrid2;  // effect types of value 10091
    plaf::Ref<CodeShare::UIItemSlotTable> mBuffViewGrid;  // the detail rows
    plaf::Ref<plaf::GameObject> obj;  // the visible body
    plaf::Ref<plaf::Sprite> self;     // shown with the body
    CodeShare::UIItemDataList mBuffViewGridData;
    plaf::Ref<plaf::ScrollView> m_leftSV;

    // The three grids' lists, bound at each redraw.
    CodeShare::UIItemDataList mGridData, mGridData1, mGridData2;

    // Toggles the detail panel for a slot; nothing without one.
    void OnSelectSlot(CodeShare::UIItemSlot* slot);
    void OnShowBuffGrid();
    void OnShowBuffPanel();

    void OnMPEventHandler(const MPEventArgs& args) override;

protected:
    void OnFirstFrame() override;
    void OnReset() override;

private:
    void Show(bool shown);
    void RepositionAll();
};
