/*
 * Shows the hero's activity points above a reward grid, and in the derived view adds an effect
 * placed on the last reward cell. A change of the points attribute or a benefit update marks the
 * form dirty, and OnReset rebinds the list and rewrites the points. The derived view loads its
 * effect in Awake if none is assigned, finds the last cell after the base reset, and moves the
 * effect's parent onto it. Loading may finish before or after that reset, and either order ends
 * with the effect shown.
 */
#include "features/commerce/welfare/PointsExchangeViews.h"

#include <string>

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "data/ObjectProperties.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Renderer.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "resources/LoadFinishedProcessor.h"
#include "resources/ResourceManager.h"
#include "resources/SceneWalk.h"
#include "resources/SetRenderQueue.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kActivityPoints = static_cast<uint32_t>(ObjectProperties::PLAYER_PROPERTIES::PLAYER_FIELD_ACTIVITY_POINTS);

// The layer is refreshed before the render queue; an object without the component is left alone.
void RefreshKeeper(plaf::GameObject& object) {
    if (auto* keeper = object.GetComponent<SetRenderQueue>()) {
        keeper->RefreahLayer();
        keeper->RefreshRenderQueue();
    }
}

} // namespace

// --- the points exchange ---

void wupa_SiJiFaCaiView::Awake() {
    TableForm::Awake();
    m_bReceiveHeroAttrChange = true;
}

void wupa_SiJiFaCaiView::OnReset() {
    TableForm::OnReset();
    if (CodeShare::UIItemGrid* grid = RewardList.Get()) {
        CodeShare::UIItemDataList& list = grid->InitDataProvider();
        list.clear();
        grid->DataProvider(&list);
    }
    plaf::SetText(Points, std::to_string(Hero::Instance().GetS32Value(kActivityPoints)));
}

void wupa_SiJiFaCaiView::myOnAttrDataChanged(uint32_t attrId) {
    // Other hero attributes do not appear on this page, so they cause no redraw.
    if (attrId == kActivityPoints) Dirty(false);
}

void wupa_SiJiFaCaiView::OnMPEventHandler(const MPEventArgs& args) {
    if (args.Type == MPETypes::BENEFIT_UPDATE) Dirty(true);
    TableForm::OnMPEventHandler(args);
}

bool wupa_SiJiFaCaiView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    return message == "OnClickHowToGetPoints";  // no effect
}

// --- the exchange with the final reward ---

void wupa_LiuLiuDaShunView::Awake() {
    wupa_SiJiFaCaiView::Awake();
    if (plaf::GameObject* effect = _sfx_dajiang.Get()) {
        // An effect that is already assigned is just hidden until PlaySfx has a cell to put it on,
        // and nothing is loaded.
        effect->SetActive(false);
        return;
    }
    plaf::GameObject* parent = _dajiang_parent.Get();
    ResourceManager* resources = ResourceManager::Instance();
    if (!parent || !resources) return;
    // The load can finish after the view is gone, so the callback holds a Ref and tests it instead
    // of capturing the bare pointer.
    plaf::Ref<wupa_LiuLiuDaShunView> self(this);
    resources->LoadGameObjectBundle(
        parent, kFinalRewardEffect, "sfx_ui_fuli_shouchong_red",
        [self](const LoadedObject& obj, LoadFinishedProcessor&) {
            wupa_LiuLiuDaShunView* view = self.Get();
            if (view && obj.gameObject) view->OnEffectLoaded(*obj.gameObject);
        },
        nullptr, true);
}

void wupa_LiuLiuDaShunView::OnEffectLoaded(plaf::GameObject& effect) {
    plaf::GameObject* parent = _dajiang_parent.Get();
    if (!parent) return;
    const int gui = plaf::LayerMask::NameToLayer("GUILayer");
    _sfx_dajiang = plaf::Ref<plaf::GameObject>(&effect);
    effect.SetLayer(gui);
    // The search starts at the parent, so particle systems anywhere below it are set to loop and
    // moved to the GUI layer, not just those of the new effect.
    for (plaf::ParticleSystem* particles : scenewalk::ComponentsInChildren<plaf::ParticleSystem>(*parent, true)) {
        particles->loop = true;
        particles->GetGameObject()->SetLayer(gui);
    }
    // This follows the layer changes, so the parent's keeper works with the final layers.
    RefreshKeeper(*parent);
    effect.SetActive(true);
}

void wupa_LiuLiuDaShunView::OnReset() {
    wupa_SiJiFaCaiView::OnReset();
    // The old cell is dropped first; if the grid has no cells the reference stays empty and
    // PlaySfx returns without moving anything.
    _FinalReward = plaf::Ref<CodeShare::UIItemSlot>();
    if (const CodeShare::UIItemGrid* grid = RewardList.Get()) {
        const std::vector<CodeShare::UIItemSlot*> cells = grid->getComponentsInChildren(true);
        if (!cells.empty()) _FinalReward = plaf::Ref<CodeShare::UIItemSlot>(cells.back());
    }
    PlaySfx();
}

void wupa_LiuLiuDaShunView::PlaySfx() {
    plaf::GameObject* parent = _dajiang_parent.Get();
    CodeShare::UIItemSlot* last = _FinalReward.Get();
    if (!parent || !last) return;
    plaf::GameObject* anchor = last->GetGameObject();
    // The loop runs at most once: it takes the first SetRenderQueue found under the cell as the
    // anchor. If there is none, the cell itself is the anchor.
    for (SetRenderQueue* keeper : scenewalk::ComponentsInChildren<SetRenderQueue>(*anchor, true)) {
        anchor = keeper->GetGameObject();
        break;
    }
    parent->GetTransform().SetPosition(anchor->GetTransform().Position());
    // Scale and local rotation are reset so that the effect keeps its own proportions wherever the
    // parent is placed.
    parent->GetTransform().SetLocalScale({1, 1, 1});
    parent->GetTransform().SetLocalRotation({});
    plaf::SetActive(_sfx_parent, true);
    plaf::SetActive(_sfx_dajiang, true);
}

void wupa_LiuLiuDaShunView::OnClose() {
    wupa_SiJiFaCaiView::OnClose();
    // Hiding the parent is enough to take the effect off, and the next PlaySfx switches it on
    // again.
    plaf::SetActive(_sfx_parent, false);
}
