// The row of a head tip's character cells, bound to a list of records: one cell per record
// (copies of the cell template, kept for reuse when the list gets shorter), laid left to
// right edge to edge by the width of each cell's meshes.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/ui/ScrollView.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"
#include "ui/lists/ItemSlotBinding.h"
#include "ui/text/LabelCells.h"

namespace plaf {
class MeshRenderer;
class Sprite;
class UIAtlasData;
} // namespace plaf

class HeadTipTable : public plaf::Component, public CodeShare::ItemSlotSelection {
public:
    plaf::Ref<plaf::GameObject> m_template;  // the cell template
    // _OnSelectChange, _OnSelect, mSelect, mSelectIndex and mAutoSelect: ItemSlotSelection.
    CodeShare::UIItemDataList dataList;
    plaf::Ref<plaf::ScrollView> uiDraggablePanel;  // not used
    bool _InitPos = true;
    bool bChangeChildName = true;

    const CodeShare::UIItemDataList& DataProvider() const { return dataList; }
    // Keeps the list and binds its records (none: no cell is active).
    void DataProvider(const CodeShare::UIItemDataList& list);
    bool AutoSelect() const { return mAutoSelect; }
    // Stores the flag and clears the selection (index -1, no cell).
    void AutoSelect(bool value);

    // Binds the first `targetCount` records to the cells (the direct children with a
    // character cell, inactive ones included; copies of the template for the rest), named
    // index + 1000; cells past the count are switched off and kept. Then the selection and,
    // with _InitPos, the layout.
    virtual void RefreshSlots(int targetCount);
    // Lays the active cells left to right: each next cell's x is the previous one's plus
    // half of both widths.
    void Reposition();

    std::vector<CodeShare::UIItemSlot*> getSlotsInChildren(bool includeInactive) const;
    using ItemSlotSelection::SelectItemSlot;
    void SelectItemSlot(int itemSlot);
    void SelectAutoItemSlot();
    void SelectItemSlotWithData(const CodeShare::UIItemDataPtr& itemData);
};

// One character cell of a head tip: the sprite of the record's type prefix ("cs_", "bcs_",
// "atk_", "recover_", "exp_", none for dodge) and character ("0".."9", "plus", "minus").
class HeadItemNumSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::UIAtlasData> _atlas;
    plaf::Ref<plaf::Sprite> icon;  // not used
    plaf::Ref<plaf::MeshRenderer> meshRender;

    void OnReset() override;
    // The x extent of the bounds of the meshes under the cell, taken around its origin.
    float CalWidth() const;
    // The sprite name of a character of a tip of `type`.
    static std::string SpriteName(CodeShare::HeadTipType type, char16_t character);

protected:
    // The creation step: the mesh takes the atlas texture (the cell base's is not run).
    void Awake() override;
};
