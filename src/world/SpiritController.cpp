/*
 * Drives a spirit's scene object from its data object and prototype. ConfigComponent requests the
 * body model, and LoadComplete then sets up what depends on it: animation, visibility, the
 * renderer list, the born effect and the weapon loads. Each weapon arrives through its own
 * callback and is attached to a hand of the model. After that, OnFrame runs the bubble timer, and
 * an event reapplies visibility when the hide setting changes. Most steps tolerate a missing data
 * object or prototype by doing less.
 */
#include "world/SpiritController.h"

#include <memory>
#include <string>

#include "app/MPEventArgs.h"
#include "data/DataManager.h"
#include "data/rows/CreatureRows.h"
#include "frontend/settings/GameSetting.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Layers.h"
#include "platform/Renderer.h"
#include "platform/LegacyAnimation.h"
#include "platform/Transform.h"
#include "resources/SceneWalk.h"
#include "world/AnimationComponent.h"
#include "world/CompanionControllerSupport.h"
#include "world/Companion.h"
#include "world/ControllerHooks.h"
#include "world/ModelLoads.h"
#include "world/UnitControllerHooks.h"

namespace {

constexpr uint32_t kSpiritControllerLeftWeaponCell = 32;
constexpr uint32_t kSpiritControllerRightWeaponCell = 33;
constexpr const char* kLeftHand = "zuoshou";
constexpr const char* kRightHand = "youshou";
// The speech bubble: seconds shown, height over the spirit and its raise.
constexpr float kBubbleSeconds = 2;
constexpr float kSpiritControllerBubbleHeight = 2.7f;
constexpr float kBubbleOffset = 0.2f;

bool HidesOthers() { return GameSetting::Instance().m_bHideOtherSummon(); }

} // namespace

// The list starts from emptyRenderers and is replaced as a whole by LoadComplete once a model is
// there.
SpiritController::SpiritController() {
    for (plaf::Renderer* renderer : emptyRenderers) mRenderer.emplace_back(renderer);
}

SpiritController::~SpiritController() = default;

std::shared_ptr<Locatable> SpiritController::NewDataObject() const { return std::make_shared<Spirit>(); }

void SpiritController::ConfigComponent() {
    UnitController::ConfigComponent();
    GetGameObject()->SetLayer(plaf::LayerMask::NameToLayer("CreatureLayer"));
    // Without a data object there is neither a model to choose nor an active state to copy, so
    // only the base step and the layer take effect.
    if (!m_Spirit) return;
    if (const CharPrototype* proto = m_Spirit->GetProto(); proto && proto->modelId != 0)
        LoadResPathId(proto->modelId, proto->modelScale);
    SetLogicActive(m_Spirit->isActive);
}

void SpiritController::LoadComplete(const LoadedObject& obj, LoadFinishedProcessor& params) {
    // The animation component is bound again before the base step runs, and it may be absent.
    if (AnimationComponent* animation = GetAnimationComponent()) animation->ReInit();
    UnitController::LoadComplete(obj, params);
    ResetIsVisible();
    mRenderer = companion::RenderersOf(mModleParent.Get());
    if (obj.gameObject) PlayBornAnimation(*obj.gameObject);
    // The steps above run for a hidden spirit too, so its visibility, renderers and birth
    // animation are set before this exit. A spirit without a data object counts as someone else's
    // and also stops here when hiding is on.
    if (HidesOthers() && !(m_Spirit && companion::IsLocalPlayerGuid(m_Spirit->masterGuid()))) return;
    PlayBornEffect();
    LoadSpiritWeapon();
}

void SpiritController::ResetIsVisible() {
    if (!m_Spirit) return;
    companion::ResetIsVisible(*this, HidesOthers(), m_Spirit->masterGuid());
}

void SpiritController::OnMPEventHandler(const MPEventArgs& args) {
    UnitController::OnMPEventHandler(args);
    // The new setting is not taken from the event; ResetIsVisible reads it afresh from
    // GameSetting.
    if (args.Type == MPETypes::OnHideOtherSummonChanged) ResetIsVisible();
}

void SpiritController::PlayBornAnimation(plaf::GameObject& model) {
    for (plaf::Animation* player : scenewalk::ComponentsInChildren<plaf::Animation>(model, false)) {
        // Enabling comes before the clip check, so a player without the birth clip ends up enabled
        // as well.
        player->SetEnabled(true);
        if (player->HasClip(kBirthClip)) player->Play(kBirthClip);
    }
}

void SpiritController::PlayBornEffect() {
    RunHook(UnitControllerHooks::Get().PlayEffectOn, std::string(kBornEffect), *GetGameObject(), true);
}

