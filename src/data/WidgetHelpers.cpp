// Small helpers for UI widgets: button state, underlined labels, grid paging and effects
// attached to UI objects.
#include "data/DataManager.h"
#include "data/LookupText.h"
#include "data/ports/IconSetPort.h"
#include "data/ports/ResourcePort.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"

namespace {

// What sets the three kinds of attached effect apart: which child is reused, how `size` is scaled,
// and whether it draws in front or behind.
struct SfxHolderKind {
    const char* name;  // null: the effect's own name
    float scaleFactor;
    UiSfxLoader::RenderOrder order;
};

// Finds or creates a child of `partnerObj` to hold the effect, resets it, configures its loader
// and switches it on. Without a parent nothing happens.
void AttachUiSfx(const SfxHolderKind& kind, const std::string& sfxName, plaf::GameObject* partnerObj, plaf::Widget* sp,
                 bool isPanelClip, int32_t layerNum, float size) {
    if (!partnerObj) return;
    // A fixed name gives the parent one slot, where a new effect replaces the last. Using the
    // effect's own name lets different effects sit side by side, while a repeated one reuses its
    // holder.
    const std::string holderName = kind.name ? kind.name : sfxName;
    plaf::GameObject* holder = nullptr;
    for (size_t i = 0; i < partnerObj->ChildCount() && !holder; ++i) {
        if (partnerObj->Child(i)->Name() == holderName) holder = partnerObj->Child(i);
    }
    // A reused holder stays inactive while its loader is changed and is activated again at the
    // end.
    if (holder) holder->SetActive(false);
    else holder = plaf::GameObject::Create(holderName);
    holder->SetParent(partnerObj, false);
    holder->SetLayer(partnerObj->Layer());
    holder->GetTransform().SetLocalPosition({0, 0, 0});
    holder->GetTransform().SetLocalScale({1, 1, 1});

    // The port's function may be unset; the holder is then still attached and activated, but
    // without an effect.
    const auto& make = ResourcePort::Get().GetOrAddSfxLoader;
    UiSfxLoader* loader = make ? make(*holder) : nullptr;
    if (loader) {
        UiSfxLoader::Follow follow;
        follow.target = sp;
        follow.order = kind.order;
        follow.type = UiSfxLoader::RenderType::MESHES_AND_PARTICLES;
        follow.layerNum = layerNum;
        follow.panelClip = isPanelClip;
        follow.resetScaleMode = true;
        loader->FollowWidget(follow);
        // A `size` of 2 with a factor of 100 gives a scale of 200 on every axis.
        const float scale = size * kind.scaleFactor;
        loader->m_scale = {scale, scale, scale};
        loader->SetSfxName(sfxName);
    }
    holder->SetActive(true);
}

} // namespace

// Disabling the collider stops the button from receiving hits, and the black tint shows it as
// inactive. Either component may be absent.
void DataIcons::SetBtnState(plaf::GameObject* btn, bool isActve) {
    if (!btn) return;
    if (auto* collider = btn->GetComponent<plaf::BoxCollider>()) collider->SetEnabled(isActve);
    if (auto* sprite = btn->GetComponent<plaf::Sprite>()) {
        sprite->color = isActve ? plaf::UiColor{1, 1, 1, 1} : plaf::UiColor{0, 0, 0, 1};
        sprite->MarkAsChanged();
    }
}

// Wraps the label's current text, so a second call on the same text adds a second pair of tags.
void DataIcons::SetLabelUnderLine(plaf::Label* label) {
    if (label) label->SetText(lookuptext::Fill("[u]{0}[-]", {label->Text()}));
}

// Pages are rounded up: 25 items at 10 per page give (25 + 9) / 10 = 3 pages, and the grid is
// padded to 30 cells. With no items there is still one page, padded to `perPage` cells.
void DataIcons::ItemGridAddNullByMaxPage(size_t itemCount, PagedItemGrid* itemGrid, int32_t& maxPage) {
    int32_t perPage = itemGrid ? itemGrid->SinglePageCount() : 0;
    // A grid without cells per page shows everything on one page, without padding.
    if (itemCount == 0 || perPage <= 0) maxPage = 1;
    else maxPage = static_cast<int32_t>((itemCount + static_cast<size_t>(perPage) - 1) / static_cast<size_t>(perPage));
    if (itemGrid) itemGrid->SetAutoFillNullObj(perPage > 0 ? perPage * maxPage : 0);
}

void DataIcons::SetSfxInUI(const std::string& sfxName, plaf::GameObject* partnerObj, plaf::Widget* sp,
                             bool isPanelClip, int32_t layerNum, float size) {
    AttachUiSfx({nullptr, 100, UiSfxLoader::RenderOrder::FRONT}, sfxName, partnerObj, sp, isPanelClip, layerNum, size);
}

void DataIcons::GetItemFrontSfx(const std::string& sfxName, plaf::GameObject* partnerObj, plaf::Widget* sp,
                                  bool isPanelClip, int32_t layerNum, float size) {
    AttachUiSfx({"_front_sfx", 540, UiSfxLoader::RenderOrder::FRONT}, sfxName, partnerObj, sp, isPanelClip, layerNum,
                size);
}

void DataIcons::GetItemBackSfx(const std::string& sfxName, plaf::GameObject* partnerObj, plaf::Widget* sp,
                                 bool isPanelClip, int32_t layerNum, float size) {
    AttachUiSfx({"_back_sfx", 540, UiSfxLoader::RenderOrder::BACK}, sfxName, partnerObj, sp, isPanelClip, layerNum,
                size);
}
