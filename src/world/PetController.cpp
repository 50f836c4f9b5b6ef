/*
 * Drives a pet's model from configuration through loading to the frame step. ConfigComponent and
 * ReloadPrototype request the model, and LoadComplete then collects the renderers that
 * SetShadowMatrix works on each visible frame. Visibility is worked out again at configuration,
 * after a load and when the hide-pets setting changes.
 */
#include "world/PetController.h"

#include <memory>

#include "app/MPEventArgs.h"
#include "data/rows/CreatureRows.h"
#include "frontend/settings/GameSetting.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Renderer.h"
#include "world/AnimationComponent.h"
#include "world/CompanionControllerSupport.h"
#include "world/Companion.h"

namespace {

// Pets show at scale 1 whatever their prototype says.
constexpr float kPetScale = 1;

} // namespace

PetController::PetController() {
    for (plaf::Renderer* renderer : emptyRenderers) mRenderer.emplace_back(renderer);
}

PetController::~PetController() = default;

std::shared_ptr<Locatable> PetController::NewDataObject() const { return std::make_shared<Pet>(); }

void PetController::ConfigComponent() {
    UnitController::ConfigComponent();
    GetGameObject()->SetLayer(plaf::LayerMask::NameToLayer("CreatureLayer"));
    Pet* pet = GetLocatable<Pet>();
    // A data object that is not a Pet still gets the unit step and the layer, but no model, logic
    // state or visibility.
    if (!pet) return;
    if (const CharPrototype* proto = pet->GetProto(); proto && proto->modelId != 0) LoadResPathId(proto->modelId, kPetScale);
    SetLogicActive(pet->isActive);
    ResetIsVisible();
}

void PetController::LoadComplete(const LoadedObject& obj, LoadFinishedProcessor& params) {
    if (AnimationComponent* animation = GetAnimationComponent()) animation->ReInit();
    UnitController::LoadComplete(obj, params);
    ResetIsVisible();
    // The list is replaced after each load, because the renderers belong to the model under
    // mModleParent and those of an earlier model would be stale.
    mRenderer = companion::RenderersOf(mModleParent.Get());
}

void PetController::ResetIsVisible() {
    Pet* pet = GetLocatable<Pet>();
    if (!pet) return;
    companion::ResetIsVisible(*this, GameSetting::Instance().m_bHideOtherPet(), pet->masterGuid());
}

void PetController::OnMPEventHandler(const MPEventArgs& args) {
    UnitController::OnMPEventHandler(args);
    if (args.Type == MPETypes::OnHideOtherPetChanged) ResetIsVisible();
}

void PetController::ReloadPrototype() {
    Pet* pet = GetLocatable<Pet>();
    const CharPrototype* proto = pet ? pet->GetProto() : nullptr;
    if (!proto || proto->modelId == 0) return;
    // The load step goes back to Check_Load before the request, so the new model starts from the
    // first check rather than from where the last load ended.
    m_eLoadMeshStep = LoadMeshStep::Check_Load;
    LoadResPathId(proto->modelId, kPetScale);
}

void PetController::OnFrame() {
    if (!IsVisibleByPlayer()) return;
    UnitController::OnFrame();
    SetShadowMatrix();
}

void PetController::SetShadowMatrix() { companion::SetShadowMatrix(mRenderer, mModleParent.Get()); }
