/*
 * Lays out a row of character cells and draws each one from the atlas. DataProvider keeps the
 * list, and RefreshSlots binds it to cells cloned from the template, restores the selection and,
 * if _InitPos is set, calls Reposition. Each cell picks its sprite in OnReset and reports its
 * width through CalWidth, so the layout has to come after the binding.
 */
#include "world/HeadTipTable.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/TextureData.h"
#include "platform/Transform.h"
#include "platform/ui/UiTools.h"
#include "world/HeadTipAtlas.h"

using CodeShare::HeadTipType;
using CodeShare::UIItemSlot;

// --- the row ---

void HeadTipTable::DataProvider(const CodeShare::UIItemDataList& list) {
    // The list is stored first because the binding is handed a pointer to this member.
    dataList = list;
    RefreshSlots(static_cast<int>(dataList.size()));
}

void HeadTipTable::AutoSelect(bool value) {
    mAutoSelect = value;
    // Changing the mode drops the current selection, whichever value is set.
    SelectItem(nullptr);
    mSelectIndex = -1;
}

void HeadTipTable::RefreshSlots(int targetCount) {
    std::vector<UIItemSlot*> cells;
    plaf::GameObject* self = GetGameObject();
    // Only direct children count as cells; anything nested deeper is ignored.
    for (size_t i = 0; i < self->ChildCount(); ++i)
        if (auto* cell = self->Child(i)->GetComponent<HeadItemNumSlot>()) cells.push_back(cell);
    // Without a template no cell is bound, but the selection and the layout below still run.
    if (plaf::GameObject* tmpl = m_template.Get()) {
        CodeShare::SlotBindingOptions options;
        options.changeName = bChangeChildName;
        options.cloneKeepsTemplateScale = true;
        options.unselectNewCell = false;
        CodeShare::BindSlots(*self, *tmpl, cells, &dataList, targetCount, options);
    }
    SelectAfterBinding(cells, targetCount);
    if (_InitPos) Reposition();
}

void HeadTipTable::Reposition() {
    plaf::GameObject* self = GetGameObject();
    const HeadItemNumSlot* previous = nullptr;
    float previousX = 0, previousWidth = 0;
    for (size_t i = 0; i < self->ChildCount(); ++i) {
        plaf::GameObject* child = self->Child(i);
        auto* cell = child->GetComponent<HeadItemNumSlot>();
        // Inactive cells take no room, so the row closes up over them.
        if (!cell || !child->ActiveSelf()) continue;
        const float width = cell->CalWidth();
        plaf::Transform& t = child->GetTransform();
        if (previous) {
            plaf::Vector3 p = t.LocalPosition();
            // Half of both widths makes neighbours touch: after a cell at 0 of width 1, one of
            // width 0.5 goes to 0.75, and both edges meet at 0.5. The first active cell keeps its
            // place and anchors the row.
            p.x = previousX + (previousWidth + width) / 2;
            t.SetLocalPosition(p);
        }
        previous = cell;
        previousX = t.LocalPosition().x;
        previousWidth = width;
    }
}

std::vector<UIItemSlot*> HeadTipTable::getSlotsInChildren(bool includeInactive) const {
    return plaf::UiTools::ComponentsInChildren<UIItemSlot>(*GetGameObject(), includeInactive);
}

void HeadTipTable::SelectItemSlot(int itemSlot) {
    // The index is compared with the cell's own nIndex, not with its place among the children.
    SelectFirstCell(*GetGameObject(), [&](UIItemSlot* cell) { return IsPickable(cell) && cell->nIndex == itemSlot; });
}

void HeadTipTable::SelectAutoItemSlot() { SelectFirstCell(*GetGameObject(), IsPickable); }

void HeadTipTable::SelectItemSlotWithData(const CodeShare::UIItemDataPtr& itemData) {
    // The selection stays as it is when no cell holds this data.
    if (UIItemSlot* cell = CellWithData(*GetGameObject(), itemData)) SelectItemSlot(cell);
}

// --- one character cell ---

void HeadItemNumSlot::Awake() { HeadTipAtlas::UseAtlasTexture(_atlas.Get(), meshRender.Get()); }

// A critical strike's '7' becomes "cs_7" and its '+' becomes "cs_plus". Dodge has no prefix, and
// any other character leaves the prefix alone.
std::string HeadItemNumSlot::SpriteName(HeadTipType type, char16_t character) {
    std::string name;
    switch (type) {
    case HeadTipType::CriticalStrike: name = "cs_"; break;
    case HeadTipType::BeCriticalStrike:
    case HeadTipType::BeAttack: name = "bcs_"; break;
    case HeadTipType::Attack: name = "atk_"; break;
    case HeadTipType::Recover: name = "recover_"; break;
    case HeadTipType::Exp: name = "exp_"; break;
    case HeadTipType::Dodge: break;
    }
    if (character >= u'0' && character <= u'9') name += static_cast<char>(character);
    else if (character == u'+') name += "plus";
    else if (character == u'-') name += "minus";
    return name;
}

void HeadItemNumSlot::OnReset() {
    // Index -1 skips the base reset as well as the drawing.
    if (nIndex == -1) return;
    UIItemSlot::OnReset();
    auto data = GetItemData<CodeShare::NumData>();
    const plaf::UIAtlasData* atlas = _atlas.Get();
    plaf::MeshRenderer* renderer = meshRender.Get();
    if (!data || !atlas || !renderer) return;
    // The result is not used: when the atlas lacks the sprite, the cell keeps its previous picture
    // and size.
    HeadTipAtlas::ApplySprite(*atlas, SpriteName(data->type, data->data), *renderer);
}

float HeadItemNumSlot::CalWidth() const {
    const plaf::Transform& cell = GetTransform();
    plaf::UiBounds bounds;
    // The cell's origin always belongs to the bounds, so a cell without active meshes has width 0.
    // A mesh of width 1 centred at 1 spans 0.5 to 1.5, but the width reported is 1.5.
    bounds.Encapsulate(plaf::Vector3{});
    for (const plaf::MeshRenderer* renderer : plaf::UiTools::ComponentsInChildren<plaf::MeshRenderer>(*GetGameObject(), false)) {
        const plaf::UiBounds world = renderer->Bounds();
        const plaf::Vector3 centre = cell.InverseTransformPoint(world.Center());
        const plaf::Vector3 half = world.Size() * 0.5f;
        bounds.Encapsulate(centre - half);
        bounds.Encapsulate(centre + half);
    }
    return bounds.Size().x;
}