// --- weapons ---

void SpiritController::LoadSpiritWeapon() {
    if (!m_Spirit) return;
    const CharPrototype* proto = m_Spirit->GetProto();
    // The prototype's model is only the fallback, so a missing prototype passes 0 and an item in
    // the cell can still supply the weapon. The sides are independent: left 0 and right 120 load
    // the right hand alone.
    uint32_t left = modelloads::WeaponModel(*m_Spirit, kSpiritControllerLeftWeaponCell, proto ? proto->weaponLModelId : 0);
    uint32_t right = modelloads::WeaponModel(*m_Spirit, kSpiritControllerRightWeaponCell, proto ? proto->weaponRModelId : 0);
    if (left != 0) LoadWeaponL(left);
    if (right != 0) LoadWeaponR(right);
}

void SpiritController::LoadWeaponL(uint32_t weaponId) { LoadWeapon(weaponId, &SpiritController::LoadFinishedWeaponL); }
void SpiritController::LoadWeaponR(uint32_t weaponId) { LoadWeapon(weaponId, &SpiritController::LoadFinishedWeaponR); }

// Shared by both hands; the member pointer carries which hand the result is for.
void SpiritController::LoadWeapon(uint32_t weaponId,
                                  void (SpiritController::*onLoaded)(const LoadedObject&, LoadFinishedProcessor&)) {
    modelloads::StartLoad(
        weaponId, GetGameObject(),
        [self = plaf::Ref<SpiritController>(this), onLoaded](const LoadedObject& obj, LoadFinishedProcessor& params) {
            SpiritController* controller = self.Get();
            // The load can finish after the controller is gone. The reference then gives null, and
            // the result is handed back for release instead of being attached.
            if (!controller) return modelloads::ReleaseLoad(obj, params);
            (controller->*onLoaded)(obj, params);
        },
        "SpiritController");
}

void SpiritController::LoadFinishedWeaponL(const LoadedObject& obj, LoadFinishedProcessor&) {
    HoldWeapon(obj.gameObject, kLeftHand);
}

void SpiritController::LoadFinishedWeaponR(const LoadedObject& obj, LoadFinishedProcessor&) {
    HoldWeapon(obj.gameObject, kRightHand);
}

void SpiritController::HoldWeapon(plaf::GameObject* weapon, const char* hand) {
    if (!weapon) return;
    plaf::GameObject* anchor = GetGd(GetGameObject(), hand);
    // A model without the named hand object leaves the weapon unattached, and SetUnitWeapon is not
    // called.
    if (!anchor) return;
    // Parenting comes first so that the zero position, identity rotation and unit scale below are
    // relative to the hand, which makes the weapon follow it. SetUnitWeapon runs once for each
    // hand that gets a weapon.
    weapon->SetParent(anchor, false);
    plaf::Transform& t = weapon->GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(plaf::Quaternion{});
    t.SetLocalScale({1, 1, 1});
    SetUnitWeapon(weapon);
}

// --- frames ---

void SpiritController::OnFrame() {
    UnitController::OnFrame();
    time += FrameDeltaTime();
    // The bubble waits until the sum exceeds the interval, and the excess is dropped: at 30.02 the
    // count restarts from 0, not 0.02.
    if (time <= kBubbleInterval) return;
    time = 0;
    const CharPrototype* proto = m_Spirit ? m_Spirit->GetProto() : nullptr;
    if (proto) {
        // Each character type has its own line: type 12 reads text 60012. The base is widened to
        // 64 bits first so the sum cannot wrap.
        std::string text = DataManager::GetTextById(uint64_t{kBubbleTextBase} + proto->charTypeId);
        RunHook(ControllerHooks::Get().PopMsgBox, Guid, text, *GetGameObject(), kBubbleSeconds, kSpiritControllerBubbleHeight,
                kBubbleOffset);
    }
    // Runs at every interval, even when no prototype was found and no bubble was shown.
    EnterAnimationState(STATE_ID::ACTION_STATE_IDLE);
}

void SpiritController::ReloadPrototype() {
    const CharPrototype* proto = m_Spirit ? m_Spirit->GetProto() : nullptr;
    // Returning here keeps the current model and load step as they are.
    if (!proto || proto->modelId == 0) return;
    LoadResPathId(proto->modelId, proto->modelScale);
    m_eLoadMeshStep = LoadMeshStep::Check_Load;
}

// Works on the renderers gathered at the last LoadComplete, so a newly loaded model is covered
// only after that step.
void SpiritController::SetShadowMatrix() { companion::SetShadowMatrix(mRenderer, mModleParent.Get()); }
